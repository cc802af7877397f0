#pragma once
// The finish panel: the points counted up from zero, the stars earned, the gold owned with the
// reward paid, and the way on to the next level.

#include <cstdint>
#include <string>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class GameResultGameFinish final : public BehaviourSample {
public:
    // Hundreds of points per second of the count-up.
    float speedEffect = 5;
    engine::Handle<engine::UIText> textPoint;
    engine::Handle<engine::UIText> textCoin;
    // The gold this level brought ("+30"), shown beside the total owned.
    engine::Handle<engine::UIText> textCoinEarned;
    engine::Handle<engine::UIImage> imageStar_1;
    engine::Handle<engine::UIImage> imageStar_2;
    engine::Handle<engine::UIImage> imageStar_3;
    engine::AssetRef<engine::Sprite> spriteStarLight;
    engine::AssetRef<engine::Sprite> spriteStarDask;
    engine::Handle<engine::GameObject> objButtonNextLevel;
    // The panel's title, and what it says after the project's last level instead of what it was
    // built with (empty: the title stays).
    engine::Handle<engine::UIText> textTitle;
    std::string textTitleLastLevel;
    bool isEffect = false;
    float pointCurrent = 0;
    float pointMax = 0;
    engine::Handle<engine::UIGroup> canvasGroup;
    // The panel's own sounds: a tick as every hundred points are counted, a chime as each earned
    // star pops once the count is done.
    SoundClipRef aCCountTick;
    SoundClipRef aCStar;
    float timeBetweenStars = 0.3f;

    void ShowDisplayGameFinish(std::int32_t point, std::int32_t star);
    void Hide();
    void EventButtonHome();
    void EventButtonResetLevel();
    void EventButtonNextLevel();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void PopStars(float dt);
    std::string titleBuilt_;
    std::int32_t hundredsTicked_ = 0;
    std::int32_t starsEarned_ = 0;
    std::int32_t starsPopped_ = 0;
    float timeStar_ = 0;
    // Each star's size as the panel was built, grown and settled back as it pops.
    engine::Vec2 starSize_[3]{};
};

}  // namespace silkline
