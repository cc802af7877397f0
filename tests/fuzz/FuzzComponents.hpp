#pragma once
// What the scene and template fuzzers read into: components with fields of every kind a level sets,
// so each value reader gets its share of the bytes, and a runtime whose asset root holds the
// templates the inputs may name.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "platform/scene/Registry.hpp"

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

SILKLINE_ENUM(FuzzMode, {"Save", FuzzMode::Save}, {"Dynamic", FuzzMode::Dynamic})
SILKLINE_COMPONENT(FuzzWalker, t.Field("speedMove", &FuzzWalker::speedMove)
                                   .Field("Hp", &FuzzWalker::Hp)
                                   .Field("small", &FuzzWalker::small)
                                   .Field("weight", &FuzzWalker::weight)
                                   .Field("isBoss", &FuzzWalker::isBoss)
                                   .Field("title", &FuzzWalker::title)
                                   .Field("size", &FuzzWalker::size)
                                   .Field("offset", &FuzzWalker::offset)
                                   .Field("color", &FuzzWalker::color)
                                   .Field("mode", &FuzzWalker::mode)
                                   .Field("tfLimitLeft", &FuzzWalker::tfLimitLeft)
                                   .Field("partner", &FuzzWalker::partner)
                                   .Field("objBullet", &FuzzWalker::objBullet)
                                   .Field("listPoints", &FuzzWalker::listPoints)
                                   .Field("listPairs", &FuzzWalker::listPairs)
                                   .Field("listFlags", &FuzzWalker::listFlags)
                                   .Method("LossHp", &FuzzWalker::LossHp))
SILKLINE_COMPONENT(FuzzShield, t.Field("owner", &FuzzShield::owner).Field("tip", &FuzzShield::tip))

}  // namespace fuzzfixtures

namespace fuzzfixtures {

// A fresh runtime now and then keeps the template cache (failed paths included) bounded.
inline engine::Runtime& TheRuntime(const std::filesystem::path& assetRoot, int renewEvery) {
    static std::unique_ptr<engine::Runtime> runtime;
    static int runs = 0;
    if (!runtime || ++runs % renewEvery == 0) {
        runtime.reset();
        engine::RuntimeOptions o;
        o.userFolder = std::filesystem::temp_directory_path() / "silkline-fuzz";
        o.assetRoot = assetRoot;
        runtime = std::make_unique<engine::Runtime>(o);
    }
    return *runtime;
}

}  // namespace fuzzfixtures
