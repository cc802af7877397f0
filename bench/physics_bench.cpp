// One physics step of a stress scene through our layer (components, pose sync, contact and overlap
// book-keeping, casts through Physics2D) against raw Box2D stepping the same bodies and casting the
// same rays. N dynamic boxes fall in stacks of four onto a floor, through N fixed triggers, and 3N
// rays are cast per step. Each measured scene runs 150 steps (three seconds: falling, landing,
// settling) and is then rebuilt with the timer paused, so both sides measure the same stretch.
//
// Both sides do the same work per ray: a cast that starts inside a collider (many start inside a
// trigger here) reports it at once without casting, so the raw side tests the start point first
// too and casts only when the engine would.
//
// The "full frame" pair adds what a level puts on its bodies: every crate carries a walker that
// feels for the ground with a ray each step and hears its contacts, every trigger a pickup that
// hears its overlaps. The raw side casts the same feelers from the same bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/object/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/physics/RigidBody.hpp"

namespace {

constexpr int kStepsPerScene = 150;
constexpr float kStep = 0.02f;
constexpr int kStackHeight = 4;

struct Layout {
    std::vector<engine::Vec2> bodies;
    std::vector<engine::Vec2> triggers;
    float floorHalfWidth = 0;
    struct Ray {
        engine::Vec2 origin;
        engine::Vec2 direction;
        float length;
        bool all;
    };
    std::vector<Ray> rays;
};

Layout MakeLayout(int n) {
    Layout l;
    const int columns = std::max(1, n / kStackHeight);
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(i % columns) * 1.0f;
        const float y = 1.0f + static_cast<float>(i / columns) * 0.8f;
        l.bodies.push_back({x, y});
        l.triggers.push_back({x, 1.2f + static_cast<float>(i / columns) * 3.0f});
        // Three probes per body, as the game's sensing casts them: down to the floor, across the
        // stack (every hit), and a slanted look ahead.
        l.rays.push_back({{x, 10}, {0, -1}, 12, false});
        l.rays.push_back(
            {{x - 0.6f, 0.2f + 0.5f * static_cast<float>(i % kStackHeight)}, {1, 0}, 1.2f, true});
        l.rays.push_back({{x, 4}, {0.6f, -0.8f}, 5, false});
    }
    l.floorHalfWidth = static_cast<float>(columns) * 0.5f + 2;
    return l;
}

// ---------------------------------------------------------------- our layer

// Where a crate's ground feeler starts and how far it reaches: from just under its box downwards.
constexpr float kFeelerStart = 0.26f;
constexpr float kFeelerLength = 0.5f;

// What a level's walking enemy does with its body each step: feel for the ground, hear contacts.
struct Walker final : engine::Component {
    std::size_t grounded = 0;
    std::size_t contacts = 0;
    void OnPhysicsStep() override {
        const engine::Vec2 p = GetTransform().Position().XY();
        if (engine::Physics2D::Raycast({p.x, p.y - kFeelerStart}, {0, -1}, kFeelerLength)) ++grounded;
    }
    void OnContactEnter(const engine::Contact& /*contact*/) override { ++contacts; }
    void OnContactStay(const engine::Contact& /*contact*/) override { ++contacts; }
    void OnContactExit(const engine::Contact& /*contact*/) override { ++contacts; }
};

// What a pickup or a trap does with its trigger: hear what comes in and goes out.
struct Pickup final : engine::Component {
    std::size_t overlaps = 0;
    void OnOverlapEnter(engine::Collider& /*other*/) override { ++overlaps; }
    void OnOverlapStay(engine::Collider& /*other*/) override { ++overlaps; }
    void OnOverlapExit(engine::Collider& /*other*/) override { ++overlaps; }
};

