#pragma once
// What every pickup shares: the hero's body takes it during play, it grants its effect once,
// switches itself off and plays its sound. The silk tip and a dead hero take nothing. A pickup
// placed in the level comes back at a restart from the checkpoint of its segment, where it stood
// when the level began (a magnet may have dragged it away).
//
// The shop and anything else that hands out a pickup at run time spawns one from its template:
//
//   ItemsPickup::SpawnPickup(*objItems.Get(), heroPosition);

#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace silkline {

class ItemsPickup : public BehaviourSample, public IObjectLoadPointSave, public engine::ILoadCheck {
public:
    // Optional: a burst of sparkles left where the pickup was taken (templates/items/sparkle.json).
    engine::TemplateRef objSparkle;

    // A live copy of a pickup template at position (depth 0), upright and at the scene's root.
    static engine::GameObject* SpawnPickup(const engine::GameObject& pickupTemplate, engine::Vec3 position);

    void ResetObject() override;
    // A pickup the player cannot hear being taken is a mistake in the level data.
    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnActivate() override { isTaken_ = false; }
    // Taken in the step the touch begins and in any later step of it, so a hero already standing
    // on a pickup when play resumes takes it in the first step of play.
    void OnOverlapEnter(engine::Collider& other) override { TakeBy(other); }
    void OnOverlapStay(engine::Collider& other) override { TakeBy(other); }

    // The pickup's own effect on the hero or the level.
    virtual void GrantItems() = 0;
    [[nodiscard]] virtual const SoundClipRef& EatSound() const = 0;
    // The registered name of the sound field, for the loader's messages.
    [[nodiscard]] virtual const char* EatSoundField() const = 0;
    // The magnet pickup switches off before it grants; the others grant first.
    [[nodiscard]] virtual bool HidesBeforeGrant() const { return false; }

private:
    void TakeBy(engine::Collider& other);

    engine::Vec3 localPositionStart_{};
    // Several colliders of the hero may overlap the pickup in one step; only the first takes it.
    bool isTaken_ = false;
};

}  // namespace silkline
