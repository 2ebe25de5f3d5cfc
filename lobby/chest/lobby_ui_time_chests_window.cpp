/*
 * Builds the timed-chests window, with one slot for each configured chest type, and keeps it in
 * step with the saved chest list. Init creates the slots and starts a poll that announces finished
 * chests through the data controller. Show and OpenChest both run ReInit, which binds slots to
 * chests, and then UpdateItems, which draws them. The button indicator listens to the same
 * controller and redraws on its changes. A separate component hides its object until enough levels
 * are completed.
 */
#include "lobby/chest/lobby_ui_time_chests_window.h"

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "lobby/chest/lobby_time_chest_item.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/text/date_time.h"

namespace Lobby {

KELDRATH_STATIC_RESET(Lobby_ShowAfterLevelBoss) { Lobby_ShowAfterLevelBoss::Instance = nullptr; }

// Gives the first chest of the type, or null; the pointer goes into the live list and must not be
// used after that chest is removed.
Lobby_UITimeChestsWindow::ChestTime* Lobby_UITimeChestsWindow::Find(ProgressionReward::EChestType type) const {
    if (!dataController) return nullptr;
    for (ChestTime& c : dataController->Data().inventoryData.chestsTime)
        if (c.chestType == type) return &c;
    return nullptr;
}

void Lobby_UITimeChestsWindow::Init(Lobby_DataController& controller, Lobby_UIManager& hub) {
    // A second call changes nothing. Without this guard it would add another set of slots and
    // start a second poll beside the first.
    if (inited_) return;
    inited_ = true;
    dataController = &controller;
    uiManager = &hub;
    if (const platform::ObjectTemplate* tmpl = item.empty() ? nullptr : world().templates().Find(item)) {
        for (const auto type : chestTypes) {
            platform::GameObject& copy = world().Instantiate(*tmpl, itemsParent ? itemsParent.get() : &transform());
            auto* slot = copy.GetComponentInChildren<Lobby_TimeChestItem>(true);
            if (!slot) continue;
            slot->Init(Find(type), type, *this);
            items.emplace_back(slot);
        }
    } else {
        world().log().Warning("TimeChests: no slot template '" + item + "'");
    }
    TimerRecursive();
}

bool Lobby_UITimeChestsWindow::Show() {
    (void)Lobby_UIWindow::Show();
    // Binding comes before drawing: Init gives each slot its type and reward, and Show then draws
    // from them.
    ReInit();
    UpdateItems();
    return true;
}

void Lobby_UITimeChestsWindow::ReInit() {
    // Slots and chest types are matched by index, and the shorter list ends the loop.
    for (std::size_t i = 0; i < items.size() && i < chestTypes.size(); ++i) {
        Lobby_TimeChestItem* slot = items[i].get();
        if (!slot) continue;
        ChestTime* chest = Find(chestTypes[i]);
        slot->Init(chest, chestTypes[i], *this);
        // An ID of -1 is passed over here and in the poll. Marking the chest as shown and saving
        // it means it is announced once, not at each opening of the window.
        if (chest && chest->chestID != -1 && !chest->isShowed) ShowChest(*chest);
    }
}

void Lobby_UITimeChestsWindow::UpdateItems() {
    for (auto& slot : items)
        if (slot) slot->Show();
}

void Lobby_UITimeChestsWindow::ShowChest(ChestTime& chest) {
    chest.ShowSelf();
    SaveData();
    if (dataController) dataController->ChangeData();
}

void Lobby_UITimeChestsWindow::OpenChest(ProgressionReward::EChestType type) {
    ChestTime* chest = Find(type);
    if (!chest || !lobbyDataSo || !uiManager || !dataController) return;
    // The reward and a copy of the chest are taken while the pointer is still good; the removal
    // callback works from the copy.
    const ProgressionReward reward = chest->GenerateReward(*lobbyDataSo);
    const ChestTime taken = *chest;
    Lobby_DataController* controller = dataController.get();
    // Removed in the grant's save: a closed game never finds the chest again after its cards.
    uiManager->OpenChest(reward, this, [controller, taken] {
        controller->Data().inventoryData.RemoveChest(taken);
    }, true);
    // Binds and draws the slots again from the record, then tells the other listeners, such as the
    // button indicator.
    ReInit();
    UpdateItems();
    controller->ChangeData();
}

void Lobby_UITimeChestsWindow::SaveData() {
    if (dataController) dataController->Save();
}

// One step of the poll. It notifies for each chest whose end time has been reached, and does so
// again at every step while that chest stays in the list, so listeners must cope with repeated
// calls. An end time that does not parse is skipped.
void Lobby_UITimeChestsWindow::TimerRecursive() {
    if (dataController) {
        const platform::DateTime now = world().clock().UtcNow();
        // Copied: a listener may take a chest out while the list is walked.
        const auto chests = dataController->Data().inventoryData.chestsTime;
        for (const ChestTime& c : chests) {
            platform::DateTime end;
            if (c.chestID != -1 && platform::DateTime::TryParse(c.endTime, end) && end <= now)
                dataController->ChangeData();
        }
    }
    // Tied to the window: the poll ends with its object.
    platform::DelayOptions real;
    // Counted in real time, so the poll keeps its pace when the game is slowed or paused.
    real.realTime = true;
    real.link = &gameObject();
    const platform::Ref<Lobby_UITimeChestsWindow> self(this);
    // Each step books the next one, even when there is no controller, so the poll does not die out
    // while the window exists.
    world().Delay(kPoll, [self] {
        if (self) self->TimerRecursive();
    }, real);
}

void Lobby_TimeChestsButtonIndicator::Init(Lobby_DataController& controller) {
    dataController = &controller;
    controller.OnLobbyDataChanged().Add(this, &Lobby_TimeChestsButtonIndicator::UpdateState);
    // Draws the current state at once; the listener reacts just to later changes.
    UpdateState();
}

void Lobby_TimeChestsButtonIndicator::UpdateState() {
    // Starts from the disabled look, so the early return for a missing or uninitialised controller
    // leaves a valid picture.
    if (indicator) indicator->SetActive(false);
    if (disabledIcon) disabledIcon->SetActive(true);
    if (activeIcon) activeIcon->SetActive(false);
    Lobby_DataController* controller = dataController.get();
    if (!controller || !controller->IsInited()) return;
    const auto& inventory = controller->Data().inventoryData;
    if (indicator) indicator->SetActive(inventory.HasChests(false));
    if (inventory.HasChests(true)) {
        if (activeIcon) activeIcon->SetActive(true);
        if (disabledIcon) disabledIcon->SetActive(false);
    }
}

void Lobby_ShowAfterLevelBoss::Awake() {
    Instance = this;
    auto& data = Template::Managers::GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    // Without saves the count is 0. The check runs just here, so levels completed later do not
    // show the object until Awake runs on a new one.
    const int completed = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    gameObject().SetActive(completed >= Constants::LobbyOpenTimingChestLevel);
}

void Lobby_ShowAfterLevelBoss::OnDestroy() {
    // Another copy may have taken over Instance since; clearing it without the check would drop
    // that live one.
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace Lobby
