#pragma once
// Put back as it was when the level started (position, state, activation, visibility), because the
// hero restarts at a checkpoint.

namespace silkline {

class IObjectLoadPointSave {
public:
    virtual ~IObjectLoadPointSave() = default;

    virtual void ResetObject() = 0;
};

}  // namespace silkline
