#pragma once
// The project file (assets/project.json): the scene list in build order, the layers and the pairs
// of them that do not collide, the tags, the physics step, gravity and the UI's reference
// resolution. Every problem is reported as "FILE: PATH: message", all of them in one pass.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ProjectSettings.hpp"

namespace engine {

inline constexpr const char* kProjectFormat = "silkline-project/1";

// Reads the text of a project file; fileLabel names it in the messages. Settings the file leaves
// out keep their defaults. Empty (with errors filled) when anything is wrong.
std::optional<ProjectSettings> ParseProjectFile(std::string_view text, const std::string& fileLabel,
                                                std::vector<std::string>& errors);
std::optional<ProjectSettings> LoadProjectFile(const std::filesystem::path& file,
                                               const std::string& fileLabel,
                                               std::vector<std::string>& errors);
// The project file of an assets folder (assetRoot/project.json), named "assets/project.json".
std::optional<ProjectSettings> LoadProjectFromAssets(const std::filesystem::path& assetRoot,
                                                     std::vector<std::string>& errors);

// The game's own project file (in Assets::FindRoot()). When it does not load, the built-in
// defaults with no scenes, and the reasons in errors.
ProjectSettings LoadGameProject(std::vector<std::string>& errors);

}  // namespace engine
