/*
 * Looks up lobby chests by uid and opens them through the lobby, tying the arena record's mark to
 * the grant. The lobby gets a callback that sets the mark and writes the record, and only then is
 * the reveal checked, to decide when `hidden` runs.
 */
#include "arena/view/arena_chest_grant.h"

#include <string>

#include "arena/data/arena_data_controller.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/progression_reward.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"

namespace ArenaView {

std::shared_ptr<Lobby::Lobby_ChestSO> ArenaChestGrant::Chest(int uid) {
    auto& data = Template::Managers::GameManager::GameData;
    const std::string name = data && !data->main.lobbyData.empty() ? data->main.lobbyData : "LobbyData";
    auto lobby = Lobby::Lobby_LobbyDataSO::Get(name);
    auto chest = lobby ? lobby->GetChestByID(uid) : nullptr;
    if (!chest) Print::LogError("Arena: no lobby chest " + std::to_string(uid));
    return chest;
}

bool ArenaChestGrant::Grant(Arena::Arena_DataController& record, const Lobby::ProgressionReward& chest,
                            const std::function<void()>& mark, bool waitForTap, const platform::Object& owner,
                            std::function<void()> hidden) {
    Lobby::Lobby_UIManager* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    if (!lobby) return false;
    // The mark goes into the store before the lobby's one save writes the file.
    lobby->OpenChest(
        chest, nullptr,
        [&record, mark] {
            // The record is captured by reference, so it must live until this has run. The mark
            // comes first, as Write stores what the record holds then.
            if (mark) mark();
            record.Write();
        },
        waitForTap);
    Lobby::Lobby_ChestOpener* opener = Lobby::Lobby_ChestOpener::Instance.get();
    if (!hidden) return true;
    // Checked after OpenChest, which is what starts the reveal.
    if (opener && opener->IsShowing())
        opener->OnHide.Add(&owner, std::move(hidden));
    else
        hidden();
    return true;
}

}  // namespace ArenaView
