// Loading a 2 000-object level: parse, build and validate (and, separately, bring it to life).
// Peak memory is the most the allocator held at once during one load, above what was held before.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "ShippedLevels.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/TypeBuilder.hpp"

// ---- counting every allocation, to know the peak ----
namespace {
// Bytes asked for through the operators below and not yet released; the headers are not counted.
// Atomic, because operator new can be called from several threads at once.
std::atomic<std::size_t> gLive{0};
std::atomic<std::size_t> gPeak{0};
// Room kept in front of each block for its size. A full max_align_t step, not just
// sizeof(std::size_t), keeps the returned pointer as aligned as malloc's own. With a header of 16,
// a request for 100 bytes takes 116 from malloc, returns raw + 16 and counts 100.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t n) {
    void* raw = std::malloc(n + kHeader);
    // operator new may not return null, so a failure throws, before anything has been counted.
    if (raw == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(raw) = n;
    // fetch_add returns the total before the addition, so adding n gives this thread's own total
    // without a second load that another thread could have changed in between.
    std::size_t now = gLive.fetch_add(n) + n;
    std::size_t peak = gPeak.load();
    // A failed exchange reloads peak with the current value, so the loop ends either when now is
    // stored or when another thread has already stored a peak at least as high.
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(raw) + kHeader;
}
// Undoes Allocate: steps back over the header to the pointer malloc gave. The pointer must
// therefore come from Allocate; null is accepted, as delete requires.
void Release(void* p) noexcept {
    if (p == nullptr) return;
    void* raw = static_cast<char*>(p) - kHeader;
    // The size lives inside the block, so it has to be read before free.
    gLive.fetch_sub(*static_cast<std::size_t*>(raw));
    std::free(raw);
}
}  // namespace

// These replace the global operators for the whole program, so the engine's and the standard
// containers' allocations are counted too. The plain and array forms share one header layout;
// changing it in Allocate means changing it in Release.
void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The size the compiler passes is ignored, since the header already holds it.
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace benchfixtures {

enum class BenchMode { Patrol, Chase };

// Its fields cover the kinds of value the level text fills in: numbers, an enum by name, a colour,
// object references and a list of references.
class BenchWalker final : public engine::Component {
public:
    float speedMove = 1;
    int Hp = 10;
    BenchMode mode = BenchMode::Patrol;
    engine::Color color{};
    engine::Handle<engine::GameObject> tfLimitLeft;
    engine::Handle<engine::GameObject> tfLimitRight;
    std::vector<engine::Handle<engine::GameObject>> listPoints;
};

class BenchShield final : public engine::Component {
public:
    float timeEffect = 3;
    engine::Handle<BenchWalker> owner;
};

// The registered names are the keys used in the level text and in kWalker, so a renamed field has
// to be renamed there as well.
SILKLINE_ENUM(BenchMode, Patrol, Chase)
SILKLINE_COMPONENT(BenchWalker) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(Hp);
    SILKLINE_FIELD(mode);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(tfLimitLeft);
    SILKLINE_FIELD(tfLimitRight);
    SILKLINE_FIELD(listPoints);
}
SILKLINE_COMPONENT(BenchShield) {
    SILKLINE_FIELD(timeEffect);
    SILKLINE_FIELD(owner);
}

}  // namespace benchfixtures

namespace {

namespace fs = std::filesystem;

// A walker template of four objects: body, shield, eye and the shield's tip.
const char* kWalker = R"({"format": "silkline-scene/1", "objects": [
  {"name": "Walker", "layer": "Enemy", "components": [
     {"type": "BenchWalker", "speedMove": 2, "Hp": 20, "mode": "Patrol", "color": "#ff8040"},
     {"type": "RigidBody", "gravityScale": 1, "fixedRotation": true},
     {"type": "BoxCollider", "size": [0.8, 1.2]},
     {"type": "SpriteRenderer", "sprite": "sprites/hero/idle_1.svg", "sortingOrder": 3}],
   "children": [
     {"name": "Shield", "components": [{"type": "BenchShield", "owner": "..:BenchWalker"},
                                       {"type": "CircleCollider", "radius": 0.7, "trigger": true}],
      "children": [{"name": "Tip", "position": [0.5, 0]}]},
     {"name": "Eye", "position": [0.2, 0.4], "components": [{"type": "SpriteRenderer", "sprite": "sprites/ui/white.svg"}]}]}]})";

// 400 walkers from the template (1 600 objects) with overrides and references, and 400 platforms.
std::string LevelText() {
    std::string objects;
    for (int i = 0; i < 400; ++i) {
        const std::string n = std::to_string(i);
        // Walker 7, for example, stands at x = 21 with speed 1 + 7 % 5 = 3. It names the same
        // platform twice, once by a path from the root and once relative to itself, so both ways
        // of looking up are exercised.
        objects += R"(,{"name": "Walker )" + n + R"(", "template": "templates/walker.json", "position": [)" +
                   std::to_string(i * 3) + R"(, 1], "components": [{"type": "BenchWalker", "speedMove": )" +
                   std::to_string(1 + i % 5) + R"(, "tfLimitLeft": "/Level/Platform )" + n +
                   R"(", "tfLimitRight": "../Platform )" + n +
                   R"(", "listPoints": ["Shield", "Shield/Tip", "Eye"]}],
          "children": [{"name": "Shield", "components": [{"type": "BenchShield", "timeEffect": 4}]}]})";
        // The platform follows its walker, so the walker's two limits name an object that comes
        // later in the text.
        objects += R"(,{"name": "Platform )" + n + R"(", "layer": "Floor", "position": [)" +
                   std::to_string(i * 3) +
                   R"(, 0], "components": [{"type": "BoxCollider", "size": [3, 0.5]},
          {"type": "SpriteRenderer", "sprite": "sprites/terrain/platform.svg", "drawMode": "Tiled", "size": [3, 0.5]}]})";
    }
    // Each entry was written with a leading comma, and substr(1) drops the first one. With the
    // Level root, the text describes 400 * 4 + 400 + 1 = 2 001 objects.
    return R"({"format": "silkline-scene/1", "objects": [{"name": "Level", "children": [)" +
           objects.substr(1) + "]}]}";
}

