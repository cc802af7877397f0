// The movers: limit movers, the flame, the carrying platforms, the island and the rotators, on the
// real engine with the shipped templates and the shipped hero.

#include <cmath>

#include "TrapFixture.hpp"
#include "traps/BabyMoveVertical.hpp"
#include "traps/CheckPointObjectActivitedTrap.hpp"
#include "traps/TrapFireMoveVertical.hpp"
#include "traps/TrapFish.hpp"
#include "traps/TrapFloorMove.hpp"
#include "traps/TrapIsland.hpp"
#include "traps/TrapMoveHorizontal.hpp"
#include "traps/TrapMoveVertical.hpp"
#include "traps/TrapMoveVerticalDirection.hpp"
#include "traps/TrapPendulumClock.hpp"
#include "traps/TrapRotationCenterPoint.hpp"
#include "traps/TrapStairsBalance.hpp"

namespace silkline::testing {
namespace {

class TrapMovers : public TrapFixture {};

// Sets a limit marker of a placed mover template.
void Limit(engine::GameObject* holder, const char* name, engine::Vec2 at) {
    // The child is used unchecked, so the name must be one the template has: LimitUp and LimitDown
    // on the vertical movers, LimitRight and LimitLeft on the horizontal ones.
    holder->FindChild(name)->transform.SetPosition({at.x, at.y, 0});
}

// Each case builds its own scene with looping switched off. The mover first jumps to the nearer
// limit, then travels once to the other. On a tie the upper or right limit wins, as with y 2
// between 0 and 4, or x 2.5 between 0 and 5.
TEST_F(TrapMovers, LimitMoversChooseTheirStartByDistanceAndAOneWayTripEndsExactlyOnTheFarLimit) {
    struct Case {
        const char* what;
        const char* tmpl;
        engine::Vec2 trapAt, limitA, limitB;  // limit A is up or right, B down or left
        engine::Vec2 start, end;
    };
    // Two rows worked through: a trap at y 0.5 is 0.5 from the lower limit and 3.5 from the upper,
    // so it starts at (0, 0) and ends at (0, 4). On the slant, (1, 3) is 1 from the left limit and
    // about 6.4 from the right one, so it starts at (0, 3).
    const Case cases[] = {
        {"vertical, half-way: the upper limit, then down",
         "templates/traps/move_vertical.json",
         {0, 2},
         {0, 4},
         {0, 0},
         {0, 4},
         {0, 0}},
        {"vertical, nearer the bottom: up from the lower limit",
         "templates/traps/move_vertical.json",
         {0, 0.5f},
         {0, 4},
         {0, 0},
         {0, 0},
         {0, 4}},
        {"horizontal, nearer the left: right from the left limit",
         "templates/traps/move_horizontal.json",
         {1, 3},
         {5, 3},
         {0, 3},
         {0, 3},
         {5, 3}},
        {"horizontal, half-way: the right limit, then left",
         "templates/traps/move_horizontal.json",
         {2.5f, 3},
         {5, 3},
         {0, 3},
         {5, 3},
         {0, 3}},
        {"horizontal with limits at two heights: along the slant",
         "templates/traps/move_horizontal.json",
         {1, 3},
         {6, 7},
         {0, 3},
         {0, 3},
         {6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* holder = nullptr;
        Build({-30, 0}, [&](engine::SceneBuilder& b) {
            holder = Place(b, c.tmpl, {0, 0});
            // The template's path tells which pair of limit names to use, so a new row's path must
            // contain "vertical" exactly when its template has LimitUp and LimitDown.
            const bool vertical = std::string(c.tmpl).find("vertical") != std::string::npos;
            Limit(holder, vertical ? "LimitUp" : "LimitRight", c.limitA);
            Limit(holder, vertical ? "LimitDown" : "LimitLeft", c.limitB);
            holder->FindChild("Trap")->transform.SetPosition({c.trapAt.x, c.trapAt.y, 0});
            // Set before the first step, so the mover never runs as a looping one. A template
            // carries one of the two movers, and the lookup for the other finds nothing.
            if (auto* v = holder->GetComponentInChildren<TrapMoveVertical>()) v->isLoop = false;
            if (auto* h = holder->GetComponentInChildren<TrapMoveHorizontal>()) h->isLoop = false;
        });
        engine::GameObject* trap = holder->FindChild("Trap");
        // One step outside play is enough to put the mover on its start limit but must not set it
        // travelling, so the start can be compared exactly.
        SetStatus(GameStatus::MenuLevel);
        rt->Step();
        EXPECT_EQ(At(trap), c.start);
        StartPlay();
        // Half-way on a slant stays on the line between the limits.
        for (int i = 0; i < 250; ++i) {
            OneStep();
            const engine::Vec2 p = At(trap);
            const engine::Vec2 d = c.end - c.start;
            // The cross product is zero for a point on the line through both limits. On the slant
            // d is (6, 4), and the middle gives an offset of (3, 2): 6 * 2 - 4 * 3 = 0. For the
            // straight cases it catches any sideways drift.
            EXPECT_NEAR(engine::Vec2::Cross(d, p - c.start), 0, 1e-3f);
        }
        // The comparison is exact, so overshooting or stopping just short fails. The 250 steps
        // have to cover the longest trip, the slant of about 7.2 units.
        EXPECT_EQ(At(trap), c.end);
        const bool moving = trap->GetComponent<TrapMoveVertical>() != nullptr
                                ? trap->GetComponent<TrapMoveVertical>()->isMove
                                : trap->GetComponent<TrapMoveHorizontal>()->isMove;
        EXPECT_FALSE(moving);
        // More steps after the arrival show that it neither turns round nor creeps on.
        Steps(20);
        EXPECT_EQ(At(trap), c.end);
    }
}

TEST_F(TrapMovers, ALoopingDirectionMoverIsUprightRisingAndTurnedOverFalling) {
    engine::GameObject* holder = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        holder = Place(b, "templates/traps/move_vertical_direction.json", {0, 0});
        holder->FindChild("Trap")->transform.SetPosition({0, -1.9f, 0});
    });
    engine::GameObject* trap = holder->FindChild("Trap");
    auto* t = trap->GetComponent<TrapMoveVerticalDirection>();
    Play();
    int risingSeen = 0;
    int fallingSeen = 0;
    for (int i = 0; i < 400; ++i) {
        // Direction and height are read before the step because the step itself may turn the
        // mover. In a step with a turn the height may change either way, so only steps with the
        // same direction before and after are judged.
        const bool headingUp = t->isMoveUp;
        const float y = At(trap).y;
        OneStep();
        // Read after the step, so the flag and the turn about x must change together: there is no
        // step in which it falls while still upright.
        EXPECT_EQ(trap->transform.LocalEulerAngles().x, t->isMoveUp ? 0 : 180) << "step " << i;
        // Between two turns it travels the way it faces.
        if (t->isMoveUp == headingUp) {
            if (headingUp) {
                EXPECT_GT(At(trap).y, y);
                ++risingSeen;
            } else {
                EXPECT_LT(At(trap).y, y);
                ++fallingSeen;
            }
        }
    }
    // Without these counts a mover that never turned, or never moved between turns, would leave
    // one branch above unchecked and still pass.
    EXPECT_GT(risingSeen, 0);
    EXPECT_GT(fallingSeen, 0);
}

// A mover listed in a zone is governed by it and stands still until the hero enters. One that no
// zone lists starts by itself, and the restart must keep that difference.
TEST_F(TrapMovers, AGovernedMoverWaitsForItsZoneAgainAfterARestartWhileAFreeOneRunsOn) {
    engine::GameObject* governed = nullptr;
    engine::GameObject* free = nullptr;
    engine::GameObject* zone = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        AddLevel(b);
        governed = Place(b, "templates/traps/move_horizontal.json", {10, 3});
        free = Place(b, "templates/traps/move_horizontal.json", {20, 3});
        zone = Place(b, "templates/traps/activator.json", {3, 1});
        // A missing entry first: the real one is still served.
        auto* activator = zone->GetComponent<CheckPointObjectActivitedTrap>();
        // The list names the mover's holder, not the Trap child that carries the component, so the
        // zone has to find the mover below the object it is given.
        activator->listObjectActivited = {engine::Handle<engine::GameObject>(), governed};
    });
    auto* g = governed->GetComponentInChildren<TrapMoveHorizontal>();
    auto* f = free->GetComponentInChildren<TrapMoveHorizontal>();
    Play();
    // Taken after Play because a mover goes to one of its limits at the start and need not be
    // where the template put it.
    const engine::Vec2 gStart = At(&g->Object());
    Steps(30);
    EXPECT_EQ(At(&g->Object()), gStart) << "a governed mover waits for its zone";
    EXPECT_TRUE(f->isMove);

