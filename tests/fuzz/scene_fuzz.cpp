// Feeds arbitrary bytes to the scene-file reader (and the project and script readers, which share
// its JSON handling). Whatever comes in, the readers must answer with errors, never with a crash,
// a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/script/Script.hpp"

namespace fuzzfixtures {

enum class FuzzMode { Save, Dynamic };

// Fields of every kind a level sets, so each value reader gets its share of the bytes.
class FuzzWalker final : public engine::Component {
public:
    float speedMove = 1;
    int Hp = 10;
    unsigned char small = 0;
    double weight = 0;
    bool isBoss = false;
    std::string title;
    engine::Vec2 size{};
    engine::Vec3 offset{};
    engine::Color color{};
    FuzzMode mode = FuzzMode::Save;
    engine::Handle<engine::GameObject> tfLimitLeft;
    engine::Handle<FuzzWalker> partner;
    engine::TemplateRef objBullet;
    std::vector<engine::Handle<engine::GameObject>> listPoints;
    std::vector<std::pair<std::string, float>> listPairs;
    std::vector<bool> listFlags;
    void LossHp(int damage) { Hp -= damage; }
};

class FuzzShield final : public engine::Component {
public:
    engine::Handle<FuzzWalker> owner;
    engine::Handle<engine::GameObject> tip;
};

SILKLINE_ENUM(FuzzMode, Save, Dynamic)
SILKLINE_COMPONENT(FuzzWalker) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(Hp);
    SILKLINE_FIELD(small);
    SILKLINE_FIELD(weight);
    SILKLINE_FIELD(isBoss);
    SILKLINE_FIELD(title);
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(offset);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(mode);
    SILKLINE_FIELD(tfLimitLeft);
    SILKLINE_FIELD(partner);
    SILKLINE_FIELD(objBullet);
    SILKLINE_FIELD(listPoints);
    SILKLINE_FIELD(listPairs);
    SILKLINE_FIELD(listFlags);
    SILKLINE_METHOD(LossHp);
}
SILKLINE_COMPONENT(FuzzShield) {
    SILKLINE_FIELD(owner);
    SILKLINE_FIELD(tip);
}

}  // namespace fuzzfixtures

namespace {

std::unique_ptr<engine::Runtime> gRuntime;
int gRuns = 0;

engine::Runtime& TheRuntime() {
    // A fresh runtime now and then keeps the template cache (failed paths included) bounded.
    if (!gRuntime || ++gRuns % 2000 == 0) {
        gRuntime.reset();
        engine::RuntimeOptions o;
        o.userFolder = std::filesystem::temp_directory_path() / "silkline-fuzz";
        o.assetRoot = SILKLINE_FUZZ_ASSETS;
        gRuntime = std::make_unique<engine::Runtime>(o);
    }
    return *gRuntime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Runtime& rt = TheRuntime();
    std::vector<std::string> errors;
    // Built, never started: the readers are under test here, not every component's hooks.
    auto scene = engine::BuildSceneFromText(rt, text, "fuzz.json", "Fuzz", 0, errors);
    scene.reset();
    errors.clear();
    (void)engine::ParseProjectFile(text, "project.json", errors);
    errors.clear();
    (void)engine::ParseScript(text, "script.json", errors);
    return 0;
}
