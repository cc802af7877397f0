// The hazards: the fist, the gate, rocks, the crumbling block, the kill zone, springs, collapsing
// stairs and the bomb, on the real engine with the shipped templates and the shipped hero, and a
// restart that puts a whole segment of them back.

#include <algorithm>

#include "TrapFixture.hpp"
#include "traps/CheckPointObjectActivitedTrap.hpp"
#include "traps/ElementRockFall.hpp"
#include "traps/TrapBomb.hpp"
#include "traps/TrapBoxClown.hpp"
#include "traps/TrapBrocken.hpp"
#include "traps/TrapFist.hpp"
#include "traps/TrapGate.hpp"
#include "traps/TrapRockFall.hpp"
#include "traps/TrapSpring.hpp"
#include "traps/TrapStairsFall.hpp"
#include "traps/TrapTrafficLight.hpp"
#include "traps/TrapWall.hpp"

namespace silkline::testing {
namespace {

// Adds nothing to TrapFixture but the suite's name. Tests that count sounds spawn the sound
// manager before Play, take a SoundMark, and count only the entries after it.
class TrapHazards : public TrapFixture {};

TEST_F(TrapHazards, AFistRisesFirstAndItsSlamIsHeardOnlyWhileOnScreen) {
    engine::GameObject* fist = nullptr;
    engine::GameObject* camera = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        fist = Place(b, "templates/traps/fist.json", {0, 1});
        AddCamera(b, {0, 2});
        // AddCamera returns nothing, so the camera is picked up as the newest root; this must stay
        // directly after that call.
        camera = b.Target().Roots().back().get();
    });
    SpawnSoundManager();
    auto* f = fist->GetComponent<TrapFist>();
    const std::string clip = f->hitSound.path;
    Play();
    OneStep();
    rt->Step();
    EXPECT_GT(At(fist).y, 1.0f) << "the first stroke goes up";
    float highest = 0;
    const std::size_t mark = SoundMark();
    // Waits for the first slam, so the 600 frames that follow start from a known point of the
    // stroke.
    FramesUntil([&] { return PlayCount(clip, mark) > 0; }, 10);
    for (int i = 0; i < 600; ++i) {
        rt->Step();
        highest = std::max(highest, At(fist).y);
    }
    // An exact comparison: the fist has to stop on its upper limit, without passing it by part of
    // a frame's movement.
    EXPECT_EQ(highest, 1.0f + f->height);
    const int heard = PlayCount(clip, mark);
    // The slam waited for above is already one, so more than one means the fist kept cycling.
    EXPECT_GT(heard, 1);
    // Every slam ends exactly on the rest point.
    FramesUntil([&] { return At(fist).y == 1.0f; }, 5);
    EXPECT_EQ(At(fist), engine::Vec2(0, 1));

    camera->transform.SetPosition({200, 2, -10});
    rt->Step(2);
    // Taken two frames after the camera left, so a slam from the moment of the move is not
    // counted. The silent stretch is as long as the one heard on screen.
    const std::size_t away = SoundMark();
    rt->Step(600);
    EXPECT_EQ(PlayCount(clip, away), 0) << "off screen the fist slams in silence";
}

TEST_F(TrapHazards, AGateNobodyGovernsWaitsForTheHeroToLandAndARestartStopsItBackAtItsStart) {
    engine::GameObject* gate = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        Floor(b, 0, -50, -10);
        AddLevel(b);
        // Place returns the template's root, but the part that moves and carries TrapGate is its
        // child "Gate".
        gate = Place(b, "templates/traps/gate.json", {0, 0})->FindChild("Gate");
    });
    auto* g = gate->GetComponent<TrapGate>();
    Play();
    // With the hero far away, 50 steps must not start the gate by themselves.
    Steps(50);
    EXPECT_EQ(At(gate), engine::Vec2(0, 0));
    EXPECT_FALSE(g->isMove);
    // The hero lands on its top (1.5 above its centre).
    hero.character->transform.SetPosition({0, 2.6f, 0});
    Steps(20);
    EXPECT_TRUE(g->isMove);
    EXPECT_GT(At(gate).y, 0.2f);
    // The hero leaves while the gate is under way; it must still finish its travel without a
    // rider.
    hero.character->transform.SetPosition({-30, 1, 0});
    Steps(200);
    EXPECT_EQ(At(gate), engine::Vec2(0, 3)) << "one way: it rests at the far limit";
    Restart();
    EXPECT_EQ(At(gate), engine::Vec2(0, 0));
    EXPECT_FALSE(g->isMove);
    // Steps on after the restart, because a gate that was only put back but still moving would
    // pass the check just above.
    Steps(20);
    EXPECT_EQ(At(gate), engine::Vec2(0, 0));
}

