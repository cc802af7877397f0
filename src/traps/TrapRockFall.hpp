#pragma once
// A rock fall: the rocks (ElementRockFall) under tfElementRock all drop together, with one rumble,
// when the activation point that lists this trap fires. Each rock is put back by a checkpoint
// restart on its own.

#include <vector>

#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class ElementRockFall;

class TrapRockFall final : public TrapManager {
public:
    engine::Handle<engine::GameObject> tfElementRock;
    SoundClipRef aCTrapRockFall;
    std::vector<engine::Handle<ElementRockFall>> listElementRockFall;

    void ObjectActivited() override;

protected:
    void OnBegin() override;
};

}  // namespace silkline
