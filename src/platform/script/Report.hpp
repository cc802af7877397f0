#pragma once
// The report of a scripted run: snapshots of the watched objects with every registered field of
// their components, written the way scene files write values (enumerations by name, references as
// object paths, templates as their files), plus what the game adds to each snapshot.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/FieldContext.hpp"

namespace engine {

class Runtime;
class GameObject;

inline constexpr const char* kReportFormat = "silkline-report/1";

// Names what fields refer to as reports and scene files do.
class ReportWriteContext final : public WriteContext {
public:
    explicit ReportWriteContext(Runtime& runtime) : runtime_(runtime) {}
    [[nodiscard]] std::string TemplateName(const GameObject& object) const override;

private:
    Runtime& runtime_;
};

// A value the game adds to every snapshot under key (the game status, say). Registered once, before
// runs start; a later registration under the same key replaces the earlier one.
void AddReportValue(std::string key, std::function<Json(Runtime&)> value);
// Where the game keeps its save file in a runtime; the report holds its path and text at the end.
void SetReportSaveFile(std::function<std::optional<std::filesystem::path>(Runtime&)> locate);
// The save file of the runtime by the game's rule, if the game has one.
std::optional<std::filesystem::path> ReportSaveFile(Runtime& runtime);

// Every registered field of a component, by name.
Json ComponentValues(const Component& component, const WriteContext& context);
// One object: its flags, layer, tag, transform and components ("Type", "Type#2", ...).
Json ObjectValues(Runtime& runtime, const GameObject& object, const WriteContext& context);

// The objects a watch list names now, each with its whole subtree, keyed by path. An entry is an
// object path (null when nothing is there) or a component type (every object holding one).
Json WatchedObjects(Runtime& runtime, const std::vector<std::string>& watch, const WriteContext& context);
// A snapshot: label, time, frame, scene, the game's values, and the watched objects.
Json Snapshot(Runtime& runtime, const std::string& label, const std::vector<std::string>& watch);

// Game time rounded to the microsecond, so reports read 5.0 rather than 5.00000000372529.
double ReportTime(double t);

}  // namespace engine
