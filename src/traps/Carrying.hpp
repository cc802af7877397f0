#pragma once
// How the carrying platforms take the hero along: while he stands on one he hangs under it, so
// its every move is his and he neither slides off nor lags behind; stepping or jumping off hands
// him back to the player hub where he belongs.

#include "platform/object/GameObject.hpp"

namespace silkline::traps {

void Carry(engine::GameObject& platform, engine::GameObject* objCollision);
void Release(engine::GameObject& platform, engine::GameObject* objCollision);
// Hands back a hero still hanging under the platform (he died on it, and the restart put him on
// his checkpoint), so that moving the platform back does not carry him away from there.
void ReleaseRider(engine::GameObject& platform);

}  // namespace silkline::traps