TEST_F(TrapHazards,
       RocksDropTogetherWithOneRumbleHurtWithoutAPushShatterOnTheFloorAndHangAgainAfterARestart) {
    engine::GameObject* fall = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        AddLevel(b);
        // The first rock is right over the hero, the others land on the floor beside him.
        fall = Place(b, "templates/traps/rock_fall.json", {0, 6});
        fall->FindChild("Rocks")->FindChild("Rock2")->transform.SetLocalPosition({3, 0, 0});
        fall->FindChild("Rocks")->FindChild("Rock3")->transform.SetLocalPosition({5, 0, 0});
        // Relative to the root at (0, 6), this puts the zone at (-4, 1), the spot the hero visits
        // below, away from the rocks at x = 0, 3 and 5.
        fall->FindChild("Trigger")->transform.SetLocalPosition({-4, -5, 0});
    });
    SpawnSoundManager();
    auto* trap = fall->GetComponent<TrapRockFall>();
    Play();
    ASSERT_EQ(trap->listElementRockFall.size(), 3u);
    std::vector<engine::GameObject*> rocks;
    for (const auto& r : trap->listElementRockFall) rocks.push_back(&r.Get()->Object());
    hero.character->transform.SetPosition({0, 1, 0});
    // Enough health to survive, and a round number to subtract from. It is set after Play, so
    // nothing done at the start of play can change it.
    hero.property->Hp = 1000;
    hero.property->hpCurrent = 1000;
    Steps(20);
    for (engine::GameObject* r : rocks) EXPECT_EQ(At(r).y, 6) << "they hang until the zone fires";

    const std::size_t mark = SoundMark();
    // Two steps inside the zone fire the trap, then the hero goes back under the first rock in
    // time to be hit by it.
    hero.character->transform.SetPosition({-4, 1, 0});
    Steps(2);
    hero.character->transform.SetPosition({0, 1, 0});
    Steps(1);
    // Three rocks start to move, yet the sound record gains a single entry.
    EXPECT_EQ(PlayCount(trap->aCTrapRockFall.path, mark), 1);
    for (engine::GameObject* r : rocks) EXPECT_TRUE(r->GetComponent<ElementRockFall>()->isMove);
    Steps(60);
    const auto* rock1 = rocks[0]->GetComponent<ElementRockFall>();
    // Exactly one rock's damage: a second hit from the same rock, or one from its neighbours,
    // would lower the number further.
    EXPECT_EQ(hero.property->hpCurrent, 1000 - rock1->damageTrap);
    EXPECT_EQ(hero.body->velocity.x, 0) << "no push";
    for (engine::GameObject* r : rocks) {
        EXPECT_FALSE(r->GetComponent<ElementRockFall>()->isMove);
        EXPECT_FALSE(r->ActiveSelf()) << r->name << " shattered and went";
    }
    Restart();
    for (engine::GameObject* r : rocks) {
        EXPECT_TRUE(r->ActiveSelf());
        EXPECT_EQ(At(r).y, 6);
        // A hanging rock has its collider off, so a restart has to switch it off again as well as
        // restore the position.
        EXPECT_FALSE(r->GetComponent<engine::CircleCollider>()->Enabled());
    }
}

