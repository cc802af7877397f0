#pragma once
// Adds the 2D physics system (Box2D) to a runtime.

namespace engine {
class Runtime;
void InstallPhysics(Runtime& runtime);
}  // namespace engine
