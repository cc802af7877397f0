/*
 * Takes a data file from bytes to checked values. ReadDataFile loads the text, ParseJsonText
 * bounds its nesting and parses it, and JsonReader then pulls single values out of the result,
 * checking type and range. Problems are collected as readable messages instead of being thrown,
 * and the return value, false or an empty optional, tells the caller to stop. FieldBeyondLimits is
 * a separate check that measures the numbers a component holds against the limit for fields.
 */
#include "platform/scene/JsonReader.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <typeindex>

#include "platform/scene/Assets.hpp"
#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

// Returns the whole content, or nothing after adding one message. An empty file is a success and
// gives an empty text.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, const std::string& fileLabel,
                                        std::vector<std::string>& errors) {
    // Opened without waiting, so a pipe nobody writes to reads as empty instead of hanging; reads
    // then wait as usual for a writer that is there.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        errors.push_back(fileLabel + ": cannot read the file (" + file.string() +
                         "): " + std::strerror(errno));
        return std::nullopt;
    }
    // Left non-blocking, a pipe whose writer has not sent anything yet would make read fail with
    // EAGAIN, and the loop below would report that as an error.
    if (int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt a read before any data has arrived; that is no failure, so the
        // read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno before the message is built.
            const int err = errno;
            ::close(fd);
            errors.push_back(fileLabel + ": cannot read the file (" + file.string() +
                             "): " + std::strerror(err));
            return std::nullopt;
        }
        if (n == 0) break;
        // Counts the bytes really read, so the limit also holds for pipes and for files that grow
        // meanwhile. It is tested before appending, and a file of exactly the limit passes.
        if (text.size() + static_cast<std::size_t>(n) > limits::kMaxFileBytes) {
            ::close(fd);
            errors.push_back(fileLabel + ": the file is larger than " +
                             std::to_string(limits::kMaxFileBytes / (1024 * 1024)) + " MiB");
            return std::nullopt;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

namespace {

// Line and column (from 1) of a byte offset, for messages designers can follow in an editor.
std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    // An error at the end of the text may lie past the last byte; it is then shown just after it.
    byte = std::min(byte, text.size());
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The offset of the first bracket past the nesting limit, or npos. Checked on the text before the
// parser builds anything: every later walk of the value (copies, comparisons, writing it out) is
// recursive, and only a bounded depth keeps them off the end of the stack.
std::size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Brackets inside a string are only text and must not count.
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limits::kMaxJsonDepth) return i;
        } else if (ch == ']' || ch == '}') {
            // May fall below zero in malformed text. That does no harm, because the parser stops
            // at the first closing bracket without a partner.
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<Json> ParseJsonText(std::string_view text, const std::string& fileLabel,
                                  std::vector<std::string>& errors) {
    // Must run before the parse, which would otherwise build the deep value first.
    if (std::size_t at = TooDeepAt(text); at != std::string_view::npos) {
        auto [line, column] = LineColumn(text, at);
        errors.push_back(fileLabel + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": lists and objects nested deeper than " + std::to_string(limits::kMaxJsonDepth) +
                         " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The library counts bytes; designers look for lines.
        auto [line, column] = LineColumn(text, e.byte == 0 ? 0 : e.byte - 1);
        // The library's text starts with its own error code and position. Cutting at the first ":
        // " keeps just the explanation, as the position is already given in front.
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        errors.push_back(fileLabel + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": not valid JSON: " + what);
    } catch (const Json::exception& e) {
        errors.push_back(fileLabel + ": not valid JSON: " + e.what());
    }
    return std::nullopt;
}

namespace {
// Counts the single-letter insertions, removals and replacements that turn a into b, ignoring
// case: "colr" and "color" are 1 apart. One row of the usual table is enough, since each cell
// needs only its left, upper and diagonal neighbours.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Still the value of the previous row. It has to be kept before row[j] is overwritten,
            // because it is the diagonal of the next column.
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

// Returns a text to be appended directly to a message, with its leading space, or an empty one
// when nothing is close enough.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
    // The work grows with the product of the two lengths, so very long words are not compared.
    if (word.size() > 200) return "";
    const std::string* best = nullptr;
    std::size_t bestDistance = 0;
    for (const auto& c : candidates) {
        if (c.size() > 200) continue;
        std::size_t d = EditDistance(word, c);
        // Strictly smaller, so among equally close candidates the first in the list wins.
        if (best == nullptr || d < bestDistance) {
            best = &c;
            bestDistance = d;
        }
    }
    // Close means a slip of a few letters, not a different word.
    if (best == nullptr || *best == word || bestDistance >= word.size() ||
        bestDistance > std::max<std::size_t>(2, word.size() / 2)) {
        // A word of 4 letters may differ by 2, one of 10 by 5. A distance as long as the word
        // itself means nothing matched, and an exact match needs no hint. A word that differs only
        // in case has distance 0 and is still suggested.
        return "";
    }
    return " (did you mean \"" + *best + "\"?)";
}

// Uses the JSON writer, so numbers in messages look as they do in files: 1 appears as 1.0.
std::string FormatNumber(double value) {
    return Json(value).dump();
}

// Returns a message for the first number out of range, or an empty text. It searches lists and
// objects depth first. Only floating-point numbers are measured; whole numbers, texts and booleans
// pass.
std::string FieldNumbersBeyondLimits(const Json& written) {
    if (written.is_number_float()) {
        const double d = written.get<double>();
        // An infinity or NaN is still a float at this point, as it turns into null only when
        // dumped, so it has to be refused here explicitly.
        if (std::isfinite(d) && std::fabs(d) <= limits::kMaxFieldNumber) return "";
        return FormatNumber(d) + " is out of range: numbers of fields are from " +
               FormatNumber(-limits::kMaxFieldNumber) + " to " + FormatNumber(limits::kMaxFieldNumber);
    }
    if (written.is_array() || written.is_object()) {
        for (const auto& e : written) {
            if (std::string m = FieldNumbersBeyondLimits(e); !m.empty()) return m;
        }
    }
    return "";
}

namespace {

// A float as a field writes it, checked without writing it: the shortest text of a float lies
// on the same side of the bound as the float (the bound is itself a float).
std::string FloatBeyondLimits(float v) {
    // The usual case ends here without creating any JSON; the slower call is made only to word the
    // message.
    if (std::isfinite(v) && std::fabs(v) <= static_cast<float>(limits::kMaxFieldNumber)) return "";
    return FieldNumbersBeyondLimits(Json(JsonFloat(v)));
}

}  // namespace

std::string FieldBeyondLimits(const Component& component, const FieldInfo& field) {
    // If the bound were not exactly a float, narrowing it would move it, and the float comparison
    // could disagree with the one made in double.
    static_assert(static_cast<double>(static_cast<float>(limits::kMaxFieldNumber)) ==
                  limits::kMaxFieldNumber);
    // The plain kinds are read where they are (every number of every loaded file is checked);
    // the field is only read here, whatever the signature of its address says.
    if (field.address) {
        // The type recorded for the field decides how its address is read, so each cast below is
        // made only for the matching type.
        const std::type_index kind = field.cppType;
        if (kind == typeid(float))
            return FloatBeyondLimits(
                *static_cast<const float*>(field.address(const_cast<Component&>(component))));
        if (kind == typeid(Vec2)) {
            const Vec2 v = *static_cast<const Vec2*>(field.address(const_cast<Component&>(component)));
            if (std::string m = FloatBeyondLimits(v.x); !m.empty()) return m;
            return FloatBeyondLimits(v.y);
        }
        if (kind == typeid(Vec3)) {
            const Vec3 v = *static_cast<const Vec3*>(field.address(const_cast<Component&>(component)));
            for (float x : {v.x, v.y, v.z}) {
                if (std::string m = FloatBeyondLimits(x); !m.empty()) return m;
            }
            return "";
        }
        // These kinds hold no floating-point number, so writing them out just to search them would
        // be wasted work.
        if (kind == typeid(bool) || kind == typeid(int) || kind == typeid(std::string)) return "";
    }
    // Everything else, such as lists, records and fields without an address, is written to JSON
    // and searched there.
    return FieldNumbersBeyondLimits(field.write(component, WriteContext{}));
}

// start_ notes how many messages the list already held when this reader was made.
JsonReader::JsonReader(std::string fileLabel, std::vector<std::string>& errors)
    : label_(std::move(fileLabel)), errors_(errors), start_(errors.size()) {}

// Returns false so that a check can report and leave in one statement. With an empty where the
// message concerns the file as a whole.
bool JsonReader::Fail(const std::string& where, const std::string& message) {
    errors_.push_back(where.empty() ? label_ + ": " + message : label_ + ": " + where + ": " + message);
    return false;
}

bool JsonReader::CheckFormat(const Json& root, std::string_view expected) {
    const std::string wanted(expected);
    if (!root.is_object()) {
        return Fail("", "expected an object with \"format\": \"" + wanted + "\", got " + DescribeJson(root));
    }
    auto it = root.find("format");
    if (it == root.end()) return Fail("format", "missing; this file must say \"format\": \"" + wanted + "\"");
    // The type is tested first because get<std::string>() throws on anything but a string.
    if (!it->is_string() || it->get<std::string>() != expected) {
        return Fail("format", "unknown format " + DescribeJson(*it) + "; this game reads \"" + wanted + "\"");
    }
    return true;
}

// Reports every unknown key and not just the first, so a file can be corrected in one go. Missing
// keys are not its concern. obj must already be known to be an object, since it.key() throws for
// other kinds.
bool JsonReader::Keys(const Json& obj, const std::string& where, const std::vector<std::string>& allowed) {
    bool ok = true;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            ok = Fail(JoinKey(where, it.key()), "unknown key" + DidYouMean(it.key(), allowed));
        }
    }
    return ok;
}

