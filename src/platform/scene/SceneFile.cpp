/*
 * Turns scene and template JSON into engine objects and gives live objects the same path and field
 * syntax. A scene goes through a job that reads and parses, builds root objects in slices, then
 * resolves references. Blocking loads run that job in a loop, while a background load steps it
 * over time. Template files take a separate route: they are built in one go and remembered in a
 * cache that the runtime holds, together with their errors. In both routes a FileBuild does the
 * building, and one recorded error is enough to withhold the result. Writes to live components
 * skip the waiting stage, because their targets already exist.
 */
#include "platform/scene/SceneFile.hpp"

#include <optional>

#include "platform/object/Runtime.hpp"
#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/SceneFileBuild.hpp"

namespace engine {

namespace {

// Objects built per frame by a background load; small enough to keep a loading screen smooth.
constexpr std::size_t kObjectsPerStep = 200;

// Reads a scene file's text and builds it, a slice per Step. Also used start to finish.
class SceneFileJob final : public SceneLoadJob {
public:
    // Takes either text or a file. With text set, the path is not looked at. With neither, the
    // first Step records an error and ends the job, so a caller can hand over an empty path and
    // still get a proper failure.
    SceneFileJob(std::string label, std::optional<std::string> text, std::filesystem::path file,
                 std::string name, int index)
        : label_(std::move(label)),
          text_(std::move(text)),
          file_(std::move(file)),
          name_(std::move(name)),
          index_(index) {}

    // Returns true when there is nothing left to do, whether the load worked or failed; the result
    // is told apart later by TakeScene and Errors. Stages only move forward, and a further call on
    // a finished job changes nothing.
    bool Step(Runtime& runtime) override {
        switch (stage_) {
            case Stage::Read:
                return Read(runtime);
            case Stage::Build:
                return Build();
            case Stage::Resolve:
                // Runs as one step, not in slices, once the last root is built: a reference may
                // name an object anywhere in the file. It can still add errors, so the scene is
                // not ready before this stage is over.
                build_->Resolve();
                stage_ = Stage::Done;
                return true;
            case Stage::Done:
                return true;
        }
        return true;
    }
    [[nodiscard]] float Progress() const override {
        switch (stage_) {
            case Stage::Read:
                return 0.0f;
            case Stage::Build: {
                // An empty or absent list counts as 1 so the division below has no zero. With 400
                // roots and 200 taken, the result is 0.05 + 0.9 * 0.5 = 0.5. Roots are counted
                // here, not the objects inside them, so large roots make the bar move unevenly.
                float total =
                    objects_ == nullptr || objects_->empty() ? 1.0f : static_cast<float>(objects_->size());
                return 0.05f + 0.9f * static_cast<float>(next_) / total;
            }
            case Stage::Resolve:
                return 0.95f;
            case Stage::Done:
                return 0.99f;
        }
        return 0.0f;
    }
    // Gives the scene away once: a second call returns null, as does a call before the last stage
    // or after any error. A job that failed while reading has no scene to move, so it yields null
    // too.
    std::unique_ptr<Scene> TakeScene() override {
        if (!errors_.empty() || stage_ != Stage::Done) return nullptr;
        return std::move(scene_);
    }
    [[nodiscard]] std::vector<std::string> Errors() const override { return errors_; }

private:
    // The usual path is left to right. Read jumps to Done when the file cannot be used at all, and
    // to Resolve when there is no object list to walk.
    enum class Stage { Read, Build, Resolve, Done };

