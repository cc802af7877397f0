/*
 * Plays a controller's states on one object: it takes transitions, counts clip time, fires events
 * and writes pictures and track values. The calls that read or set parameters and states go
 * through Bind first, which starts everything afresh when the controller asset has changed.
 * Advance then takes a transition that is ready, plays the frame's time through PlayTime, hopping
 * to further states as exit times come due, and ends with ApplyPose. Two counters tie this
 * together: generation_ rises on each entry into a state, so a caller can tell that an event
 * changed it, and paramsChanged_ rises when a parameter changes, so conditions are tested again
 * only when needed. ApplyPose writes straight to cached fields where it can and through the JSON
 * field writer otherwise.
 */
#include "platform/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/anim/AnimationBinding.hpp"
#include "platform/anim/AnimationSystem.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

SILKLINE_COMPONENT(Animator) {
    SILKLINE_FIELD(controller);
    SILKLINE_FIELD(speed);
    SILKLINE_METHOD(Reset);
    SILKLINE_METHOD(SetTrigger);
    // An animation may clear the parameter that started it, so the next request starts it again.
    SILKLINE_METHOD(ResetTrigger);
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Transitions and zero-length clips could chain forever inside one frame; this many is plenty.
constexpr int kMaxStatesPerFrame = 16;

// Each text is followed by "parameter" or "one" in the message of ParamForWrite, as in "is a
// number parameter, set as a true/false one".
const char* TypeWord(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool:
            return "a true/false";
        case AnimatorParameterType::Float:
            return "a number";
        case AnimatorParameterType::Int:
            return "a whole-number";
    }
    return "a";
}

double Coerce(AnimatorParameterType type, double v) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return v != 0 ? 1.0 : 0.0;
        case AnimatorParameterType::Int:
            return std::trunc(v);
        case AnimatorParameterType::Float:
            return static_cast<double>(static_cast<float>(v));
    }
    return v;
}

}  // namespace

// ---------------------------------------------------------------- controller and parameters

