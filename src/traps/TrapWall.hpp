#pragma once
// A wall of thorns or hot iron: anything of the hero's that touches it is hurt and thrown back.

#include "traps/TrapManager.hpp"

namespace silkline {

class TrapWall final : public TrapManager {
public:
    float damage = 0;
    float forceAction = 0;

protected:
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace silkline