TEST_F(TrapHazards, ACrumblingBlockBreaksOnceUnderTheHeroWhoFallsThroughAndARestartBuildsItWhole) {
    engine::GameObject* block = nullptr;
    Build({0, 0.52f}, [&](engine::SceneBuilder& b) {
        AddLevel(b);
        block = Place(b, "templates/traps/block.json", {0, 0});
    });
    SpawnSoundManager();
    auto* t = block->GetComponent<TrapBrocken>();
    // Taken before Play, so a break sound during the first frame would be counted too.
    const std::size_t mark = SoundMark();
    Play();
    hero.character->transform.SetPosition({0, 1.52f, 0});
    Steps(40);
    // The scene has no floor, so once the block gives way nothing holds the hero up.
    EXPECT_LT(HeroAt().y, -1.0f) << "he fell through";
    EXPECT_EQ(PlayCount(t->aCTrapDie.path, mark), 1);
    EXPECT_FALSE(block->ActiveSelf());
    Restart();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(block->GetComponent<engine::BoxCollider>()->Enabled());
    // Lets half a minute's worth of doubt go: a break left running from before the restart would
    // show within these 30 frames.
    rt->Step(30);
    EXPECT_TRUE(block->ActiveSelf()) << "whole, and it stays whole";
    EXPECT_FALSE(block->GetComponent<engine::Animator>()->GetBool("isBrocken"));
}

TEST_F(TrapHazards, AKillZoneTakesOneLifeThroughTheLevelControllerEvenFromAShieldedHero) {
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        AddLevel(b);
        Place(b, "templates/traps/kill_zone.json", {0, 0.2f});
    });
    Play();
    hero.character->transform.SetPosition({0, 1, 0});
    hero.property->StartEffectShield(30);
    const int lives = GameLevelManager::instance.Get()->lifePlayerCurrent;
    Steps(30);
    EXPECT_EQ(State(), PlayerState::Died);
    // Compared after 30 steps, so this also shows that staying in the zone does not take a second
    // life.
    EXPECT_EQ(GameLevelManager::instance.Get()->lifePlayerCurrent, lives - 1);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
}

TEST_F(TrapHazards, ASpringLaunchesByItsForceOncePerLandingAndAgainAtTheNextLanding) {
    engine::GameObject* spring = nullptr;
    Build({0, 2}, [&](engine::SceneBuilder& b) {
        Floor(b);
        spring = Place(b, "templates/traps/spring.json", {0, 0.38f});
    });
    SpawnSoundManager();
    auto* s = spring->GetComponent<TrapSpring>();
    const std::string clip = s->aCSpring.path;
    const std::size_t mark = SoundMark();
    Play();
    ASSERT_TRUE(FramesUntil([&] { return PlayCount(clip, mark) == 1; }, 3));
    float fastest = 0;
    // Runs through the whole rise. While fastest is 0 the launch has not shown in the velocity
    // yet, so a downward speed does not end the loop; after that, the first downward speed does.
    while (hero.body->velocity.y >= 0 || fastest == 0) {
        OneStep();
        fastest = std::max(fastest, hero.body->velocity.y);
        if (fastest > 0 && hero.body->velocity.y < 0) break;
    }
    // The force acts for one physics step, so speed = force * step / mass. For example, a force of
    // 600 on a mass of 1 with a 0.02 s step gives 12.
    const float launch = s->forceSpring.y * rt->time.fixedDeltaTime / hero.body->mass;
    // Read after the steps it took to leave the pad, each of which gravity slowed.
    const float gravityStep = 9.81f * hero.body->gravityScale * rt->time.fixedDeltaTime;
    EXPECT_LE(fastest, launch);
    // Allows for two steps of gravity and a margin. With a gravity scale of 1 and a 0.02 s step,
    // gravityStep is about 0.196, so the peak may be up to 0.49 below launch.
    EXPECT_GE(fastest, launch - 2.5f * gravityStep);
    EXPECT_EQ(PlayCount(clip, mark), 1) << "one launch for one landing";
    // Down again and up again.
    ASSERT_TRUE(FramesUntil([&] { return PlayCount(clip, mark) == 2; }, 5));
}

