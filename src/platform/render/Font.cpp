/*
 * Turns a face name or a path into a Font, which holds just the path of a file found to exist;
 * nothing here opens or parses it. Reading a font field sends text with a slash to the asset
 * loader and other text to the search of the font folders. A JSON null resets the field to the
 * default face, while a failed read reports through the context and leaves the field as it was.
 */
#include "platform/render/Font.hpp"
#include "platform/render/FontFields.hpp"

#include <array>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kDefaultFace = "DejaVuSans";
const std::array<const char*, 4> kFontFolders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                                 "/usr/share/fonts/dejavu", "/usr/local/share/fonts"};

// Compares exact spellings, so ".Ttf" is refused although ".ttf" and ".TTF" pass.
bool IsFontFile(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}
}  // namespace

std::shared_ptr<Font> Font::Load(const fs::path& file, std::string& error) {
    std::error_code ec;
    // With the error_code overload a failed lookup counts as "not a regular file" instead of
    // throwing.
    if (!IsFontFile(file) || !fs::is_regular_file(file, ec)) {
        error = "not a font file: " + file.string();
        return nullptr;
    }
    auto f = std::make_shared<Font>();
    f->file = file;
    return f;
}

std::shared_ptr<Font> Font::FindSystem(const std::string& name, std::string& error) {
    // Only a bare face name: nothing from a scene file reaches outside the font folders.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        error = "unknown font \"" + name + "\"";
        return nullptr;
    }
    // "DejaVuSans" becomes "DejaVuSans.ttf", while "DejaVuSans-Bold.ttf" is kept; an .otf face
    // must be named with its extension. The first folder holding the file wins.
    std::string fileName = IsFontFile(name) ? name : name + ".ttf";
    for (const char* folder : kFontFolders) {
        fs::path candidate = fs::path(folder) / fileName;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            auto f = std::make_shared<Font>();
            f->file = candidate;
            return f;
        }
    }
    error = "the font \"" + name + "\" is not installed (the fonts-dejavu-core package provides DejaVuSans)";
    return nullptr;
}

std::shared_ptr<Font> Font::Default(std::string& error) {
    static std::shared_ptr<Font> cached;
    // Only a success is kept: while the face is missing, each call searches again and sets error
    // again.
    if (!cached) cached = FindSystem(kDefaultFace, error);
    return cached;
}

void FieldTraits<FontRef>::Read(FontRef& f, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        f = {};
        return;
    }
    if (!j.is_string()) {
        ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        return;
    }
    std::string name = j.get<std::string>();
    std::string error;
    std::shared_ptr<Font> font;
    if (name.find('/') != std::string::npos) {
        auto p = ctx.LoadAsset(name, typeid(Font), error);
        if (p) {
            font = std::static_pointer_cast<Font>(p);
        } else if (name.rfind("fonts/", 0) == 0) {
            // "fonts/DejaVuSans.ttf" names the installed face when the project ships no copy.
            std::string ignored;
            // The prefix is cut off because FindSystem refuses slashes. Its own message is dropped
            // so that a failure still reports what the asset load said.
            font = Font::FindSystem(name.substr(6), ignored);
        }
    } else {
        font = Font::FindSystem(name, error);
    }
    if (!font) {
        ctx.Fail(error.empty() ? "unknown font \"" + name + "\"" : error);
        return;
    }
    f.name = name;
    f.font = std::move(font);
}

}  // namespace engine
