/*
 * Converts the player's progress to XML text and back with pugixml. Writing builds the tree in
 * memory and saves it to a string; reading parses the text, checks the root's name and passes each
 * number through one strict parser. The order of the LevelGame elements is the order of the
 * entries, in both directions. Reading fills a local result and returns it only once the numbers
 * present have parsed, so the first failure gives nullopt and an error text, not half-read data.
 */
#include "game/GameData.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <pugixml.hpp>

namespace silkline {

namespace {

// Whole numbers as the save file holds them: decimal, surrounding white space allowed.
bool ParseInt32(const char* text, std::int32_t& out) {
    std::string_view s(text);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped here: "+5" reads
    // as 5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both tests are needed: "12abc" parses as 12 but stops short of the end, and 3000000000 is
    // out of range. In the first case out already holds 12, so callers must heed the result.
    return ec == std::errc() && end == s.data() + s.size();
}

// A missing element keeps the default, as the standard serialiser does; one that is there must
// hold a number.
bool ReadNumber(const pugi::xml_node& parent, const char* name, std::int32_t& out, std::string& error) {
    pugi::xml_node node = parent.child(name);
    if (!node) return true;
    // An element that is there but empty gives "" and is an error, unlike a missing one.
    if (!ParseInt32(node.text().get(), out)) {
        error = std::string("<") + name + "> is not a whole number: \"" + node.text().get() + "\"";
        return false;
    }
    return true;
}

}  // namespace

std::string WriteGameDataXml(const GameData& gameData) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("GameData");
    root.append_child("gold").text().set(gameData.gold);
    pugi::xml_node data = root.append_child("data");
    for (const auto& level : gameData.data) {
        pugi::xml_node entry = data.append_child("LevelGame");
        entry.append_child("star").text().set(level.star);
        entry.append_child("point").text().set(level.point);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::optional<GameData> ReadGameDataXml(const std::string& text, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                std::to_string(parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "GameData") {
        error = std::string("the root element is <") + root.name() + ">, not <GameData>";
        return std::nullopt;
    }
    GameData result;
    if (!ReadNumber(root, "gold", result.gold, error)) return std::nullopt;
    // Without a data element this loops over nothing, and the result simply has no levels.
    for (pugi::xml_node entry : root.child("data").children("LevelGame")) {
        GameData::LevelGame level;
        if (!ReadNumber(entry, "star", level.star, error)) return std::nullopt;
        if (!ReadNumber(entry, "point", level.point, error)) return std::nullopt;
        // The screens show zero to three stars; a hand-edited count outside that is brought inside.
        level.star = std::clamp(level.star, 0, 3);
        result.data.push_back(level);
    }
    return result;
}

}  // namespace silkline