// A runtime over a throwaway asset folder. The text is built by its member initialiser, before the
// constructor body runs.
struct Fixture {
    fs::path assets;
    fs::path data;
    std::unique_ptr<engine::Runtime> rt;
    std::string text = LevelText();

    Fixture() {
        // The process id keeps two runs at the same time out of each other's folders.
        assets = fs::temp_directory_path() / ("silkline-bench-assets-" + std::to_string(::getpid()));
        data = fs::temp_directory_path() / ("silkline-bench-data-" + std::to_string(::getpid()));
        fs::create_directories(assets / "templates");
        // The temporary stream closes at the end of the statement, so the template is completely
        // written before a load reads it.
        std::ofstream(assets / "templates" / "walker.json") << kWalker;
        std::error_code ec;
        fs::create_directory_symlink(fs::path(SILKLINE_SOURCE_ASSETS) / "sprites", assets / "sprites", ec);
        std::vector<std::string> errors;
        engine::RuntimeOptions o;
        o.project = engine::LoadGameProject(errors);
        o.userFolder = data;
        o.assetRoot = assets;
        rt = std::make_unique<engine::Runtime>(o);
        engine::InstallPhysics(*rt);
        engine::InstallPresentation(*rt, engine::PresentationMode::Headless);
    }
    ~Fixture() {
        // The runtime goes first, while its folders still exist. remove_all then deletes the
        // sprites link itself and does not follow it into the source assets.
        rt.reset();
        // The error_code forms do not report through exceptions, and an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(assets, ec);
        fs::remove_all(data, ec);
    }
};

std::size_t CountObjects(const engine::Scene& scene) {
    std::size_t n = 0;
    for (const auto& r : scene.Roots()) {
        r->VisitSubtree(true, [&](const engine::GameObject&) {
            ++n;
            return true;
        });
    }
    return n;
}

void BM_LoadScene2000(benchmark::State& state) {
    Fixture f;
    std::size_t peak = 0;
    std::size_t objects = 0;
    for (auto _ : state) {
        std::vector<std::string> errors;
        const std::size_t before = gLive.load();
        // Lowers the mark to what is held now; otherwise an earlier, higher peak, such as one from
        // building the fixture, would be reported. With 50 MB held and a mark of 80 MB, the load
        // counts as 30 MB.
        gPeak.store(before);
        auto scene = engine::BuildSceneFromText(*f.rt, f.text, "scenes/bench.json", "Bench", -1, errors);
        // The mark starts at before and can only rise, so the unsigned subtraction cannot wrap.
        // The largest value over all iterations is kept.
        peak = std::max(peak, gPeak.load() - before);
        if (!scene) {
            state.SkipWithError(errors.empty() ? "the scene did not load" : errors.front().c_str());
            break;
        }
        objects = CountObjects(*scene);
        benchmark::DoNotOptimize(scene.get());
        // Freeing the scene is kept off the clock, and done here so that the next iteration's
        // before does not include it.
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["file_kB"] = static_cast<double>(f.text.size()) / 1024.0;
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

// The same load, then the scene replaces the running one: every component is created and activated.
void BM_LoadAndStartScene2000(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        std::vector<std::string> errors;
        auto scene = engine::BuildSceneFromText(*f.rt, f.text, "scenes/bench.json", "Bench", -1, errors);
        if (!scene) {
            state.SkipWithError("the scene did not load");
            break;
        }
        f.rt->ReplaceActiveScene(std::move(scene));
        state.PauseTiming();
        // An empty scene takes the loaded one's place off the clock, so the next timed pass does
        // not pay for removing these objects.
        f.rt->ReplaceActiveScene(std::make_unique<engine::Scene>("", -1));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndStartScene2000)->Unit(benchmark::kMillisecond);

// A shipped level on a fresh runtime, the way a level run starts: the project read, the runtime
// made and its systems installed, the scene file read and built, then the first frame played.
void LoadShippedLevel(benchmark::State& state, const std::string& scene) {
    // The runtime is local to the loop body, so its teardown falls within the measured time as
    // well.
    for (auto _ : state) {
        std::string error;
        auto rt = bench::LoadLevel(scene, engine::PresentationMode::Headless, error);
        if (!rt) {
            state.SkipWithError(error.c_str());
            return;
        }
        rt->Frame(bench::kFrame);
        benchmark::DoNotOptimize(rt.get());
    }
}

}  // namespace

// Written out instead of BENCHMARK_MAIN because the shipped levels are listed at run time. They
// must be registered before RunSpecifiedBenchmarks; the BENCHMARK lines above have registered
// themselves by then.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const std::string& scene : bench::ShippedLevels())
        benchmark::RegisterBenchmark(("LoadShippedLevel/" + bench::NameOf(scene)).c_str(), LoadShippedLevel,
                                     scene)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
