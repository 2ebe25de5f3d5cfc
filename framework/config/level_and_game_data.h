#pragma once

#include <cstdint>
#include <string>

namespace Template::Scriptable {

// One entry of "GameTypes": the root asset used while the saved Level is levelID.
struct LevelAndGameData {
    std::int32_t levelID = 0;
    std::string gameData;  // the root asset's name

    template <class V>
    void Visit(V& v) {
        v("levelID", levelID);
        v("gameData", gameData);
    }
};

}  // namespace Template::Scriptable
