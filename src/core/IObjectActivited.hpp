#pragma once
// Woken by an activation point: first told that a point governs it (it stays dormant), then told
// when the hero reaches the point (it starts acting).

namespace silkline {

class IObjectActivited {
public:
    virtual ~IObjectActivited() = default;

    virtual void NotificationPointAcitivited() = 0;
    virtual void ObjectActivited() = 0;
};

}  // namespace silkline
