/*
 * Advances the registered animators once a frame and sets up the asset loaders for clips and
 * controllers. Animators join and leave the list through Register and Unregister, which an
 * animation event may cause while OnAnimate is still going through it; the pass then moves to a
 * copy, so its order and indexes stay as they were. A loader turns a file into JSON and then into
 * a clip or controller, and the controller loader gets the clips it names through the same asset
 * store.
 */
#include "platform/anim/AnimationSystem.hpp"

#include <algorithm>
#include <optional>

#include "platform/anim/AnimationBinding.hpp"
#include "platform/anim/AnimationFile.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/JsonReader.hpp"

namespace engine {

void AnimationSystem::Attach(Runtime& runtime) {
    System::Attach(runtime);
    // An animator activated before this system existed had nothing to register with, so it is
    // picked up here.
    for (Component* c : runtime.AllComponents()) {
        auto* a = dynamic_cast<Animator*>(c);
        if (a != nullptr && a->IsActiveAndEnabled()) Register(*a);
    }
}

void AnimationSystem::OnAnimate(float dt) {
    // An event may switch animators on or off; this frame plays the ones active at its start. The
    // list is copied only when the pass changes it, which few frames do.
    playingCopied_ = false;
    passing_ = true;
    for (std::size_t i = 0;; ++i) {
        // Chosen again on each turn, because Advance can cause the copy. With A, B, C listed, an
        // event of B that switches A off leaves B, C in animators_, but index 2 still finds C in
        // playing_.
        const std::vector<Handle<Animator>>& list = playingCopied_ ? playing_ : animators_;
        if (i >= list.size()) break;
        Animator* a = list[i].Get();
        if (a != nullptr && a->IsActiveAndEnabled()) a->Advance(dt);
    }
    passing_ = false;
    playing_.clear();
    std::erase_if(animators_, [](const Handle<Animator>& h) { return h.IsEmpty(); });
}

void AnimationSystem::KeepPlaying() {
    // Only the first change of a pass copies; a later copy would already contain that change.
    if (!passing_ || playingCopied_) return;
    playing_ = animators_;
    playingCopied_ = true;
}

void AnimationSystem::Register(Animator& animator) {
    for (const auto& h : animators_) {
        if (h.Get() == &animator) return;
    }
    // Must come before the list grows, so an animator added during a pass is first advanced in the
    // next frame.
    KeepPlaying();
    animators_.emplace_back(&animator);
}

void AnimationSystem::Unregister(const Animator& animator) {
    KeepPlaying();
    std::erase_if(animators_, [&](const Handle<Animator>& h) { return h.IsEmpty() || h.Get() == &animator; });
}

namespace {

// The path under assets/ that a loader's file stands for, for messages.
std::string AssetLabel(Runtime& rt, const std::filesystem::path& file) {
    std::filesystem::path rel = file.lexically_relative(rt.assets().Root());
    // A file outside the root gives a path starting with "..", and one that cannot be made
    // relative gives an empty path; both are shown in full instead.
    return rel.empty() || *rel.begin() == ".." ? file.string() : rel.generic_string();
}

bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out,
                  std::string& error) {
    std::vector<std::string> errors;
    std::optional<Json> parsed;
    if (auto text = ReadDataFile(file, label, errors)) parsed = ParseJsonText(*text, label, errors);
    if (!parsed) {
        // Only the first problem is passed on, and out keeps its old value.
        error = errors.empty() ? label + ": cannot be read" : errors.front();
        return false;
    }
    out = std::move(*parsed);
    return true;
}

}  // namespace

void InstallAnimationSystem(Runtime& runtime) {
    if (runtime.GetSystem<AnimationSystem>() == nullptr) runtime.AddSystem<AnimationSystem>();
    Runtime* rt = &runtime;
    runtime.assets().SetLoader(typeid(AnimationClip),
                               [rt](const std::filesystem::path& file, std::string& error) {
                                   const std::string label = AssetLabel(*rt, file);
                                   Json doc;
                                   if (!ReadJsonFile(file, label, doc, error)) return std::shared_ptr<void>();
                                   return std::static_pointer_cast<void>(
                                       ParseAnimationClip(doc, label, "", true, RuntimeAssets(*rt), error));
                               });
    runtime.assets().SetLoader(
        typeid(AnimatorController), [rt](const std::filesystem::path& file, std::string& error) {
            const std::string label = AssetLabel(*rt, file);
            Json doc;
            if (!ReadJsonFile(file, label, doc, error)) return std::shared_ptr<void>();
            ClipResolver clips = [rt](const std::string& path,
                                      std::string& err) -> std::shared_ptr<const AnimationClip> {
                return rt->assets().Load<AnimationClip>(path, err);
            };
            return std::static_pointer_cast<void>(
                ParseAnimatorController(doc, label, clips, RuntimeAssets(*rt), error));
        });
}

}  // namespace engine