struct OurScene {
    std::unique_ptr<engine::Runtime> rt;
    OurScene(const Layout& l, bool fullFrame) {
        engine::RuntimeOptions options;
        options.userFolder = std::filesystem::temp_directory_path() / "silkline-bench";
        rt = std::make_unique<engine::Runtime>(options);
        engine::InstallPhysics(*rt);
        auto* floor = rt->CreateObject("Floor");
        floor->transform.SetPosition({l.floorHalfWidth - 2, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {l.floorHalfWidth * 2, 1};
        for (engine::Vec2 p : l.bodies) {
            auto* crate = rt->CreateObject("Crate");
            crate->transform.SetPosition({p.x, p.y, 0});
            crate->AddComponent<engine::RigidBody>();
            crate->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f};
            if (fullFrame) crate->AddComponent<Walker>();
        }
        for (engine::Vec2 p : l.triggers) {
            auto* trigger = rt->CreateObject("Trigger");
            trigger->transform.SetPosition({p.x, p.y, 0});
            auto* box = trigger->AddComponent<engine::BoxCollider>();
            box->size = {0.5f, 0.5f};
            box->trigger = true;
            if (fullFrame) trigger->AddComponent<Pickup>();
        }
        engine::Physics2D::SyncTransforms();
    }
};

void OurLayer(benchmark::State& state, bool fullFrame) {
    const Layout l = MakeLayout(static_cast<int>(state.range(0)));
    std::unique_ptr<OurScene> scene;
    int steps = kStepsPerScene;
    std::size_t hits = 0;
    for (auto _ : state) {
        if (steps == kStepsPerScene) {
            state.PauseTiming();
            scene.reset();
            scene = std::make_unique<OurScene>(l, fullFrame);
            steps = 0;
            state.ResumeTiming();
        }
        for (const auto& r : l.rays) {
            if (r.all) {
                hits += engine::Physics2D::RaycastAll(r.origin, r.direction, r.length).size();
            } else {
                hits += engine::Physics2D::Raycast(r.origin, r.direction, r.length) ? 1 : 0;
            }
        }
        scene->rt->Frame(kStep);
        ++steps;
    }
    benchmark::DoNotOptimize(hits);
}

void BM_OurLayer(benchmark::State& state) {
    OurLayer(state, false);
}
void BM_OurLayerFullFrame(benchmark::State& state) {
    OurLayer(state, true);
}

// ---------------------------------------------------------------- raw Box2D

struct RawScene {
    std::unique_ptr<b2World> world;
    std::vector<b2Body*> crates;
    explicit RawScene(const Layout& l) {
        world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        b2FixtureDef fd;
        fd.friction = 0.4f;
        b2PolygonShape shape;
        {
            b2BodyDef bd;
            bd.position.Set(l.floorHalfWidth - 2, -0.5f);
            b2Body* floor = world->CreateBody(&bd);
            shape.SetAsBox(l.floorHalfWidth, 0.5f);
            fd.shape = &shape;
            floor->CreateFixture(&fd);
        }
        shape.SetAsBox(0.25f, 0.25f);
        for (engine::Vec2 p : l.bodies) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(p.x, p.y);
            b2Body* b = world->CreateBody(&bd);
            crates.push_back(b);
            fd.shape = &shape;
            b->CreateFixture(&fd);
            b2MassData md;
            md.mass = 1;
            md.center.SetZero();
            md.I = 1.0f / 24.0f;
            b->SetMassData(&md);
        }
        fd.isSensor = true;
        for (engine::Vec2 p : l.triggers) {
            b2BodyDef bd;
            bd.position.Set(p.x, p.y);
            fd.shape = &shape;
            world->CreateBody(&bd)->CreateFixture(&fd);
        }
    }
};

// Fixtures whose area holds the point, as the engine tests a cast's start.
struct Holding final : b2QueryCallback {
    b2Vec2 point;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (f->TestPoint(point)) found.push_back(f);
        return true;
    }
};

std::vector<b2Fixture*>& FixturesAt(b2World& world, b2Vec2 p, Holding& holding) {
    holding.point = p;
    holding.found.clear();
    b2AABB box;
    box.lowerBound = {p.x - 1e-5f, p.y - 1e-5f};
    box.upperBound = {p.x + 1e-5f, p.y + 1e-5f};
    world.QueryAABB(&holding, box);
    return holding.found;
}

struct Closest final : b2RayCastCallback {
    b2Fixture* hit = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        hit = f;
        return fraction;
    }
};

struct Every final : b2RayCastCallback {
    std::vector<std::pair<float, b2Fixture*>> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        hits.emplace_back(fraction, f);
        return 1;
    }
};

// One ray as the engine casts it: the start point first, the cast only when it starts outside
// (every-hit casts report what holds the start and cast on).
std::size_t RawRay(b2World& world, b2Vec2 a, b2Vec2 b, bool all, Holding& holding) {
    const std::vector<b2Fixture*>& inside = FixturesAt(world, a, holding);
    if (!all) {
        if (!inside.empty()) return 1;
        Closest closest;
        world.RayCast(&closest, a, b);
        return closest.hit != nullptr ? 1 : 0;
    }
    Every every;
    for (b2Fixture* f : inside) every.hits.emplace_back(0.0f, f);
    world.RayCast(&every, a, b);
    std::sort(every.hits.begin(), every.hits.end());
    return every.hits.size();
}

void RawBox2D(benchmark::State& state, bool fullFrame) {
    const Layout l = MakeLayout(static_cast<int>(state.range(0)));
    std::unique_ptr<RawScene> scene;
    int steps = kStepsPerScene;
    std::size_t hits = 0;
    Holding holding;
    for (auto _ : state) {
        if (steps == kStepsPerScene) {
            state.PauseTiming();
            scene.reset();
            scene = std::make_unique<RawScene>(l);
            steps = 0;
            state.ResumeTiming();
        }
        for (const auto& r : l.rays) {
            const b2Vec2 a(r.origin.x, r.origin.y);
            const b2Vec2 b(r.origin.x + r.direction.x * r.length, r.origin.y + r.direction.y * r.length);
            hits += RawRay(*scene->world, a, b, r.all, holding);
        }
        if (fullFrame) {
            for (b2Body* body : scene->crates) {
                const b2Vec2 p = body->GetPosition();
                const b2Vec2 a(p.x, p.y - kFeelerStart);
                hits += RawRay(*scene->world, a, {a.x, a.y - kFeelerLength}, false, holding);
            }
        }
        scene->world->Step(kStep, 8, 3);
        ++steps;
    }
    benchmark::DoNotOptimize(hits);
}

void BM_RawBox2D(benchmark::State& state) {
    RawBox2D(state, false);
}
void BM_RawBox2DFullFrame(benchmark::State& state) {
    RawBox2D(state, true);
}

BENCHMARK(BM_OurLayer)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_RawBox2D)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_OurLayerFullFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_RawBox2DFullFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