namespace {
// One count for every animator of the process, so no two layouts share a number.
std::uint64_t NextLayout() {
    static std::uint64_t last = 0;
    // The first number given out is 1, so 0 never names a layout.
    return ++last;
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    // Bind compares asset pointers, so setting the same controller again keeps the current state
    // and parameters.
    controller.asset = std::const_pointer_cast<AnimatorController>(std::move(c));
    controller.path = controller.asset ? controller.asset->source : std::string();
    Bind();
    if (IsActiveAndEnabled()) ApplyPose();
}

const AnimatorController* Animator::Controller() const {
    Bind();
    return bound_.get();
}

// Notices a controller that was put straight into the field as well as one given to SetController.
// It is const because the getters need it too. The old state pointer belongs to the old controller
// and is dropped before Reset finds the new default state.
void Animator::Bind() const {
    if (bound_ == controller.asset) return;
    bound_ = controller.asset;
    params_.clear();
    layout_ = NextLayout();
    ++paramsChanged_;
    // Messages are logged once per controller, so a new one may report the same names again.
    reported_.clear();
    state_ = nullptr;
    const_cast<Animator*>(this)->Reset();
}

// The pointer is good only until the list is refilled by a reset or grows in ParamForWrite.
Animator::Param* Animator::FindParam(const std::string& name) const {
    for (auto& p : params_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Looks the names up once per reset, so that later tests need no text comparison. The three lists
// run parallel to the controller's transitions. Reset calls this before EnterState, which already
// relies on the resolved states.
void Animator::ResolveConditions() const {
    conditionParams_.clear();
    transitionFrom_.clear();
    transitionTo_.clear();
    if (!bound_) return;
    for (const auto& t : bound_->transitions) {
        // Null stands for "from any state" here.
        transitionFrom_.push_back(t.FromAnyState() ? nullptr : bound_->FindState(t.from));
        transitionTo_.push_back(bound_->FindState(t.to));
        std::vector<int>& places = conditionParams_.emplace_back();
        for (const auto& c : t.conditions) {
            // Stays -1 for a name the controller does not declare; ConditionParam then searches by
            // name, since a setter may have added that parameter later.
            int place = -1;
            for (std::size_t i = 0; i < bound_->parameters.size(); ++i) {
                if (bound_->parameters[i].name == c.parameter) {
                    place = static_cast<int>(i);
                    break;
                }
            }
            places.push_back(place);
        }
    }
}

// Needs a current state. A transition from any state does not count when it leads to the state
// already playing; otherwise it would restart that state for as long as its conditions held.
bool Animator::LeavesCurrentState(std::size_t transition) const {
    const AnimatorTransition& t = bound_->transitions[transition];
    if (transition >= transitionTo_.size())
        return t.FromAnyState() ? t.to != state_->name : t.from == state_->name;
    // State names are unique, so the same state is the same place.
    return t.FromAnyState() ? transitionTo_[transition] != state_ : transitionFrom_[transition] == state_;
}

// All conditions must hold, so a transition without conditions passes. A parameter that does not
// exist is read as 0.
bool Animator::ConditionsHold(std::size_t transition) const {
    const auto& conditions = bound_->transitions[transition].conditions;
    for (std::size_t ci = 0; ci < conditions.size(); ++ci) {
        const Param* p = ConditionParam(transition, ci, conditions[ci].parameter);
        if (!conditions[ci].Holds(p != nullptr ? p->value.number : 0.0)) return false;
    }
    return true;
}

const Animator::Param* Animator::ConditionParam(std::size_t transition, std::size_t condition,
                                                const std::string& name) const {
    // The declared parameters keep the first places of the list from one reset to the next.
    const int place = transition < conditionParams_.size() && condition < conditionParams_[transition].size()
                          ? conditionParams_[transition][condition]
                          : -1;
    // Reset fills the list in declared order and setters only append, so a resolved place keeps
    // pointing at the same parameter.
    if (place >= 0 && static_cast<std::size_t>(place) < params_.size())
        return &params_[static_cast<std::size_t>(place)];
    return FindParam(name);
}

// Finds the parameter to set, or adds it when the name is unknown, so the game can read back what
// it set. An added one is lost at the next reset. The reference must be used before another
// parameter is added, as growth may move the list.
Animator::Param& Animator::ParamForWrite(const std::string& name, AnimatorParameterType type) {
    Bind();
    if (Param* p = FindParam(name)) {
        // The parameter keeps its own type and is still written; the setters convert the value
        // with Coerce.
        if (p->value.type != type && reported_.insert("type:" + name).second) {
            LogError("Animator on " + (HasObject() ? Object().Path() : std::string("?")) + ": \"" + name +
                     "\" is " + TypeWord(p->value.type) + " parameter, set as " + TypeWord(type) + " one");
        }
        return *p;
    }
    if (bound_ && reported_.insert("unknown:" + name).second) {
        LogError("Animator on " + (HasObject() ? Object().Path() : std::string("?")) + ": " + bound_->source +
                 " has no parameter \"" + name + "\"");
    }
    params_.push_back(Param{name, AnimatorValue{type, 0}, false});
    ++paramsChanged_;
    return params_.back();
}

Animator::Param& Animator::ParamForWrite(const AnimatorParam& param, AnimatorParameterType type) {
    Bind();
    // A matching layout number proves that the remembered place belongs to this animator and to
    // its present list, so the name search is skipped. A reset or another animator has a different
    // number, which sends the call through the search below.
    if (param.layout_ == layout_ && param.place_ < params_.size()) return params_[param.place_];
    Param& p = ParamForWrite(param.name_, type);
    param.layout_ = layout_;
    // A place is remembered rather than a pointer, since it stays right when the list grows and
    // moves in memory.
    param.place_ = static_cast<std::size_t>(&p - params_.data());
    return p;
}

void Animator::Write(Param& p, double number, bool trigger) {
    // Most game code sets its parameters every frame to what they already are: only a change can
    // make a transition's conditions read differently.
    if (!(p.value.number == number) || p.trigger != trigger) ++paramsChanged_;
    p.value.number = number;
    p.trigger = trigger;
}

void Animator::SetBool(const AnimatorParam& param, bool value) {
    Param& p = ParamForWrite(param, AnimatorParameterType::Bool);
    // Clears the trigger mark: a value set this way outlasts the transition that tests it, while
    // one from SetTrigger is used up by Take.
    Write(p, Coerce(p.value.type, value ? 1.0 : 0.0), false);
}

void Animator::SetFloat(const AnimatorParam& param, float value) {
    Param& p = ParamForWrite(param, AnimatorParameterType::Float);
    // Keeps the trigger mark as it was, unlike SetBool.
    Write(p, Coerce(p.value.type, value), p.trigger);
}

void Animator::SetBool(const std::string& name, bool value) {
    Param& p = ParamForWrite(name, AnimatorParameterType::Bool);
    Write(p, Coerce(p.value.type, value ? 1.0 : 0.0), false);
}

void Animator::SetFloat(const std::string& name, float value) {
    Param& p = ParamForWrite(name, AnimatorParameterType::Float);
    Write(p, Coerce(p.value.type, value), p.trigger);
}

void Animator::SetInteger(const std::string& name, int value) {
    Param& p = ParamForWrite(name, AnimatorParameterType::Int);
    Write(p, Coerce(p.value.type, value), p.trigger);
}

void Animator::SetTrigger(const std::string& name) {
    Param& p = ParamForWrite(name, AnimatorParameterType::Bool);
    // 1 is valid for each parameter type, so no conversion is needed. The mark tells Take to put
    // the value back to 0 once a transition has used it.
    Write(p, 1, true);
}

void Animator::ResetTrigger(const std::string& name) {
    Bind();
    // An unknown name is ignored rather than added. The value becomes 0 whatever the parameter's
    // type.
    if (Param* p = FindParam(name)) Write(*p, 0, false);
}

bool Animator::GetBool(const std::string& name) const {
    Bind();
    const Param* p = FindParam(name);
    // A name that does not exist reads as false without a message; the number getters return 0 in
    // the same way.
    return p != nullptr && p->value.number != 0;
}

float Animator::GetFloat(const std::string& name) const {
    Bind();
    const Param* p = FindParam(name);
    return p != nullptr ? static_cast<float>(p->value.number) : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    Bind();
    const Param* p = FindParam(name);
    return p != nullptr ? static_cast<int>(p->value.number) : 0;
}

bool Animator::HasParameter(const std::string& name) const {
    Bind();
    // Also true for an undeclared name that a setter has added since the last reset.
    return FindParam(name) != nullptr;
}

// ---------------------------------------------------------------- states

const std::string& Animator::CurrentStateName() const {
    // Returned by reference, so the empty name has to outlive the call.
    static const std::string kNone;
    Bind();
    return state_ != nullptr ? state_->name : kNone;
}

double Animator::CurrentStateTime() const {
    Bind();
    return stateTime_;
}

double Animator::NormalizedTime() const {
    Bind();
    if (state_ == nullptr) return 0;
    const double length = state_->clip->length;
    // Looping does not wrap this: 2.5 seconds into a 1-second loop give 2.5. A clip of zero length
    // reads 0 until it has been played once and 1 afterwards, which avoids a division by zero.
    return length > 0 ? stateTime_ / length : (fresh_ ? 0.0 : 1.0);
}

bool Animator::Play(const std::string& stateName) {
    Bind();
    const AnimatorState* s = bound_ ? bound_->FindState(stateName) : nullptr;
    if (s == nullptr) {
        LogError("Animator on " + (HasObject() ? Object().Path() : std::string("?")) + ": no state \"" +
                 stateName + "\" to play");
        return false;
    }
    // Starts the state from its beginning even when it is already the current one. An unknown name
    // has returned above and left the current state alone.
    EnterState(s);
    if (IsActiveAndEnabled()) ApplyPose();
    return true;
}

// Puts parameters and state back to the controller's defaults. The order matters: the parameters
// and resolved transitions must be in place before EnterState picks the transitions that leave the
// new state. Names already reported stay reported.
void Animator::Reset() {
    // Called from Bind too, which has already taken the controller.
    bound_ = controller.asset;
    params_.clear();
    // The list is built anew, so places remembered by AnimatorParam objects must no longer match.
    layout_ = NextLayout();
    ++paramsChanged_;
    if (bound_) {
        for (const auto& p : bound_->parameters) params_.push_back(Param{p.name, p.defaultValue, false});
    }
    ResolveConditions();
    // Without a controller there is no state, and Advance and ApplyPose then do nothing.
    EnterState(bound_ ? bound_->FindState(bound_->defaultState) : nullptr);
    if (IsActiveAndEnabled()) ApplyPose();
}

void Animator::EnterState(const AnimatorState* state) {
    state_ = state;
    leaving_.clear();
    if (bound_ && state_ != nullptr) {
        // Which transitions can leave depends only on the state, so they are picked once here, in
        // file order.
        for (std::size_t ti = 0; ti < bound_->transitions.size(); ++ti) {
            if (LeavesCurrentState(ti)) leaving_.push_back(ti);
        }
    }
    stateTime_ = 0;
    // Until the first PlayTime the state counts as fresh, which lets an event at time 0 fire.
    fresh_ = true;
    // Forgetting what was shown makes the next pose write its picture even if the name is the same
    // as before.
    shownSprite_.clear();
    shownClip_ = nullptr;
    loopKnown_ = false;
    if (state_ != nullptr) {
        poseLength_ = static_cast<double>(state_->clip->length);
        // Only a positive length may loop, because LoopTime divides by it.
        poseLoops_ = state_->loop && state_->clip->length > 0;
    }
    // Raised even on re-entry into the same state, so that loops over events and hops notice the
    // restart.
    ++generation_;
}

// The first transition, in file order, that may be taken now. With exitTimeOnly false every kind
// counts; exit-time transitions only once their time has come.
const AnimatorTransition* Animator::ReadyTransition(bool exitTimeOnly) const {
    if (!bound_ || state_ == nullptr) return nullptr;
    for (std::size_t ti : Holding()) {
        const auto& t = bound_->transitions[ti];
        if (exitTimeOnly && !t.exitTime) continue;
        // Exit times are fractions of the clip's length: 0.75 on a 2-second clip is due from 1.5
        // seconds on. Since normalized time does not wrap, it stays due in later passes of a loop.
        if (t.exitTime && NormalizedTime() < *t.exitTime) continue;
        return &t;
    }
    return nullptr;
}

// The leaving transitions whose conditions hold, in file order: they change only with the state
// or a parameter, so a frame that changed neither tests nothing.
const std::vector<std::size_t>& Animator::Holding() const {
    if (holdingGeneration_ != generation_ || holdingParams_ != paramsChanged_) {
        holding_.clear();
        for (std::size_t ti : leaving_) {
            if (ConditionsHold(ti)) holding_.push_back(ti);
        }
        holdingGeneration_ = generation_;
        holdingParams_ = paramsChanged_;
    }
    return holding_;
}

void Animator::Take(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        // Only the triggers this transition tests are used up; others stay set and can still start
        // a later transition. This comes before EnterState, so the next state does not see the
        // used trigger.
        if (Param* p = FindParam(c.parameter); p != nullptr && p->trigger) Write(*p, 0, false);
    }
    EnterState(bound_->FindState(t.to));
}

// Clip seconds until the earliest exit-time transition whose conditions hold comes due.
double Animator::TimeToNextExit() const {
    // Infinity means no exit is waiting, so Advance plays the whole step.
    double best = kInfinity;
    if (!bound_ || state_ == nullptr) return best;
    const double length = state_->clip->length;
    for (std::size_t ti : Holding()) {
        const auto& t = bound_->transitions[ti];
        if (!t.exitTime) continue;
        // With exit time 0.75, a 2-second clip and 1.2 seconds played, 0.3 seconds remain. An exit
        // already passed gives 0 and is due at once.
        best = std::min(best, std::max(0.0, *t.exitTime * length - stateTime_));
    }
    return best;
}

// ---------------------------------------------------------------- playing

void Animator::Advance(float dt) {
    Bind();
    if (state_ == nullptr || !HasObject()) return;
    // Seconds after the animator's own speed; the state's speed comes on top below. A negative
    // speed skips the loop, so time stands still while the transition below and the pose are still
    // handled. At speed 0 the loop runs with a step of 0, which still fires the start event of a
    // fresh state.
    double left = static_cast<double>(dt) * speed;
    // Taken before any time is played, so a parameter set since the last frame has its effect in
    // this one.
    if (const AnimatorTransition* t = ReadyTransition(false)) Take(*t);
    for (int hops = 0; hops < kMaxStatesPerFrame && left >= 0; ++hops) {
        const double rate = state_->speed;
        // The step and the exit are in clip seconds, while left is not. With 0.5 left and rate 2
        // the step is 1.0; an exit in 0.4 clip seconds uses up 0.2, and 0.3 go on to the next
        // state.
        const double step = rate > 0 ? left * rate : 0.0;
        const double toExit = TimeToNextExit();
        // Noted before any event can run. If one changes the state, the rest of this frame's time
        // is dropped instead of being played in a state the game has just chosen.
        const std::uint64_t generation = generation_;
        if (toExit <= step) {
            PlayTime(stateTime_, stateTime_ + toExit);
            if (generation_ != generation || !IsActiveAndEnabled()) break;
            left -= rate > 0 ? toExit / rate : 0.0;
            // The transition whose time came: the first in file order that is due now.
            const AnimatorTransition* t = ReadyTransition(true);
            // Possible when an event changed a parameter so the conditions no longer hold, or when
            // rounding leaves the time just short of the exit. Stopping here lets the next frame
            // try again.
            if (t == nullptr) break;
            Take(*t);
            // The new state stays fresh, so its start events fire with the next frame that plays
            // time.
            if (left <= 0) break;
            continue;
        }
        PlayTime(stateTime_, stateTime_ + step);
        break;
    }
    if (IsActiveAndEnabled() && state_ != nullptr) ApplyPose();
}

// Moves the state's time on and fires the events it passes. Both times are in clip seconds since
// the state was entered, counted on through the passes of a loop. A clip that does not loop stops
// at its length.
void Animator::PlayTime(double from, double to) {
    const AnimationClip& clip = *state_->clip;
    const double length = clip.length;
    const bool loop = state_->loop && length > 0;
    if (!loop) to = std::min(to, length);
    bool includeStart = fresh_;
    if (loop && !clip.events.empty() && (to - from) / length > limits::kMaxLoopPassesPerFrame) {
        // Played faster than any frame can show: only the last passes fire their events, so one
        // frame never queues more than a bounded number of calls.
        from = to - length * limits::kMaxLoopPassesPerFrame;
        includeStart = false;
    }
    fresh_ = false;
    // Stored before events fire: a handler that calls Play sets the time to 0, and a later write
    // would undo that.
    stateTime_ = std::max(stateTime_, to);
    if (clip.events.empty()) return;  // most clips: nothing more to do than count the time

    // Every pass over every event inside (from, to], the start included for a fresh state.
    struct Hit {
        double at;
        std::size_t index;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const double e = clip.events[i].t;
        if (!loop) {
            // An event exactly at from was fired by the step that ended there, so it counts only
            // for a fresh state. An event at 0.5 fires in the step from 0.4 to 0.5, not in the one
            // from 0.5 to 0.6.
            if ((e > from || (includeStart && e >= from)) && e <= to) hits.push_back({e, i});
            continue;
        }
        // Starts at the last pass whose event is not after from. With length 1, an event at 0.25
        // and the step 2.1 to 3.3, k starts at 1: 1.25 is skipped, 2.25 and 3.25 are hits, and
        // 4.25 ends the loop.
        double k = std::max(0.0, std::floor((from - e) / length));
        // Each time is worked out from the pass number rather than by adding lengths, so rounding
        // errors do not pile up.
        for (double at = e + k * length; at <= to; at = e + (++k) * length) {
            if (at < from || (at == from && !includeStart)) continue;
            hits.push_back({at, i});
        }
    }
    // The end of one pass comes before the start of the next.
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) {
        if (a.at != b.at) return a.at < b.at;
        // In a 1-second loop the event at 1.0 of one pass and the event at 0 of the next both fall
        // on the same time; the larger clip time goes first. Events with equal clip times keep
        // their file order.
        return clip.events[a.index].t > clip.events[b.index].t;
    });
    const std::uint64_t generation = generation_;
    for (const Hit& h : hits) {
        FireEvent(clip.events[h.index]);
        // The event may have switched the animator off, changed its state or removed its object.
        if (generation_ != generation || IsDestroyed() || !IsActiveAndEnabled()) return;
    }
}

