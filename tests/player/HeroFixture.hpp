#pragma once
// Small headless scenes on the real engine for the hero: a game manager and layer manager, the
// hero from the shipped template (hub, character with body, box and feelers, shoot points, silk tip
// with its line, three effect objects), and whatever floors, walls and props a test lays out.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../game/GameTestSupport.hpp"
#include "core/CollisionObject.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/scene/SceneFile.hpp"
#include "player/ControlPlayer.hpp"
#include "player/EffectItemsEnergy.hpp"
#include "player/EffectItemsMagnet.hpp"
#include "player/EffectItemsShield.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerCheckPointManager.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"
#include "player/SpiderSilk.hpp"

namespace silkline::testing {

// Writes down every touch it is told of, in order, with the damage that came with it.
class TouchRecorder final : public CollisionObject {
public:
    std::vector<std::string> calls;
    std::vector<float> damages;
    // When set, every call is also written there as "name:Call", to see the order across objects.
    std::vector<std::string>* shared = nullptr;
    std::string name;

    void OnCollisionColliderEnter(engine::GameObject*, float d) override { Note("ColliderEnter", d); }
    void OnCollisionColliderExit(engine::GameObject*, float d) override { Note("ColliderExit", d); }
    void OnCollisionForwardEnter(engine::GameObject*, float d) override { Note("ForwardEnter", d); }
    void OnCollisionForwardStay(engine::GameObject*, float d) override { Note("ForwardStay", d); }
    void OnCollisionForwardExit(engine::GameObject*, float d) override { Note("ForwardExit", d); }
    void OnCollisionBelowEnter(engine::GameObject*, float d) override { Note("BelowEnter", d); }
    void OnCollisionBelowStay(engine::GameObject*, float d) override { Note("BelowStay", d); }
    void OnCollisionBelowExit(engine::GameObject*, float d) override { Note("BelowExit", d); }
    void OnCollisionUpperEnter(engine::GameObject*, float d) override { Note("UpperEnter", d); }
    void OnCollisionUpperStay(engine::GameObject*, float d) override { Note("UpperStay", d); }
    void OnCollisionUpperExit(engine::GameObject*, float d) override { Note("UpperExit", d); }

    // What arrived since the last call.
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }

private:
    void Note(const char* what, float d) {
        calls.emplace_back(what);
        if (shared != nullptr) shared->push_back(name + ":" + what);
        damages.push_back(d);
    }
};

// Counts the hits it takes.
class DamageRecorder final : public CollisionObject {
public:
    int hits = 0;
    float lastDamage = -1;
    engine::Vec2 lastDirection{};
    float lastForce = -1;
    engine::Handle<engine::GameObject> lastDealer;

    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override {
        ++hits;
        lastDealer = objDamage;
        lastDamage = damage;
        lastDirection = directionAttack;
        lastForce = forceAction;
    }
};

struct HeroRig {
    PlayerManager* manager = nullptr;
    engine::GameObject* character = nullptr;
    PlayerProperty* property = nullptr;
    PlayerAction* action = nullptr;
    PlayerCheckPointManager* sensing = nullptr;
    engine::RigidBody* body = nullptr;
    engine::GameObject* pointShoot = nullptr;
    SpiderSilk* silk = nullptr;
    engine::GameObject* shield = nullptr;
    engine::GameObject* energy = nullptr;
    engine::GameObject* magnet = nullptr;
};

class HeroFixture : public RuntimeFixture {
protected:
    static constexpr const char* kHeroTemplate = "templates/hero.json";
    // The hero's body box as the template has it: narrower than a tile, 1.6 units tall, its
    // bottom 1 unit under the character's origin (where the art's feet are).
    static constexpr engine::Vec2 kBox{0.8f, 1.6f};
    static constexpr engine::Vec2 kBoxOffset{0, -0.2f};
    static constexpr float kFeetBelowOrigin = 1.0f;

    // The template's art, animator and sounds need the presentation, headless.
    void Install(engine::Runtime& r) override {
        engine::InstallPhysics(r);
        engine::InstallPresentation(r, engine::PresentationMode::Headless);
    }

    int Layer(const char* name) const { return rt->project.LayerIndex(name); }

    // Builds and starts a scene: the managers, the hero standing with its feet at feetAt (unless
    // withHero is false), and whatever extra adds.
    void Build(engine::Vec2 feetAt, std::function<void(engine::SceneBuilder&)> extra = {},
               bool withHero = true) {
        ASSERT_TRUE(LoadScene("Test", [=, this](engine::SceneBuilder& b) {
            gameManager = b.Create("GameManager")->AddComponent<GameManager>();
            b.Create("Layers")->AddComponent<LayerManager>();
            if (withHero) BuildHero(b, feetAt);
            if (extra) extra(b);
        }));
        // The persistent game manager of an earlier scene wins over the new copy.
        gameManager = GameManager::instance.Get();
        hero.manager = PlayerManager::instance.Get();
    }

