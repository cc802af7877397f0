#pragma once
// The placeholder shown for an ad: a UI panel (canvas, backdrop, title, countdown and a close
// button) built as objects, so it draws, takes touches and shows in reports like any other UI.
// The close button calls AdPanel.Close, which scripts can press too.

#include <string>

#include "platform/ads/AdNetwork.hpp"
#include "platform/object/Component.hpp"

namespace engine {

class UIText;

class AdPanel final : public Component {
public:
    AdFormat format = AdFormat::Interstitial;

    // The player's close button.
    void Close();

    // Builds the panel for a placement as a persistent object; destroyed by the network.
    static GameObject* Build(Runtime& runtime, AdFormat format);
    // Shows a line on the panel's countdown text.
    static void SetCountdown(GameObject& panel, const std::string& text);
};

}  // namespace engine
