#pragma once
// Small boss arenas on the real engine: the shipped hero on a long floor, the level controller,
// the sound manager, a boss from its shipped template and an arena trigger in front of it, with
// the appear points, a camera held on the arena and two exit walls that start open.

#include <string>

#include "../enemies/EnemyFixture.hpp"
#include "bosses/BossHealthBar.hpp"
#include "bosses/BossJoker.hpp"
#include "bosses/BossLizardman.hpp"
#include "bosses/CheckPointMapBoss.hpp"
#include "bosses/CheckPointMapBossJoker.hpp"
#include "level/CameraManager.hpp"
#include "platform/render/Camera.hpp"

namespace silkline::testing {

class BossFixture : public EnemyFixture {
protected:
    static constexpr engine::Vec2 kAppear{10, 8};
    static constexpr engine::Vec2 kEntry{10, 4};
    static constexpr float kTriggerX = 4;

    // The hero at x = 0, the camera following it between wide limits, and the boss's arena.
    void BuildBossArena() {
        BuildArena({0, 0}, [](engine::SceneBuilder& b) {
            engine::GameObject* cam = b.Create("Main Camera");
            cam->AddComponent<engine::Camera>()->orthographicSize = 5;
            auto* cm = cam->AddComponent<CameraManager>();
            engine::GameObject* on = b.Create("LimitOn");
            on->transform.SetPosition({60, 20, 0});
            engine::GameObject* below = b.Create("LimitBelow");
            below->transform.SetPosition({-60, -5, 0});
            cm->tfLimitOn = on;
            cm->tfLimitBelow = below;
        });
        appear = Point("PointAppear", kAppear);
        entry = Point("PointEntry", kEntry);
        cameraPoint = Point("PointCamera", {12, 3});
        exitLeft = Solid("ExitLeft", {1, 2}, {0.5, 4}, Layer("Floor"));
        exitRight = Solid("ExitRight", {20, 2}, {0.5, 4}, Layer("Floor"));
        exitLeft->SetActive(false);
        exitRight->SetActive(false);
        Place("templates/ui/boss_bar.json", {0, 0}, "BossBar");
        bar = BossHealthBar::instance.Get();
    }

    BossJoker* PlaceJoker() {
        engine::GameObject* o = Place("templates/bosses/joker.json", kAppear, "Joker");
        joker = o != nullptr ? o->GetComponent<BossJoker>() : nullptr;
        Seconds(0.05f);
        return joker;
    }
    BossLizardman* PlaceLizardman() {
        engine::GameObject* o = Place("templates/bosses/lizardman.json", {10, 1.6f}, "Lizardman");
        lizardman = o != nullptr ? o->GetComponent<BossLizardman>() : nullptr;
        Seconds(0.05f);
        return lizardman;
    }

    // The Joker's trigger, a tall box at kTriggerX.
    CheckPointMapBossJoker* JokerTrigger(float x = kTriggerX) {
        engine::GameObject* o = Solid("TriggerJoker" + std::to_string(static_cast<int>(x)), {x, 3}, {1, 6},
                                      Layer("Default"), true);
        auto* t = o->AddComponent<CheckPointMapBossJoker>();
        t->bossJoker = joker;
        t->tfPointAppear = appear;
        t->tfPointEntry = entry;
        t->tfPointCamera = cameraPoint;
        t->listObjExit = {exitLeft, exitRight};
        return t;
    }
    CheckPointMapBoss* BossTrigger(BossManager* boss, float x = kTriggerX) {
        engine::GameObject* o =
            Solid("Trigger" + std::to_string(static_cast<int>(x)), {x, 3}, {1, 6}, Layer("Default"), true);
        auto* t = o->AddComponent<CheckPointMapBoss>();
        t->bossManager = boss;
        t->tfPointAppear = Point("PointAppearGround", {10, 1.6f});
        t->tfPointCamera = cameraPoint;
        t->listObjExit = {exitLeft, exitRight};
        return t;
    }

    engine::GameObject* Point(const std::string& name, engine::Vec2 at) {
        engine::GameObject* o = rt->CreateObject(name);
        o->transform.SetPosition({at.x, at.y, 0});
        return o;
    }
    // The hero put down at x on the floor; triggers hear it after the next step.
    void HeroTo(float x) {
        hero.character->transform.SetPosition({x, HeroAt().y, 0});
        hero.body->velocity = {};
        Seconds(0.1f);
    }
    // A strike of the hero's silk tip, as the line deals it.
    void Silk(BossManager& boss, float damage) { boss.ObjectDamage(&hero.silk->Object(), damage, {0, 1}, 0); }
    CameraManager& Camera() { return *rt->FindObjectOfType<CameraManager>(); }

    BossJoker* joker = nullptr;
    BossLizardman* lizardman = nullptr;
    BossHealthBar* bar = nullptr;
    engine::GameObject* appear = nullptr;
    engine::GameObject* entry = nullptr;
    engine::GameObject* cameraPoint = nullptr;
    engine::GameObject* exitLeft = nullptr;
    engine::GameObject* exitRight = nullptr;
};

}  // namespace silkline::testing