    // The hero as levels place it: a copy of the shipped hero template, standing with its feet at
    // feetAt. Only the touch damages are set apart from the template's, one value per side, so a
    // test sees which side a touch came through.
    void BuildHero(engine::SceneBuilder& b, engine::Vec2 feetAt) {
        std::vector<std::string> errors;
        engine::GameObject* rig = engine::LoadTemplateFile(*rt, kHeroTemplate, errors);
        if (rig == nullptr || !errors.empty()) {
            ADD_FAILURE() << kHeroTemplate << ": " << ::testing::PrintToString(errors);
            return;
        }
        std::shared_ptr<engine::GameObject> copy = rt->CloneDetached(*rig);
        engine::GameObject* root = copy.get();
        b.Target().AddRoot(std::move(copy));

        auto* manager = root->GetComponent<PlayerManager>();
        engine::GameObject* character = manager->objCharacter.Get();
        character->transform.SetPosition({feetAt.x, feetAt.y + kFeetBelowOrigin, 0});
        auto* property = character->GetComponent<PlayerProperty>();
        property->damageCollision = 1;
        property->damageCollisionForward = 2;
        property->damageCollisionUpper = 3;
        property->damageCollisionBelow = 4;
        auto* action = character->GetComponent<PlayerAction>();

        hero = HeroRig{manager,
                       character,
                       property,
                       action,
                       character->GetComponent<PlayerCheckPointManager>(),
                       character->GetComponent<engine::RigidBody>(),
                       action->tfPointAttackUp.Get(),
                       manager->spiderSilk.Get(),
                       property->objItemsShield.Get(),
                       property->objItemsEnergy.Get(),
                       property->objItemsMagnet.Get()};
    }

    // A solid box (no body): ground, wall, ceiling or platform.
    static engine::GameObject* Box(engine::SceneBuilder& b, const std::string& name, engine::Vec2 centre,
                                   engine::Vec2 size, int layer, bool trigger = false) {
        engine::GameObject* o = b.Create(name);
        o->layer = layer;
        o->transform.SetPosition({centre.x, centre.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->trigger = trigger;
        return o;
    }

    // A long floor whose top is at y = top.
    engine::GameObject* Floor(engine::SceneBuilder& b, float top = 0, float left = -50, float right = 50) {
        return Box(b, "Floor", {(left + right) * 0.5f, top - 0.5f}, {right - left, 1}, Layer("Floor"));
    }

    void SetStatus(GameStatus status) { gameManager->ChangeGameStatus(status); }
    // What the level controller does when play starts.
    void StartPlay() {
        SetStatus(GameStatus::Playing);
        hero.manager->PlayReset();
    }
    // Plays frames until the condition holds or the time runs out; true when it held.
    bool FramesUntil(const std::function<bool()>& condition, float seconds) {
        const int frames = static_cast<int>(seconds / rt->headlessFrameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            rt->Step();
        }
        return condition();
    }
    PlayerState State() const { return hero.manager->playerState; }
    void SetState(PlayerState s) { hero.manager->playerState = s; }
    engine::Animator& Anim() const { return *hero.character->GetComponent<engine::Animator>(); }
    // Exactly one physics step, in a frame of its own.
    void OneStep() { rt->Frame(rt->time.fixedDeltaTime); }
    // Sounds go through the level's sound manager; a bare scene plays none.
    void SpawnSoundManager() {
        std::vector<std::string> errors;
        engine::GameObject* sound = engine::LoadTemplateFile(*rt, "templates/sound_manager.json", errors);
        ASSERT_NE(sound, nullptr) << ::testing::PrintToString(errors);
        rt->Spawn(*sound);
    }
    // Whether the clip was played since the sound record had `from` entries.
    bool Played(const std::string& clip, std::size_t from) const {
        const auto& sounds = engine::RecordedSounds(*rt);
        return std::any_of(sounds.begin() + static_cast<long>(std::min(from, sounds.size())), sounds.end(),
                           [&](const engine::RecordedSound& s) { return s.clip == clip; });
    }
    engine::Vec3 HeroAt() const { return hero.character->transform.Position(); }

    GameManager* gameManager = nullptr;
    HeroRig hero;
};

}  // namespace silkline::testing
