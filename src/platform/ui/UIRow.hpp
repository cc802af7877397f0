#pragma once
// Keeps a row of UI objects centred on its own object: the listed items that are active stand
// `spacing` canvas pixels apart, the middle of the row at `centreX`, so a panel that hides one of
// its buttons shows the others centred instead of leaving a gap. Only the items' x is set; their
// y, size and anchors stay as the scene gives them. The items are named rather than taken from the
// children, so a row can be made of siblings that other references and scripts find by path.

#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace engine {

class UIRect;

class UIRow final : public Component {
public:
    std::vector<Handle<GameObject>> items;
    float spacing = 200;
    float centreX = 0;

    // Places the active items now; it also runs late in every frame.
    void Arrange();

protected:
    void OnLateFrame() override;

private:
    std::vector<UIRect*> shown_;
};

}  // namespace engine
