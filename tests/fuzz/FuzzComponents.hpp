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
#include "platform/scene/TypeBuilder.hpp"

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
