#pragma once
// The start trigger of collapsing stairs: the hero's body entering it sets the stairs falling, and
// the trigger switches its own box off (the stairs switch it back on at a checkpoint restart).

#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class TrapStairsFall;

class CheckPointStairsFall final : public engine::Component {
public:
    engine::Handle<TrapStairsFall> trapStairsFall;

protected:
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
