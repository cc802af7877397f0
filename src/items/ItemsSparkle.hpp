#pragma once
// The burst of sparkles left where a pickup was taken: it sets off the puff on its own object
// once and clears itself away when the last spark has faded.

#include "core/BehaviourSample.hpp"

namespace silkline {

class ItemsSparkle final : public BehaviourSample {
protected:
    void OnBegin() override;
    void OnFrame() override;
};

}  // namespace silkline
