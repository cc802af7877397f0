/*
 * Checks the core building blocks against a live runtime held by the fixture as rt: singleton
 * slots, a state machine, layer lookups, contract slots and collision receivers. Most tests create
 * objects, attach a component and then read what it left in a static slot, a field or a trace.
 * Those slots belong to a type rather than to a runtime, so several tests end by destroying the
 * provider or restarting the runtime and reading the slot again. Where an object is destroyed
 * through the runtime, a step follows before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../game/GameTestSupport.hpp"
#include "core/CollisionObject.hpp"
#include "core/ContractSlot.hpp"
#include "core/IObjectActivited.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "core/LayerManager.hpp"
#include "core/Singleton.hpp"
#include "core/SingletonNotDeleted.hpp"
#include "core/StateMachine.hpp"
#include "platform/scene/Registry.hpp"

namespace silkline {
namespace {

using Core = testing::RuntimeFixture;

// Passing its own type to the base gives this class a slot separate from Keeper's, so the two
// kinds of singleton cannot disturb each other.
class Scoreboard final : public Singleton<Scoreboard> {};

class Keeper final : public SingletonNotDeleted<Keeper> {
public:
    int creationWork = 0;

protected:
    // The base call comes first so that the slot is dealt with before the duplicate question is
    // asked. A duplicate returns early, which leaves creationWork at 0, and the first copy ends
    // with 1.
    void OnCreate() override {
        SingletonNotDeleted<Keeper>::OnCreate();
        if (IsDuplicate()) return;
        ++creationWork;
    }
};

TEST_F(Core, NewestSingletonTakesTheSlotAndOnlyItsRemovalEmptiesIt) {
    auto* a = rt->CreateObject("A")->AddComponent<Scoreboard>();
    EXPECT_EQ(Scoreboard::instance.Get(), a);
    auto* b = rt->CreateObject("B")->AddComponent<Scoreboard>();
    EXPECT_EQ(Scoreboard::instance.Get(), b);

    // By now b holds the slot, so removing a must leave it alone. Clearing the slot without
    // comparing the holder would fail here.
    rt->Destroy(&a->Object());
    rt->Step();
    EXPECT_EQ(Scoreboard::instance.Get(), b);

    rt->Destroy(&b->Object());
    rt->Step();
    EXPECT_TRUE(Scoreboard::instance.IsEmpty());
}

TEST_F(Core, SingletonSlotReadsEmptyAfterTheRuntimeIsGone) {
    rt->CreateObject("A")->AddComponent<Scoreboard>();
    // Proves the slot was filled before the restart; otherwise the empty result below would show
    // nothing.
    ASSERT_FALSE(Scoreboard::instance.IsEmpty());
    Restart();
    EXPECT_TRUE(Scoreboard::instance.IsEmpty());
}

TEST_F(Core, PersistentSingletonKeepsTheFirstAndALaterCopyRemovesItselfAtOnce) {
    auto* first = rt->CreateObject("Keeper")->AddComponent<Keeper>();
    rt->CreateObject("Child", &first->Object());
    EXPECT_EQ(Keeper::instance.Get(), first);
    EXPECT_TRUE(first->Object().IsPersistent());
    EXPECT_EQ(first->creationWork, 1);

    // Every scene may carry its own copy; the copy of the next scene goes during its creation.
    rt->scenes().Register("Next", [](engine::SceneBuilder& b) {
        // Has the same name as the surviving object, so the path lookup of /Keeper/Child below can
        // only succeed through the first one's child once this copy is gone.
        engine::GameObject* copy = b.Create("Keeper");
        copy->AddComponent<Keeper>();
        b.Create("Child", copy);
        b.Create("Other");
    });
    ASSERT_TRUE(rt->scenes().LoadScene("Next"));

    EXPECT_EQ(Keeper::instance.Get(), first);
    EXPECT_EQ(first->creationWork, 1);
    auto keepers = rt->FindObjectsOfType<Keeper>(true);
    // Must stop the test on failure, because the next line indexes the first element.
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0], first);
    // Finding this object shows that the scene went on building after the copy removed itself.
    EXPECT_NE(rt->FindObject("/Other"), nullptr);
    EXPECT_NE(rt->FindObject("/Keeper/Child"), nullptr);  // the first one's child, kept with it

    // A copy added in code is gone before the call returns, its creation work not done.
    engine::GameObject* copyObject = rt->CreateObject("Copy");
    // Taken before the component is added, since a raw pointer could not tell that its object has
    // gone, while the handle then reads empty.
    engine::Handle<engine::GameObject> copyHandle(copyObject);
    auto* copy = copyObject->AddComponent<Keeper>();
    EXPECT_TRUE(copyHandle.IsEmpty());
    EXPECT_EQ(copy->creationWork, 0);
    rt->Step();
    EXPECT_EQ(Keeper::instance.Get(), first);
}

// ---- state machine ----

struct Trace {
    // Kept on the owner rather than in the states, so that calls from different states land in one
    // list in the order they happened.
    std::vector<std::string> calls;
};

class Owner final : public engine::Component {
public:
    Trace trace;
};

class Named final : public StateStuff::State<Owner> {
public:
    explicit Named(std::string n) : name(std::move(n)) {}
    void EnterState(Owner* owner) override { owner->trace.calls.push_back("enter " + name); }
    void ExitState(Owner* owner) override { owner->trace.calls.push_back("exit " + name); }
    void UpdateState(Owner* owner) override { owner->trace.calls.push_back("update " + name); }
    std::string name;
};

TEST_F(Core, StateMachineEntersFirstThenExitsAndEntersEvenTheSameState) {
    auto* owner = rt->CreateObject("Owner")->AddComponent<Owner>();
    // The states below are locals passed by address, so the machine may refer to them but must not
    // delete them.
    StateStuff::StateMachine<Owner> machine(owner);
    Named a("a");
    Named b("b");

    machine.FuntionUpdate();  // no state yet: nothing
    EXPECT_TRUE(owner->trace.calls.empty());
    EXPECT_EQ(machine.currentState.Get(), nullptr);

    machine.ChangeState(&a);
    machine.FuntionUpdate();
    // Changing to the state already held is not skipped: it adds "exit a" and "enter a" to the
    // trace.
    machine.ChangeState(&a);
    machine.ChangeState(&b);
    EXPECT_EQ(machine.currentState.Get(), &b);
    // The first change has nothing to exit, so it adds one entry; the update adds one, and the two
    // later changes add an exit and an enter each, six in all.
    EXPECT_EQ(owner->trace.calls,
              (std::vector<std::string>{"enter a", "update a", "exit a", "enter a", "exit a", "enter b"}));
    // The name reported is that of the state's class, not the "b" stored in its name member.
    EXPECT_EQ(StateStuff::StateName<Owner>(b), "Named");
}

// ---- layers and contracts ----

TEST_F(Core, LayerManagerHoldsNumbersAndMasksOfTheProjectLayers) {
    auto* lm = rt->CreateObject("Layers")->AddComponent<LayerManager>();
    ASSERT_EQ(LayerManager::instance.Get(), lm);
    const auto& p = rt->project;
    struct Row {
        const char* name;
        std::int32_t number;
        std::int32_t mask;
    };
    // The rows copy the manager's fields into plain integers here, so they show the values as they
    // stand once the component has been added.
    const Row rows[] = {
        {"Player", lm->iLayerPlayer, lm->iLayerMaskPlayer},
        {"Enemy", lm->iLayerEnemy, lm->iLayerMaskEnemy},
        {"Floor", lm->iLayerFloor, lm->iLayerMaskFloor},
        {"Items", lm->iLayerItems, lm->iLayerMaskItems},
        {"Trap", lm->iLayerTrap, lm->iLayerMaskTrap},
        {"NoCollisionPlayer", lm->iLayerNoCollisionPlayer, lm->iLayerMaskNoCollisionPlayer},
        {"PlayerUndying", lm->iLayerPlayerUndying, lm->iLayerMaskPlayerUndying},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A missing layer gives a negative index, and shifting by a negative count is undefined,
        // so the row must stop here before the mask is worked out.
        ASSERT_GE(p.LayerIndex(r.name), 0);
        EXPECT_EQ(r.number, p.LayerIndex(r.name));
        EXPECT_EQ(r.mask, 1 << p.LayerIndex(r.name));
    }
    // Reports show the values under their names.
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("LayerManager");
    ASSERT_NE(info, nullptr);
    const engine::FieldInfo* f = info->FindField("iLayerMaskFloor");
    ASSERT_NE(f, nullptr);
    // Reads the field through its registered description and compares it with the member itself,
    // so a name bound to the wrong member shows up unless the two values are equal.
    EXPECT_EQ(f->write(*lm, engine::WriteContext{}), lm->iLayerMaskFloor.Get());
}

// Every rule reads its layers through layers::, with or without a LayerManager in the scene.
TEST_F(Core, TheLayerCallsNameTheProjectLayerOfTheirOwnNameWithOrWithoutAManager) {
    struct Row {
        const char* name;
        // Function pointers rather than values, because the same rows are used in both passes and
        // must be evaluated anew once the manager exists.
        std::int32_t (*number)();
        std::int32_t (*mask)();
    };
    const Row rows[] = {
        {"Player", layers::Player, layers::MaskPlayer},
        {"Enemy", layers::Enemy, layers::MaskEnemy},
        {"Floor", layers::Floor, layers::MaskFloor},
        {"Items", layers::Items, layers::MaskItems},
        {"Trap", layers::Trap, layers::MaskTrap},
        {"NoCollisionPlayer", layers::NoCollisionPlayer, layers::MaskNoCollisionPlayer},
        {"PlayerUndying", layers::PlayerUndying, layers::MaskPlayerUndying},
    };
    // The pass without a manager has to come first: the one added in the second pass stays in the
    // scene, and the slot check below would fail in the other order.
    for (const bool withManager : {false, true}) {
        if (withManager) rt->CreateObject("Layers")->AddComponent<LayerManager>();
        ASSERT_EQ(LayerManager::instance.IsEmpty(), !withManager);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (withManager ? " through the manager" : " from the project"));
            const int n = rt->project.LayerIndex(r.name);
            ASSERT_GE(n, 0);
            EXPECT_EQ(r.number(), n);
            EXPECT_EQ(r.mask(), 1 << n);
        }
    }
    const int player = layers::Player();
    // The manager from the last pass is still present here. The answer must match the project's
    // own collision table for the same pair.
    EXPECT_EQ(layers::Collide(player, layers::Floor()),
              rt->project.LayersCollide(player, rt->project.LayerIndex("Floor")));
}

class MissingLayers : public testing::RuntimeFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        // A layer's number is its position in this list, so Player is 1 with mask 2 and Floor is 2
        // with mask 4. Enemy and PlayerUndying are left out on purpose for the tests below.
        options.project.layers = {"Default", "Player", "Floor", "UI"};
    }
};

TEST_F(MissingLayers, ALayerTheProjectLacksGivesMinusOneAndMaskZero) {
    auto* lm = rt->CreateObject("Layers")->AddComponent<LayerManager>();
    EXPECT_EQ(lm->iLayerPlayer, 1);
    EXPECT_EQ(lm->iLayerMaskPlayer, 2);
    EXPECT_EQ(lm->iLayerFloor, 2);
    EXPECT_EQ(lm->iLayerMaskFloor, 4);
    EXPECT_EQ(lm->iLayerEnemy, -1);
    // Zero has no bit set and so selects no layer, which a shift by -1 could not promise.
    EXPECT_EQ(lm->iLayerMaskEnemy, 0);
    EXPECT_EQ(lm->iLayerPlayerUndying, -1);
    EXPECT_EQ(lm->iLayerMaskPlayerUndying, 0);
}

TEST_F(MissingLayers, WithoutAManagerALayerTheProjectLacksStillGivesMinusOneAndMaskZero) {
    // No manager is created in this test, so these numbers come from the project's list alone and
    // must equal those the manager gives.
    EXPECT_EQ(layers::Floor(), 2);
    EXPECT_EQ(layers::MaskFloor(), 4);
    EXPECT_EQ(layers::Enemy(), -1);
    EXPECT_EQ(layers::MaskEnemy(), 0);
}

// A contract of core/ answered by a component of a higher layer.
class IBell {
public:
    virtual ~IBell() = default;
    virtual void Ring() = 0;
};

// Being both a component and an IBell, one object serves as both arguments of Provide in the test
// below.
class Bell final : public BehaviourSample, public IBell {
public:
    int rings = 0;
    void Ring() override { ++rings; }
};

TEST_F(Core, TheNewestProviderAnswersAContractAndOnlyItsWithdrawalOrDeathEmptiesIt) {
    auto* a = rt->CreateObject("A")->AddComponent<Bell>();
    auto* b = rt->CreateObject("B")->AddComponent<Bell>();
    ContractSlot<IBell>::Provide(*a, *a);
    ContractSlot<IBell>::Provide(*b, *b);
    EXPECT_EQ(ContractSlot<IBell>::Get(), b);

    ContractSlot<IBell>::Withdraw(*a);  // not the one it holds
    EXPECT_EQ(ContractSlot<IBell>::Get(), b);

    // A provider that died without withdrawing reads empty.
    rt->Destroy(&b->Object());
    rt->Step();
    EXPECT_EQ(ContractSlot<IBell>::Get(), nullptr);

    // The first bell is still alive and can take the slot again after the newer one died in it.
    ContractSlot<IBell>::Provide(*a, *a);
    ContractSlot<IBell>::Get()->Ring();
    EXPECT_EQ(a->rings, 1);
    ContractSlot<IBell>::Withdraw(*a);
    EXPECT_EQ(ContractSlot<IBell>::Get(), nullptr);

    // Filled again so that the null after the restart is due to the runtime ending, not to the
    // withdrawal above.
    ContractSlot<IBell>::Provide(*a, *a);
    Restart();
    EXPECT_EQ(ContractSlot<IBell>::Get(), nullptr);
}

// Overrides a single touch and records it; the remaining reactions are whatever CollisionObject
// supplies, which is what the test examines.
class StandOn final : public CollisionObject {
public:
    int belowEnter = 0;
    void OnCollisionBelowEnter(engine::GameObject* /*objCollision*/, float damage) override {
        ++belowEnter;
        lastDamage = damage;
    }
    float lastDamage = 0;
};

