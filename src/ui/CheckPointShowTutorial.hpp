#pragma once
// A tutorial spot: when the hero (body or silk tip) first comes through it, its tutorial panel is
// shown. A spot with a key in nameIDTutorial is remembered in the preferences from the first load
// of its level on, so the lesson is not given twice; a spot without a key teaches on every play,
// once per load.

#include <string>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"  // the collider header needs the body complete

namespace silkline {

class DisplayTutorial;

class CheckPointShowTutorial final : public BehaviourSample {
public:
    engine::Handle<DisplayTutorial> tutorialShow;
    std::string nameIDTutorial;
    engine::Handle<engine::BoxCollider> boxCollider;

protected:
    void OnCreate() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void DisableTrigger();
};

}  // namespace silkline
