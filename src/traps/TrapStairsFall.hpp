#pragma once
// Stairs that collapse under the climbing hero: once its start trigger (CheckPointStairsFall) is
// crossed, the pieces (every RigidBody on the object and below it, in hierarchy order) fall one
// after another, timeStairFall seconds apart, each with a crack; 3 seconds after the last one
// the fallen pieces are cleared away. A checkpoint restart builds the stairs again, stops a
// collapse that was under way and re-arms the trigger.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {

class TrapStairsFall final : public BehaviourSample, public IObjectLoadPointSave {
public:
    float timeStairFall = 0;
    engine::Handle<engine::BoxCollider> boxPointtCheck;
    SoundClipRef breakSound;
    std::vector<engine::Handle<engine::RigidBody>> listStairs;
    float timeCurrent = 0;
    bool isStart = false;
    std::vector<engine::Handle<engine::GameObject>> listTFStairs;
    std::vector<engine::Vec3> listLocalEntry;
    std::vector<engine::Vec3> listRotationEntry;

    // How long the fallen pieces lie before they are cleared away.
    static constexpr float kTimeOffStair = 3;

    void StartStairsFall();
    void ResetObject() override;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    engine::Routine OffStair();
    engine::RoutineId offStair_{};
    bool offStairRunning_ = false;
};

}  // namespace silkline