    // The zone ignores the hero outside play.
    SetStatus(GameStatus::Pause);
    hero.character->transform.SetPosition({3, 1, 0});
    Steps(3);
    EXPECT_TRUE(zone->ActiveSelf());
    SetStatus(GameStatus::Playing);
    // He steps out and in again so that the contact begins during play; the one begun in the pause
    // must not count.
    hero.character->transform.SetPosition({0, 1, 0});
    Steps(3);
    hero.character->transform.SetPosition({3, 1, 0});
    Steps(3);
    // A zone switches itself off once it has fired, so its active flag tells whether it has been
    // used.
    EXPECT_FALSE(zone->ActiveSelf());
    EXPECT_TRUE(g->isMove);
    Steps(20);
    EXPECT_NE(At(&g->Object()), gStart);

    // He leaves the zone before the restart; otherwise the re-armed zone would find him inside and
    // could start the mover before the checks below.
    hero.character->transform.SetPosition({0, 1, 0});
    Restart();
    EXPECT_FALSE(g->isMove) << "waits again";
    EXPECT_TRUE(f->isMove) << "runs on";
    EXPECT_TRUE(zone->ActiveSelf()) << "re-armed";
    Steps(3);
    // Entering a second time shows that the zone really works again and is not merely active.
    hero.character->transform.SetPosition({3, 1, 0});
    Steps(3);
    EXPECT_TRUE(g->isMove);
}