TEST_F(TrapHazards, StairsCollapsePieceByPieceWithTheCrackOnceMoreAfterTheLastAndAreClearedThenRebuilt) {
    engine::GameObject* stairs = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        Floor(b, 0, -50, -10);
        AddLevel(b);
        stairs = Place(b, "templates/traps/stairs_fall.json", {0, 3});
    });
    SpawnSoundManager();
    auto* t = stairs->GetComponent<TrapStairsFall>();
    Play();
    ASSERT_EQ(t->listTFStairs.size(), 4u);
    std::vector<engine::GameObject*> pieces;
    for (const auto& p : t->listTFStairs) pieces.push_back(p.Get());
    const std::string clip = t->breakSound.path;
    const std::size_t mark = SoundMark();
    hero.character->transform.SetPosition({0, 4.2f, 0});
    Steps(1);
    EXPECT_TRUE(t->isStart);
    // The check box goes off with the first touch, so standing on the stairs cannot start the
    // collapse again.
    EXPECT_FALSE(t->boxPointtCheck.Get()->Enabled());
    // Rounded, not cut off: a quotient such as 9.9999 must become 10 steps, or the comparisons
    // below would be one step out.
    const int interval = static_cast<int>(std::lround(t->timeStairFall / rt->time.fixedDeltaTime));
    std::vector<int> fellAt(4, -1);
    int cracks = 0;
    std::vector<int> crackAt;
    int step = 0;
    // Four falls and the extra crack span four intervals; six and ten more steps leave room for a
    // delay before the first and would reveal a sixth crack.
    for (; step < interval * 6 + 10; ++step) {
        OneStep();
        // Keeps the first step at which each piece is dynamic; -1 means it has not fallen yet.
        for (std::size_t i = 0; i < 4; ++i)
            if (fellAt[i] < 0 && pieces[i]->GetComponent<engine::RigidBody>()->IsDynamic()) fellAt[i] = step;
        const int now = PlayCount(clip, mark);
        // cracks starts at 0 while mark was taken before the hero touched the stairs, so a crack
        // from that first step is entered here as step 0.
        if (now > cracks) crackAt.push_back(step);
        cracks = now;
    }
    // Compares the gaps between neighbours, so the delay before the first piece does not matter.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(fellAt[i] - fellAt[i - 1], interval) << "piece " << i;
    ASSERT_EQ(crackAt.size(), 5u);
    // The fifth crack belongs to no piece: it comes one interval after the crack of the fourth.
    EXPECT_EQ(crackAt[4] - crackAt[3], interval);
    for (engine::GameObject* p : pieces) EXPECT_TRUE(p->ActiveSelf()) << "not cleared yet";
    // 3.2 * 60 = 192 frames, slightly more than 3 s at 60 frames a second.
    rt->Step(static_cast<int>(3.2f * 60));
    for (engine::GameObject* p : pieces) EXPECT_FALSE(p->ActiveSelf()) << "cleared 3 s after the last";

    // Takes the hero away from the stairs before the restart switches their check box on again.
    hero.character->transform.SetPosition({-30, 1, 0});
    Steps(2);
    Restart();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(pieces[i]->ActiveSelf());
        EXPECT_TRUE(pieces[i]->GetComponent<engine::RigidBody>()->IsKinematic());
        // The pieces climb from the root at (0, 3), one to the right and half up each time: piece
        // 2 belongs at (2, 4) and piece 3 at (3, 4.5).
        EXPECT_EQ(At(pieces[i]), (engine::Vec2{static_cast<float>(i), 3 + 0.5f * i}));
    }
    EXPECT_TRUE(t->boxPointtCheck.Get()->Enabled());
    EXPECT_FALSE(t->isStart);
}

TEST_F(TrapHazards, ABombBlowsUpOnTheHeroThrowsHimAwayAndIsGoneWhenTheBlastEnds) {
    engine::GameObject* bomb = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        // The bomb stands to the hero's right, so being thrown away from it means a negative x
        // velocity.
        bomb = Place(b, "templates/traps/bomb.json", {0.7f, 0.42f});
    });
    Play();
    hero.property->Hp = 1000;
    hero.property->hpCurrent = 1000;
    Steps(3);
    EXPECT_EQ(hero.property->hpCurrent, 1000 - bomb->GetComponent<TrapBomb>()->damage);
    EXPECT_LT(hero.body->velocity.x, 0) << "thrown away from the bomb";
    // With the collider off, the blast that is still playing cannot touch the hero a second time.
    EXPECT_FALSE(bomb->GetComponent<engine::CircleCollider>()->Enabled());
    rt->Step(60);
    EXPECT_FALSE(bomb->ActiveSelf());
}

