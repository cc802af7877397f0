#include "level/CheckPointSaveLoadData.hpp"

#include "core/IObjectLoadPointSave.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {
// No answer from an earlier run decides a finish of this one.
[[maybe_unused]] const bool kFinishConditionsClearedWithRuntime =
    engine::ClassState::OnRuntimeCreated([] { CheckPointSaveLoadData::eventConditionsFinishGame.Clear(); });
}  // namespace

engine::SubscriptionId ConditionsFinishGameEvent::Subscribe(engine::Component* owner,
                                                            ConditionsFinishGame answer) {
    if (!answer) return 0;
    return event_.Subscribe(owner, [answer = std::move(answer)](bool& result) { result = answer(); });
}

bool ConditionsFinishGameEvent::Ask() {
    bool result = true;
    if (event_.SubscriberCount() > 0) event_.Raise(result);
    return result;
}

void CheckPointSaveLoadData::OnCreate() {
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    // Hostages of an earlier level must not decide this level's finish; this level's own
    // hostages subscribe at their OnBegin, which comes after every OnCreate of the level.
    eventConditionsFinishGame.Clear();
}

void CheckPointSaveLoadData::AddObjLoad(engine::Component* objLoad) {
    if (objLoad == nullptr || dynamic_cast<IObjectLoadPointSave*>(objLoad) == nullptr) {
        engine::LogError("checkpoint " + (HasObject() ? Object().Path() : std::string("?")) +
                         ": AddObjLoad needs an object that can be reset");
        return;
    }
    listObjLoadContain.emplace_back(objLoad);
}

void CheckPointSaveLoadData::LoadObjectCheckPoint() {
    // Copy first: a reset may spawn or remove objects, and the list must not shift under us.
    const auto objects = listObjLoadContain;
    for (const auto& handle : objects) {
        engine::Component* c = handle.Get();
        if (c == nullptr) continue;  // removed from the scene since the level started
        if (auto* obj = dynamic_cast<IObjectLoadPointSave*>(c)) obj->ResetObject();
    }
}

void CheckPointSaveLoadData::OnOverlapEnter(engine::Collider& other) {
    ReachedBy(other.Object());
}

void CheckPointSaveLoadData::ReachedBy(const engine::GameObject& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    if (attributeChecPoint == AttributeChecPoint::Start) return;
    if (PlayerManager::CheckBodyPartPlayerCollision(&other) != BodyParts::Character) return;

    GameLevelManager* level = GameLevelManager::instance.Get();
    if (attributeChecPoint == AttributeChecPoint::Finish) {
        if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Result);
        DisableTrigger();
        const bool conditionsMet = eventConditionsFinishGame.Ask();
        if (level == nullptr) return;
        if (conditionsMet)
            level->GameFinish();
        else
            level->GameOver();
        return;
    }
    DisableTrigger();
    if (spriteReached) {
        if (auto* post = Object().GetComponentInChildren<engine::SpriteRenderer>())
            post->sprite = spriteReached;
    }
    if (level != nullptr) level->UpdateResourceCheckPoint(this);
    sound::PlaySFX(aCSave);
}

void CheckPointSaveLoadData::DisableTrigger() {
    // For the rest of this visit of the level: a checkpoint fires once.
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
}

using AttributeChecPoint = CheckPointSaveLoadData::AttributeChecPoint;
SILKLINE_ENUM(AttributeChecPoint, Start, Save, Finish)

SILKLINE_COMPONENT(CheckPointSaveLoadData) {
    SILKLINE_FIELD(attributeChecPoint);
    SILKLINE_FIELD(aCSave);
    SILKLINE_RUNTIME(listObjLoadContain);
    SILKLINE_RUNTIME(boxCollider);
    SILKLINE_FIELD(spriteReached);
    SILKLINE_METHOD(LoadObjectCheckPoint);
}

}  // namespace silkline
