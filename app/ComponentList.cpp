/*
 * Builds the component list as one text from the type registry. Types are sorted by name, and each
 * gets a heading followed by its field rows. The rows are gathered first and written second,
 * because the column widths depend on the longest entry of that type. Defaults are read from a
 * newly made component through each field's own writer, so no runtime or scene is needed.
 */
#include "ComponentList.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/Registry.hpp"

namespace silkline::app {

namespace {

struct Row {
    std::string name;
    std::string takes;
    std::string value;
};

// Only ever lengthens: text already at or over the width comes back whole, never cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace

std::string ListComponents() {
    std::vector<const engine::TypeInfo*> types = engine::TypeRegistry::Instance().All();
    // Sorts the local vector of pointers, which keeps the output order independent of the order of
    // registration.
    std::sort(types.begin(), types.end(),
              [](const engine::TypeInfo* a, const engine::TypeInfo* b) { return a->name < b->name; });

    std::string text =
        "Component types, as scene files name them: {\"type\": NAME, FIELD: VALUE, ...}.\n"
        "Each field shows what it takes and its default, the value a scene gets when it leaves the\n"
        "field out. Fields marked \"set while playing\" are the game's own state: a scene may give\n"
        "them a starting value, and reports show them. Every component also takes \"enabled\".\n"
        "A base type cannot be placed itself; the types built on it have its fields.\n";
    const engine::WriteContext context;
    for (const engine::TypeInfo* type : types) {
        text += "\n" + type->name;
        if (!type->bases.empty()) text += " (based on " + type->bases.front()->name + ")";
        if (!type->factory) text += " (base type)";
        text += "\n";
        // The defaults are the fields of a fresh component, never placed in a scene.
        const std::shared_ptr<engine::Component> fresh = type->factory ? type->factory() : nullptr;
        // The suffix joins takes before the widths are measured, so it counts towards the column.
        // The value stays empty for a base type, which has no factory, and for a field without a
        // writer.
        std::vector<Row> rows;
        for (const engine::FieldInfo& field : type->fields) {
            Row row{field.name, field.expected, ""};
            if (!field.tuned) row.takes += ", set while playing";
            if (fresh != nullptr && field.write) row.value = field.write(*fresh, context).dump();
            rows.push_back(std::move(row));
        }
        if (rows.empty()) {
            text += "  (no fields)\n";
            continue;
        }
        // Widths start afresh for each type. With fields named "size" and "trigger" nameWidth is
        // 7, names are padded to 9, and after the two-space indent the second column starts at
        // offset 11 in both rows.
        std::size_t nameWidth = 0;
        std::size_t takesWidth = 0;
        for (const Row& row : rows) {
            nameWidth = std::max(nameWidth, row.name.size());
            takesWidth = std::max(takesWidth, row.takes.size());
        }
        for (const Row& row : rows) {
            std::string line = "  " + Padded(row.name, nameWidth + 2);
            // A row without a default ends after takes, unpadded, so it has no trailing spaces.
            line +=
                row.value.empty() ? row.takes : Padded(row.takes, takesWidth + 2) + "default " + row.value;
            text += line + "\n";
        }
    }
    return text;
}

}  // namespace silkline::app