TEST_F(TrapHazards, AClownBoxSpringsWhenWalkedIntoAndOnlyTheSilkTipKnocksItAway) {
    engine::GameObject* box = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        box = Place(b, "templates/traps/clown_box.json", {1.6f, 0.9f});
    });
    Play();
    Steps(3);
    auto* animator = box->GetComponent<engine::Animator>();
    // Standing near the box is not enough; it must stay shut until the hero walks into it.
    EXPECT_FALSE(animator->GetBool("isAttack"));
    hero.action->ControlPlayer_eventButtonEventMove({PlayerAction::kFullSpeedDrag, 0});
    Steps(20);
    EXPECT_TRUE(animator->GetBool("isAttack"));
    EXPECT_EQ(hero.property->hpCurrent, hero.property->Hp) << "the box hurts no one";
    auto* clown = box->GetComponent<TrapBoxClown>();
    // Calls the damage method directly with the same amount and direction both times, so the
    // object that deals the blow is the only difference between the two results.
    clown->ObjectDamage(hero.character, 10, {1, 0}, 0);
    EXPECT_TRUE(box->ActiveSelf()) << "a touch of the body does not knock it away";
    clown->ObjectDamage(&hero.silk->Object(), 10, {1, 0}, 0);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(TrapHazards, AThornWallHurtsAndThrowsBackWhileABumperOnlyDings) {
    engine::GameObject* wall = nullptr;
    engine::GameObject* bumper = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        wall = Place(b, "templates/traps/thorn_wall.json", {2, 1.5f});
        // Wall and bumper stand on opposite sides of the hero, so one scene serves both: he walks
        // right into the first and then left into the second.
        bumper = Place(b, "templates/traps/bumper.json", {-2, 1});
    });
    SpawnSoundManager();
    Play();
    hero.property->Hp = 1000;
    hero.property->hpCurrent = 1000;
    Steps(3);
    const std::size_t mark = SoundMark();
    hero.action->ControlPlayer_eventButtonEventMove({PlayerAction::kFullSpeedDrag, 0});
    ASSERT_TRUE(FramesUntil([&] { return hero.property->hpCurrent < 1000; }, 2));
    EXPECT_EQ(hero.property->hpCurrent, 1000 - wall->GetComponent<TrapWall>()->damage);
    // The drag to the right is still held, so a leftward speed can only come from the throw.
    EXPECT_LT(hero.body->velocity.x, 0) << "thrown back, away from the wall";

    hero.action->ControlPlayer_eventButtonEventMove({-PlayerAction::kFullSpeedDrag, 0});
    const std::string ding = bumper->GetComponent<TrapTrafficLight>()->acCollision.path;
    ASSERT_TRUE(FramesUntil([&] { return PlayCount(ding, mark) > 0; }, 3));
    // Read after the first ding, so earlier hits from the wall do not matter and the next 20 steps
    // test the bumper alone.
    const float hp = hero.property->hpCurrent;
    Steps(20);
    EXPECT_EQ(hero.property->hpCurrent, hp) << "the bumper only makes a noise";
}

TEST_F(TrapHazards, RockFallsWithoutRocksAndStairsWithoutPiecesSayWhatIsMissing) {
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        engine::GameObject* fall = Place(b, "templates/traps/rock_fall.json", {0, 5});
        fall->name = "EmptyFall";
        // Clears the handle while the scene is being built, so the trap finds no rocks when play
        // begins.
        fall->GetComponent<TrapRockFall>()->tfElementRock = {};
        engine::GameObject* stairs = b.Create("EmptyStairs");
        stairs->AddComponent<TrapStairsFall>()->timeStairFall = 0.2f;
    });
    Play();
    Steps(2);
    // The message names the object's path and the component, so someone editing a level can find
    // the faulty object.
    EXPECT_TRUE(Logged("/EmptyFall:TrapRockFall: has no rocks"));
    EXPECT_TRUE(Logged("/EmptyStairs:TrapStairsFall: has no pieces"));
    auto* stairs = Get<TrapStairsFall>("/EmptyStairs");
    // No hero comes near, so the collapse is started by hand; with no pieces to drop it must not
    // be left marked as running.
    stairs->StartStairsFall();
    Steps(30);
    EXPECT_FALSE(stairs->isStart);
}

}  // namespace
}  // namespace silkline::testing
