// Temporary: stands in until the physics layer lands; deleted by it.
#include "platform/PhysicsInstall.hpp"

namespace engine {
void InstallPhysics(Runtime&) {}
}  // namespace engine
