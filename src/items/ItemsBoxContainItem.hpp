#pragma once
// An item box: struck by the silk tip or the energy aura it breaks open, plays its break
// animation ("isBroken") and sound and releases one copy of its pickup where it stood. Enemies
// cannot open it. The break animation's last frame calls HideGameObj. A restart from the
// checkpoint of its segment puts the box back whole and takes away a pickup it released that is
// still lying there.

#include "core/BehaviourSample.hpp"
#include "core/IObjectDamage.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace silkline {

class ItemsBoxContainItem final : public BehaviourSample,
                                  public IObjectDamage,
                                  public IObjectLoadPointSave,
                                  public engine::ILoadCheck {
public:
    engine::TemplateRef objItems;
    SoundClipRef aCTrapBrocken;
    engine::Handle<engine::Animator> animator;

    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void HideGameObj();
    void ResetObject() override;
    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

    [[nodiscard]] bool IsBroken() const { return isBroken_; }

protected:
    void OnCreate() override;

private:
    // The aura strikes in every step of contact: the box opens on the first and only once.
    bool isBroken_ = false;
    engine::Handle<engine::GameObject> objReleased_;
};

}  // namespace silkline
