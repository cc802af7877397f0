// Feeds arbitrary bytes to the template-file reader, as the file a scene's object names. Templates
// are read from the asset folder, so each input becomes a file of its own there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzComponents.hpp"
#include "platform/scene/SceneFile.hpp"

namespace {

// A copy of the fuzz assets in a folder of this process, with room for the inputs.
const std::filesystem::path& AssetCopy() {
    static const std::filesystem::path root = [] {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("silkline-template-fuzz-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::copy(SILKLINE_FUZZ_ASSETS, dir, std::filesystem::copy_options::recursive, ec);
        std::filesystem::create_directories(dir / "templates", ec);
        return dir;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int n = 0;
    // Every input under a new name: the runtime keeps what it read of each file.
    const std::string name = "templates/input" + std::to_string(n++ % 100000) + ".json";
    const std::filesystem::path file = AssetCopy() / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Runtime& rt = fuzzfixtures::TheRuntime(AssetCopy(), 500);
    std::vector<std::string> errors;
    (void)engine::LoadTemplateFile(rt, name, errors);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return 0;
}
