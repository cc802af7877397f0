#pragma once
// A wall the hero's silk cannot grip: a trigger zone laid over a wall (reaching a little beyond its
// faces, further than the tip flies in one step). The silk tip entering the zone ends the shot
// before it can grip, so the hero falls as after any miss. The player sees the failed grip: a
// puff of broken threads (objSlip, a child picture) where the tip gave up, and hears it.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace engine {
class Collider;
}

namespace silkline {

class TrapWallcanNotCling final : public BehaviourSample {
public:
    // Heard when the silk slips off.
    SoundClipRef aCSilkSlip;
    // Shown for timeSlip at the tip's last place, fading and growing.
    engine::Handle<engine::GameObject> objSlip;
    float timeSlip = 0.35f;

protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    float timeSlipCurrent_ = 0;
};

}  // namespace silkline
