#include "platform/host/WebOpener.hpp"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/object/Runtime.hpp"

namespace engine {

namespace {

constexpr std::size_t kMaxAddress = 2048;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// Characters a web address may hold after its host (RFC 3986: unreserved, sub-delims, the
// separators and percent escapes).
bool AddressChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::strchr("-._~!$&'()*+,;=:@/?#[]%", c) != nullptr && c != '\0';
}

// A shown form of an address for the log: printable and short.
std::string Shown(std::string_view address) {
    std::string out;
    for (unsigned char c : address.substr(0, 120))
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    if (address.size() > 120) out += "...";
    return out;
}

#if (defined(__linux__) || defined(__FreeBSD__)) && !defined(__EMSCRIPTEN__)
// SDL hands the address to xdg-open from a process of its own and cannot tell when there is no
// such program; looking for it first turns that into a refusal the player can read in the log.
bool OpenerOnPath() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest(path);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) {
            const std::string candidate = std::string(folder) + "/xdg-open";
            if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
                return true;
        }
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}
#else
bool OpenerOnPath() {
    return true;
}
#endif

}  // namespace

std::string CheckWebAddress(std::string_view address) {
    if (address.empty()) return "the address is empty";
    if (address.size() > kMaxAddress)
        return "the address is longer than " + std::to_string(kMaxAddress) + " characters";
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return "only http and https addresses are opened";
    for (unsigned char c : address) {
        if (!AddressChar(c)) return "the address holds a character that does not belong in one";
    }
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    if (authority.empty()) return "the address names no host";
    // A name before '@' can make an address look like another site's; nothing of ours needs one.
    if (authority.find('@') != std::string_view::npos) return "the address carries a user name";
    std::string_view host = authority;
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return "the address has an unclosed [ in its host";
        std::string_view port = host.substr(close + 1);
        if (!port.empty() && (port.front() != ':' || port.size() == 1)) return "the address has a bad port";
        for (unsigned char c : port.substr(port.empty() ? 0 : 1)) {
            if (!std::isdigit(c)) return "the address has a bad port";
        }
        return "";
    }
    if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty() || port.size() > 5) return "the address has a bad port";
        for (unsigned char c : port) {
            if (!std::isdigit(c)) return "the address has a bad port";
        }
    }
    if (host.empty()) return "the address names no host";
    for (unsigned char c : host) {
        if (!std::isalnum(c) && c != '-' && c != '.') return "the address has a bad host name";
    }
    if (host.front() == '-' || host.front() == '.') return "the address has a bad host name";
    return "";
}

WebOpener::WebOpener(bool launch) : launch_(launch) {}

bool WebOpener::Open(const std::string& address, std::string* error) {
    auto fail = [&](const std::string& why) {
        LogError("web address refused (" + why + "): " + Shown(address));
        if (error != nullptr) *error = why;
        return false;
    };
    if (std::string why = CheckWebAddress(address); !why.empty()) return fail(why);
    requests_.push_back(address);
    if (!launch_) {
        LogInfo("web address (not opened in a headless run): " + Shown(address));
        return true;
    }
    if (!OpenerOnPath()) return fail("cannot start the browser: there is no xdg-open on the PATH");
    // SDL starts the system's opener with the address as its one argument, so no shell ever sees
    // it; in the browser the page opens it in a new tab.
    if (SDL_OpenURL(address.c_str()) != 0)
        return fail(std::string("cannot start the browser: ") + SDL_GetError());
    LogInfo("web address opened: " + Shown(address));
    return true;
}

bool OpenWebAddress(Runtime& runtime, const std::string& address) {
    WebOpener* opener = runtime.GetSystem<WebOpener>();
    if (opener == nullptr) {
        runtime.log.Error("no web opener installed: " + Shown(address) + " not opened");
        return false;
    }
    return opener->Open(address);
}

}  // namespace engine
