#pragma once
// The pieces of the presentation layer that InstallPresentation puts together: the animators, the
// sound mixer and the ad network. Each picks its backend from the presentation mode.

#include "platform/host/Presentation.hpp"

namespace engine {

class Runtime;

// The animator system (advances every Animator by the frame time) and the animator file loader.
void InstallAnimationSystem(Runtime& runtime);
// The sound system: SDL2_mixer when there is a device, recording only when headless or without one.
void InstallAudioSystem(Runtime& runtime, PresentationMode mode);
// The simulated ad network and the web opener service.
void InstallAdNetwork(Runtime& runtime, PresentationMode mode);

}  // namespace engine
