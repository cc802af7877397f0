#pragma once
// A bumper post that only makes a noise when the hero runs into it during play.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"

namespace silkline {

class TrapTrafficLight final : public BehaviourSample {
public:
    SoundClipRef acCollision;

protected:
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace silkline
