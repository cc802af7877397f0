#pragma once
// Small headless scenes for the traps: the shipped hero on a floor, the shipped trap templates
// placed where a test wants them, and, when a test restarts a segment, the level controller with
// its start checkpoint so the traps are put back the way a lost life puts them back.

#include <memory>
#include <string>
#include <vector>

#include "../player/HeroFixture.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/render/Camera.hpp"

namespace silkline::testing {

class TrapFixture : public HeroFixture {
protected:
    // A copy of a shipped template at a world position, as a scene file's "template" key places it.
    engine::GameObject* Place(engine::SceneBuilder& b, const std::string& path, engine::Vec2 at,
                              engine::GameObject* parent = nullptr) {
        std::vector<std::string> errors;
        engine::GameObject* source = engine::LoadTemplateFile(*rt, path, errors);
        if (source == nullptr || !errors.empty()) {
            ADD_FAILURE() << path << ": " << ::testing::PrintToString(errors);
            return nullptr;
        }
        std::shared_ptr<engine::GameObject> copy = rt->CloneDetached(*source);
        engine::GameObject* o = copy.get();
        o->transform.SetPosition({at.x, at.y, 0});
        if (parent != nullptr)
            parent->AttachChild(std::move(copy));
        else
            b.Target().AddRoot(std::move(copy));
        return o;
    }

    // The level controller with a start checkpoint at x = startX: every trap to its right belongs
    // to that checkpoint's segment.
    void AddLevel(engine::SceneBuilder& b, float startX = -40) {
        engine::GameObject* level = b.Create("Level");
        auto* glm = level->AddComponent<GameLevelManager>();
        glm->pointOneStar = 100;
        glm->pointTwoStar = 200;
        engine::GameObject* cp = b.Create("Start", level);
        cp->transform.SetPosition({startX, 1, 0});
        cp->AddComponent<CheckPointSaveLoadData>()->attributeChecPoint =
            CheckPointSaveLoadData::AttributeChecPoint::Start;
        auto* box = cp->AddComponent<engine::BoxCollider>();
        box->trigger = true;
        box->size = {0.5f, 0.5f};
    }

    // A camera looking at centre, so that what stands there is on screen.
    static void AddCamera(engine::SceneBuilder& b, engine::Vec2 centre) {
        engine::GameObject* cam = b.Create("Main Camera");
        cam->transform.SetPosition({centre.x, centre.y, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    }

    // Puts every resettable object of the start segment back, as a restart there does.
    void Restart() { CheckPointSaveLoadData_().LoadObjectCheckPoint(); }
    CheckPointSaveLoadData& CheckPointSaveLoadData_() {
        return *rt->FindObject("/Level/Start")->GetComponent<CheckPointSaveLoadData>();
    }

    // How often the clip was played since the sound record had `from` entries.
    int PlayCount(const std::string& clip, std::size_t from = 0) const {
        const auto& sounds = engine::RecordedSounds(*rt);
        int n = 0;
        for (std::size_t i = from; i < sounds.size(); ++i) n += sounds[i].clip == clip ? 1 : 0;
        return n;
    }
    std::size_t SoundMark() const { return engine::RecordedSounds(*rt).size(); }

    // The level controller (when there is one) takes its first frame outside play; then play starts.
    void Play() {
        rt->Step();
        StartPlay();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) OneStep();
    }
    static engine::Vec2 At(const engine::GameObject* o) { return o->transform.Position().XY(); }
    bool Logged(const std::string& text) const {
        for (const auto& e : rt->log.Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace silkline::testing
