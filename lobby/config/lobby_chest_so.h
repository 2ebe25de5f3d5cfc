#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/data/progression_reward.h"

namespace Lobby {

// A chest of the lobby: its id, kind, shown name and the cards it pays.
// Copies made at run time to scale or extend the cards are `isCloned`.
struct Lobby_ChestSO {
    std::int32_t uid = 0;
    ProgressionReward::EChestType chestType = ProgressionReward::EChestType::Wood;
    std::string name;
    std::vector<ProgressionReward> cards;
    bool isCloned = false;

    Lobby_ChestSO() = default;
    Lobby_ChestSO(std::int32_t id, ProgressionReward::EChestType type, std::string shownName)
        : uid(id), chestType(type), name(std::move(shownName)) {}

    [[nodiscard]] std::int32_t Uid() const noexcept { return uid; }
    [[nodiscard]] ProgressionReward::EChestType ChestType() const noexcept { return chestType; }
    [[nodiscard]] const std::vector<ProgressionReward>& Cards() const noexcept { return cards; }

    template <class V>
    void Visit(V& v) {
        v("uid", uid);
        v("chestType", chestType);
        v("name", name);
        v("cards", cards);
    }
};

}  // namespace Lobby
