#pragma once
// A zone that keeps the enemies it lists asleep until the hero comes into it, then wakes them all
// at once and disappears. Any part of the hero counts, his body or the tip of his silk line. It
// fires once per visit of the level: a restart from a checkpoint does not re-arm it, so enemies it
// woke stay awake and enemies it never woke stay asleep until the hero enters it.
//
// Each listed object (or one of its descendants) carries the enemy to wake; entries that are
// missing or hold no enemy are skipped:
//
//   { "name": "WakeWalkers", "layer": "Default", "position": [30, 2],
//     "components": [ { "type": "BoxCollider", "size": [2, 6], "trigger": true },
//                     { "type": "CheckPointObjectActivitedEnemy",
//                       "listObjectActivited": ["../Walker1", "../Walker2"] } ] }

#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class IObjectActivited;

class CheckPointObjectActivitedEnemy final : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> listObjectActivited;

protected:
    void OnCreate() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    [[nodiscard]] static IObjectActivited* ReceiverOf(const engine::Handle<engine::GameObject>& entry);
};

}  // namespace silkline
