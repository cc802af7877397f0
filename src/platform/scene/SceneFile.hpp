#pragma once
// Scene and template files: objects with their transforms, components and field values, children,
// template copies with overrides, references by object path. A file is read in one pass that finds
// every error, each reported as "FILE: PATH: message" (PATH names the object, the component and the
// field, e.g. "/Level/Walker/AIEnemyMoveLand.speedMove"). A file with any error builds nothing.
//
//   std::vector<std::string> errors;
//   auto scene = engine::LoadSceneFile(runtime, "scenes/level_1.json", "Level 1", 1, errors);
//   GameObject* bullet = engine::LoadTemplateFile(runtime, "templates/bullet.json", errors);
//   runtime.Spawn(*bullet, position, Quat{});

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/SceneManager.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

class Runtime;
class Scene;
class GameObject;

inline constexpr const char* kSceneFormat = "silkline-scene/1";

// Builds the objects of a scene file's text into a new scene that is not live yet (hand it to
// Runtime::ReplaceActiveScene to start it). fileLabel names the file in messages. Template files
// and assets are found under the runtime's assets folder. Null, with errors, when anything is wrong.
std::unique_ptr<Scene> BuildSceneFromText(Runtime& runtime, std::string_view text,
                                          const std::string& fileLabel, std::string sceneName, int buildIndex,
                                          std::vector<std::string>& errors);
// The same for a scene file under assets/ ("scenes/level_1.json").
std::unique_ptr<Scene> LoadSceneFile(Runtime& runtime, const std::string& assetPath, std::string sceneName,
                                     int buildIndex, std::vector<std::string>& errors);
// The same for a scene file anywhere (a designer's file given on the command line); its label is
// the path as given.
std::unique_ptr<Scene> LoadSceneFileAt(Runtime& runtime, const std::filesystem::path& file,
                                       std::string sceneName, int buildIndex,
                                       std::vector<std::string>& errors);

// Loads the scene file at file and makes it the active scene now. Its name and build index come
// from the project's scene list when the file is listed there, else the name is the file's stem.
// False, with every error logged and added to errors, when it does not load (the old scene stays).
bool StartSceneFileAt(Runtime& runtime, const std::filesystem::path& file, std::vector<std::string>& errors);

// The root of a template file under assets/ ("templates/bullet.json"), built once per runtime and
// kept as a template (never active; spawn copies of it). Null, with the file's errors added, when
// the file has any. A later call for the same file gives the same object, or the same errors.
GameObject* LoadTemplateFile(Runtime& runtime, const std::string& assetPath,
                             std::vector<std::string>& errors);
// The template file a template object was loaded from, or "" when it did not come from one.
std::string TemplateFileOf(Runtime& runtime, const GameObject& object);

// A background load of a scene file under assets/, a slice of work per frame.
std::unique_ptr<SceneLoadJob> MakeSceneFileJob(Runtime& runtime, const std::string& assetPath,
                                               std::string sceneName, int buildIndex);
// Lets the runtime's scene manager load the project's scenes by name from their files.
void InstallSceneFiles(Runtime& runtime);

// Writes a field of a live component from a value as scene files write it (scripts and tools);
// object paths are absolute or relative to the component's object. "" on success, else why not.
std::string WriteFieldNow(Runtime& runtime, Component& component, const FieldInfo& field, const Json& value);

// Finds a live object by path: "/Level/Walker" from the scene roots, or relative to from.
GameObject* FindObjectByPath(Runtime& runtime, std::string_view path, const GameObject* from = nullptr);
// A component named "path:Type" (also "path:Type#2" for the second of that type) or "path" (the
// first component on the object); relative paths start at from. Null with error set when none.
Component* FindComponentByRef(Runtime& runtime, std::string_view ref, const GameObject* from,
                              std::string& error);

}  // namespace engine
