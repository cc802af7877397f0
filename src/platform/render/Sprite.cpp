#include "platform/render/Sprite.hpp"
#include "platform/scene/EnumNames.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The value of attribute name inside the first <svg ...> tag, or "".
std::string SvgAttribute(const std::string& tag, const std::string& name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        bool startOk = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0;
        std::size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])) != 0) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])) != 0) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char quote = tag[p];
                std::size_t end = tag.find(quote, p + 1);
                if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        at = p;
    }
    return "";
}

// A length in pixels ("64", "64px"); 0 when it is missing or in other units.
float SvgLength(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    std::string unit(end);
    if (!unit.empty() && unit != "px") return 0;
    return v > 0 ? v : 0;
}

std::uint32_t BigEndian32(const std::string& d, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the picture " + file.string();
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto s = std::make_shared<Sprite>();
    s->file = file;
    s->data = bytes.str();
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (ext == ".svg") {
        s->isSvg = true;
        std::size_t open = s->data.find("<svg");
        std::size_t close = open == std::string::npos ? open : s->data.find('>', open);
        if (close == std::string::npos) {
            error = file.string() + ": not an SVG picture (no <svg> element)";
            return nullptr;
        }
        std::string tag = s->data.substr(open, close - open);
        float w = SvgLength(SvgAttribute(tag, "width"));
        float h = SvgLength(SvgAttribute(tag, "height"));
        if (w <= 0 || h <= 0) {
            std::istringstream box(SvgAttribute(tag, "viewBox"));
            float x = 0;
            float y = 0;
            box >> x >> y >> w >> h;
            if (!box) w = h = 0;
        }
        if (!(w > 0) || !(h > 0)) {
            error = file.string() + ": the SVG gives no size (width and height or a viewBox)";
            return nullptr;
        }
        s->pixelSize = {w, h};
    } else if (ext == ".png") {
        static const char kSignature[] = "\x89PNG\r\n\x1a\n";
        if (s->data.size() < 24 || s->data.compare(0, 8, kSignature, 8) != 0 ||
            s->data.compare(12, 4, "IHDR") != 0) {
            error = file.string() + ": not a PNG picture";
            return nullptr;
        }
        std::uint32_t w = BigEndian32(s->data, 16);
        std::uint32_t h = BigEndian32(s->data, 20);
        if (w == 0 || h == 0 || w > 16384 || h > 16384) {
            error = file.string() + ": the PNG's size is out of range";
            return nullptr;
        }
        s->pixelSize = {static_cast<float>(w), static_cast<float>(h)};
    } else {
        error = file.string() + ": pictures are .svg or .png files";
        return nullptr;
    }
    // Nine-slice borders: a third of the shorter side, which suits the panels and buttons.
    float band = std::floor(std::min(s->pixelSize.x, s->pixelSize.y) / 3.0f);
    for (float& b : s->border) b = band;
    return s;
}

}  // namespace engine

#include "platform/scene/Registry.hpp"

namespace engine {
SILKLINE_ENUM(SpriteDrawMode, Simple, Tiled, Sliced)
}  // namespace engine
