#include "platform/render/Sprite.hpp"
#include "platform/scene/EnumNames.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

// An SVG length in picture pixels, as the rasteriser reads it (96 pixels to the inch); 0 when it
// is missing, not a number, or relative to something outside the file (percentages, em, ex).
float SvgLength(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
    if (text.empty()) return 0;
    const std::string number(text);
    char* end = nullptr;
    const float v = std::strtof(number.c_str(), &end);
    if (end == number.c_str() || !std::isfinite(v) || v <= 0) return 0;
    const std::string_view unit(end);
    struct Unit {
        std::string_view name;
        float pixels;
    };
    static constexpr Unit kUnits[] = {
        {"", 1.0f},    {"px", 1.0f},          {"in", 96.0f},        {"pt", 96.0f / 72.0f},
        {"pc", 16.0f}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f}};
    for (const Unit& u : kUnits) {
        if (unit == u.name) return v * u.pixels;
    }
    return 0;
}

// The viewBox's width and height; zero when it is missing or not four numbers (commas and
// spaces both separate them).
Vec2 SvgViewBoxSize(std::string_view text) {
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream box(spaced);
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    box >> x >> y >> w >> h;
    if (box.fail() || !std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) return {0, 0};
    std::string rest;
    if (box >> rest) return {0, 0};
    return {w, h};
}

// The drawn size of an SVG document: width and height when both are given, the viewBox's when
// neither is, and the viewBox's shape scaled to the one that is given. "" or why not.
std::string SvgSize(const std::string& data, Vec2& size) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(data.data(), data.size(), pugi::parse_default);
    if (!parsed) return std::string("not an SVG picture (") + parsed.description() + ")";
    const pugi::xml_node root = doc.document_element();
    std::string_view name = root.name();
    if (const std::size_t colon = name.find(':'); colon != std::string_view::npos)
        name = name.substr(colon + 1);
    if (name != "svg") return "not an SVG picture (no <svg> element)";
    const float w = SvgLength(root.attribute("width").as_string());
    const float h = SvgLength(root.attribute("height").as_string());
    const Vec2 box = SvgViewBoxSize(root.attribute("viewBox").as_string());
    if (w > 0 && h > 0) {
        size = {w, h};
    } else if (box.x > 0 && w > 0) {
        size = {w, w * box.y / box.x};
    } else if (box.x > 0 && h > 0) {
        size = {h * box.x / box.y, h};
    } else if (box.x > 0) {
        size = box;
    } else {
        return "the SVG gives no size (width and height or a viewBox)";
    }
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
        return "the SVG's size is out of range";
    return "";
}

std::uint32_t BigEndian32(const std::string& d, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, std::string& error) {
    // Read straight into the picture's bytes: a level asks for a hundred pictures at start-up.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the picture " + file.string();
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->file = file;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        s->data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (ext == ".svg") {
        s->isSvg = true;
        Vec2 size{};
        if (std::string why = SvgSize(s->data, size); !why.empty()) {
            error = file.string() + ": " + why;
            return nullptr;
        }
        s->pixelSize = size;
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
