/*
 * Scrolls the quad's texture to and fro with a clock that can run forwards or backwards. OnBegin
 * draws the first stretch's speed and length; OnFrame times the stretch, flips the direction and
 * draws again when it is over, then turns timeEffect into the offset.
 */
#include "scenery/CloudEffect.hpp"

#include <cmath>

#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void CloudEffect::OnCreate() {
    BehaviourSample::OnCreate();
    mesCloud = Object().GetComponent<engine::QuadRenderer>();
}

void CloudEffect::OnBegin() {
    BehaviourSample::OnBegin();
    timeCurrent = 0;
    DrawStretch();
}

void CloudEffect::DrawStretch() {
    engine::Random& random = engine::Runtime::Get().random;
    speedMoveCurrent = random.Range(speedMove.x, speedMove.y);
    timeMove = random.Range(timeRandomDirection.x, timeRandomDirection.y);
}

void CloudEffect::OnFrame() {
    const float dt = engine::Runtime::Get().time.deltaTime;
    timeCurrent += dt;
    if (timeCurrent > timeMove) {
        // The time by which the frame overran the stretch is dropped, not carried into the next
        // one.
        timeCurrent = 0;
        isMoveRight = !isMoveRight;
        DrawStretch();
    }
    // The clock runs down while isMoveRight is false and may go below zero: -10 seconds at speed
    // 0.02 give an offset of -0.2.
    timeEffect += isMoveRight ? dt : -dt;
    if (engine::QuadRenderer* cloud = mesCloud.Get()) {
        // Only the fraction of a picture shows; keeping the offset small keeps it precise in a
        // long session.
        cloud->textureOffset = {std::fmod(timeEffect * speedMoveCurrent, 1.0f), cloud->textureOffset.y};
    }
}

SILKLINE_COMPONENT(CloudEffect) {
    SILKLINE_RUNTIME(mesCloud);
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(timeRandomDirection);
    SILKLINE_RUNTIME(speedMoveCurrent);
    SILKLINE_RUNTIME(timeMove);
    SILKLINE_RUNTIME(timeCurrent);
    SILKLINE_RUNTIME(isMoveRight);
    SILKLINE_RUNTIME(timeEffect);
}

}  // namespace silkline
