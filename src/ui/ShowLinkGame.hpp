#pragma once
// The menu's link button: opens the web address the scene sets (the game's page
// or its store entry). A menu whose game has no public page yet leaves the
// address empty and the button off.

#include <string>

#include "platform/object/Component.hpp"

namespace silkline {

class ShowLinkGame final : public engine::Component {
public:
    std::string linkGame;

    // Button: opens linkGame in the browser; nothing when it is empty.
    void OpenLink();
};

}  // namespace silkline