    // Returns true only for failures that end the job. Problems with single keys are recorded and
    // reading goes on, so that one load reports as many mistakes as possible.
    bool Read(Runtime& runtime) {
        if (!text_ && file_.empty()) {
            errors_.push_back(label_ + ": a scene file must be a path inside assets/");
            stage_ = Stage::Done;
            return true;
        }
        if (!text_) {
            text_ = ReadDataFile(file_, label_, errors_);
            if (!text_) {
                stage_ = Stage::Done;
                return true;
            }
        }
        // The text is dropped right after parsing, as the later stages work from the parsed tree
        // alone.
        auto parsed = ParseJsonText(*text_, label_, errors_);
        text_.reset();
        if (!parsed || !JsonReader(label_, errors_).CheckFormat(*parsed, kSceneFormat)) {
            stage_ = Stage::Done;
            return true;
        }
        // The tree has to be in its member before the loop below, because objects_ points into it
        // and is used again by later steps. Replacing or changing json_ after this would leave
        // that pointer dangling.
        json_ = std::move(*parsed);
        // The builder adds to this job's own error list, which is what lets TakeScene refuse a
        // scene with a mistake in any stage.
        build_ = std::make_unique<FileBuild>(runtime, label_, errors_);
        for (const auto& [key, value] : json_.items()) {
            if (key == "format") continue;
            if (key == "objects") {
                if (value.is_array())
                    objects_ = &value;
                else
                    build_->Error("objects", "expected a list of objects, got " + DescribeJson(value));
            } else {
                build_->Error(key, "unknown key" + DidYouMean(key, {"format", "objects"}));
            }
        }
        // Reported only when the key is absent. A list of the wrong type also leaves objects_
        // null, but has already had its own message in the loop.
        if (objects_ == nullptr && !json_.contains("objects")) build_->Error("objects", "missing");
        scene_ = std::make_unique<Scene>(name_, index_);
        stage_ = objects_ != nullptr ? Stage::Build : Stage::Resolve;
        return false;
    }

    // Builds roots until the step's budget of objects is used up. The budget counts children and
    // template copies too, but is tested only between roots: a first root of 500 objects is built
    // whole, and the step ends after it because 500 is past the stop of 200.
    bool Build() {
        const std::size_t stop = build_->objectCount + kObjectsPerStep;
        while (next_ < objects_->size() && build_->objectCount < stop) {
            // Advanced before building, so a root that fails is skipped and the next one is still
            // checked for errors.
            std::size_t i = next_++;
            auto object = build_->BuildObject((*objects_)[i], "", i, 0);
            if (!object) continue;
            // The builder keeps a plain pointer to the root for lookups and checks. That pointer
            // stays good after the move on the next line, since only the owning pointer changes
            // hands, not the object.
            build_->AddRoot(*object);
            scene_->AddRoot(std::move(object));
        }
        // An empty list arrives here on its first step with 0 >= 0 and goes straight on to
        // resolving.
        if (next_ >= objects_->size()) stage_ = Stage::Resolve;
        return false;
    }

