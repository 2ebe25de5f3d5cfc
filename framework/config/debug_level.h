#pragma once

#include <cstdint>

// A developer's level override; stored with the root asset, not read by the game.
struct DebugLevel {
    std::int32_t levelID = 0;
    bool isDebugLevel = false;

    template <class V>
    void Visit(V& v) {
        v("levelID", levelID);
        v("isDebugLevel", isDebugLevel);
    }
};
