// The shipped hostage templates: each loads cleanly and comes wired, so a designer who places one
// gets a trigger that starts its hostage, a countdown bar, the picture of joy and every prop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "core/ICountdownBar.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneFile.hpp"
#include "rescue/BoxHelpGirlWounded.hpp"
#include "rescue/CheckPointHelpChildren.hpp"
#include "rescue/CheckPointHelpGirlWounded.hpp"
#include "rescue/CheckPointHelpHuman.hpp"
#include "rescue/CheckPointHelpOldman.hpp"
#include "rescue/CheckPointHelpOldmanArrested.hpp"
#include "rescue/ChildrenLockedUp.hpp"
#include "rescue/GirlWoundedHelpMe.hpp"
#include "rescue/HostageFreedEffect.hpp"
#include "rescue/HumanAreTiedUp.hpp"
#include "rescue/OldmanArrestedByEnemy.hpp"
#include "rescue/OldmanPressedStone.hpp"
#include "rescue/StonePressedOldman.hpp"

namespace silkline {
namespace {

using testing::Joined;
using HostageTemplates = testing::ShippedGameFixture;

// Places the five templates in one scene by name, runs a frame, then compares two ways of reaching
// the same mission: the component found on the hostage and the one its trigger points at. A
// template whose trigger names nothing, or some other object, fails here rather than in play.
TEST_F(HostageTemplates, EveryHostageComesWithItsTriggerBarJoyAndProps) {
    const std::string text = R"({ "format": "silkline-scene/1", "objects": [
        { "name": "Human", "template": "templates/rescue/human.json", "position": [10, 1] },
        { "name": "Children", "template": "templates/rescue/children.json", "position": [20, 1] },
        { "name": "Stones", "template": "templates/rescue/oldman_stones.json", "position": [30, 1] },
        { "name": "Captor", "template": "templates/rescue/oldman_captor.json", "position": [40, 1] },
        { "name": "Girl", "template": "templates/rescue/girl.json", "position": [50, 1] } ] })";
    // Problems met while building land in this list, and Joined prints them if no scene comes
    // back.
    std::vector<std::string> errors;
    auto scene = engine::BuildSceneFromText(*rt, text, "hostages", "Test", 0, errors);
    ASSERT_NE(scene, nullptr) << Joined(errors);
    rt->ReplaceActiveScene(std::move(scene));
    rt->Step();

    // One row per template. The hostage path serves both as the failure label and as the source of
    // the trigger's path: "/Stones/Oldman" cut at its last slash leaves "/Stones", which gives
    // "/Stones/Trigger".
    struct Placed {
        const char* hostage;
        HostageMission* mission;
        HostageMission* started;
    };
    // In these paths the first part is the name given in the text above and the rest is an object
    // inside the template.
    auto at = [&](const std::string& path) { return rt->FindObject(path); };
    const std::vector<Placed> placed = {
        {"/Human/Human", at("/Human/Human")->GetComponent<HumanAreTiedUp>(),
         at("/Human/Trigger")->GetComponent<CheckPointHelpHuman>()->humanAreTiedUp.Get()},
        {"/Children/Cage", at("/Children/Cage")->GetComponent<ChildrenLockedUp>(),
         at("/Children/Trigger")->GetComponent<CheckPointHelpChildren>()->childrenLockedUp.Get()},
        {"/Stones/Oldman", at("/Stones/Oldman")->GetComponent<OldmanPressedStone>(),
         at("/Stones/Trigger")->GetComponent<CheckPointHelpOldman>()->oldmanPressedStone.Get()},
        {"/Captor/Captor", at("/Captor/Captor")->GetComponent<OldmanArrestedByEnemy>(),
         at("/Captor/Trigger")->GetComponent<CheckPointHelpOldmanArrested>()->oldmanArrestedByEnemy.Get()},
        {"/Girl/Girl", at("/Girl/Girl")->GetComponent<GirlWoundedHelpMe>(),
         at("/Girl/Trigger")->GetComponent<CheckPointHelpGirlWounded>()->girlWoundedHelpMe.Get()},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.hostage);
        // The lines below go through this pointer, so a null one has to end the test here.
        ASSERT_NE(p.mission, nullptr);
        EXPECT_EQ(p.started, p.mission);
        // The bar is checked by its interface, not its class; an unset reference also gives null
        // in the cast and fails.
        EXPECT_NE(dynamic_cast<ICountdownBar*>(p.mission->showHealth.Get()), nullptr);
        EXPECT_NE(p.mission->objFreed.Get(), nullptr);
        EXPECT_NE(p.mission->animator.Get(), nullptr);
        EXPECT_FALSE(p.mission->aCHelp.path.empty());
        EXPECT_FALSE(p.mission->aCFunny.path.empty());
        EXPECT_FALSE(p.mission->aCDie.path.empty());
        // The trigger stands to the hostage's left, so the hero meets it first.
        const float triggerX =
            at(std::string(p.hostage).substr(0, std::string(p.hostage).rfind('/')) + "/Trigger")
                ->transform.Position()
                .x;
        EXPECT_LT(triggerX, p.mission->GetTransform().Position().x);
    }
    auto* oldman = at("/Stones/Oldman")->GetComponent<OldmanPressedStone>();
    EXPECT_EQ(oldman->numberStone, 3);
    // A hit lands on a stone but the count is kept by the old man, so a stone without this link
    // could not help to free him.
    for (StonePressedOldman* stone : oldman->listStone->GetComponentsInChildren<StonePressedOldman>())
        EXPECT_EQ(stone->oldmanPressedStone.Get(), oldman);
    auto* captor = at("/Captor/Captor")->GetComponent<OldmanArrestedByEnemy>();
    EXPECT_EQ(captor->objOldman.Get(), at("/Captor/Oldman"));
    // The mission's animator is the old man's, because he is the one who plays the death when the
    // time runs out.
    EXPECT_EQ(captor->animator.Get(), captor->animatorOldman.Get());
    // The captor is turned to walk off to the right: his held prisoner trails on his left.
    EXPECT_LT(captor->pointOldman->transform.Position().x, captor->GetTransform().Position().x);
    auto* girl = at("/Girl/Girl")->GetComponent<GirlWoundedHelpMe>();
    EXPECT_EQ(at("/Girl/Crate")->GetComponent<BoxHelpGirlWounded>()->girlWoundedHelpMe.Get(), girl);
    // The health pack stays hidden until the crate is hit during the rescue.
    EXPECT_FALSE(girl->objHealth->ActiveSelf());
}

}  // namespace
}  // namespace silkline
