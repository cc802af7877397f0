// The hero's landing thud and dust, the turning puff and the blink of a hit, on the shipped hero.
#include <gtest/gtest.h>

#include "HeroFixture.hpp"
#include "core/PuffEffect.hpp"
#include "game/GameSettings.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/HeroFeedback.hpp"

namespace silkline::testing {
namespace {

class HeroFeel : public HeroFixture {
protected:
    // The sound record only grows, so a test notes its size first and passes that as from to count
    // just the landings that came later.
    std::size_t LandingsSince(std::size_t from) const {
        std::size_t n = 0;
        const auto& sounds = engine::RecordedSounds(*rt);
        for (std::size_t i = from; i < sounds.size(); ++i) n += sounds[i].clip == "sounds/land.wav" ? 1 : 0;
        return n;
    }
    // Which 0 is the puff of a landing; any other value gives the puff of a turn.
    PuffEffect& Dust(int which) {
        auto* feel = hero.character->GetComponent<HeroFeedback>();
        return which == 0 ? *feel->dustLand.Get() : *feel->dustTurn.Get();
    }
    engine::SpriteRenderer& Sprite() { return *hero.character->GetComponent<engine::SpriteRenderer>(); }
};

TEST_F(HeroFeel, AFallEndsInOneThudAndAPuffAndRunningOnFlatGroundInNone) {
    // The feet start 4 units above the floor's top at y = 0, so the hero begins in the air and has
    // to land.
    Build({0, 4}, [this](engine::SceneBuilder& b) { Floor(b); });
    SpawnSoundManager();
    StartPlay();
    const std::size_t from = engine::RecordedSounds(*rt).size();
    ASSERT_TRUE(FramesUntil([&] { return LandingsSince(from) > 0; }, 2));
    EXPECT_TRUE(Dust(0).IsPlaying());
    // Where the dust flies from: the hero's feet on the floor, not his middle.
    const engine::GameObject* first = Dust(0).Object().Children().front().get();
    // The character's origin is 1 unit above the feet, so dust flying from it would be near y = 1,
    // well outside the 0.3 allowed.
    EXPECT_NEAR(first->transform.Position().y, 0, 0.3f);

    // A fresh mark, so that the thud of the fall is left out of the count for the run.
    const std::size_t after = engine::RecordedSounds(*rt).size();
    for (int i = 0; i < 60; ++i) {
        // Sent again before every frame, as a held finger or key does.
        hero.action->ControlPlayer_eventButtonEventMove({250, 0});
        rt->Step();
    }
    EXPECT_EQ(LandingsSince(after), 0u);
    // Shows that he did cover ground, so the silence is that of running and not of standing still.
    EXPECT_GT(HeroAt().x, 1);
}

TEST_F(HeroFeel, TurningOnTheGroundKicksUpDustButNotInTheAir) {
    Build({0, 0}, [this](engine::SceneBuilder& b) { Floor(b); });
    StartPlay();
    rt->Step(10);
    hero.action->ControlPlayer_eventButtonEventMove({250, 0});
    rt->Step();
    hero.action->ControlPlayer_eventButtonEventMove({-250, 0});
    rt->Step();
    EXPECT_TRUE(Dust(1).IsPlaying());

    rt->Step(60);
    // The puff of the first turn has to be over, or the check in the air could not tell an old
    // puff from a new one.
    ASSERT_FALSE(Dust(1).IsPlaying());
    hero.action->ControlPlayer_eventButonEventTap();
    // Eight frames after the tap for the jump to lift him off the floor. He last ran left, so the
    // move to the right is a true turn.
    rt->Step(8);
    hero.action->ControlPlayer_eventButtonEventMove({250, 0});
    rt->Step();
    EXPECT_FALSE(Dust(1).IsPlaying());
}

TEST_F(HeroFeel, AHitBlinksTheHeroUnlessFlashesAreOffAndHisColourComesBack) {
    struct Case {
        const char* title;
        int flashesPref;  // -1: never set
        bool blinks;
    };
    // The unset case has to come first, because the second one writes the setting and the default
    // could no longer be seen.
    const Case cases[] = {{"flashes on by default", -1, true}, {"turned off in the settings", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.flashesPref >= 0) settings::SetFlashes(c.flashesPref != 0);
        Build({0, 0}, [this](engine::SceneBuilder& b) { Floor(b); });
        StartPlay();
        rt->Step(5);
        const engine::Color before = Sprite().color;
        hero.property->LossHp(10);
        // Gathered over ten frames, since a blinking sprite may show its usual colour on any
        // single one.
        bool changed = false;
        for (int i = 0; i < 10; ++i) {
            rt->Step();
            changed = changed || !(Sprite().color == before);
        }
        EXPECT_EQ(changed, c.blinks);
        // By now 50 frames have passed since the hit, and the colour must equal the old one
        // exactly, not just come near it.
        rt->Step(40);
        EXPECT_EQ(Sprite().color, before);
    }
}

TEST_F(HeroFeel, OnlyAHeavyHitShakesThePictureAndTheCameraItselfNeverMoves) {
    struct Case {
        const char* title;
        float damage;
        int shakePref;  // -1: never set
        bool shakes;
    };
    // A hit of 10 leaves the picture still and one of 20 shakes it, so the limit lies between
    // them. The row that writes the setting comes last to keep the default for the others.
    const Case cases[] = {{"a light hit", 10, -1, false},
                          {"a heavy hit", 20, -1, true},
                          {"a heavy hit with shaking turned off", 20, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.shakePref >= 0) settings::SetScreenShake(c.shakePref != 0);
        Build({0, 0}, [this](engine::SceneBuilder& b) {
            Floor(b);
            b.Create("Main Camera")->AddComponent<engine::Camera>();
        });
        StartPlay();
        rt->Step(5);
        auto* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // The shake is held in a field apart from the transform, so the position is compared on
        // every frame of the shake.
        const engine::Vec3 at = camera->GetTransform().Position();
        hero.property->LossHp(c.damage);
        bool shook = false;
        for (int i = 0; i < 10; ++i) {
            rt->Step();
            // Any frame with an offset counts, as a shake may pass through zero on its way.
            shook = shook || camera->shake.SqrLength() > 0;
            EXPECT_EQ(camera->GetTransform().Position(), at);
        }
        EXPECT_EQ(shook, c.shakes);
        rt->Step(30);
        // The offset has to end at exactly zero, or the picture would stay shifted after the hit.
        EXPECT_EQ(camera->shake, engine::Vec2(0, 0));
    }
}

}  // namespace
}  // namespace silkline::testing
