#pragma once
// The Animator component: plays the states of an animator file on its object. Game code feeds it
// parameters; the animation system advances it by the frame time in every game status, switches
// states on transitions, shows the clip's pictures, drives its value tracks and fires its events.
// Switching the animator or its object off puts it back to the default state with default
// parameters, so it starts afresh when it comes back.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimatorParam.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {

class Animator final : public Component {
public:
    // Tuned: the animator file.
    AssetRef<AnimatorController> controller;
    // Multiplies the frame time (1 plays at the clip's own pace).
    float speed = 1;

    // Uses a controller built in code (tests, generated content); resets to its defaults.
    void SetController(std::shared_ptr<const AnimatorController> c);
    [[nodiscard]] const AnimatorController* Controller() const;

    // Parameters. Setting a name the controller does not declare adds it (logged once when there
    // is a controller); reading an unknown name gives false / 0.
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    // The same by a parameter whose place is learnt once (see AnimatorParam).
    void SetBool(const AnimatorParam& param, bool value);
    void SetFloat(const AnimatorParam& param, float value);
    // A boolean that switches itself off when a transition that tests it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    [[nodiscard]] bool GetBool(const std::string& name) const;
    [[nodiscard]] float GetFloat(const std::string& name) const;
    [[nodiscard]] int GetInteger(const std::string& name) const;
    [[nodiscard]] bool HasParameter(const std::string& name) const;

    // The state being played ("" without a controller), and its time.
    [[nodiscard]] const std::string& CurrentStateName() const;
    [[nodiscard]] bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    // Seconds of clip time played in the current state (loops keep counting).
    [[nodiscard]] double CurrentStateTime() const;
    // Clip time over clip length: 1 at the end of the first pass, 2 after the second loop...
    [[nodiscard]] double NormalizedTime() const;

    // Jumps to a state and plays it from its start; false (and logged) for an unknown state.
    bool Play(const std::string& stateName);
    // The default state from its start, with every parameter at its default.
    void Reset();

    // Moves the animation on by dt seconds (the animation system calls this every frame).
    void Advance(float dt);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Param {
        std::string name;
        AnimatorValue value;
        bool trigger = false;
    };

    void Bind() const;
    Param* FindParam(const std::string& name) const;
    // The parameter a transition's condition tests: resolved to its place once per controller.
    const Param* ConditionParam(std::size_t transition, std::size_t condition, const std::string& name) const;
    // Whether every condition of the bound controller's transition holds now.
    bool ConditionsHold(std::size_t transition) const;
    void ResolveConditions() const;
    // Whether the bound controller's transition leads out of the state being played.
    bool LeavesCurrentState(std::size_t transition) const;
    // Sets a parameter, counting the change if it is one.
    void Write(Param& p, double number, bool trigger);
    const std::vector<std::size_t>& Holding() const;
    double LoopTime(double t);
    Param& ParamForWrite(const std::string& name, AnimatorParameterType type);
    Param& ParamForWrite(const AnimatorParam& param, AnimatorParameterType type);
    void EnterState(const AnimatorState* state);
    const AnimatorTransition* ReadyTransition(bool exitTimeOnly) const;
    void Take(const AnimatorTransition& t);
    double TimeToNextExit() const;
    void PlayTime(double from, double to);
    void ApplyPose();
    void FireEvent(const AnimationEvent& e);

    // Mutable: a controller read into the field is bound on first use, from const getters too.
    mutable std::shared_ptr<const AnimatorController> bound_;
    mutable std::vector<Param> params_;
    // Changes whenever params_ is laid out anew, so places learnt by AnimatorParam expire.
    mutable std::uint64_t layout_ = 0;
    // Per transition, per condition: the place of its parameter among the declared ones, or -1.
    mutable std::vector<std::vector<int>> conditionParams_;
    // Per transition: the states it comes from and goes to (null for "*" or an unknown name), so
    // the pass over the transitions compares places instead of names.
    mutable std::vector<const AnimatorState*> transitionFrom_;
    mutable std::vector<const AnimatorState*> transitionTo_;
    // The transitions that lead out of the state being played, in file order.
    std::vector<std::size_t> leaving_;
    // Grows whenever a parameter's value or trigger mark changes, or the list is laid out anew.
    mutable std::uint64_t paramsChanged_ = 0;
    // Those of leaving_ whose conditions held at that state and count of parameter changes.
    mutable std::vector<std::size_t> holding_;
    mutable std::uint64_t holdingGeneration_ = ~std::uint64_t{0};
    mutable std::uint64_t holdingParams_ = 0;
    mutable const AnimatorState* state_ = nullptr;
    mutable double stateTime_ = 0;  // clip seconds played in the current state
    mutable bool fresh_ = true;     // nothing of the current state has played yet
    mutable std::string shownSprite_;
    // The times between which the picture shown last stays the one to show (its frame's time and
    // the next frame's), learnt for a clip without tracks: a pass whose time falls inside has
    // nothing to write. Cleared when the state changes.
    const AnimationClip* shownClip_ = nullptr;
    float shownFrom_ = 0;
    float shownUntil_ = 0;
    // The played state's clip length and looping, read once per state.
    double poseLength_ = 0;
    bool poseLoops_ = false;
    // The pass of a looping clip the last pose fell in: [loopStart_, loopEnd_) of state time.
    bool loopKnown_ = false;
    double loopStart_ = 0;
    double loopEnd_ = 0;
    // The components each field track of the shown clip writes, found once per clip instead of by
    // type name every frame; looked for again when the object's components change.
    // Each target's field is found once too: a plain float, switch or colour is written in place,
    // anything else (or a value that does not fit) through the field's reader.
    enum class SlotKind { Reader, Float, Double, Bool, Color, Enabled };
    struct Slot {
        SlotKind kind = SlotKind::Reader;
        void* address = nullptr;
    };
    struct Target {
        Component* component = nullptr;
        Slot slot;
    };
    struct TrackTargets {
        std::vector<Handle<Component>> components;
        std::vector<Slot> slots;
        std::size_t componentCount = 0;
        bool found = false;
    };
    const std::vector<Target>& TargetsOf(std::size_t trackIndex, const AnimationTrack& track);
    static Slot SlotOf(Component& c, const std::string& field);
    // Shows a frame's picture on c as its "sprite" field's reader would; null when c's field is not
    // a plain picture reference, else "" or why the picture could not be had.
    static std::optional<std::string> ShowPicture(Component& c, const std::string& sprite);
    static bool WriteInPlace(Component& c, const Slot& slot, const TrackSample& value);
    const std::vector<Component*>& PictureTargets();
    struct SeenComponent {
        std::uint64_t id = 0;
        bool destroyed = false;
    };
    std::vector<SeenComponent> pictureSeen_;
    std::vector<Component*> pictureTargets_;
    const AnimationClip* targetsClip_ = nullptr;
    std::vector<TrackTargets> trackTargets_;
    std::vector<Target> targetsScratch_;
    mutable std::set<std::string> reported_;
    std::uint64_t generation_ = 0;  // changes at every state change, so events can tell
};

}  // namespace engine
