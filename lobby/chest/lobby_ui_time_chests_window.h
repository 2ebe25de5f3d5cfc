#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/data/lobby_data_controller.h"
#include "lobby/data/progression_reward.h"
#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/ref.h"

namespace Lobby {

class Lobby_LobbyDataSO;
class Lobby_TimeChestItem;
class Lobby_UIManager;

// The lobby's timed-chests window: one slot per authored chest type, made
// once from the slot template, and the one-second poll that keeps the
// lobby's badges lit while a chest is ready. The poll lives as long as the
// window's object.
class Lobby_UITimeChestsWindow : public Lobby_UIWindow {
public:
    using ChestTime = Lobby_DataController::LobbyData::Inventory::ChestTime;
    static constexpr float kPoll = 1.0f;  // real seconds

    // Authored: the slot is an object template, made under `itemsParent`.
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyDataSo;
    std::vector<ProgressionReward::EChestType> chestTypes;
    std::string item;
    platform::Ref<platform::Transform> itemsParent;

    std::vector<platform::Ref<Lobby_TimeChestItem>> items;
    platform::Ref<Lobby_UIManager> uiManager;
    platform::Ref<Lobby_DataController> dataController;

    void Init(Lobby_DataController& controller, Lobby_UIManager& hub);
    bool Show() override;
    void ReInit();
    void UpdateItems();
    void ShowChest(ChestTime& chest);
    // Grants the chest of that type and takes it out of the inventory in one
    // save, then shows the reveal (which waits for a tap).
    void OpenChest(ProgressionReward::EChestType type);
    void SaveData();
    void TimerRecursive();

private:
    [[nodiscard]] ChestTime* Find(ProgressionReward::EChestType type) const;
    bool inited_ = false;
};

// The badge of the timed-chests button: lit while a chest is new or ready.
class Lobby_TimeChestsButtonIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> indicator, activeIcon, disabledIcon;
    platform::Ref<Lobby_DataController> dataController;

    void Init(Lobby_DataController& controller);
    void UpdateState();
};

// The lobby's marker a won timed chest flies into; shown from the level that opens timed chests.
class Lobby_ShowAfterLevelBoss : public platform::Component {
public:
    static inline platform::Ref<Lobby_ShowAfterLevelBoss> Instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Lobby
