/*
 * Turns a scene name into a load job and runs it, either one step per Update call or in a single
 * loop inside LoadScene. Both ways meet in Finish, which takes the built scene from the job, makes
 * it the active one or records the failure, and closes the load's report. At most one background
 * job is held in job_, with its report in load_; the two are set together, and a request for which
 * no job can be made never reaches them.
 */
#include "platform/object/SceneManager.hpp"

#include "platform/object/Runtime.hpp"

namespace engine {

namespace {

// A scene written in code: one frame to start, one to build, so waiting for it looks the same as
// waiting for a scene file.
class CodeSceneJob final : public SceneLoadJob {
public:
    CodeSceneJob(SceneBuildFn build, std::string name, int index)
        : build_(std::move(build)), scene_(std::make_unique<Scene>(std::move(name), index)) {}
    bool Step(Runtime& runtime) override {
        // The first call only counts and the second builds everything, so LoadScene's loop gets
        // through a code scene in two calls.
        if (step_++ == 0) return false;
        SceneBuilder builder(runtime, *scene_);
        build_(builder);
        return true;
    }
    [[nodiscard]] float Progress() const override { return step_ == 0 ? 0.0f : 0.5f; }
    std::unique_ptr<Scene> TakeScene() override { return std::move(scene_); }

private:
    SceneBuildFn build_;
    std::unique_ptr<Scene> scene_;
    int step_ = 0;
};

}  // namespace

GameObject* SceneBuilder::Create(std::string name, GameObject* parent) {
    auto obj = runtime_.NewDetachedObject(std::move(name));
    // Read before obj is moved from; the caller gets a plain pointer that does not own the object.
    GameObject* raw = obj.get();
    if (parent != nullptr) {
        parent->AttachChild(std::move(obj));
    } else {
        scene_.AddRoot(std::move(obj));
    }
    return raw;
}

void SceneManager::Register(std::string name, SceneBuildFn build) {
    for (auto& [n, b] : codeScenes_) {
        if (n == name) {
            // Replacing in place keeps the entry's position, and with it the build indices worked
            // out from positions in this list.
            b = std::move(build);
            return;
        }
    }
    codeScenes_.emplace_back(std::move(name), std::move(build));
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    int idx = runtime_.project.SceneIndex(name);
    if (idx >= 0) return idx;
    for (std::size_t i = 0; i < codeScenes_.size(); ++i) {
        // With 3 scenes in the project, the second code scene (i = 1) gets index 4 when the
        // project does not list it.
        if (codeScenes_[i].first == name) return static_cast<int>(runtime_.project.scenes.size() + i);
    }
    return -1;
}

int SceneManager::ActiveBuildIndex() const {
    return runtime_.ActiveScene().BuildIndex();
}
std::string SceneManager::ActiveSceneName() const {
    return runtime_.ActiveScene().Name();
}

std::unique_ptr<SceneLoadJob> SceneManager::MakeJob(const std::string& name,
                                                    std::vector<std::string>& errors) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        errors.push_back("no scene named \"" + name + "\"");
        return nullptr;
    }
    // Code scenes come before the file factory, so a name known to both is built by code, under
    // the project's index.
    for (const auto& [n, build] : codeScenes_) {
        if (n == name) return std::make_unique<CodeSceneJob>(build, name, index);
    }
    if (!fileFactory_) {
        errors.push_back("scene \"" + name + "\" has a file but no scene-file loader is installed");
        return nullptr;
    }
    return fileFactory_(runtime_, name, index);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    // The running load comes back even when it is for another scene; its sceneName tells which.
    if (job_ && load_) return load_;
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = name;
    auto job = MakeJob(name, load->errors);
    if (!job) {
        load->isDone = true;
        load->failed = true;
        for (const auto& e : load->errors) runtime_.log.Error(e);
        failedLoads_.push_back({name, load->errors});
        return load;
    }
    job_ = std::move(job);
    load_ = load;
    return load;
}

bool SceneManager::LoadScene(const std::string& name) {
    AsyncLoad load;
    load.sceneName = name;
    auto job = MakeJob(name, load.errors);
    if (!job) {
        for (const auto& e : load.errors) runtime_.log.Error(e);
        failedLoads_.push_back({name, load.errors});
        return false;
    }
    // The job is a local one, so a background job in job_ is not stepped or replaced by this loop.
    while (!job->Step(runtime_)) {
    }
    Finish(job, load);
    return !load.failed;
}

void SceneManager::Finish(std::unique_ptr<SceneLoadJob>& job, AsyncLoad& load) {
    auto scene = job->TakeScene();
    // Must be read before the job is released below.
    load.errors = job->Errors();
    job.reset();
    if (!scene) {
        load.failed = true;
        for (const auto& e : load.errors) runtime_.log.Error(e);
        failedLoads_.push_back({load.sceneName, load.errors});
    } else {
        runtime_.ReplaceActiveScene(std::move(scene));
    }
    // A failed load keeps the last fraction it reported.
    load.progress = load.failed ? load.progress : 1.0f;
    load.isDone = true;
}

void SceneManager::Update() {
    if (!job_) return;
    bool done = job_->Step(runtime_);
    load_->progress = job_->Progress();
    if (!done) return;
    // load_ is let go here, and Finish empties job_ before the new scene goes live, so a
    // LoadSceneAsync call made during the switch starts a fresh load instead of getting this one.
    // The local copy keeps the report alive until Finish is done.
    auto load = load_;
    load_.reset();
    Finish(job_, *load);
}

}  // namespace engine
