// The hero rig as level designers place it: the template file, its art, animator and sounds, and
// the touch surface fed by real pointer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroFixture.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIRect.hpp"

namespace silkline {
namespace {

// The first two tests play a spawned copy of the template, so what they check comes from the
// template file and not from a rig put together in code. They call the gesture handlers directly.
// The last test needs no hero: it builds only a canvas with the touch surface and feeds it pointer
// events.
class HeroTemplate : public testing::HeroFixture {
protected:
    // The tests read recorded sounds and animator states, so the headless presentation is
    // installed before a scene is built or the template is loaded.
    void SetUp() override {
        HeroFixture::SetUp();
        engine::InstallPresentation(*rt, engine::PresentationMode::Headless);
    }

    // The template spawned with its feet on a long floor, in play.
    void SpawnOnFloor() {
        // The false goes with the code below, which spawns the hero from the template and fills
        // the hero pointers by hand.
        Build(
            {0, 0}, [&](engine::SceneBuilder& b) { Floor(b); }, false);
        SpawnSoundManager();
        // Loading can return a rig and still report errors, so both are checked, and the first
        // error is printed on failure.
        std::vector<std::string> errors;
        engine::GameObject* rig = engine::LoadTemplateFile(*rt, "templates/hero.json", errors);
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(errors.empty()) << errors.front();
        engine::GameObject* copy = rt->Spawn(*rig, engine::Vec3{0, 0.02f, 0}, engine::Quat{});
        ASSERT_NE(copy, nullptr);
        // Every other pointer is reached from the manager on the copy's root: the character
        // through objCharacter, the effects through the property, the shooting point through the
        // action. A reference missing in the template therefore shows up here or in the null
        // checks of the first test.
        hero.manager = copy->GetComponent<PlayerManager>();
        ASSERT_EQ(PlayerManager::instance.Get(), hero.manager);
        hero.character = hero.manager->objCharacter.Get();
        ASSERT_NE(hero.character, nullptr);
        hero.property = hero.character->GetComponent<PlayerProperty>();
        hero.action = hero.character->GetComponent<PlayerAction>();
        hero.sensing = hero.character->GetComponent<PlayerCheckPointManager>();
        hero.body = hero.character->GetComponent<engine::RigidBody>();
        hero.silk = hero.manager->spiderSilk.Get();
        hero.shield = hero.property->objItemsShield.Get();
        hero.energy = hero.property->objItemsEnergy.Get();
        hero.magnet = hero.property->objItemsMagnet.Get();
        hero.pointShoot = hero.action->tfPointAttackUp.Get();
        // The character's origin lies kFeetBelowOrigin above its feet, so this height leaves them
        // 0.02 above the floor. The wait for Idle below then shows that the hero has really
        // landed.
        hero.character->transform.SetPosition({0, kFeetBelowOrigin + 0.02f, 0});
        StartPlay();
        ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 1));
    }
};

// Checks the links that other code follows at run time: tags and layers for telling body parts
// apart, the objects the effects switch on, and the points the silk is shot from.
TEST_F(HeroTemplate, RigIsCompleteAndWired) {
    SpawnOnFloor();
    EXPECT_EQ(hero.character->tag, "Character");
    EXPECT_EQ(PlayerManager::CheckBodyPartPlayerCollision(hero.character), BodyParts::Character);
    ASSERT_NE(hero.silk, nullptr);
    EXPECT_EQ(hero.silk->Object().tag, "Bullet");
    EXPECT_EQ(PlayerManager::CheckBodyPartPlayerCollision(&hero.silk->Object()), BodyParts::SpriderSilk);
    EXPECT_NE(hero.silk->lineRenderer.Get(), nullptr);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
    // All three effects must start switched off; the name in the message tells which one failed.
    for (engine::GameObject* effect : {hero.shield, hero.energy, hero.magnet}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->ActiveSelf()) << effect->name;
        // The effects follow the hero.
        EXPECT_EQ(effect->Parent(), hero.character) << effect->name;
    }
    ASSERT_NE(hero.pointShoot, nullptr);
    EXPECT_NE(hero.action->tfPointAttackDown.Get(), nullptr);
    EXPECT_EQ(hero.sensing->sizeBox, (engine::Vec2{0.8f, 1.6f}));
    // The feet of the art stand on the floor.
    EXPECT_NEAR(HeroAt().y - kFeetBelowOrigin, 0, 0.03f);
    Frames(2);  // the animator reads what the last frame wrote
    EXPECT_EQ(Anim().CurrentStateName(), "Idle");
}

