#pragma once

#include <cstdint>
#include <string>

#include "lobby/data/progression_reward.h"

namespace Lobby {

// A chest of the lobby: its id, kind and shown name.
struct Lobby_ChestSO {
    std::int32_t uid = 0;
    ProgressionReward::EChestType chestType = ProgressionReward::EChestType::Wood;
    std::string name;

    [[nodiscard]] std::int32_t Uid() const noexcept { return uid; }
    [[nodiscard]] ProgressionReward::EChestType ChestType() const noexcept { return chestType; }

    template <class V>
    void Visit(V& v) {
        v("uid", uid);
        v("chestType", chestType);
        v("name", name);
    }
};

}  // namespace Lobby