void Animator::FireEvent(const AnimationEvent& e) {
    // Collected before anything is called, because a receiver may add or remove components and
    // disturb the list being walked.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : Object().Components()) {
        if (c->IsDestroyed()) continue;
        const TypeInfo* type = c->Type();
        if (type != nullptr && type->FindMethod(e.method) != nullptr) receivers.emplace_back(c.get());
    }
    // Built before the calls, while the state is still the one the event belongs to.
    const std::string where =
        "Animator on " + Object().Path() + ": event \"" + e.method + "\" of state \"" + state_->name + "\"";
    if (receivers.empty()) {
        if (reported_.insert("event:" + e.method).second)
            LogError(where + ": no component on the object has that operation");
        return;
    }
    for (const auto& h : receivers) {
        Component* c = h.Get();
        // An earlier receiver may have removed this one.
        if (c == nullptr) continue;
        std::string err = c->Type()->FindMethod(e.method)->invoke(*c, e.argument);
        // Several receivers may fail in the same way, and again on each pass, so a method's
        // argument error is logged once.
        if (!err.empty() && reported_.insert("arg:" + e.method).second) LogError(where + ": " + err);
    }
}

void Animator::ApplyPose() {
    if (state_ == nullptr || !HasObject()) return;
    // At 2.5 seconds of a 1-second clip, a looping state shows 0.5 and any other state holds the
    // pose at 1.
    const double t = poseLoops_ ? LoopTime(stateTime_) : std::min(stateTime_, poseLength_);
    const float at = static_cast<float>(t);
    // Still inside the frame shown last, of a clip with nothing else to write.
    if (shownClip_ == state_->clip.get() && at >= shownFrom_ && at < shownUntil_) return;
    const AnimationClip& clip = *state_->clip;
    if (clip.frames.empty() && clip.tracks.empty()) return;
    GameObject& object = Object();
    // Made only when a write needs it: most frames of most clips write nothing that loads.
    std::optional<AssetLookup> lookup;
    auto assets = [&]() -> const AssetLookup& {
        if (!lookup) lookup = Runtime::Exists() ? RuntimeAssets(Runtime::Get()) : AssetLookup();
        return *lookup;
    };
    // Cached targets belong to the tracks of one clip; another clip starts with empty entries,
    // which TargetsOf fills on first use.
    if (targetsClip_ != &clip) {
        targetsClip_ = &clip;
        trackTargets_.assign(clip.tracks.size(), TrackTargets{});
    }

    // Before the time of the first frame nothing is written, and the object keeps the picture it
    // has. This test also guarantees that next - 1 exists.
    if (!clip.frames.empty() && at >= clip.frames.front().t) {
        // Finds the first frame later than now, so the one before it is showing. With frames at 0,
        // 0.1 and 0.2, the time 0.1 finds the one at 0.2 and shows the one at 0.1.
        auto next = std::upper_bound(clip.frames.begin(), clip.frames.end(), at,
                                     [](float time, const AnimationFrame& f) { return time < f.t; });
        const std::string& sprite = (next - 1)->sprite;
        // Only without tracks may later calls return early until the next frame's time, since
        // track values can change in between. The last frame holds without end.
        if (clip.tracks.empty()) {
            shownClip_ = &clip;
            shownFrom_ = (next - 1)->t;
            shownUntil_ = next != clip.frames.end() ? next->t : std::numeric_limits<float>::infinity();
        }
        // Neighbouring frames with the same picture write once. A picture set by game code
        // therefore stays until the name changes or a state is entered.
        if (sprite != shownSprite_) {
            // Remembered before the write, so a picture that fails to load is not tried again on
            // each frame.
            shownSprite_ = sprite;
            const std::vector<Component*>& targets = PictureTargets();
            if (targets.empty() && reported_.insert("frames").second) {
                LogError("Animator on " + object.Path() + ": state \"" + state_->name +
                         "\" shows pictures, but the object has no SpriteRenderer or UIImage");
            }
            for (Component* c : targets) {
                std::optional<std::string> shown = ShowPicture(*c, sprite);
                // No result means the field cannot be set directly and goes through WriteField; an
                // empty text means it is done, and any other text is the error.
                std::string err = shown ? *shown : WriteField(*c, "sprite", Json(sprite), &object, assets());
                if (!err.empty() && reported_.insert("sprite:" + sprite).second) {
                    LogError("Animator on " + object.Path() + ": picture \"" + sprite + "\": " + err);
                }
            }
        }
    }

    for (std::size_t trackIndex = 0; trackIndex < clip.tracks.size(); ++trackIndex) {
        const AnimationTrack& track = clip.tracks[trackIndex];
        // Most values come without a file value; the rest, and every value a field refuses, go
        // the long way, which also words the errors.
        TrackSample fast;
        const bool isFast = track.SampleFast(at, fast);
        std::optional<Json> slow;
        // Sampled at most once per track, and only if some target cannot use the fast value.
        auto value = [&]() -> const Json& {
            if (!slow) slow = track.Sample(at);
            return *slow;
        };
        // Two numbers set x and y and keep z: [3, 4] on (0, 0, 5) gives (3, 4, 5). A value of
        // another kind returns the fallback, which leaves the object as it was.
        auto vec = [&](Vec3 fallback) {
            Vec3 v = fallback;
            if (isFast) {
                if (fast.kind == TrackSample::Kind::Numbers && fast.count >= 2) {
                    v.x = static_cast<float>(fast.numbers[0]);
                    v.y = static_cast<float>(fast.numbers[1]);
                    if (fast.count >= 3) v.z = static_cast<float>(fast.numbers[2]);
                }
                return v;
            }
            if (value().is_array() && value().size() >= 2) {
                v.x = value()[0].get<float>();
                v.y = value()[1].get<float>();
                if (value().size() >= 3) v.z = value()[2].get<float>();
            }
            return v;
        };
        switch (track.target) {
            case TrackTarget::LocalPosition:
                object.transform.SetLocalPosition(vec(object.transform.LocalPosition()));
                break;
            case TrackTarget::LocalScale:
                object.transform.SetLocalScale(vec(object.transform.LocalScale()));
                break;
            case TrackTarget::LocalRotation: {
                Vec3 euler = object.transform.LocalEulerAngles();
                // A single number turns the object about z and keeps its other two angles; an
                // array is handled as in the other transform tracks.
                if (isFast ? fast.kind == TrackSample::Kind::Number : value().is_number())
                    euler.z = isFast ? static_cast<float>(fast.number) : value().get<float>();
                else
                    euler = vec(euler);
                object.transform.SetLocalEulerAngles(euler);
                break;
            }
            case TrackTarget::ComponentField: {
                const std::vector<Target>& targets = TargetsOf(trackIndex, track);
                if (targets.empty() && reported_.insert("track:" + track.property).second) {
                    LogError("Animator on " + object.Path() + ": track \"" + track.property +
                             "\" of state \"" + state_->name + "\": the object has no " +
                             track.componentType);
                }
                for (const Target& target : targets) {
                    Component* c = target.component;
                    // A refusal writes nothing, so the same value can still go through WriteField,
                    // which returns the error text.
                    if (isFast && WriteInPlace(*c, target.slot, fast)) continue;
                    std::string err = WriteField(*c, track.field, value(), &object, assets());
                    if (!err.empty() && reported_.insert("track:" + track.property).second) {
                        LogError("Animator on " + object.Path() + ": track \"" + track.property +
                                 "\": " + err);
                    }
                }
                break;
            }
        }
    }
}