// One continuous run in which each part starts from the state the part before left, so the order
// matters. The variable sounds marks how many sounds were recorded so far, and Played looks for
// its clip from that mark on.
TEST_F(HeroTemplate, RunJumpHangHitAndDieDriveTheAnimator) {
    SpawnOnFloor();
    std::size_t sounds = engine::RecordedSounds(*rt).size();

    // A drag of 500 pixels is full speed. Half a second of running, 30 frames, is enough for the
    // run animation to raise its step sound.
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    Frames(30);
    EXPECT_EQ(Anim().CurrentStateName(), "Run");
    EXPECT_TRUE(Played("sounds/step.wav", sounds));

    hero.action->ControlPlayer_eventButtonEventMove({0, 0});
    Frames(2);
    EXPECT_EQ(Anim().CurrentStateName(), "Idle");

    sounds = engine::RecordedSounds(*rt).size();
    const float y0 = HeroAt().y;
    hero.action->ControlPlayer_eventButonEventTap();
    // No frame has run since the tap, so the gesture itself must play the jump sound, not the
    // animation.
    EXPECT_TRUE(Played("sounds/jump.wav", sounds));
    float top = y0;
    // Ten frames, a sixth of a second, give the animator time to follow the state. A jump of 2.5
    // units rises for about half a second, so the peak still lies ahead when the sampling below
    // begins.
    Frames(10);
    EXPECT_EQ(Anim().CurrentStateName(), "Jump");
    // The condition also records the highest point on each call, so waiting for the landing and
    // measuring the jump are one loop.
    ASSERT_TRUE(FramesUntil(
        [&] {
            top = std::max(top, HeroAt().y);
            return State() == PlayerState::Idle;
        },
        2));
    EXPECT_NEAR(top - y0, 2.5f, 0.15f);

    sounds = engine::RecordedSounds(*rt).size();
    // The scene has only a floor, so a shot straight up finds nothing to hold on to, and the hero
    // has to leave HangSilk without a tap.
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({0, 300});
    Frames(2);
    EXPECT_TRUE(Played("sounds/silk_shoot.wav", sounds));
    EXPECT_EQ(Anim().CurrentStateName(), "ShootSilk");
    ASSERT_TRUE(FramesUntil([&] { return State() != PlayerState::HangSilk; }, 1));

    // A second of rest lets the hero come down and the shooting animation end, so that the hit is
    // seen on its own.
    Frames(60);
    sounds = engine::RecordedSounds(*rt).size();
    hero.action->ObjectDamage(nullptr, 10, {-1, 0}, 100);
    Frames(2);
    EXPECT_EQ(Anim().CurrentStateName(), "Hit");
    EXPECT_TRUE(Played("sounds/hit.wav", sounds));
    Frames(60);
    EXPECT_NE(Anim().CurrentStateName(), "Hit");

    // The damage is far above full health, so this kills whatever the earlier hit left. The mark
    // in sounds is still the one from before that hit, which does no harm because die.wav is a
    // different clip.
    hero.property->LossHp(1000);
    Frames(2);
    EXPECT_EQ(Anim().CurrentStateName(), "Die");
    EXPECT_TRUE(Played("sounds/die.wav", sounds));
}

// The same press is made twice, first with the surface hidden and then shown, so that only the
// display call can explain the difference. A second finger then makes a drag.
TEST_F(HeroTemplate, TouchSurfaceTurnsFingersIntoGestures) {
    ControlPlayer* control = nullptr;
    Build(
        {0, 0},
        [&](engine::SceneBuilder& b) {
            engine::GameObject* canvas = b.Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* surface = b.Create("ControlPlayer", canvas);
            auto* rect = surface->AddComponent<engine::UIRect>();
            // Anchors from 0 to 1 stretch the surface over the whole canvas, so the pointer
            // positions below fall on it.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            surface->AddComponent<engine::UIGroup>();
            control = surface->AddComponent<ControlPlayer>();
        },
        false);
    std::vector<std::string> heard;
    // The events are static members of the class, not of this one surface. Both handlers write to
    // the same list, which keeps the order of the gestures as well as their number.
    ControlPlayer::eventButonEventTap.Subscribe(control, [&] { heard.push_back("tap"); });
    ControlPlayer::eventButtonEventLaunchSpiderSilk.Subscribe(
        control, [&](engine::Vec2) { heard.push_back("launch"); });
    SetStatus(GameStatus::Playing);

    // Hidden, the surface lets touches through.
    engine::InjectPointer(*rt, {engine::PointerPhase::Down, 1, {640, 360}});
    Frames(3);
    engine::InjectPointer(*rt, {engine::PointerPhase::Up, 1, {640, 360}});
    Frames(1);
    EXPECT_TRUE(heard.empty());

    control->OnDisplayControlPlayer();
    engine::InjectPointer(*rt, {engine::PointerPhase::Down, 1, {640, 360}});
    Frames(3);
    // The finger lifts one pixel away on each axis, and so small a slip must still count as a tap.
    engine::InjectPointer(*rt, {engine::PointerPhase::Up, 1, {641, 361}});
    Frames(1);
    // This finger travels (200, 150), a distance of 250 pixels, before it lifts, which makes it a
    // launch.
    engine::InjectPointer(*rt, {engine::PointerPhase::Down, 2, {100, 100}});
    Frames(3);
    engine::InjectPointer(*rt, {engine::PointerPhase::Move, 2, {300, 250}});
    Frames(1);
    engine::InjectPointer(*rt, {engine::PointerPhase::Up, 2, {300, 250}});
    Frames(1);
    // The exact list also rules out extras: the tap must not launch, and the end of the drag must
    // not count as a tap.
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "launch"}));
}

}  // namespace
}  // namespace silkline
