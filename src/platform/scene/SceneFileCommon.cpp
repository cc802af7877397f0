/*
 * Parses the text of a JSON file and checks that its root names the expected format. Both steps
 * append a message starting with the file label to the caller's list and signal failure by an
 * empty optional or false. The suggestion helper stands apart: it ranks candidate names by edit
 * distance and returns text to append to a message.
 */
#include "platform/scene/SceneFileCommon.hpp"

#include <algorithm>
#include <cctype>

#include "platform/scene/Registry.hpp"

namespace engine {

std::optional<nlohmann::json> ParseJsonText(std::string_view text, const std::string& fileLabel,
                                            std::vector<std::string>& errors) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The library counts bytes; designers look for lines.
        std::size_t byte = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < byte; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        errors.push_back(fileLabel + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": not valid JSON: " + what);
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(fileLabel + ": not valid JSON: " + e.what());
    }
    return std::nullopt;
}

bool CheckFormat(const nlohmann::json& root, std::string_view expected, const std::string& fileLabel,
                 std::vector<std::string>& errors) {
    if (!root.is_object()) {
        errors.push_back(fileLabel + ": expected an object with \"format\": \"" + std::string(expected) +
                         "\", got " + DescribeJson(root));
        return false;
    }
    auto it = root.find("format");
    if (it == root.end()) {
        errors.push_back(fileLabel + ": format: missing; this file must say \"format\": \"" +
                         std::string(expected) + "\"");
        return false;
    }
    // The string test must come first, because get<std::string>() throws on any other JSON type.
    if (!it->is_string() || it->get<std::string>() != expected) {
        errors.push_back(fileLabel + ": format: unknown format " + DescribeJson(*it) +
                         "; this game reads \"" + std::string(expected) + "\"");
        return false;
    }
    return true;
}

namespace {
// Levenshtein distance ignoring case, kept in one row: before row i is filled, row[j] holds the
// cost of turning the first i - 1 characters of a into the first j of b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before being overwritten, since it is the diagonal neighbour of the next
            // column.
            std::size_t up = row[j];
            char ca = static_cast<char>(std::tolower(static_cast<unsigned char>(a[i - 1])));
            char cb = static_cast<char>(std::tolower(static_cast<unsigned char>(b[j - 1])));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (ca == cb ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
    // Caps the quadratic cost of the comparison.
    if (word.size() > 200) return "";
    const std::string* best = nullptr;
    std::size_t bestDistance = 0;
    for (const auto& c : candidates) {
        if (c.size() > 200) continue;
        std::size_t d = EditDistance(word, c);
        // Strictly less, so the earliest candidate wins a tie.
        if (best == nullptr || d < bestDistance) {
            best = &c;
            bestDistance = d;
        }
    }
    // Close means a slip of a few letters, not a different word.
    if (best == nullptr || *best == word || bestDistance >= word.size() ||
        bestDistance > std::max<std::size_t>(2, word.size() / 2)) {
        return "";
    }
    return " (did you mean \"" + *best + "\"?)";
}

}  // namespace engine