// Both bounds are included. out is assigned only on success, so a default set by the caller
// survives a failure.
bool JsonReader::Number(const Json& j, const std::string& where, double min, double max, double& out) {
    double d = 0;
    if (!JsonReal(j, false, d) || d < min || d > max) {
        return Fail(where, "expected a number from " + FormatNumber(min) + " to " + FormatNumber(max) +
                               ", got " + DescribeJson(j));
    }
    out = d;
    return true;
}

bool JsonReader::Float(const Json& j, const std::string& where, double min, double max, float& out) {
    double d = 0;
    if (!Number(j, where, min, max, d)) return false;
    // The range was checked in double and the cast is not checked again, so min and max must
    // themselves lie within the range of float.
    out = static_cast<float>(d);
    return true;
}

bool JsonReader::Whole(const Json& j, const std::string& where, long long min, long long max,
                       long long& out) {
    // A negative max would become a huge unsigned number, so it is raised to 0 for the call and
    // the real bound is tested afterwards. With max -1, a 0 passes JsonWhole and is refused by out
    // > max; out has been changed by then.
    if (!JsonWhole(j, min, static_cast<unsigned long long>(std::max(max, 0LL)), out) || out > max) {
        return Fail(where, "expected a whole number from " + std::to_string(min) + " to " +
                               std::to_string(max) + ", got " + DescribeJson(j));
    }
    return true;
}

