#include "platform/host/WebOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#endif

#include <cctype>
#include <cstring>

#include "platform/object/Runtime.hpp"

extern char** environ;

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

WebOpener::~WebOpener() {
    Reap();
}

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
#ifdef __EMSCRIPTEN__
    // In the browser the page opens it in a new tab.
    if (SDL_OpenURL(address.c_str()) != 0) return fail(std::string("the browser refused: ") + SDL_GetError());
    LogInfo("web address opened: " + Shown(address));
    return true;
#else
    // The opener gets the address as its one argument: no shell ever sees it.
    std::string prog = program;
    std::string arg = address;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) return fail("cannot start " + program + ": " + std::strerror(rc));
    children_.push_back(pid);
    LogInfo("web address opened: " + Shown(address));
    return true;
#endif
}

void WebOpener::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

void WebOpener::OnEndFrame() {
    if (!children_.empty()) Reap();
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
