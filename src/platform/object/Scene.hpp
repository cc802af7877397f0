#pragma once
// A scene: its name, build index and root objects. The runtime holds the active scene, the
// persistent objects that survive scene changes, and the templates that are never active.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.hpp"

namespace engine {

class Scene final {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int BuildIndex() const { return buildIndex_; }
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
    [[nodiscard]] GameObject* FindRoot(std::string_view name) const;

    void AddRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* object);

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
