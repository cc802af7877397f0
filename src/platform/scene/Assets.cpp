#include "platform/scene/Assets.hpp"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(fs::path root) : root_(std::move(root)) {}

fs::path Assets::FindRoot() {
    if (const char* env = std::getenv("SILKLINE_ASSETS"); env != nullptr && *env != '\0') return env;
    std::array<char, 4096> buf{};
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n > 0) {
        fs::path exe(std::string(buf.data(), static_cast<std::size_t>(n)));
        // An installed game keeps its data in the prefix's share folder beside bin/; that copy
        // wins over any source tree the program happens to sit inside.
        std::error_code ec;
#ifdef SILKLINE_ASSETS_FROM_BIN
        if (fs::path installed = (exe.parent_path() / SILKLINE_ASSETS_FROM_BIN).lexically_normal();
            fs::is_regular_file(installed / "project.json", ec))
            return installed;
#endif
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (fs::is_regular_file(dir / "assets" / "project.json", ec)) return dir / "assets";
        }
    }
#ifdef SILKLINE_SOURCE_ASSETS
    return SILKLINE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

bool Assets::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // The parts between slashes, as the path's own parts are: every picture of a level asks.
    std::string_view rest = path;
    for (;;) {
        const std::size_t slash = rest.find('/');
        if (rest.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

std::shared_ptr<void> Assets::Load(const std::string& path, std::type_index kind, std::string& error) {
    // Only paths that passed the check below are ever kept, so a kept one needs no second check:
    // pictures of animation frames come through here many times a second.
    auto& kept = cache_[kind];
    if (auto it = kept.find(path); it != kept.end()) return it->second;
    if (!IsSafePath(path)) {
        error = "asset path \"" + path + "\" must stay inside assets/";
        return nullptr;
    }
    fs::path file = Resolve(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "missing asset \"" + path + "\"";
        return nullptr;
    }
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) {
        error = "no loader for the asset \"" + path + "\"";
        return nullptr;
    }
    auto asset = loader->second(file, error);
    if (asset) kept[path] = asset;
    return asset;
}

}  // namespace engine
