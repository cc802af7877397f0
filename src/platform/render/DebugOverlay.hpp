#pragma once
// The F3 overlay: collider outlines and the casts of the last physics step, whatever components
// draw in OnDrawGuides, and the frame time. Off until switched on.

#include "platform/object/System.hpp"
#include "platform/render/DrawList.hpp"

namespace engine {

class Camera;

class DebugOverlay final : public System {
public:
    bool enabled = false;

    void Toggle() { enabled = !enabled; }
    // The real length of the last frame (the window's clock, not game time).
    void SetFrameTime(float seconds);
    [[nodiscard]] float FrameTime() const { return frameTime_; }

    // World guides into world (with strokes pixelWidth screen pixels wide) and the frame time into
    // ui; asks every active component for its guides.
    void Build(DrawList& world, DrawList& ui);

    // Where guides:: calls land while Build runs; null otherwise.
    [[nodiscard]] DrawList* Collecting() const { return collecting_; }
    [[nodiscard]] float StrokeWidth() const { return stroke_; }

    // Physics keeps the casts of its steps only while the overlay is on to draw them.
    void OnInput() override;

private:
    DrawList* collecting_ = nullptr;
    float stroke_ = 0.02f;
    float frameTime_ = 0;
};

}  // namespace engine
