#pragma once
// A trigger zone that wakes the traps it lists when any part of the hero enters it during play,
// then switches itself off. The traps learn when the level is created that the zone governs them,
// so those that wait for it stay still from their first step. A checkpoint restart switches the
// zone back on, so it wakes them again the next time the hero passes.

#include <vector>

#include "core/IObjectLoadPointSave.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class CheckPointObjectActivitedTrap final : public engine::Component, public IObjectLoadPointSave {
public:
    std::vector<engine::Handle<engine::GameObject>> listObjectActivited;

    void ResetObject() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void Notify();
    bool notified_ = false;
};

}  // namespace silkline