// The components a frame's picture goes to, found again only when the object's components are not
// the ones (or not as live as) when they were last found.
const std::vector<Component*>& Animator::PictureTargets() {
    const auto& components = Object().Components();
    bool same = pictureSeen_.size() == components.size();
    for (std::size_t i = 0; same && i < components.size(); ++i) {
        // Comparing the count alone would miss one component replaced by another. The cached plain
        // pointers are used only while these identities still match.
        same = pictureSeen_[i].id == components[i]->InstanceId() &&
               pictureSeen_[i].destroyed == components[i]->IsDestroyed();
    }
    if (!same) {
        pictureSeen_.clear();
        for (const auto& c : components) pictureSeen_.push_back({c->InstanceId(), c->IsDestroyed()});
        pictureTargets_ = ComponentsOfType(Object(), "SpriteRenderer");
        // UIImage components get the picture only when the object has no SpriteRenderer.
        if (pictureTargets_.empty()) pictureTargets_ = ComponentsOfType(Object(), "UIImage");
    }
    return pictureTargets_;
}

// The time into the pass of a looping clip, as fmod gives it. A pass starts at a whole number of
// lengths; while that product is exact (the length has a float's 24 bits, the count fewer than 28)
// so is the difference to any time inside the pass, and the division is needed only once a pass.
double Animator::LoopTime(double t) {
    // With length 0.5, the time 1.3 gives 0.3 by division and sets the pass to 1.0 up to 1.5; at
    // 1.4 the subtraction alone gives 0.4.
    if (loopKnown_ && t >= loopStart_ && t < loopEnd_) return t - loopStart_;
    const double into = std::fmod(t, poseLength_);
    // The factor is 2 to the 28th, the limit on the number of passes. Beyond it each call divides.
    loopKnown_ = t >= 0 && t < poseLength_ * 268435456.0 && into >= 0;
    if (loopKnown_) {
        loopStart_ = t - into;
        loopEnd_ = loopStart_ + poseLength_;
    }
    return into;
}

