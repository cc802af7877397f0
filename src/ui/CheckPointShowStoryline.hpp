#pragma once
// A story spot: the level tells a bit of its story when the hero's body first comes through, on a
// story panel like the hostages' (the path ahead, who lives here). Like a tutorial spot it fires
// once per load, and with a key in nameIDStoryline only on the first load of its level ever.

#include <string>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"  // the collider header needs the body complete

namespace silkline {

class DisplayStoryline;

class CheckPointShowStoryline final : public BehaviourSample {
public:
    engine::Handle<DisplayStoryline> storylineShow;
    std::string nameIDStoryline;
    engine::Handle<engine::BoxCollider> boxCollider;

protected:
    void OnCreate() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void DisableTrigger();
};

}  // namespace silkline
