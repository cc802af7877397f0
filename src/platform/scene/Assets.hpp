#pragma once
// Assets by path under assets/: pictures, sounds, animator files, fonts. Each kind has a loader
// registered by the system that understands it; a loaded asset is cached and shared.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Assets final {
public:
    using Loader =
        std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string& error)>;

    explicit Assets(std::filesystem::path root);

    // The folder that holds assets/: SILKLINE_ASSETS, else the install prefix's share/silkline/assets
    // (the executable in <prefix>/bin), else an assets/ beside or above the executable, else the
    // source tree the program was built from.
    static std::filesystem::path FindRoot();

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    [[nodiscard]] std::filesystem::path Resolve(const std::string& path) const { return root_ / path; }
    // Refuses absolute paths and ".." so level data cannot reach outside assets/.
    [[nodiscard]] static bool IsSafePath(const std::string& path);

    void SetLoader(std::type_index kind, Loader loader) { loaders_[kind] = std::move(loader); }
    [[nodiscard]] bool HasLoader(std::type_index kind) const { return loaders_.contains(kind); }

    std::shared_ptr<void> Load(const std::string& path, std::type_index kind, std::string& error);
    template <class T>
    std::shared_ptr<T> Load(const std::string& path, std::string& error) {
        return std::static_pointer_cast<T>(Load(path, typeid(T), error));
    }
    void Clear() { cache_.clear(); }

private:
    std::filesystem::path root_;
    std::map<std::type_index, Loader> loaders_;
    // By kind, then by path: a look-up compares the path it is given without copying it.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache_;
};

}  // namespace engine