TEST_F(Core, ACollisionObjectReactsOnlyToTheTouchesItOverrides) {
    engine::GameObject* hero = rt->CreateObject("Hero");
    engine::GameObject* box = rt->CreateObject("Box");
    auto* standOn = box->AddComponent<StandOn>();

    // Callers find the receiver through the contracts, as the hero's sensing and dealers do.
    auto* touch = box->GetComponent<ICollisionObject>();
    auto* damage = box->GetComponent<IObjectDamage>();
    // The casts pick the matching base part of the object, whose address may differ from that of
    // the object as a whole.
    ASSERT_EQ(touch, static_cast<ICollisionObject*>(standOn));
    ASSERT_EQ(damage, static_cast<IObjectDamage*>(standOn));
    // Every touch it does not override, and a hit: none of them reaches its one reaction, and
    // none changes the object it sits on.
    using Touch = void (ICollisionObject::*)(engine::GameObject*, float);
    // The pointers name interface methods, but a call through them is still virtual and would
    // reach an override in StandOn.
    const std::pair<const char*, Touch> ignored[] = {
        {"ColliderEnter", &ICollisionObject::OnCollisionColliderEnter},
        {"ColliderExit", &ICollisionObject::OnCollisionColliderExit},
        {"ForwardEnter", &ICollisionObject::OnCollisionForwardEnter},
        {"ForwardStay", &ICollisionObject::OnCollisionForwardStay},
        {"ForwardExit", &ICollisionObject::OnCollisionForwardExit},
        {"BelowStay", &ICollisionObject::OnCollisionBelowStay},
        {"BelowExit", &ICollisionObject::OnCollisionBelowExit},
        {"UpperEnter", &ICollisionObject::OnCollisionUpperEnter},
        {"UpperStay", &ICollisionObject::OnCollisionUpperStay},
        {"UpperExit", &ICollisionObject::OnCollisionUpperExit},
    };
    // Counted before the first touch, so even a single log line written by a default reaction
    // makes the check fail.
    const std::size_t logLines = rt->log.Entries().size();
    // Captures by reference and so reads the current state at each call. It holds only until the
    // overridden touch is sent, which raises belowEnter.
    auto untouched = [&] {
        return standOn->belowEnter == 0 && standOn->lastDamage == 0 && standOn->Enabled() &&
               box->ActiveSelf() && !box->IsDestroyed() && box->transform.Position() == engine::Vec3{} &&
               rt->log.Entries().size() == logLines;
    };
    for (const auto& [name, call] : ignored) {
        (touch->*call)(hero, 2);
        EXPECT_TRUE(untouched()) << name;
    }
    damage->ObjectDamage(hero, 50, {1, 0}, 300);
    EXPECT_TRUE(untouched()) << "ObjectDamage";
    // A step lets any change that was put off take effect, and the lookup after it confirms the
    // box is still there before its state is read again.
    rt->Step();
    ASSERT_EQ(rt->FindObject("/Box"), box);
    EXPECT_TRUE(untouched());
    // Sent last, with 4 instead of the 2 used for the ignored touches, so the recorded damage can
    // only come from this call.
    touch->OnCollisionBelowEnter(hero, 4);
    EXPECT_EQ(standOn->belowEnter, 1);
    EXPECT_EQ(standOn->lastDamage, 4);
    EXPECT_EQ(box->GetComponent<IObjectActivited>(), nullptr);
    EXPECT_EQ(box->GetComponent<IObjectLoadPointSave>(), nullptr);
}

}  // namespace
}  // namespace silkline