    std::string label_;
    std::optional<std::string> text_;
    std::filesystem::path file_;
    std::string name_;
    int index_;
    Stage stage_ = Stage::Read;
    Json json_;
    const Json* objects_ = nullptr;
    std::size_t next_ = 0;
    std::unique_ptr<FileBuild> build_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::string> errors_;
};

// Drives a job to its end within the call. Errors are appended, so whatever the caller's list
// already held stays in it.
std::unique_ptr<Scene> RunToEnd(Runtime& runtime, SceneFileJob& job, std::vector<std::string>& errors) {
    while (!job.Step(runtime)) {
    }
    auto scene = job.TakeScene();
    for (auto& e : job.Errors()) errors.push_back(std::move(e));
    return scene;
}

// Writes a field of a live component: references resolve at once against the running scenes.
class LiveReader final : public ReadContext {
public:
    LiveReader(Runtime& runtime, const GameObject* holder) : runtime_(runtime), holder_(holder) {}
    void Fail(const std::string& message) override {
        // Keeps the first message alone, since WriteFieldNow hands back a single string. Later
        // failures are often consequences of the first.
        if (error.empty()) error = message;
    }
    void ResolveObject(const std::string& path, std::function<std::string(GameObject*)> assign) override {
        GameObject* o = FindObjectByPath(runtime_, path, holder_);
        if (o == nullptr) return Fail("\"" + path + "\" names no object");
        std::string e = assign(o);
        if (!e.empty()) Fail(e);
    }
    void ResolveComponent(const std::string& path, const std::string& type,
                          std::function<std::string(Component*)> assign) override {
        GameObject* o = FindObjectByPath(runtime_, path, holder_);
        if (o == nullptr) return Fail("\"" + path + "\" names no object");
        // With no type given, components are offered in order until the field accepts one; an
        // empty string from assign means accepted. The refusals on the way are not reported, only
        // the case where nobody fits.
        if (type.empty()) {
            for (const auto& c : o->Components()) {
                if (!c->IsDestroyed() && assign(c.get()).empty()) return;
            }
            return Fail("\"" + path + "\" holds no component of the kind this field takes");
        }
        const TypeInfo* ti = nullptr;
        int ordinal = 1;
        std::string e;
        if (!ParseTypeRef(type, ti, ordinal, e)) return Fail(e);
        Component* c = FindComponentOfType(*o, *ti, ordinal);
        if (c == nullptr) return Fail("\"" + path + "\" has no " + type);
        e = assign(c);
        if (!e.empty()) Fail(e);
    }
    void ResolveTemplate(const std::string& ref, std::function<std::string(GameObject*)> assign) override {
        // The length test keeps a bare ".json" from counting as a file: it has 5 characters, while
        // "a.json" has 6. Anything that is not a template file is taken as a path to a live
        // object.
        if (ref.size() > 5 && ref.ends_with(".json")) {
            std::vector<std::string> errors;
            GameObject* t = LoadTemplateFile(runtime_, ref, errors);
            if (t == nullptr)
                return Fail(errors.empty() ? "the template \"" + ref + "\" does not load" : errors.front());
            std::string e = assign(t);
            if (!e.empty()) Fail(e);
            return;
        }
        ResolveObject(ref, std::move(assign));
    }
    std::shared_ptr<void> LoadAsset(const std::string& path, std::type_index kind,
                                    std::string& err) override {
        return runtime_.assets().Load(path, kind, err);
    }
    // Empty as long as nothing has failed; WriteFieldNow reads it as the verdict.
    std::string error;

private:
    Runtime& runtime_;
    // May be null for a component without an object. Relative paths then find nothing, while paths
    // starting with '/' still work.
    const GameObject* holder_;
};

}  // namespace

std::unique_ptr<Scene> BuildSceneFromText(Runtime& runtime, std::string_view text,
                                          const std::string& fileLabel, std::string sceneName, int buildIndex,
                                          std::vector<std::string>& errors) {
    // The job gets its own copy of the text, so the caller's view need not outlive this call's
    // parsing.
    SceneFileJob job(fileLabel, std::string(text), {}, std::move(sceneName), buildIndex);
    return RunToEnd(runtime, job, errors);
}

std::unique_ptr<Scene> LoadSceneFile(Runtime& runtime, const std::string& assetPath, std::string sceneName,
                                     int buildIndex, std::vector<std::string>& errors) {
    if (!Assets::IsSafePath(assetPath)) {
        errors.push_back(assetPath + ": a scene file must be a path inside assets/");
        return nullptr;
    }
    SceneFileJob job(assetPath, std::nullopt, runtime.assets().Resolve(assetPath), std::move(sceneName),
                     buildIndex);
    return RunToEnd(runtime, job, errors);
}

std::unique_ptr<Scene> LoadSceneFileAt(Runtime& runtime, const std::filesystem::path& file,
                                       std::string sceneName, int buildIndex,
                                       std::vector<std::string>& errors) {
    SceneFileJob job(file.string(), std::nullopt, file, std::move(sceneName), buildIndex);
    return RunToEnd(runtime, job, errors);
}

// Both paths are made canonical before they are compared, so different spellings of one file
// match. If the wanted path cannot be made canonical, the list is not searched: "level_1.json"
// then keeps the name "level_1" and index -1. A file listed twice takes the name and index of its
// last listing.
bool StartSceneFileAt(Runtime& runtime, const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::string name = file.stem().string();
    int index = -1;
    std::error_code ec;
    const auto wanted = std::filesystem::weakly_canonical(file, ec);
    for (std::size_t i = 0; i < runtime.project.scenes.size() && !ec; ++i) {
        std::error_code ec2;
        auto listed =
            std::filesystem::weakly_canonical(runtime.assets().Resolve(runtime.project.scenes[i].file), ec2);
        if (!ec2 && listed == wanted) {
            name = runtime.project.scenes[i].name;
            index = static_cast<int>(i);
        }
    }
    // Collected apart from the caller's list so that only this load's errors are logged, not ones
    // the caller gathered earlier.
    std::vector<std::string> found;
    auto scene = LoadSceneFileAt(runtime, file, name, index, found);
    for (const auto& e : found) runtime.log.Error(e);
    errors.insert(errors.end(), found.begin(), found.end());
    if (!scene) return false;
    runtime.ReplaceActiveScene(std::move(scene));
    return true;
}

// Answers from the cache when the file has been tried before, otherwise builds it and stores the
// outcome. Building may call back into this function through FileBuild::Template when the template
// uses other templates, so the cache entry and the loading stack have to be right before the build
// begins.
GameObject* LoadTemplateFile(Runtime& runtime, const std::string& assetPath,
                             std::vector<std::string>& errors) {
    SceneFileCache& cache = SceneFileCache::Of(runtime);
    if (auto it = cache.templates.find(assetPath); it != cache.templates.end()) {
        SceneFileCache::Entry& entry = it->second;
        // Still loading means this file is being built further up the call stack, so it includes
        // itself. If a.json uses b.json and b.json uses a.json, the stack holds both and the
        // message ends in "a.json -> b.json -> a.json".
        if (entry.loading) {
            std::string chain;
            for (const auto& f : cache.loadingStack) chain += f + " -> ";
            errors.push_back(assetPath + ": templates include each other: " + chain + assetPath);
            return nullptr;
        }
        if (GameObject* root = entry.root.Get()) return root;
        // A file that failed is not read again; each further caller gets the stored messages.
        errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
        return nullptr;
    }
    if (!Assets::IsSafePath(assetPath)) {
        errors.push_back(assetPath + ": a template file must be a path inside assets/");
        return nullptr;
    }
    // Checked before the file takes a place in the cache: each template of a chain is a level
    // deeper on the stack, and each file tried (a missing one too) keeps its entry for the runtime.
    if (cache.loadingStack.size() >= limits::kMaxTemplateChain) {
        errors.push_back(assetPath + ": templates use templates more than " +
                         std::to_string(limits::kMaxTemplateChain) + " deep (from " +
                         cache.loadingStack.front() + ")");
        return nullptr;
    }
    if (cache.templates.size() >= limits::kMaxTemplateFiles) {
        errors.push_back(assetPath + ": more than " + std::to_string(limits::kMaxTemplateFiles) +
                         " template files are in use");
        return nullptr;
    }
    // From here to the matching pop_back there must be no early return. An entry left marked as
    // loading would make every later use of the file look like a cycle.
    cache.templates[assetPath].loading = true;
    cache.loadingStack.push_back(assetPath);

    std::vector<std::string> found;
    std::shared_ptr<GameObject> root;
    const std::filesystem::path file = runtime.assets().Resolve(assetPath);
    std::optional<Json> parsed;
    // Read first and asked whether the file is there only when that fails: one look-up less for
    // each of the level's templates.
    std::vector<std::string> unread;
    if (std::optional<std::string> text = ReadDataFile(file, assetPath, unread); text) {
        parsed = ParseJsonText(*text, assetPath, found);
    } else if (std::error_code ec; !std::filesystem::exists(file, ec)) {
        found.push_back(assetPath + ": missing template file");
    } else {
        found.insert(found.end(), unread.begin(), unread.end());
    }
    if (parsed && JsonReader(assetPath, found).CheckFormat(*parsed, kSceneFormat)) {
        FileBuild build(runtime, assetPath, found);
        // Has to be set before Resolve, which leaves out the checks against a whole scene for
        // template files.
        build.isTemplateFile = true;
        for (const auto& [key, value] : parsed->items()) {
            if (key == "format") continue;
            if (key != "objects") {
                build.Error(key, "unknown key" + DidYouMean(key, {"format", "objects"}));
            } else if (!value.is_array() || value.size() != 1) {
                build.Error(key, "a template file holds exactly one object, got " + DescribeJson(value));
            } else {
                root = build.BuildObject(value[0], "", 0, 0);
                if (root) build.AddRoot(*root);
            }
        }
        if (!parsed->contains("objects")) build.Error("objects", "missing");
        // Runs even when the object was refused, so the errors of this stage join the others. It
        // must come while the builder and the root are both still here, as waiting references
        // point into the root's objects.
        build.Resolve();
    }

    cache.loadingStack.pop_back();
    // Looked up afresh, since nested templates may have added entries to the cache in the
    // meantime.
    SceneFileCache::Entry& entry = cache.templates[assetPath];
    entry.loading = false;
    // One error is enough to discard the root, even if it was built. The errors are stored in the
    // entry as well, for the calls to come.
    if (!found.empty() || !root) {
        entry.errors = found;
        errors.insert(errors.end(), found.begin(), found.end());
        return nullptr;
    }
    // The runtime takes over the root here. The entry is pointed at the adopted object, which
    // later calls return and TemplateFileOf compares against.
    GameObject* adopted = runtime.AdoptTemplate(std::move(root));
    entry.root.Reset(adopted);
    return adopted;
}

// Searches the cache by address, so only the root of a template matches; one of its children or a
// spawned copy gives "". It asks for the cache without creating it, so a query does not add a
// system.
std::string TemplateFileOf(Runtime& runtime, const GameObject& object) {
    if (auto* cache = runtime.GetSystem<SceneFileCache>()) {
        for (const auto& [file, entry] : cache->templates) {
            if (entry.root.Get() == &object) return file;
        }
    }
    return "";
}

std::unique_ptr<SceneLoadJob> MakeSceneFileJob(Runtime& runtime, const std::string& assetPath,
                                               std::string sceneName, int buildIndex) {
    std::string label = assetPath;
    if (!Assets::IsSafePath(assetPath)) {
        // The job reports it: an unreadable path gives a failed load like any missing file.
        return std::make_unique<SceneFileJob>(label, std::nullopt, std::filesystem::path(),
                                              std::move(sceneName), buildIndex);
    }
    return std::make_unique<SceneFileJob>(label, std::nullopt, runtime.assets().Resolve(assetPath),
                                          std::move(sceneName), buildIndex);
}

void InstallSceneFiles(Runtime& runtime) {
    // Made now, not at the first template: adding a system while the frame walks the systems
    // (a spawn from a contact callback, say) would pull the list from under it.
    SceneFileCache::Of(runtime);
    runtime.scenes().SetFileJobFactory(
        [](Runtime& rt, const std::string& name, int index) -> std::unique_ptr<SceneLoadJob> {
            // An index outside the project's list gives no job. The file is chosen by index alone;
            // the name only labels the resulting scene.
            if (index < 0 || index >= static_cast<int>(rt.project.scenes.size())) return nullptr;
            return MakeSceneFileJob(rt, rt.project.scenes[static_cast<std::size_t>(index)].file, name, index);
        });
}

// Reads the value twice: once into a throwaway component to find errors and limits, then into the
// real one. Without a type or a factory there is no spare, and the value goes straight to the
// second read.
std::string WriteFieldNow(Runtime& runtime, Component& component, const FieldInfo& field, const Json& value) {
    const GameObject* holder = component.HasObject() ? &component.Object() : nullptr;
    // Tried on a spare of the same type first, so a value out of range never reaches the live one.
    if (const TypeInfo* type = component.Type(); type != nullptr && type->factory) {
        std::shared_ptr<Component> spare = type->factory();
        // Uses the live component's object, because the spare has none of its own and relative
        // paths would have no starting point.
        LiveReader trial(runtime, holder);
        field.read(*spare, value, trial);
        if (!trial.error.empty()) return trial.error;
        if (std::string beyond = FieldBeyondLimits(*spare, field); !beyond.empty()) return beyond;
    }
    LiveReader reader(runtime, holder);
    field.read(component, value, reader);
    return reader.error;
}

// A leading '/' searches from the scene roots and ignores from. Other paths need from, and give
// null without it.
GameObject* FindObjectByPath(Runtime& runtime, std::string_view path, const GameObject* from) {
    if (!path.empty() && path.front() == '/') return runtime.FindObject(path);
    return from != nullptr ? from->FindPath(path) : nullptr;
}

Component* FindComponentByRef(Runtime& runtime, std::string_view ref, const GameObject* from,
                              std::string& error) {
    std::string_view path = ref;
    std::string_view type;
    // Splits at the last colon: "/Level/Walker:Type#2" becomes the path "/Level/Walker" and the
    // type "Type#2", which ParseTypeRef then splits into a name and the number 2. A trailing colon
    // leaves the type empty and behaves like a path alone.
    if (auto colon = ref.rfind(':'); colon != std::string_view::npos) {
        path = ref.substr(0, colon);
        type = ref.substr(colon + 1);
    }
    GameObject* o = FindObjectByPath(runtime, path, from);
    if (o == nullptr) {
        error = "\"" + std::string(path) + "\" names no object";
        return nullptr;
    }
    if (type.empty()) {
        for (const auto& c : o->Components()) {
            if (!c->IsDestroyed()) return c.get();
        }
        error = "\"" + std::string(path) + "\" has no components";
        return nullptr;
    }
    const TypeInfo* ti = nullptr;
    int ordinal = 1;
    if (!ParseTypeRef(type, ti, ordinal, error)) return nullptr;
    Component* c = FindComponentOfType(*o, *ti, ordinal);
    if (c == nullptr) error = "\"" + std::string(path) + "\" has no " + std::string(type);
    return c;
}

}  // namespace engine
