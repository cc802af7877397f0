#pragma once
// The common base of the game's components. The engine's component already carries the eighteen
// hooks (OnCreate ... OnRemoved) in their slot order with empty bodies; the game's components
// derive from this class so that every one of them shares one base they can be found by.

#include "platform/object/Component.hpp"

namespace silkline {

class BehaviourSample : public engine::Component {
public:
    BehaviourSample() = default;
    ~BehaviourSample() override = default;
};

}  // namespace silkline
