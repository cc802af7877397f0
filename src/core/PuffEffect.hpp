#pragma once
// A small burst of sprites thrown out from a point and fading as they fly: dust under the hero's
// feet, sparkles on a pickup, chips of a broken block. Its particles are its own children, made
// once when it begins and reused, so a puff in play never creates or removes objects. They are
// placed in world space every frame, so a puff set off under a moving hero stays where it started.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

class PuffEffect final : public BehaviourSample {
public:
    engine::AssetRef<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
    // Particles per puff, and how many puffs may fly at once before the oldest is reused.
    int count = 6;
    int puffsAtOnce = 2;
    float speed = 1.5f;
    float lifetime = 0.4f;
    // Size in world units at the start and at the end of a particle's flight.
    float sizeStart = 0.35f;
    float sizeEnd = 0.1f;
    // The fan the particles leave in: its middle direction and its width, in degrees (0 = right,
    // 90 = up). 180 wide around 90 throws them over the ground; 360 all round.
    float angleMiddle = 90;
    float angleWidth = 160;
    // Pulls the particles down (negative) or lets them rise (positive), in units per second squared.
    float gravity = -2;
    int sortingOrder = 26;

    // Sets off a puff at a world point; `facing` mirrors the fan (-1 throws it the other way).
    void Play(engine::Vec2 at, float facing = 1);
    // Sets off a puff where the effect's own object stands.
    void PlayHere();
    [[nodiscard]] bool IsPlaying() const;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    struct Particle {
        engine::Handle<engine::GameObject> object;
        engine::Vec2 from;
        engine::Vec2 velocity;
        float age = 0;
        bool alive = false;
    };
    void MakeParticles();
    void Place(Particle& p) const;
    std::vector<Particle> particles_;
    int nextPuff_ = 0;
};

}  // namespace silkline