// The fish is governed by the zone and the creature is free, so one restart shows both outcomes:
// both come back, but only the creature moves at once.
TEST_F(TrapMovers, TheSilkLineActivatesAZoneAndKnocksOutAFishAndACreatureThatARestartBringsBack) {
    engine::GameObject* fish = nullptr;
    engine::GameObject* baby = nullptr;
    engine::GameObject* zone = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        AddLevel(b);
        fish = Place(b, "templates/traps/fish.json", {10, 0})->FindChild("Trap");
        baby = Place(b, "templates/traps/baby.json", {14, 2})->FindChild("Trap");
        zone = Place(b, "templates/traps/activator.json", {6, 3});
        // The zone gets the fish's holder, since the pointer kept here is the Trap child. The
        // creature is left out on purpose.
        zone->GetComponent<CheckPointObjectActivitedTrap>()->listObjectActivited = {
            engine::Handle<engine::GameObject>(fish->Parent())};
    });
    Play();
    Steps(5);
    EXPECT_FALSE(fish->GetComponent<TrapFish>()->isMove);
    // Any part of the hero on the player layer counts: here the silk tip.
    hero.silk->Object().SetActive(true);
    // The silk is put into the zone by hand while the hero's body stays near the origin, so only
    // the silk can have set the zone off.
    hero.silk->Object().transform.SetPosition({6, 3, 0});
    Steps(2);
    EXPECT_FALSE(zone->ActiveSelf());
    EXPECT_TRUE(fish->GetComponent<TrapFish>()->isMove);
    hero.silk->Object().SetActive(false);

    // The two victims are different classes, so the hit goes through the damage interface they
    // share. A single hit of 10 must switch either of them off.
    for (engine::GameObject* victim : {fish, baby}) {
        auto* receiver = victim->GetComponent<IObjectDamage>();
        receiver->ObjectDamage(&hero.silk->Object(), 10, {1, 0}, 0);
        EXPECT_FALSE(victim->ActiveSelf()) << victim->Parent()->name;
    }
    Restart();
    EXPECT_TRUE(fish->ActiveSelf());
    EXPECT_TRUE(baby->ActiveSelf());
    EXPECT_FALSE(fish->GetComponent<TrapFish>()->isMove) << "it waits for its zone again";
    EXPECT_TRUE(baby->GetComponent<BabyMoveVertical>()->isMove);
}

