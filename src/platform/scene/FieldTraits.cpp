/*
 * Converts single values between JSON and C++: whole numbers, reals, floats and colours. The
 * parsers return false and leave out alone when the input does not fit, so callers word their own
 * error messages. Colours go through one byte per channel in both directions, which makes a
 * written colour stable once it has been rounded.
 */
#include "platform/scene/FieldTraits.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

bool JsonWhole(const Json& j, long long min, unsigned long long max, long long& out) {
    if (j.is_number_unsigned()) {
        // A uint64 value above 2^63-1 leaves here as a negative out; the caller's cast back to the
        // unsigned type restores it.
        auto u = j.get<unsigned long long>();
        if (u > max) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<long long>();
        // The i > 0 test keeps a negative number from turning into a huge unsigned one in the
        // comparison with max.
        if (i < min || (i > 0 && static_cast<unsigned long long>(i) > max)) return false;
        out = i;
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 2^63 bounds what a long long holds; compare in double before converting.
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(min) || d >= 9.2e18 ||
            d > static_cast<double>(max)) {
            return false;
        }
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

bool JsonReal(const Json& j, bool asFloat, double& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    if (asFloat && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = d;
    return true;
}

double JsonFloat(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);  // written as null: JSON has no infinity
    char buf[32];
    // to_chars writes no terminator, so one byte is held back for the one strtod needs. Widening
    // 0.1f directly would give 0.10000000149011612.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

bool ParseColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so "#ff8000" gives the bytes 255, 128, 0 and 255, fully opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned x = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + static_cast<std::size_t>(k)];
            x *= 16;
            if (ch >= '0' && ch <= '9')
                x += static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                x += static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                x += static_cast<unsigned>(ch - 'A' + 10);
            else
                return false;
        }
        v[i] = x;
    }
    out = {static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f,
           static_cast<float>(v[2]) / 255.0f, static_cast<float>(v[3]) / 255.0f};
    return true;
}

namespace {
// A channel as the byte a colour text holds.
unsigned ColorByte(float f) {
    float x = f < 0 ? 0 : (f > 1 ? 1 : f);
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 128.0, written as 80.
    return static_cast<unsigned>(x * 255.0f + 0.5f);
}
}  // namespace

std::string FormatColor(const Color& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", ColorByte(c.r), ColorByte(c.g), ColorByte(c.b),
                  ColorByte(c.a));
    return buf;
}

Color RoundColor(const Color& c) {
    return {static_cast<float>(ColorByte(c.r)) / 255.0f, static_cast<float>(ColorByte(c.g)) / 255.0f,
            static_cast<float>(ColorByte(c.b)) / 255.0f, static_cast<float>(ColorByte(c.a)) / 255.0f};
}

std::string ComponentTypeName(const Component& c) {
    return std::string(c.TypeName());
}

}  // namespace engine