const std::vector<Animator::Target>& Animator::TargetsOf(std::size_t trackIndex,
                                                         const AnimationTrack& track) {
    TrackTargets& cached = trackTargets_[trackIndex];
    const std::size_t count = Object().Components().size();
    // Slots hold addresses inside the components, so they are dropped as soon as one of those
    // components is gone. A changed count also triggers a new search, as a matching component may
    // have been added.
    bool stale = !cached.found || cached.componentCount != count;
    for (const Handle<Component>& h : cached.components) stale = stale || h.IsEmpty() || h->IsDestroyed();
    targetsScratch_.clear();
    if (stale) {
        cached.components.clear();
        cached.slots.clear();
        for (Component* c : ComponentsOfType(Object(), track.componentType)) {
            cached.components.emplace_back(c);
            cached.slots.push_back(SlotOf(*c, track.field));
        }
        cached.componentCount = count;
        cached.found = true;
    }
    // The list is shared by the tracks to reuse its room, so the result must be used before the
    // next call.
    for (std::size_t i = 0; i < cached.components.size(); ++i)
        targetsScratch_.push_back(Target{cached.components[i].Get(), cached.slots[i]});
    return targetsScratch_;
}

// Where a track writes its field in one component, found the way WriteField finds it.
Animator::Slot Animator::SlotOf(Component& c, const std::string& field) {
    const TypeInfo* type = c.Type();
    if (type == nullptr) type = TypeRegistry::Instance().FindFor(c);
    const FieldInfo* f = type != nullptr ? type->FindField(field) : nullptr;
    // Reached when the type has no such field; "enabled" is then switched through SetEnabled, and
    // any other name goes to the reader, which words the error.
    if (f == nullptr) return Slot{field == "enabled" ? SlotKind::Enabled : SlotKind::Reader, nullptr};
    if (!f->address) return Slot{};
    // The type must match exactly, because WriteInPlace casts the address without a further check.
    if (f->cppType == typeid(float)) return Slot{SlotKind::Float, f->address(c)};
    if (f->cppType == typeid(double)) return Slot{SlotKind::Double, f->address(c)};
    if (f->cppType == typeid(bool)) return Slot{SlotKind::Bool, f->address(c)};
    if (f->cppType == typeid(Color)) return Slot{SlotKind::Color, f->address(c)};
    return Slot{};
}