TEST_F(TrapMovers, AFlameIsHiddenAndHarmlessForJustOverItsWaitBetweenRises) {
    engine::GameObject* flame = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        flame = Place(b, "templates/traps/fire.json", {0, 0})->FindChild("Trap");
    });
    auto* fire = flame->GetComponent<TrapFireMoveVertical>();
    auto* sprite = flame->GetComponent<engine::SpriteRenderer>();
    auto* box = flame->GetComponent<engine::BoxCollider>();
    Play();
    // The limits at the end are written for a wait of one second, so a template with another wait
    // stops the test here.
    ASSERT_EQ(fire->timeWaitAttack, 1);
    int hiddenSteps = 0;
    int longest = 0;
    for (int i = 0; i < 300; ++i) {
        OneStep();
        // Sprite and collider must switch in the same step: a flame that is seen but harmless, or
        // unseen but hurting, fails.
        EXPECT_EQ(sprite->Enabled(), box->Enabled());
        if (!box->Enabled()) {
            // The longest run is what counts, because a run cut off by the end of the loop is
            // shorter than the real wait. The counter is raised before it is compared, so the
            // current step is included.
            longest = std::max(longest, ++hiddenSteps);
        } else {
            hiddenSteps = 0;
        }
    }
    // More than one second, less than one second and two steps.
    EXPECT_GT(longest * rt->time.fixedDeltaTime, 1.0f);
    // With steps of 0.02 s, 51 hidden steps make 1.02 s and pass, while 53 make 1.06 s and fail.
    EXPECT_LT(longest * rt->time.fixedDeltaTime, 1.05f);
}

// The platform carries the hero by becoming his parent. While he rides, his distance from it must
// not change, and the jump must hand him back to his manager.
TEST_F(TrapMovers, AHeroOnAMovingPlatformRidesItWithoutSlidingAndJumpsOffBackToTheHub) {
    engine::GameObject* platform = nullptr;
    // No floor is built, so the platform is the only thing the hero can stand on.
    Build({0, 0.31f}, [&](engine::SceneBuilder& b) {
        platform = Place(b, "templates/traps/floor_move.json", {0, 0})->FindChild("Platform");
    });
    Play();
    Steps(10);
    // Everything below assumes he has landed and is being carried, so the test stops if ten steps
    // were not enough.
    ASSERT_EQ(hero.character->Parent(), platform);
    const float offset = HeroAt().x - At(platform).x;
    const float platformStart = At(platform).x;
    float lastY = HeroAt().y;
    for (int i = 0; i < 60; ++i) {
        OneStep();
        EXPECT_NEAR(HeroAt().x - At(platform).x, offset, 1e-3f) << "step " << i;
        EXPECT_NEAR(HeroAt().y, lastY, 0.01f) << "no bobbing, step " << i;
        lastY = HeroAt().y;
    }
    // A platform standing still would pass the sliding check too, so it must have travelled a good
    // way.
    EXPECT_GT(At(platform).x - platformStart, 2.0f);
    hero.action->ControlPlayer_eventButonEventTap();
    Steps(15);
    EXPECT_GT(HeroAt().y, lastY + 0.5f) << "the jump is a normal one";
    // If he stayed the platform's child, it would go on dragging him sideways through the air.
    EXPECT_EQ(hero.character->Parent(), &hero.manager->Object());
}

