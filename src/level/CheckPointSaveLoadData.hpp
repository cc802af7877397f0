#pragma once
// A checkpoint of a level: the start (where the hero appears), a save point (where the hero comes
// back after losing a life) or the finish. Every resettable object of the level belongs to the
// nearest checkpoint on its left, and a restart at a checkpoint puts back only that checkpoint's
// objects.
//
// The finish asks eventConditionsFinishGame whether the level's condition holds (every hostage
// freed); the answer of the subscriber asked last decides, and no subscriber means yes:
//
//   CheckPointSaveLoadData::eventConditionsFinishGame.Subscribe(this, [this] { return isFreed; });

#include <cstdint>
#include <functional>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"  // the collider header needs the body complete
#include "platform/render/Sprite.hpp"

namespace silkline {

// A class-level event whose subscribers each answer yes or no; the one asked last decides.
class ConditionsFinishGameEvent final {
public:
    using ConditionsFinishGame = std::function<bool()>;

    // The subscription ends by itself when owner is destroyed.
    engine::SubscriptionId Subscribe(engine::Component* owner, ConditionsFinishGame answer);
    engine::SubscriptionId Subscribe(ConditionsFinishGame answer) {
        return Subscribe(nullptr, std::move(answer));
    }
    void Unsubscribe(engine::SubscriptionId id) { event_.Unsubscribe(id); }
    void UnsubscribeAll(const engine::Component* owner) { event_.UnsubscribeAll(owner); }
    void Clear() { event_.Clear(); }
    [[nodiscard]] std::size_t SubscriberCount() const { return event_.SubscriberCount(); }
    // Asks every subscriber in subscription order; yes when nobody is subscribed.
    bool Ask();

private:
    engine::Event<bool&> event_;
};

class CheckPointSaveLoadData final : public BehaviourSample {
public:
    enum class AttributeChecPoint : std::int32_t { Start = 0, Save = 1, Finish = 2 };

    AttributeChecPoint attributeChecPoint = AttributeChecPoint::Start;
    SoundClipRef aCSave;
    // Components implementing IObjectLoadPointSave, in registration order.
    std::vector<engine::Handle<engine::Component>> listObjLoadContain;
    engine::Handle<engine::BoxCollider> boxCollider;
    static inline ConditionsFinishGameEvent eventConditionsFinishGame;
    // Optional: the picture the checkpoint's post shows once the hero has reached it, so the
    // player sees where the next restart will be.
    engine::AssetRef<engine::Sprite> spriteReached;

    // objLoad must be a component implementing IObjectLoadPointSave; anything else is refused.
    void AddObjLoad(engine::Component* objLoad);
    // Puts this checkpoint's objects back, in list order; removed ones are skipped.
    void LoadObjectCheckPoint();

protected:
    void OnCreate() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    // What the checkpoint does when something enters its trigger.
    void ReachedBy(const engine::GameObject& other);
    void DisableTrigger();
};

}  // namespace silkline
