// Writes the arena's league ladders and fake-player names again from the
// committed league and name files: keldrath_arena_data ASSETS_FOLDER [SEED].
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "arena/authoring/arena_data_authoring.h"

namespace {
// Binary mode keeps the line ends as they are in the file. The text goes to out after the file has
// opened, so a missing file leaves out unchanged.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: keldrath_arena_data ASSETS_FOLDER [SEED]\n";
        return 2;
    }
    // The folder ends in a slash because the file names are appended directly: "assets" gives
    // "assets/config/arena/Legues.json".
    const std::string folder = std::string(argv[1]) + "/config/arena/";
    Arena::ArenaDataAuthoring authoring;
    const auto seed = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10))
                               : Arena::ArenaDataAuthoring::kSeed;
    // The order of the tests matters: both texts must be loaded before Run works on them, and a
    // file that does not open stops the chain before Run. Either failure returns here, so neither
    // file has been touched. Later the same two members are written over the files they came from.
    if (!ReadFile(folder + "Legues.json", authoring.legues) ||
        !ReadFile(folder + "FakePlayers.json", authoring.fakePlayers) || !authoring.Run(seed)) {
        std::cerr << "keldrath_arena_data: the league or name file in " << folder << " does not read\n";
        return 1;
    }
    if (!WriteFile(folder + "Legues.json", authoring.legues) ||
        !WriteFile(folder + "FakePlayers.json", authoring.fakePlayers)) {
        std::cerr << "keldrath_arena_data: could not write " << folder << "\n";
        return 1;
    }
    std::cout << "written " << folder << "Legues.json and FakePlayers.json\n";
    return 0;
}
