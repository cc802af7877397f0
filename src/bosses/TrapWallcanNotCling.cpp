/*
 * Ends the hero's silk shot when its tip enters the zone, then plays a short puff at that spot.
 * OnOverlapEnter places the puff and starts timeSlipCurrent_, and OnFrame counts it down, growing
 * and fading the picture until it is hidden again. A further slip during the puff moves it and
 * restarts the countdown.
 */
#include "bosses/TrapWallcanNotCling.hpp"

#include <algorithm>

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "player/SpiderSilk.hpp"

namespace silkline {

void TrapWallcanNotCling::OnBegin() {
    BehaviourSample::OnBegin();
    if (engine::GameObject* slip = objSlip.Get()) slip->SetActive(false);
}

void TrapWallcanNotCling::OnOverlapEnter(engine::Collider& other) {
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::SpriderSilk) return;
    PlayerManager* pm = PlayerManager::instance.Get();
    SpiderSilk* silk = pm != nullptr ? pm->spiderSilk.Get() : nullptr;
    // Only the hero's own silk shot slips; other things of his passing through are left alone.
    if (silk == nullptr || &silk->Object() != &other.Object() || !silk->Object().ActiveSelf()) return;
    // Read before the shot is ended, so the puff's place does not depend on what ending it does to
    // the tip.
    const engine::Vec3 at = other.Object().transform.Position();
    silk->EndEventShootSpriderSilk();
    sound::PlaySFX(aCSilkSlip);
    if (engine::GameObject* slip = objSlip.Get()) {
        slip->transform.SetPosition({at.x, at.y, slip->transform.Position().z});
        slip->SetActive(true);
        slip->transform.SetLocalScale({0.6f, 0.6f, 1});
        timeSlipCurrent_ = timeSlip;
    }
}

void TrapWallcanNotCling::OnFrame() {
    if (timeSlipCurrent_ <= 0) return;
    engine::GameObject* slip = objSlip.Get();
    if (slip == nullptr) return;
    // Outside play the countdown holds, and the puff freezes at its current size and fade.
    if (GameManager::gameStatus == GameStatus::Playing)
        timeSlipCurrent_ -= engine::Runtime::Get().time.deltaTime;
    // k runs from 0 at the start to 1 at the end. With timeSlip 0.35 and 0.175 left, k is 0.5,
    // which gives scale 0.9 and alpha 0.75.
    const float k = timeSlip > 0 ? std::clamp(1 - timeSlipCurrent_ / timeSlip, 0.0f, 1.0f) : 1.0f;
    if (timeSlipCurrent_ <= 0) {
        slip->SetActive(false);
        return;
    }
    const float scale = 0.6f + 0.6f * k;
    slip->transform.SetLocalScale({scale, scale, 1});
    if (auto* sprite = slip->GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1 - k * k;
}

SILKLINE_COMPONENT(TrapWallcanNotCling) {
    SILKLINE_FIELD(aCSilkSlip);
    SILKLINE_FIELD(objSlip);
    SILKLINE_FIELD(timeSlip);
}

}  // namespace silkline
