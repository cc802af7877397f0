#pragma once
// The box with the health pack beside the wounded girl. A silk hit while her rescue runs breaks it
// and sends the pack to her. A restart at the checkpoint mends the box with the girl, so a second
// attempt can save her again.

#include "core/BehaviourSample.hpp"
#include "core/IObjectDamage.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

class GirlWoundedHelpMe;

class BoxHelpGirlWounded final : public BehaviourSample, public IObjectDamage, public IObjectLoadPointSave {
public:
    engine::Handle<GirlWoundedHelpMe> girlWoundedHelpMe;
    // Optional: the picture of the broken box; without one the box goes when it breaks.
    engine::AssetRef<engine::Sprite> spriteBroken;
    SoundClipRef aCBreak;

    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;

protected:
    void OnCreate() override;

private:
    engine::AssetRef<engine::Sprite> spriteWhole_;
};

}  // namespace silkline
