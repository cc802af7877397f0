#pragma once
// The bar over a hostage that shows how much of its time is left: hpCurrent is the part of the
// time gone, hpMax the whole time. A bar with nothing left hides itself.

namespace silkline {

class ICountdownBar {
public:
    virtual ~ICountdownBar() = default;

    virtual void UpdateHealth(float hpCurrent, float hpMax) = 0;
};

}  // namespace silkline
