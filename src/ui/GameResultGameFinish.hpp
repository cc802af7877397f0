#pragma once
// The finish panel: the points counted up from zero, the stars earned, the gold owned with the
// reward paid, and the way on to the next level.

#include <cstdint>

#include "core/BehaviourSample.hpp"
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
    engine::Handle<engine::UIImage> imageStar_1;
    engine::Handle<engine::UIImage> imageStar_2;
    engine::Handle<engine::UIImage> imageStar_3;
    engine::AssetRef<engine::Sprite> spriteStarLight;
    engine::AssetRef<engine::Sprite> spriteStarDask;
    engine::Handle<engine::GameObject> objButtonNextLevel;
    bool isEffect = false;
    float pointCurrent = 0;
    float pointMax = 0;
    engine::Handle<engine::UIGroup> canvasGroup;

    void ShowDisplayGameFinish(std::int32_t point, std::int32_t star);
    void Hide();
    void EventButtonHome();
    void EventButtonResetLevel();
    void EventButtonNextLevel();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace silkline
