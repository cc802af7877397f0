/*
 * Joins the active scene, the component's path and type, the field and the message into one logged
 * error, then returns so that the caller can carry on with its own fallback.
 */
#include "enemies/EnemyReport.hpp"

#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/object/SceneManager.hpp"

namespace silkline::enemies {

void ReportLevelData(const engine::Component& component, const std::string& field,
                     const std::string& message) {
    engine::Runtime& rt = engine::Runtime::Get();
    const std::string scene = rt.scenes().ActiveSceneName();
    std::string file = "scene \"" + scene + "\"";
    for (const auto& entry : rt.project.scenes) {
        // The loop does not stop at a match, so among entries with the same scene name the last
        // one that has a file wins.
        if (entry.name == scene && !entry.file.empty()) file = entry.file;
    }
    engine::LogError(file + ": " + component.Object().Path() + ":" + std::string(component.TypeName()) + "." +
                     field + ": " + message);
}

}  // namespace silkline::enemies
