#pragma once
// Advances every active animator by the frame time, after the routines and before OnLateFrame,
// whatever the game status; the animators take part from their activation, in that order.

#include <vector>

#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"

namespace engine {

class Animator;

class AnimationSystem final : public System {
public:
    // Animators already active when the system arrives take part from now on.
    void Attach(Runtime& runtime) override;
    void OnAnimate(float dt) override;

    void Register(Animator& animator);
    void Unregister(const Animator& animator);
    [[nodiscard]] std::size_t Count() const { return animators_.size(); }

private:
    // Before the list changes during a pass, the pass goes on over a copy of it as it began.
    void KeepPlaying();

    std::vector<Handle<Animator>> animators_;
    // The animators of the frame being played, once the pass changed the list; kept between
    // frames so its room is reused.
    std::vector<Handle<Animator>> playing_;
    bool passing_ = false;
    bool playingCopied_ = false;
};

}  // namespace engine