// One island goes through a whole story: unridden, ridden, left half-way, ridden to its end, then
// restarted. The parts build on each other, so their order matters.
TEST_F(TrapMovers, AnIslandDriftsAlongItsPathOnlyWhileRiddenAndARestartPutsItBackAtTheStart) {
    engine::GameObject* island = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        Floor(b, 0, -50, -10);
        AddLevel(b);
        island = Place(b, "templates/traps/island.json", {0, 0})->FindChild("Island");
    });
    Play();
    Steps(30);
    EXPECT_EQ(At(island), engine::Vec2(0, 0)) << "still while nobody rides it";
    // The hero lands on it.
    hero.character->transform.SetPosition({0, 1.75f, 0});
    Steps(30);
    EXPECT_GT(At(island).x, 0.5f);
    // He leaves half-way: it stays.
    hero.character->transform.SetPosition({-30, 1, 0});
    // A few steps let the contact end before the resting place is read; after that the island must
    // not move at all.
    Steps(3);
    const float left = At(island).x;
    Steps(30);
    EXPECT_EQ(At(island).x, left);
    // Ridden to the end it rests on the last point (C at (8, 1)).
    hero.character->transform.SetPosition({At(island).x, 1.75f, 0});
    // Long enough for the rest of the path. The exact comparison means that it stops on the last
    // point and does not swing past it or turn back.
    Steps(400);
    EXPECT_EQ(At(island), engine::Vec2(8, 1));
    // He dies riding it: the restart puts him on his checkpoint first, and the island's way back
    // must not take him along.
    ASSERT_EQ(hero.character->Parent(), island);
    hero.character->transform.SetPosition({-30, 1, 0});
    Restart();
    EXPECT_EQ(At(island), engine::Vec2(0, 0));
    // The path index has to go back together with the position, or the next ride would not begin
    // with the first leg.
    EXPECT_EQ(island->GetComponent<TrapIsland>()->indexMove, 0);
    // Were he still the island's child, its way back from x 8 to 0 would take him along by -8, to
    // x -38.
    EXPECT_NEAR(HeroAt().x, -30, 1e-3f);
    EXPECT_EQ(hero.character->Parent(), &hero.manager->Object());
}

TEST_F(TrapMovers, APendulumSwingsBetweenItsAmplitudesOnlyDuringPlayAndAFullCircleNeverTurnsBack) {
    struct Case {
        float amplitude;
        bool turns;
    };
    // The sign of the amplitude does not narrow the swing: -30 still swings to both 30 and -30. At
    // 180 there is no end to turn at, so the pendulum goes round.
    for (const Case c : {Case{-30, true}, Case{180, false}}) {
        SCOPED_TRACE(c.amplitude);
        engine::GameObject* pendulum = nullptr;
        engine::GameObject* blade = nullptr;
        Build({-30, 0}, [&](engine::SceneBuilder& b) {
            pendulum = Place(b, "templates/traps/pendulum.json", {0, 5});
            blade = Place(b, "templates/traps/blade.json", {10, 5});
            auto* p = pendulum->GetComponent<TrapPendulumClock>();
            p->angleRotation = c.amplitude;
            p->speedRotation = 120;
        });
        auto* p = pendulum->GetComponent<TrapPendulumClock>();
        SetStatus(GameStatus::MenuLevel);
        Steps(20);
        // Had play begun during these steps, the stillness checked next would prove nothing.
        ASSERT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
        EXPECT_EQ(pendulum->transform.LocalEulerAngles().z, 0);
        EXPECT_EQ(blade->transform.EulerAngles().z, 0);
        SetStatus(GameStatus::Playing);
        float lowest = 0;
        float highest = 0;
        int turns = 0;
        bool last = p->isMoveRight;
        for (int i = 0; i < 600; ++i) {
            OneStep();
            const float z = pendulum->transform.LocalEulerAngles().z;
            // Angles are read from 0 to 360, so the left half of the swing is folded to negative
            // values: 330 becomes -30.
            const float signedZ = z > 180 ? z - 360 : z;
            lowest = std::min(lowest, signedZ);
            highest = std::max(highest, signedZ);
            if (p->isMoveRight != last) ++turns;
            last = p->isMoveRight;
        }
        if (c.turns) {
            EXPECT_GT(turns, 2);
            // The pendulum turns only after passing its amplitude, so it may overshoot by one
            // step: 120 degrees a second times 0.02 s is 2.4 degrees. The peak must therefore lie
            // above 30 and at most about 32.4.
            EXPECT_NEAR(highest, 30, 120 * 0.02f + 1e-3f);
            EXPECT_NEAR(lowest, -30, 120 * 0.02f + 1e-3f);
            EXPECT_GT(highest, 30);
            EXPECT_LT(lowest, -30);
        } else {
            // On a full circle the angle takes every value, so the extremes say nothing and only
            // the direction flag is checked. At 120 degrees a second, 600 steps of 0.02 s make
            // 1440 degrees, or four rounds.
            EXPECT_EQ(turns, 0);
        }
        EXPECT_NE(blade->transform.EulerAngles().z, 0);
    }
}

