#pragma once
// Fonts for UIText: the DejaVu faces the set-up installs (found on this machine at run time) or a
// TrueType file under assets/fonts/. Scene files name a face ("DejaVuSans-Bold") or a path.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Font final {
public:
    std::filesystem::path file;

    // The default face, located on this machine; null with error set when it is not installed.
    static std::shared_ptr<Font> Default(std::string& error);
    // A face name ("DejaVuSans", "DejaVuSans-Bold.ttf") among the system's fonts.
    static std::shared_ptr<Font> FindSystem(const std::string& name, std::string& error);
    // Accepts .ttf and .otf files.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string& error);
};

// What a UIText's font field holds: empty for the default face.
struct FontRef {
    std::string name;
    std::shared_ptr<Font> font;
};

}  // namespace engine
