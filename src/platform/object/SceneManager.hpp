#pragma once
// The scene list with build indices, and loading a scene by name in the background: the work is
// spread over frames with a real progress fraction, and when it is done the new scene replaces the
// current one while persistent objects stay.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class Scene;
class GameObject;

// One scene being built, a slice of work per frame.
class SceneLoadJob {
public:
    virtual ~SceneLoadJob() = default;
    // Does the next slice; true once the scene is fully built (or has failed).
    virtual bool Step(Runtime& runtime) = 0;
    // Fraction of the work done, in [0, 1).
    [[nodiscard]] virtual float Progress() const = 0;
    // The finished scene, or null when it failed (Errors says why).
    virtual std::unique_ptr<Scene> TakeScene() = 0;
    [[nodiscard]] virtual std::vector<std::string> Errors() const { return {}; }
};

// Builds objects into a scene that is not live yet (used by scenes written in code).
class SceneBuilder final {
public:
    SceneBuilder(Runtime& runtime, Scene& scene) : runtime_(runtime), scene_(scene) {}
    GameObject* Create(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] Scene& Target() const { return scene_; }
    [[nodiscard]] Runtime& GetRuntime() const { return runtime_; }

private:
    Runtime& runtime_;
    Scene& scene_;
};

using SceneBuildFn = std::function<void(SceneBuilder&)>;
using SceneJobFactory =
    std::function<std::unique_ptr<SceneLoadJob>(Runtime&, const std::string& name, int buildIndex)>;

// What a background load reports to whoever waits for it.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    std::vector<std::string> errors;
};

// A load that failed in this run, with what was wrong.
struct FailedLoad {
    std::string sceneName;
    std::vector<std::string> errors;
};

class SceneManager final {
public:
    explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

    // A scene written in code, known under name (its build index comes from the project's scene
    // list when it is there, else it is appended after it).
    void Register(std::string name, SceneBuildFn build);
    // Builds the scenes that the project file lists from their files.
    void SetFileJobFactory(SceneJobFactory factory) { fileFactory_ = std::move(factory); }

    [[nodiscard]] int BuildIndexOf(const std::string& name) const;
    [[nodiscard]] bool Has(const std::string& name) const { return BuildIndexOf(name) >= 0; }
    [[nodiscard]] int ActiveBuildIndex() const;
    [[nodiscard]] std::string ActiveSceneName() const;

    // Starts a background load. A scene that cannot be loaded gives a load that is finished at once
    // with failed set; a second request while one runs replaces nothing and returns the running one.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    // Loads now, start to finish; false (with the errors logged) when it cannot.
    bool LoadScene(const std::string& name);
    [[nodiscard]] bool IsLoading() const { return job_ != nullptr; }
    // Every load of this run that failed, in order; headless runs end on one.
    [[nodiscard]] const std::vector<FailedLoad>& FailedLoads() const { return failedLoads_; }

    // Called by the runtime at the end of each frame.
    void Update();

private:
    std::unique_ptr<SceneLoadJob> MakeJob(const std::string& name, std::vector<std::string>& errors);
    void Finish(std::unique_ptr<SceneLoadJob>& job, AsyncLoad& load);

    Runtime& runtime_;
    std::vector<std::pair<std::string, SceneBuildFn>> codeScenes_;
    SceneJobFactory fileFactory_;
    std::unique_ptr<SceneLoadJob> job_;
    std::shared_ptr<AsyncLoad> load_;
    std::vector<FailedLoad> failedLoads_;
};

}  // namespace engine