std::optional<std::string> Animator::ShowPicture(Component& c, const std::string& sprite) {
    const TypeInfo* type = c.Type();
    if (type == nullptr) type = TypeRegistry::Instance().FindFor(c);
    const FieldInfo* f = type != nullptr ? type->FindField("sprite") : nullptr;
    // The exact type is checked before the cast below. No result leaves the write to WriteField.
    if (f == nullptr || !f->address || f->cppType != typeid(AssetRef<Sprite>) || !Runtime::Exists())
        return std::nullopt;
    // The same look-up the reader makes through the running runtime's assets, with its words.
    std::string error;
    std::shared_ptr<void> picture = Runtime::Get().assets().Load(sprite, typeid(Sprite), error);
    // Returns before the field is touched, so the old picture stays when the new one cannot be
    // loaded.
    if (!picture) return error.empty() ? "missing asset \"" + sprite + "\"" : error;
    auto& ref = *static_cast<AssetRef<Sprite>*>(f->address(c));
    ref.path = sprite;
    ref.asset = std::static_pointer_cast<Sprite>(picture);
    return std::string();
}

// Writes what the field's reader would, for the values it takes as they are; false leaves the
// value (one the reader refuses, or of a kind it converts) to the reader.
bool Animator::WriteInPlace(Component& c, const Slot& slot, const TrackSample& value) {
    switch (slot.kind) {
        case SlotKind::Reader:
            return false;
        case SlotKind::Float:
            // A double such as 1e39 is finite but lies beyond the largest float, about 3.4e38, so
            // it must not be converted here.
            if (value.kind != TrackSample::Kind::Number || !std::isfinite(value.number) ||
                std::fabs(value.number) > static_cast<double>(std::numeric_limits<float>::max()))
                return false;
            *static_cast<float*>(slot.address) = static_cast<float>(value.number);
            return true;
        case SlotKind::Double:
            if (value.kind != TrackSample::Kind::Number || !std::isfinite(value.number)) return false;
            *static_cast<double*>(slot.address) = value.number;
            return true;
        case SlotKind::Bool:
            // A number is not taken as true or false here; the reader decides about it.
            if (value.kind != TrackSample::Kind::Bool) return false;
            *static_cast<bool*>(slot.address) = value.flag;
            return true;
        case SlotKind::Color:
            if (value.kind != TrackSample::Kind::Color) return false;
            *static_cast<Color*>(slot.address) = value.color;
            return true;
        case SlotKind::Enabled:
            if (value.kind != TrackSample::Kind::Bool) return false;
            c.SetEnabled(value.flag);
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- lifetime

void Animator::OnActivate() {
    if (Runtime::Exists()) {
        // If the system is not there yet, its Attach registers this animator later.
        if (auto* system = Runtime::Get().GetSystem<AnimationSystem>()) system->Register(*this);
    }
    Bind();
    // Shows the first pose at once instead of waiting for the next Advance. No time is played, so
    // start events still fire then.
    ApplyPose();
}

void Animator::OnDeactivate() {
    if (Runtime::Exists()) {
        if (auto* system = Runtime::Get().GetSystem<AnimationSystem>()) system->Unregister(*this);
    }
    // Back to the start, so the animator comes back in its default state with default parameters.
    Bind();
    // This also raises generation_, so when an event switches off its own animator, PlayTime stops
    // firing the events that were left.
    Reset();
}

}  // namespace engine
