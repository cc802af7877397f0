/*
 * Throws pooled sprites along simple ballistic paths. Play gives the next block of the pool a
 * start point and a velocity; OnFrame then ages the live particles, and Place works out position,
 * size and alpha from that age alone. Since age is all that builds up between frames, the frame
 * rate does not bend the path.
 */
#include "core/PuffEffect.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/object/Runtime.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {
// A fixed pattern instead of random draws: a puff must not take numbers from the game's seeded
// generator, or adding dust would change where every later random choice falls.
constexpr float kSpeedPattern[] = {1.0f, 0.7f, 0.9f, 0.6f, 0.85f, 0.75f, 0.95f, 0.65f};
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

void PuffEffect::OnBegin() {
    BehaviourSample::OnBegin();
    MakeParticles();
}

// Runs from both OnBegin and Play, so a puff asked for before OnBegin still finds its pool; the
// emptiness test keeps the second call from building another. Sprite and sorting order are copied
// here, so later changes to those fields do not reach existing particles.
void PuffEffect::MakeParticles() {
    if (!particles_.empty()) return;
    const int total = std::clamp(count, 0, 64) * std::clamp(puffsAtOnce, 1, 8);
    engine::Runtime& rt = engine::Runtime::Get();
    for (int i = 0; i < total; ++i) {
        engine::GameObject* o = rt.CreateObject("Particle" + std::to_string(i), &Object());
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->color = color;
        r->sortingOrder = sortingOrder;
        o->SetActive(false);
        particles_.push_back({o, {}, {}, 0, false});
    }
}

void PuffEffect::Play(engine::Vec2 at, float facing) {
    MakeParticles();
    const int perPuff = std::clamp(count, 0, 64);
    if (perPuff == 0 || particles_.empty()) return;
    const int puffs = static_cast<int>(particles_.size()) / perPuff;
    // The pool is used in blocks of one puff each. With count 6 and puffsAtOnce 2, successive
    // puffs start at particle 0, 6, then 0 again, restarting whatever still flies there.
    const int first = (nextPuff_ % puffs) * perPuff;
    nextPuff_ = (nextPuff_ + 1) % puffs;
    const float mirror = facing < 0 ? -1.0f : 1.0f;
    for (int i = 0; i < perPuff; ++i) {
        Particle& p = particles_[static_cast<std::size_t>(first + i)];
        // Evenly over the fan, the first and last a little inside its edges.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(perPuff);
        // With 6 particles, middle 90 and width 160, the first share is 0.083 and gives about 23
        // degrees; the last is 0.917 and gives about 157.
        const float angle = (angleMiddle + (share - 0.5f) * angleWidth) * kDegrees;
        const float s = speed * kSpeedPattern[static_cast<std::size_t>(i) % std::size(kSpeedPattern)];
        p.from = at;
        p.velocity = {std::cos(angle) * s * mirror, std::sin(angle) * s};
        p.age = 0;
        p.alive = true;
        if (engine::GameObject* o = p.object.Get()) {
            o->SetActive(true);
            // Placed at once, so a reused particle does not show where its last flight ended.
            Place(p);
        }
    }
}

void PuffEffect::PlayHere() {
    Play(GetTransform().Position().XY());
}

bool PuffEffect::IsPlaying() const {
    return std::any_of(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; });
}

void PuffEffect::Place(Particle& p) const {
    engine::GameObject* o = p.object.Get();
    if (o == nullptr) return;
    const float t = p.age;
    const engine::Vec2 at{p.from.x + p.velocity.x * t, p.from.y + p.velocity.y * t + 0.5f * gravity * t * t};
    o->transform.SetPosition({at.x, at.y, 0});
    // A lifetime of 0 or less counts as a finished flight, which avoids dividing by zero.
    const float k = lifetime > 0 ? std::clamp(t / lifetime, 0.0f, 1.0f) : 1.0f;
    const float size = sizeStart + (sizeEnd - sizeStart) * k;
    o->transform.SetLocalScale({size, size, 1});
    // The squared share keeps particles bright early on: halfway through, 75% of the alpha is
    // left.
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->color.a = color.a * (1 - k * k);
}

void PuffEffect::OnFrame() {
    const float dt = engine::Runtime::Get().time.deltaTime;
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= lifetime) {
            p.alive = false;
            if (engine::GameObject* o = p.object.Get()) o->SetActive(false);
            continue;
        }
        Place(p);
    }
}

SILKLINE_COMPONENT(PuffEffect) {
    SILKLINE_FIELD(sprite);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(count);
    SILKLINE_FIELD(puffsAtOnce);
    SILKLINE_FIELD(speed);
    SILKLINE_FIELD(lifetime);
    SILKLINE_FIELD(sizeStart);
    SILKLINE_FIELD(sizeEnd);
    SILKLINE_FIELD(angleMiddle);
    SILKLINE_FIELD(angleWidth);
    SILKLINE_FIELD(gravity);
    SILKLINE_FIELD(sortingOrder);
    SILKLINE_METHOD(PlayHere);
}

}  // namespace silkline
