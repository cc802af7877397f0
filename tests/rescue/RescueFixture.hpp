#pragma once
// A small level with the screens and one hostage of each kind laid out in code, each the way the
// shipped templates build it: the hostage with its collider and countdown bar, its rescue trigger
// a little to its left, a story panel for the start and one for the success. The hero body gets a
// body of its own, so walking into a trigger is a real overlap; the silk tip is a second object on
// the hero's layer, as on the shipped hero.

#include <string>

#include "../ui/ScreenFixture.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "rescue/BoxHelpGirlWounded.hpp"
#include "rescue/CheckPointHelpChildren.hpp"
#include "rescue/CheckPointHelpGirlWounded.hpp"
#include "rescue/CheckPointHelpHuman.hpp"
#include "rescue/CheckPointHelpOldman.hpp"
#include "rescue/CheckPointHelpOldmanArrested.hpp"
#include "rescue/ChildrenLockedUp.hpp"
#include "rescue/GirlWoundedHelpMe.hpp"
#include "rescue/HumanAreTiedUp.hpp"
#include "rescue/OldmanArrestedByEnemy.hpp"
#include "rescue/OldmanPressedStone.hpp"
#include "rescue/StonePressedOldman.hpp"
#include "ui/DisplayStorylineHelpHuman.hpp"
#include "ui/DisplayStorylineManager.hpp"
#include "ui/HealthManager.hpp"

namespace silkline::testing {

class RescueFixture : public ScreenFixture {
protected:
    using Kind = CheckPointSaveLoadData::AttributeChecPoint;

    void Install(engine::Runtime& r) override { engine::InstallPhysics(r); }

    // Hostages stand in the first segment (start at 0, a save point at 40, the finish at 80).
    void BuildRescueLevel(std::function<void(engine::SceneBuilder&)> hostages) {
        BuildLevel({{Kind::Start, 0}, {Kind::Save, 40}, {Kind::Finish, 80}}, {},
                   [hostages](engine::SceneBuilder& b) {
                       BuildScreens(b);
                       BuildStoryScreen(b);
                       engine::GameObject* character = b.Target().FindRoot("Player")->FindChild("Character");
                       auto* body = character->AddComponent<engine::RigidBody>();
                       body->gravityScale = 0;
                       engine::GameObject* tip = b.Create("SilkTip", b.Target().FindRoot("Player"));
                       tip->layer = b.GetRuntime().project.LayerIndex("Player");
                       hostages(b);
                   });
        ComeFromMenu();
        PlayIntroToTheEnd();
    }

    static void BuildStoryScreen(engine::SceneBuilder& b) {
        engine::GameObject* canvas = b.Target().FindRoot("Canvas");
        engine::GameObject* screen = Panel(b, "Storyline", canvas);
        screen->AddComponent<DisplayStorylineManager>();
        for (const char* name : {"Start", "Success"})
            Panel(b, name, screen)->AddComponent<DisplayStorylineHelpHuman>();
    }

    // A countdown bar under the hostage, 1 unit wide.
    static HealthManager* Bar(engine::SceneBuilder& b, engine::GameObject* hostage) {
        engine::GameObject* bar = b.Create("Bar", hostage);
        auto* sprite = bar->AddComponent<engine::SpriteRenderer>();
        sprite->size = {1, 0.15f};
        auto* health = bar->AddComponent<HealthManager>();
        health->spriteHp = sprite;
        return health;
    }

    static engine::GameObject* Solid(engine::SceneBuilder& b, const std::string& name, float x,
                                     engine::GameObject* parent = nullptr) {
        engine::GameObject* o = b.Create(name, parent);
        o->transform.SetPosition({x, 0, 0});
        o->AddComponent<engine::BoxCollider>()->size = {1, 1};
        return o;
    }

    template <class Trigger>
    static Trigger* RescueTriggerAt(engine::SceneBuilder& b, const std::string& name, float x) {
        engine::GameObject* o = b.Create(name);
        o->transform.SetPosition({x, 0, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = {1, 3};
        box->trigger = true;
        return o->AddComponent<Trigger>();
    }

    template <class Hostage>
    static void TellStory(Hostage* hostage, engine::SceneBuilder& b, bool withStory) {
        if (!withStory) return;
        engine::GameObject* screen = b.Target().FindRoot("Canvas")->FindChild("Storyline");
        hostage->storylineStartHelpHuman =
            screen->FindChild("Start")->GetComponent<DisplayStorylineHelpHuman>();
        hostage->storylineHelpHumanSuccess =
            screen->FindChild("Success")->GetComponent<DisplayStorylineHelpHuman>();
    }

    // The tied-up person at x = 10 with its trigger at x = 6.
    HumanAreTiedUp* human = nullptr;
    void BuildHuman(float hP = 2, bool withStory = false) {
        BuildRescueLevel([=, this](engine::SceneBuilder& b) {
            engine::GameObject* o = Solid(b, "Human", 10);
            human = o->AddComponent<HumanAreTiedUp>();
            human->hP = hP;
            human->showHealth = Bar(b, o);
            TellStory(human, b, withStory);
            RescueTriggerAt<CheckPointHelpHuman>(b, "HelpHuman", 6)->humanAreTiedUp = human;
        });
    }

    void Walk(float x) {
        Hero().transform.SetPosition({x, 0, 0});
        rt->Step(2);
    }
    engine::GameObject* SilkTip() { return rt->FindObject("/Player/SilkTip"); }
    template <class Target>
    void SilkHit(Target* target) {
        target->ObjectDamage(SilkTip(), 10, {1, 0}, 0);
    }
    template <class Target>
    void BodyHit(Target* target) {
        target->ObjectDamage(&Hero(), 10, {1, 0}, 0);
    }
    DisplayStoryline& StoryPanel(const char* name) {
        return *rt->FindObject(std::string("/Canvas/Storyline/") + name)->GetComponent<DisplayStoryline>();
    }
    // The finish as the hero reaches it.
    void ReachFinish() { Walk(80); }
};

}  // namespace silkline::testing
