#pragma once
// A decoration that keeps turning about the view axis (a windmill's sails, a fairground wheel).
// The speed counts twice: 10 turns 100 degrees a second, and a negative speed turns the same way.

#include "core/BehaviourSample.hpp"

namespace silkline {

class RotateObject final : public BehaviourSample {
public:
    float _speedRotaion = 10;

protected:
    void OnFrame() override;
};

}  // namespace silkline
