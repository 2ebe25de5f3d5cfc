#include "lobby/config/lobby_lobby_data_so.h"

#include <algorithm>

#include "framework/config/config_assets.h"

namespace Lobby {

Lobby_LobbyDataSO::ChestOpeningData Lobby_LobbyDataSO::GetTimingChestTime(int count) const {
    if (timeChestsTimings.empty()) return {};
    return timeChestsTimings[std::clamp(count, 0, static_cast<int>(timeChestsTimings.size()) - 1)];
}

const Lobby_ChestSO* Lobby_LobbyDataSO::GetChest(const std::string& name) const {
    for (const Lobby_ChestSO& c : chests)
        if (c.name == name) return &c;
    return nullptr;
}

std::shared_ptr<Lobby_LobbyDataSO> Lobby_LobbyDataSO::Get(const std::string& name) {
    if (auto found = ConfigAssets::Find<Lobby_LobbyDataSO>(name)) return found;
    auto asset = std::make_shared<Lobby_LobbyDataSO>();
    if (!ConfigAssets::Read(name, *asset)) {
        ChestOpeningData row;
        row.timeSpan.hours = 3;
        asset->timeChestsTimings.push_back(row);
    }
    return ConfigAssets::Put(name, asset);
}

}  // namespace Lobby
