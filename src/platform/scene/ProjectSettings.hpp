#pragma once
// What the project file sets for the whole game: the scene list, layers and their collision
// matrix, tags, the physics step, gravity, the UI's reference resolution and the ad settings.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Math.hpp"

namespace engine {

struct SceneListEntry {
    std::string name;
    std::string file;
};

// The ad unit identifiers the game asks the ad network for, one per kind of ad, and how the
// simulated network answers. No identifier is built into the program: a project without an
// "ads" section asks for no ads at all.
struct AdSettings {
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedVideoId;
    float loadDelay = 1.0f;  // seconds from a request to its answer
    float fillRate = 1.0f;   // share of requests that get an ad, 0..1
    [[nodiscard]] bool Configured() const {
        return !bannerId.empty() && !interstitialId.empty() && !rewardedVideoId.empty();
    }
};

struct ProjectSettings {
    std::vector<SceneListEntry> scenes;
    std::vector<std::string> layers = {
        "Default", "Player", "Enemy", "Floor", "Items", "Trap", "NoCollisionPlayer", "PlayerUndying", "UI"};
    std::vector<std::pair<std::string, std::string>> ignoreCollisions = {{"NoCollisionPlayer", "Player"}};
    std::vector<std::string> tags = {"Untagged", "Character", "Bullet", "Boss", "Below"};
    float physicsStep = 0.02f;
    Vec2 gravity{0, -9.81f};
    Vec2 referenceResolution{1280, 720};
    float maxFrameTime = 0.1f;
    AdSettings ads;

    // Layer number by name, -1 when unknown.
    [[nodiscard]] int LayerIndex(std::string_view name) const {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
    [[nodiscard]] std::string LayerName(int index) const {
        if (index >= 0 && index < static_cast<int>(layers.size()))
            return layers[static_cast<std::size_t>(index)];
        return std::to_string(index);
    }
    [[nodiscard]] bool LayersCollide(int a, int b) const {
        for (const auto& [x, y] : ignoreCollisions) {
            int ix = LayerIndex(x);
            int iy = LayerIndex(y);
            if ((ix == a && iy == b) || (ix == b && iy == a)) return false;
        }
        return true;
    }
    [[nodiscard]] int SceneIndex(std::string_view name) const {
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            if (scenes[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
