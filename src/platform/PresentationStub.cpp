// Temporary: stands in until the presentation layer lands; deleted by it.
#include "platform/Presentation.hpp"

namespace engine {
void InstallPresentation(Runtime&, PresentationMode) {}
void InjectPointer(Runtime&, const PointerEvent&) {}
bool PressButton(Runtime&, const std::string&, bool, std::string& error) {
    error = "no UI yet";
    return false;
}
int RunWindowed(Runtime&) { return 1; }
bool RenderScreenshot(Runtime&, const std::filesystem::path&, std::string& error) {
    error = "no renderer yet";
    return false;
}
}  // namespace engine
