#include "platform/object/Runtime.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/object/ClassState.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/scene/SceneFile.hpp"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;
}

Runtime& Runtime::Get() {
    assert(gCurrent != nullptr && "no runtime is running");
    return *gCurrent;
}

bool Runtime::Exists() {
    return gCurrent != nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : random(options.seed), project(std::move(options.project)), headless_(options.headless) {
    assert(gCurrent == nullptr && "only one runtime runs at a time");
    gCurrent = this;
    // Nothing of an earlier run in this process reaches this one through class-level state.
    ClassState::ResetAll();
    time.fixedDeltaTime = project.physicsStep;
    time.maxDeltaTime = project.maxFrameTime;
    log.clock = [this] { return time.time; };
    if (options.userFolder) {
        storage_ = std::make_unique<Storage>(*options.userFolder);
    } else {
        // Where the platform's folder differs from the one earlier versions used, the save and
        // the settings move over before anything reads them.
        storage_ = std::make_unique<Storage>(Storage::DefaultUserFolder());
        Storage::MoveUserFolder(Storage::LegacyUserFolder(), storage_->UserFolder(), &log);
    }
    Storage::CreateDirectory(storage_->UserFolder());
    Storage::CreateDirectory(storage_->PersistentDataPath());
    prefs_ = std::make_unique<Preferences>(storage_->UserFolder() / "prefs.json", &log);
    assets_ = std::make_unique<Assets>(options.assetRoot.empty() ? Assets::FindRoot() : options.assetRoot);
    scenes_ = std::make_unique<SceneManager>(*this);
    // Scenes the project lists by file load from their files.
    InstallSceneFiles(*this);
    active_ = std::make_unique<Scene>("", -1);
    persistent_ = std::make_unique<Scene>("Persistent", -1);
    templates_ = std::make_unique<Scene>("Templates", -1);
}

Runtime::~Runtime() {
    // Everything goes as at a scene unload, so OnDeactivate and OnRemoved see a working engine.
    for (Scene* s : {active_.get(), persistent_.get(), templates_.get()}) {
        auto roots = s->Roots();
        for (auto& r : roots) DestroyNow(*r);
    }
    for (auto& e : routines_) {
        if (e.handle) e.handle.destroy();
    }
    routines_.clear();
    graveyard_.clear();
    components_.clear();
    for (auto& list : hookLists_) list.clear();
    systems_.clear();
    systemIndex_.clear();
    gCurrent = nullptr;
}

}  // namespace engine
