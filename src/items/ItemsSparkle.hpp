#pragma once
// The little burst of sparkles where a pickup was taken: its animation plays once and its last
// event clears it away.

#include "core/BehaviourSample.hpp"

namespace silkline {

class ItemsSparkle final : public BehaviourSample {
public:
    void EventAnimationEnd();
};

}  // namespace silkline