TEST_F(TrapMovers, ASpinningBladeHurtsInEveryStepOfOverlapAndPullsTowardsItsHub) {
    engine::GameObject* blade = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        blade = Place(b, "templates/traps/blade.json", {1.0f, 1.0f});
    });
    Play();
    // Raised far above what the blade can take in this test, so the hero does not die and end the
    // counting early.
    hero.property->Hp = 1000;
    hero.property->hpCurrent = 1000;
    // These steps let him settle in the blade's reach, so that each of the ten counted steps is
    // one of overlap.
    Steps(10);
    const float before = hero.property->hpCurrent;
    const float distanceBefore = engine::Vec2::Distance(HeroAt().XY(), At(blade));
    Steps(10);
    auto* t = blade->GetComponent<TrapRotationCenterPoint>();
    // The damage is dealt per step with no pause after a hit; one step missed or counted twice
    // would be off by a whole damageColision.
    EXPECT_NEAR(before - hero.property->hpCurrent, 10 * t->damageColision, 1e-3f);
    EXPECT_LT(engine::Vec2::Distance(HeroAt().XY(), At(blade)), distanceBefore);
}

TEST_F(TrapMovers, ATiltingStairLevelsItselfOnceTheHeroLeaves) {
    engine::GameObject* stair = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        stair = Place(b, "templates/traps/stairs_balance.json", {0, 3});
        stair->transform.SetLocalEulerAngles({0, 0, 20});
    });
    auto* s = stair->GetComponent<TrapStairsBalance>();
    Play();
    // The hero stands far away and never touches the stair, so the tilt is set by hand and his
    // leaving is reported by a direct call.
    s->OnCollisionBelowExit(hero.character, 0);
    Steps(60);
    // Exactly zero: the stair has to land on level, not swing about it, and then clear its moving
    // flag.
    EXPECT_EQ(stair->transform.LocalEulerAngles().z, 0);
    EXPECT_FALSE(s->isMove);
    EXPECT_EQ(At(stair), engine::Vec2(0, 3)) << "its hinge holds it in place";
}

// Each of the three traps is broken in its own way. Each must log one recognisable line and stay
// put while the scene runs on.
TEST_F(TrapMovers, LimitsMissingOrEqualAndAPendulumOfNoLengthAreReportedByPathAndHarmNothing) {
    engine::GameObject* missing = nullptr;
    engine::GameObject* equal = nullptr;
    engine::GameObject* stub = nullptr;
    Build({-30, 0}, [&](engine::SceneBuilder& b) {
        engine::GameObject* traps = b.Create("Traps");
        missing = Place(b, "templates/traps/move_vertical.json", {0, 0}, traps);
        missing->FindChild("Trap")->GetComponent<TrapMoveVertical>()->tfLimitUp = {};
        equal = Place(b, "templates/traps/move_horizontal.json", {5, 0}, traps);
        Limit(equal, "LimitRight", {5, 2});
        Limit(equal, "LimitLeft", {5, 2});
        // The names are given while the scene is being built, because the log lines expected below
        // contain each trap's path.
        missing->name = "Missing";
        equal->name = "Equal";
        stub = Place(b, "templates/traps/pendulum.json", {10, 5}, traps);
        stub->name = "Stub";
        // The pendulum's length is the distance from its pivot to its collider, so a zero offset
        // leaves it none.
        stub->GetComponent<engine::CircleCollider>()->offset = {0, 0};
    });
    Play();
    Steps(30);
    EXPECT_TRUE(Logged("/Traps/Missing/Trap:TrapMoveVertical: tfLimitUp is not set"));
    EXPECT_TRUE(
        Logged("/Traps/Equal/Trap:TrapMoveHorizontal: tfLimitRight and tfLimitLeft are at the same place"));
    EXPECT_EQ(At(missing->FindChild("Trap")), engine::Vec2(0, 0));
    const engine::Vec2 e = At(equal->FindChild("Trap"));
    // With both limits in one place the mover still goes to that place and stays there.
    EXPECT_EQ(e, engine::Vec2(5, 2));
    EXPECT_TRUE(Logged("/Traps/Stub:TrapPendulumClock: its collider sits on the pivot"));
    EXPECT_EQ(At(stub), engine::Vec2(10, 5));
    // A division by the zero length would show up here as an infinite angle or one that is not a
    // number.
    EXPECT_TRUE(std::isfinite(stub->transform.LocalEulerAngles().z));
}

}  // namespace
}  // namespace silkline::testing
