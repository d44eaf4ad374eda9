// zorvanta-icons: draws the program's icon at the given sizes into a freedesktop icon theme
// folder (OUTDIR/NxN/apps/NAME.png), at build time, from the same art as the game.
#include "engine/art/PngFile.h"
#include "screens/GameMark.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zorvanta-icons OUTDIR NAME SIZE...\n");
        return 2;
    }
    try {
        for (int i = 3; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            if (size < 16 || size > 1024) throw std::invalid_argument("icon sizes run from 16 to 1024");
            const std::string square = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / square / "apps";
            std::filesystem::create_directories(folder);
            Engine::PngFile::write(folder / (std::string(argv[2]) + ".png"), Screens::GameMark::Icon(size));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvanta-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
