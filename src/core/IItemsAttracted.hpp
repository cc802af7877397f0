#pragma once
// A pickup the hero's magnet pulls in. Coins let go once they drift out of the magnet's area, so
// a run past a row of coins does not drag the whole row along; a power-up or a health pack, once
// caught, keeps coming until it is taken.

namespace silkline {

class IItemsAttracted {
public:
    virtual ~IItemsAttracted() = default;

    // True when the magnet lets this pickup go as it leaves the area.
    [[nodiscard]] virtual bool IsReleasedOutsideMagnet() const = 0;
};

}  // namespace silkline
