#pragma once
// The runtime: owns the scenes and their objects, runs the fixed-step frame loop, the hook passes,
// routines, destruction at the end of the frame, and holds the services every component reaches
// (time, the random generator, the log, storage, preferences, assets, scenes and systems).

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Routine.hpp"
#include "platform/object/Scene.hpp"
#include "platform/object/SceneManager.hpp"
#include "platform/object/System.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/ProjectSettings.hpp"
#include "platform/scene/RemapTable.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/Storage.hpp"

namespace engine {

struct Time {
    double time = 0;      // game time: the sum of (clamped) frame times
    float deltaTime = 0;  // this frame's (clamped) length
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;       // game time of the physics steps done so far
    float maxDeltaTime = 0.1f;  // a longer frame counts as this long
    std::int64_t frameCount = 0;
    std::int64_t stepCount = 0;
    bool inPhysicsStep = false;
};

struct RuntimeOptions {
    ProjectSettings project;
    std::optional<std::filesystem::path> userFolder;  // the user's data folder; default per platform
    std::uint64_t seed = 1;
    bool headless = true;
    std::filesystem::path assetRoot;  // empty: found from the environment or the source tree
};

class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that is running now; there is one at a time.
    static Runtime& Get();
    static bool Exists();

    Time time;
    Random random;
    Log log;
    ProjectSettings project;

    [[nodiscard]] bool Headless() const { return headless_; }
    Storage& storage() { return *storage_; }
    Preferences& prefs() { return *prefs_; }
    Assets& assets() { return *assets_; }
    SceneManager& scenes() { return *scenes_; }

    // ---- objects ----
    // A new, active object: a root of the active scene, or a child of parent. While a batch is open
    // the object is part of it and is brought to life when the batch ends.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // A template: never active, never found by scene look-ups; spawn copies of it.
    GameObject* CreateTemplate(std::string name);
    // Copies source with its children, components and field values, remapping references that
    // point into it. The copy's OnCreate and OnActivate run before this returns.
    GameObject* Spawn(const GameObject& source, GameObject* parent = nullptr);
    GameObject* Spawn(const GameObject& source, Vec3 position, const Quat& rotation,
                      GameObject* parent = nullptr);

    // Removal at the end of the frame (OnRemoved then).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Removal now, where the rules say "at once"; handles read empty from here on.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // Keeps an object (its root, with everything under it) across scene changes.
    void MarkPersistent(GameObject* object);
    [[nodiscard]] Scene& PersistentScene() { return *persistent_; }
    [[nodiscard]] Scene& ActiveScene() { return *active_; }

    // Everything created inside a batch gets all its OnCreate and OnActivate before any OnBegin.
    void BeginBatch();
    void EndBatch();

    // "/Level/Walker" from a scene root (active scene, then the persistent objects).
    [[nodiscard]] GameObject* FindObject(std::string_view path) const;
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachLiveRoot([&](GameObject& root) {
            if (found == nullptr) found = root.GetComponentInChildren<T>(includeInactive);
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachLiveRoot([&](GameObject& root) {
            for (T* t : root.GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        });
        return out;
    }
    void ForEachLiveRoot(const std::function<void(GameObject&)>& fn) const;

    // ---- the frame ----
    // Runs one frame of dt seconds (clamped to time.maxDeltaTime).
    void Frame(float dt);
    // Headless frames have a fixed length.
    void Step(int frames = 1);
    float headlessFrameTime = 1.0f / 60.0f;

    // Application notifications, delivered to active components that implement IAppListener.
    void SendAppPause(bool paused);
    void SendAppQuit();
    bool quitRequested = false;

    // ---- routines ----
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    [[nodiscard]] std::size_t RoutineCount() const;

    // ---- systems ----
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        systemIndex_[typeid(T)] = &ref;
        ref.Attach(*this);
        Introduce(ref);
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    [[nodiscard]] const std::vector<std::unique_ptr<System>>& Systems() const { return systems_; }

    // Every live component in creation order (slots of removed ones are null until the frame ends).
    [[nodiscard]] const std::vector<Component*>& AllComponents() const { return components_; }

    // ---- used by the object model and the scene manager ----
    void OnComponentAdded(Component& c);
    void RefreshActive(GameObject& object);
    void RefreshActive(Component& c);
    // Replaces the active scene: the old one's objects go at once, the new one comes to life.
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    // Brings a finished tree to life (scene order), as one creation batch.
    void MakeLive(GameObject& root);
    // An object that belongs nowhere yet; the caller hangs it into a scene or under a parent.
    std::shared_ptr<GameObject> NewDetachedObject(std::string name);
    // A copy of source that belongs nowhere yet (scene files build template instances with it):
    // children, components and field values, with references into source pointed at the copy.
    std::shared_ptr<GameObject> CloneDetached(const GameObject& source);
    // Makes a finished, detached tree a template (never active, never found by scene look-ups).
    GameObject* AdoptTemplate(std::shared_ptr<GameObject> root);
    [[nodiscard]] bool InBatch() const { return batchDepth_ > 0; }

private:
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        std::coroutine_handle<Routine::promise_type> handle;
        std::int64_t suspendedFrame;
        double resumeAt;
        bool stopped = false;
        bool running = false;
        // Started in the owner's OnCreate: the first step waits for the owner's activation.
        bool awaitingActivation = false;
    };

    // Tells a new system of every component that is on.
    void Introduce(System& system);
    void FlushBegin();
    void StartAwaitingRoutines(const Component& owner);
    // The hooks every frame calls; each has its own list of the components whose class gives it a
    // body of its own, so a pass skips the many components that do nothing there.
    enum FrameHook : std::size_t { kHookPhysicsStep, kHookFrame, kHookLateFrame, kFrameHookCount };
    static bool HasOwnHook(Component& c, FrameHook hook);
    void ListHooks(Component& c);
    void UnlistHooks(Component& c);
    template <class F>
    void DispatchPass(FrameHook hook, F&& call, bool needBegun);
    void ResumeRoutines();
    void RunRoutineStep(std::size_t index);
    void ProcessEndOfFrame();
    void DestroyNow(GameObject& object);
    void RemoveComponentNow(Component& c);
    void Deactivate(Component& c);
    void CollectGarbage();
    std::shared_ptr<GameObject> Detach(GameObject& object);
    std::shared_ptr<GameObject> CloneTree(const GameObject& source, RemapTable& table,
                                          std::vector<std::pair<Component*, const Component*>>& pairs);

    bool headless_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;

    std::vector<Component*> components_;
    // Per frame hook, in creation order like components_ (null slots likewise until the frame ends).
    std::array<std::vector<Component*>, kFrameHookCount> hookLists_;
    std::vector<Handle<Component>> pendingBegin_;
    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    std::vector<std::shared_ptr<EngineObject>> graveyard_;
    std::vector<Handle<GameObject>> batchRoots_;
    int batchDepth_ = 0;
    bool componentsDirty_ = false;

    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 0;
    double accumulator_ = 0;

    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemIndex_;
};

}  // namespace engine
