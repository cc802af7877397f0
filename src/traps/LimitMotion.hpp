#pragma once
// The motion the limit movers share: checking the two limit markers a designer set, choosing the
// start limit, and one straight step towards a limit that lands on it exactly.

#include <string_view>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline::traps {

// Both limits set: true. A missing one is reported and the trap stands still; two limits at the
// same place are reported too (the trap stands on them), but cause no harm.
bool CheckLimits(const engine::Component& c, const engine::Handle<engine::GameObject>& a,
                 std::string_view nameA, const engine::Handle<engine::GameObject>& b, std::string_view nameB);

// Moves the object's 2D position towards the marker by at most speed x step; true on arrival.
bool StepTowards(engine::GameObject& obj, const engine::GameObject& target, float speed);

}  // namespace silkline::traps
