#pragma once
// A component's reference to an asset (picture, sound, animator file, font), named in files by
// its path under assets/. Reading one loads the asset; see FieldTraits.hpp.

#include <memory>
#include <string>

namespace engine {

template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;
    [[nodiscard]] T* Get() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const AssetRef& o) const { return path == o.path; }
};

}  // namespace engine
