#pragma once
// Small level scenes on the real engine for pickups: the shipped game manager (with its sound
// manager), the layer manager, a level controller with a start and a save checkpoint, a long
// floor, the shipped hero standing at x = 0, and whatever pickups a test places from the shipped
// templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../player/HeroFixture.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/scene/SceneFile.hpp"
#include "player/HeroPhysics.hpp"

namespace silkline::testing {

class ItemsFixture : public HeroFixture {
protected:
    // The save checkpoint's x: pickups right of it belong to its segment.
    static constexpr float kSaveX = 10;

    // extraObjects: scene-file objects, comma separated ({"name": ..., "template": ...}).
    void StartLevel(const std::string& extraObjects = "") {
        std::vector<std::string> errors;
        auto scene = BuildScene(extraObjects, errors);
        ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        ASSERT_NE(scene, nullptr);
        rt->ReplaceActiveScene(std::move(scene));
        rt->Step();
        gameManager = GameManager::instance.Get();
        hero.manager = PlayerManager::instance.Get();
        ASSERT_NE(hero.manager, nullptr);
        hero.character = hero.manager->objCharacter.Get();
        hero.property = hero.character->GetComponent<PlayerProperty>();
        hero.action = hero.character->GetComponent<PlayerAction>();
        hero.pointShoot = hero.action->tfPointAttackUp.Get();
        hero.shield = hero.property->objItemsShield.Get();
        hero.energy = hero.property->objItemsEnergy.Get();
        hero.magnet = hero.property->objItemsMagnet.Get();
        StartPlay();
        // Play starts at the start checkpoint, far left; tests stand the hero at x = 0.
        MoveHero(0);
        OneStep();
    }

    std::unique_ptr<engine::Scene> BuildScene(const std::string& extraObjects,
                                              std::vector<std::string>& errors) {
        const std::string text = R"({"format": "silkline-scene/1", "objects": [
          {"name": "GameManager", "template": "templates/game_manager.json"},
          {"name": "LayerManager", "components": [{"type": "LayerManager"}]},
          {"name": "Level", "components": [{"type": "GameLevelManager", "pointOneStar": 100, "pointTwoStar": 200}],
           "children": [
             {"name": "Start", "template": "templates/level/checkpoint_start.json", "position": [-20, 1]},
             {"name": "Save1", "template": "templates/level/checkpoint_save.json", "position": [)" +
                                 std::to_string(kSaveX) + R"(, 1]}]},
          {"name": "Floor", "layer": "Floor", "position": [0, -0.5],
           "components": [{"type": "BoxCollider", "size": [200, 1]}]},
          {"name": "Player", "template": "templates/hero.json", "position": [0, 1]})" +
                                 (extraObjects.empty() ? "" : ", " + extraObjects) + "]}";
        return engine::BuildSceneFromText(*rt, text, "items_test.json", "Level 1", 1, errors);
    }

    // A pickup from a shipped template at (x, y).
    static std::string Place(const std::string& name, const std::string& templ, float x, float y,
                             const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "template": "templates/items/)" + templ +
               R"(.json", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]" +
               (more.empty() ? "" : ", " + more) + "}";
    }

    engine::GameObject& Obj(const std::string& path) {
        engine::GameObject* o = rt->FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    GameLevelManager& Level() { return *GameLevelManager::instance.Get(); }
    // Puts the hero's middle at (x, y) and lets the world see it.
    void MoveHero(float x, float y = 1) {
        hero.character->transform.SetPosition({x, y, 0});
        hero::SetBodyVelocity(*hero.character, {0, 0});
    }
};

}  // namespace silkline::testing
