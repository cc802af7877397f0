#pragma once
// One state object per game status, each with two class-level events raised when the status is
// entered and left. Handlers of both events already read the new status.
//
//   GameStatePlaying::enterState.Subscribe(this, [this] { ... });  // ends with this component

#include <functional>

#include "core/StateMachine.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Event.hpp"

namespace silkline {

class GameManager;

template <class Derived>
class GameStateBase : public StateStuff::State<GameManager> {
public:
    using DelegateEnterState = std::function<void()>;
    using DelegateExitState = std::function<void()>;

    // The state object of this status; the first read creates it, and it lives for the whole run.
    static Derived* instance() {
        static Derived state;
        return &state;
    }

    static inline engine::Event<> enterState;
    static inline engine::Event<> exitState;

    void EnterState(GameManager* /*owner*/) override {
        if (enterState.SubscriberCount() > 0) enterState.Raise();
    }
    void ExitState(GameManager* /*owner*/) override {
        if (exitState.SubscriberCount() > 0) exitState.Raise();
    }
    void UpdateState(GameManager* /*owner*/) override {}

protected:
    GameStateBase() {
        (void)eventsClearedWithRuntime_;  // naming it here registers the reset for every status
    }

private:
    // Subscribers of an earlier run are not told of this run's statuses.
    static inline const bool eventsClearedWithRuntime_ = engine::ClassState::OnRuntimeCreated([] {
        enterState.Clear();
        exitState.Clear();
    });
};

class GameStateMenuGame final : public GameStateBase<GameStateMenuGame> {};
class GameStateLoading final : public GameStateBase<GameStateLoading> {};
class GameStateMenuLevel final : public GameStateBase<GameStateMenuLevel> {};
class GameStateOption final : public GameStateBase<GameStateOption> {};
class GameStateTutorial final : public GameStateBase<GameStateTutorial> {};
class GameStateStoryline final : public GameStateBase<GameStateStoryline> {};
class GameStatePlaying final : public GameStateBase<GameStatePlaying> {};
class GameStateResult final : public GameStateBase<GameStateResult> {};
class GameStatePause final : public GameStateBase<GameStatePause> {};

}  // namespace silkline