bool JsonReader::Bool(const Json& j, const std::string& where, bool& out) {
    if (!j.is_boolean()) return Fail(where, "expected a boolean, got " + DescribeJson(j));
    out = j.get<bool>();
    return true;
}

// With nonEmpty set an empty text is refused, and the message asks for a name instead of a text.
bool JsonReader::Text(const Json& j, const std::string& where, std::string& out, bool nonEmpty) {
    if (!j.is_string() || (nonEmpty && j.get<std::string>().empty())) {
        return Fail(where,
                    std::string("expected a") + (nonEmpty ? " name" : " text") + ", got " + DescribeJson(j));
    }
    out = j.get<std::string>();
    return true;
}

// Reads a list of up to four numbers, each between -limit and limit. out needs room for maxCount
// floats. Entries beyond the length of the list are not written, so the caller sets their defaults
// beforehand.
bool JsonReader::Numbers(const Json& j, const std::string& where, std::size_t minCount, std::size_t maxCount,
                         double limit, float* out) {
    static const char* const kWords[] = {"no", "one", "two", "three", "four"};
    auto word = [](std::size_t n) { return n < 5 ? std::string(kWords[n]) : std::to_string(n); };
    const std::string count =
        minCount == maxCount ? word(minCount) : word(minCount) + " or " + word(maxCount);
    double v[4] = {0, 0, 0, 0};
    // The bound of 4 protects v, whatever maxCount the caller passes.
    bool ok = j.is_array() && j.size() >= minCount && j.size() <= maxCount && j.size() <= 4;
    for (std::size_t i = 0; ok && i < j.size(); ++i) ok = JsonReal(j[i], false, v[i]);
    if (!ok) return Fail(where, "expected " + count + " numbers, got " + DescribeJson(j));
    for (std::size_t i = 0; i < j.size(); ++i) {
        // A separate pass, so that a wrong kind of value gets the message about the count and a
        // number that is too large gets one naming it.
        if (std::fabs(v[i]) > limit) {
            return Fail(where, FormatNumber(v[i]) + " is out of range: these numbers are from " +
                                   FormatNumber(-limit) + " to " + FormatNumber(limit));
        }
    }
    // Copied only after all numbers have passed, so out is never left half filled.
    for (std::size_t i = 0; i < j.size(); ++i) out[i] = static_cast<float>(v[i]);
    return true;
}

bool JsonReader::Colour(const Json& j, const std::string& where, Color& out) {
    Color c;
    if (!j.is_string() || !ParseColor(j.get<std::string>(), c)) {
        return Fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + DescribeJson(j));
    }
    out = c;
    return true;
}

// Gives the position of the text in names, so the order of that list carries the meaning. The
// match is exact; a slip in case fails but gets a suggestion.
bool JsonReader::Choice(const Json& j, const std::string& where, const std::vector<std::string>& names,
                        std::size_t& out) {
    if (j.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == j.get<std::string>()) {
                out = i;
                return true;
            }
        }
    }
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    return Fail(where, "expected one of " + list + ", got " + DescribeJson(j) +
                           (j.is_string() ? DidYouMean(j.get<std::string>(), names) : ""));
}

// Judges the text of the path alone. Nothing is opened here, so a missing file is not noticed at
// this point.
bool JsonReader::AssetPath(const Json& j, const std::string& where, std::string& out) {
    if (!j.is_string() || !Assets::IsSafePath(j.get<std::string>())) {
        return Fail(where, "expected a file path under assets/, got " + DescribeJson(j));
    }
    out = j.get<std::string>();
    return true;
}

}  // namespace engine
