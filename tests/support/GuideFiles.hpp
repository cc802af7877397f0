#pragma once
// The files a designers' guide writes out: each ```json block after a "<!-- file: PATH -->" line,
// by PATH, so tests load the guide's examples exactly as a reader would copy them.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace testsupport {

inline std::map<std::string, std::string> GuideFiles(const std::filesystem::path& guide) {
    std::ifstream in(guide);
    std::map<std::string, std::string> files;
    std::string line;
    std::string pending;
    std::string* body = nullptr;
    const std::string marker = "<!-- file: ";
    while (std::getline(in, line)) {
        if (body != nullptr) {
            if (line == "```")
                body = nullptr;
            else
                *body += line + "\n";
        } else if (line.rfind(marker, 0) == 0) {
            pending = line.substr(marker.size(), line.find(" -->") - marker.size());
        } else if (line == "```json" && !pending.empty()) {
            body = &files[pending];
            pending.clear();
        }
    }
    return files;
}

}  // namespace testsupport
