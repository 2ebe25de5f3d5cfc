/*
 * Fills the function slots through which the battle, the merge board, the prize room and the
 * level's screens reach the lobby's heroes, skins, quests, tab bar and saved record.
 * InstallLobbyLinks is the entry: it runs the two install helpers, then sets the remaining slots
 * and listeners. The functions look their manager up when called, not when installed, so they can
 * be set before it exists and follow it when it is replaced. A missing manager makes them do
 * nothing or return null, false, -1, an empty name or no value, which callers have to expect.
 */
#include "lobby/lobby_links.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/bastion/battle_hooks.h"
#include "battle/merge/merge_links.h"
#include "battle/projectiles/stone_arrow.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/level_end_steps.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/config/skin_object.h"
#include "level_ui/chests/room_links.h"
#include "level_ui/counters/ui_gems_display.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/quest_events_service.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skins_viewer.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/ui/canvas.h"

namespace Lobby {

namespace {
LobbyLinks installedLinks;
}  // namespace

// Puts the links back to their default state, so that nothing set earlier outlives a reset of the
// statics.
KELDRATH_STATIC_RESET(LobbyLinks) { installedLinks = {}; }

LobbyLinks& LobbyLinks::Get() { return installedLinks; }

namespace {

using Template::Managers::GameManager;
using Template::Managers::UIManager;

// Null while there is no game data, so callers check before use. A configuration that names no
// asset falls back to "LobbyData", as the income chest's Init does.
const Lobby_LobbyDataSO* LobbyData() {
    auto& data = GameManager::GameData;
    if (!data) return nullptr;
    return Lobby_LobbyDataSO::Get(data->main.lobbyData.empty() ? "LobbyData" : data->main.lobbyData)
        .get();
}

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// The level's screens work on the same shared record as the lobby.
Lobby_DataController* DataController(UIManager& ui) {
    // Added to the screens' own object on first use and kept in ui, so later calls find the same
    // component.
    if (!ui.lobbyDataController)
        ui.lobbyDataController = ui.gameObject().AddComponent<Lobby_DataController>();
    Lobby_DataController* controller = ui.lobbyDataController.get();
    // Runs on every call, not just after creation, so the controller works with the saves and
    // lobby data that are current now.
    controller->Init(Saves(), LobbyData(), nullptr);
    return controller;
}

// Goes by the scene of the root object above the screens; outside a scene the name is empty.
std::string LevelSceneName(UIManager& ui) {
    if (platform::Scene* scene = ui.transform().root().gameObject().scene()) return scene->name();
    return {};
}

// Gives the chest that the region's plan attaches to this level. On success the chest is in the
// inventory, the record is saved and ui.timeChest holds a copy for showTimeChest to present.
void GetTimeChest(UIManager& ui) {
    auto& data = GameManager::GameData;
    auto* plan = data ? data->main.levelsData.get() : nullptr;
    const Lobby_LobbyDataSO* lobbyData = LobbyData();
    if (!plan || !lobbyData) return;
    const std::string scene = LevelSceneName(ui);
    for (const auto& chest : plan->GetRegionData().additionalChests) {
        if (chest.level != scene) continue;
        const Lobby_ChestSO* asset = lobbyData->GetChest(chest.chestSo);
        // A matching row whose chest is unknown ends the search, and ui.timeChest stays as it was.
        if (!asset) return;
        // A copy of its own, so the window can show it later without depending on the lobby data's
        // object.
        ui.timeChest = std::make_shared<const Lobby_ChestSO>(*asset);
        Lobby_DataController* controller = DataController(ui);
        // When the inventory does not take the chest, nothing is saved and the copy is dropped
        // again, so no chest is presented that the player did not get.
        if (controller->Data().inventoryData.AddChest(*asset, *lobbyData))
            controller->Save();
        else
            ui.timeChest.reset();
        // The first row for the level decides; further rows for it are not looked at.
        return;
    }
}

void AddBattlePass(UIManager& ui, int points) {
    Lobby_DataController* controller = DataController(ui);
    controller->Data().battlePassRoadData.AddScores(points);
    // Saved with each gain, so the scores do not wait for another save.
    controller->Save();
}

// The panel these screens hold, which may be null; the merge links and the tab queries use the
// panel's global Instance instead.
Keldrath_Game::UI::UIBottomPanel* Panel(UIManager& ui) {
    return ui.bottomPanel.get();
}

// The merge board's view of the tab bar, the heroes, the skins and the quests.
void InstallMergeLinks() {
    using Keldrath_Game::MergeLinks;
    using Keldrath_Game::UI::UIBottomPanel;
    MergeLinks::battleTabOpened = [] { return UIBottomPanel::IsBattleOpened(); };
    MergeLinks::moveDownPanel = [] {
        if (auto* panel = UIBottomPanel::Instance.get()) panel->MoveDownPanel();
    };
    // Returns the event to listen to and, through `owner`, the component that holds it. The event
    // is a member of the panel, so its pointer is good only while that owner lives. With no panel
    // the result is null and `owner` is left untouched.
    MergeLinks::tabSwitched = [](platform::Ref<platform::Component>& owner) -> platform::Event<int>* {
        UIBottomPanel* panel = UIBottomPanel::Instance.get();
        if (!panel) return nullptr;
        owner = panel;
        return &panel->OnSwitchPage;
    };
    MergeLinks::heroToSpawn = [] { return Heroes::HeroesManager::GetUnitToSpawn(); };
    // Same contract as tabSwitched: the heroes manager is the owner, and null means there is
    // nothing to listen to yet.
    MergeLinks::heroChanged = [](platform::Ref<platform::Component>& owner) -> platform::Event<>* {
        Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
        if (!heroes) return nullptr;
        owner = heroes;
        return &heroes->OnChangeHero;
    };
    MergeLinks::boardSkin = [](platform::GameObject& board) -> const Keldrath_Game::Scriptable::SkinObject* {
        // Asks the board's own object for its skins manager instead of the global one, so the
        // answer belongs to the board passed in.
        auto* skins = board.GetComponent<Keldrath_Game::BastionSkinsManager>();
        if (!skins) return nullptr;
        const int i = skins->CurrentSkin;
        // The index is checked on both sides before the cast to an unsigned type: with 3 skins, 0
        // to 2 pass, while -1 and 3 give no skin.
        if (i < 0 || i >= static_cast<int>(skins->skinsList.size())) return nullptr;
        return skins->skinsList[static_cast<std::size_t>(i)].get();
    };
    MergeLinks::OnUnitMerged.Add([] {
        if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->MergeUnit();
    });
    MergeLinks::OnArcherBoughtByAd.Add([] {
        if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->BuyArcherByAd();
    });
}

// The key-chest room's grand prize is a bastion skin of the skins manager.
void InstallRoomSkinLinks() {
    using Keldrath_Game::BastionSkinsManager;
    using Keldrath_Game::UI::Skins::SkinsViewer;
    auto& room = Keldrath_Game::UI::Chests::RoomLinks::Get();
    // -1 stands for no skin here, since 0 is a valid place in the skins list.
    room.notUsedSkinID = [] {
        auto* skins = BastionSkinsManager::Instance.get();
        return skins ? skins->NotUsedSkinID() : -1;
    };
    room.archersTowerID = [] {
        auto* skins = BastionSkinsManager::Instance.get();
        return skins ? skins->ArchersTowerID() : -1;
    };
    room.addSkin = [](int id, bool save) {
        if (auto* skins = BastionSkinsManager::Instance.get()) skins->AddSkin(id, save);
    };
    room.setSkin = [](int id) {
        // The prize is the player's: kept even if the app ends before the next save.
        if (auto* skins = BastionSkinsManager::Instance.get()) skins->ChooseSkin(id);
    };
    // An unknown id and a missing manager look alike to the caller: both give an empty name.
    room.skinName = [](int id) {
        auto* skins = BastionSkinsManager::Instance.get();
        const auto* skin = skins ? skins->Skin(id) : nullptr;
        return skin ? skin->name : std::string();
    };
    // Builds the skin's tower under `spawn` and returns it, or null when the manager, the skin or
    // its template is not found. All of that is settled before anything is instantiated, so a null
    // result leaves no object behind.
    room.spawnTower = [](int id, platform::Transform& spawn) -> platform::GameObject* {
        auto* skins = BastionSkinsManager::Instance.get();
        const auto* skin = skins ? skins->Skin(id) : nullptr;
        const platform::ObjectTemplate* tmpl = skin ? spawn.world().templates().Find(skin->tower.tower) : nullptr;
        if (!tmpl) return nullptr;
        platform::GameObject& tower = spawn.world().Instantiate(*tmpl, &spawn);
        // Drawn by the room's camera with its interface, smaller than on the bastion.
        const int ui = platform::LayerMask::NameToLayer("UI");
        tower.layer = ui;
        // The loop covers the direct children; the tower's own layer is set separately just before
        // it.
        for (int i = 0; i < tower.transform().childCount(); ++i) tower.transform().GetChild(i).gameObject().layer = ui;
        tower.transform().SetLocalPosition(skin->preview.chestOffset);
        // The preview's size is divided twice: a preview scale of 3 with a divider of 2 ends at 1.
        tower.transform().SetLocalScale(skin->preview.localScale / skin->chest.scaleDivider / 1.5f);
        // The half turn is added to the skin's own offset: an offset of 30 turns the tower by 210
        // degrees about the vertical axis.
        tower.transform().Rotate(platform::Vector3::Up(), skin->preview.yOffcetChests + 180, true);
        return &tower;
    };
    room.renderSkin = [](int id, const std::string& texture) {
        if (SkinsViewer* viewer = SkinsViewer::GetInstance()) {
            // Made ready before each prize, as the room may be the first to use the viewer.
            viewer->Init();
            viewer->ShowPrize(id, texture);
        }
    };
    room.stopRenderSkin = [] {
        // Reads the plain Instance: with no viewer there, there is no prize to stop.
        if (SkinsViewer* viewer = SkinsViewer::Instance.get()) viewer->StopPrize();
    };
}

}  // namespace

// Slots that are assigned hold one function, so a later assignment replaces it; events filled with
// Add or Register take an entry beside those of others.
void InstallLobbyLinks() {
    InstallMergeLinks();
    InstallRoomSkinLinks();
    // Thrown stones pass through the tower of the skin in use.
    Keldrath_Game::Gameplay::StoneArrow::PlayerTower = []() -> platform::Transform* {
        auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get();
        return skins ? skins->tower.get() : nullptr;
    };
    // The picked hero's health joins the player's hero unit; the quests count the enemies killed.
    Keldrath_Game::Gameplay::BattleHooks::selectedHeroHealth = []() -> std::optional<float> {
        auto* heroes = Heroes::HeroesManager::Instance.get();
        auto* hero = heroes ? heroes->GetSelectedHero() : nullptr;
        // No value, as opposed to a health of 0, tells the battle that no hero is picked.
        if (!hero) return std::nullopt;
        // Health is read for the hero's level at the time of the call, so an upgrade counts from
        // the next reading.
        return static_cast<float>(hero->GetHeroStats(heroes->GetHeroLevel(*hero)).health);
    };
    Keldrath_Game::Gameplay::BattleHooks::EnemyKilled.Add([] {
        if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->KillEnemy();
    });
    // The level's counters open the lobby shop and show the skins' bricks.
    ::UI::IUICounterDisplay::OpenShop = [](int placement) {
        // Asked first, so the lobby's UI manager is not looked for while the lobby is not there,
        // and the tap does nothing.
        if (!Lobby_Manager::IsLoaded()) return;
        if (auto* lobby = Lobby_Manager::LobbyUIManager()) lobby->OpenShop(placement);
    };
    ::UI::UIBricksDisplay::BricksCount = []() -> std::optional<int> {
        auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get();
        // No value means the count is unknown without a skins manager; 0 would mean the player has
        // none.
        if (!skins) return std::nullopt;
        return skins->buildData.bricksCount;
    };
    ::UI::UIBricksDisplay::BricksChanged = [](platform::Ref<platform::Component>& owner) -> platform::Event<int>* {
        auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get();
        if (!skins) return nullptr;
        // The event sits in the manager's build data, so the manager is the owner that listeners
        // have to watch.
        owner = skins;
        return &skins->buildData.OnBrickChange;
    };
    auto& links = UIManager::Links;
    links.lobbyLoaded = [] { return Lobby_Manager::IsLoaded(); };
    links.lobbyCamera = [] { return Lobby_Manager::LobbyCamera(); };
    links.lobbyScene = [] { return Lobby_Manager::LobbyScene(); };
    links.disableLobbyUI = [](bool state) {
        if (auto* lobby = Lobby_Manager::LobbyUIManager()) lobby->DisableUI(state);
    };
    // Again an event with its owner: null until the lobby's UI manager exists, so the caller has
    // to ask again later.
    links.lobbyStartBattle = [](platform::Ref<platform::Component>& owner) -> platform::Event<>* {
        Lobby_UIManager* lobby = Lobby_Manager::LobbyUIManager();
        if (!lobby) return nullptr;
        owner = lobby;
        return &lobby->OnStartBattle;
    };
    // Turns off the drawing of the panel's canvases and leaves its objects active.
    links.hidePanelBeforeUnlock = [](UIManager& ui) {
        if (auto* panel = Panel(ui))
            for (platform::Canvas* c :
                 panel->gameObject().GetComponentsInChildren<platform::Canvas>(true))
                c->SetEnabled(false);
    };
    links.moveDownPanel = [](UIManager& ui) {
        if (auto* panel = Panel(ui)) panel->MoveDownPanel();
    };
    links.moveUpPanel = [](UIManager& ui) {
        if (auto* panel = Panel(ui)) panel->MoveUpPanel(0);
    };
    links.mapOpened = [] {
        auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
        return bar && bar->MapIsOpened();
    };
    // A static of the tab bar, so it can be read without a bar, unlike mapOpened, which needs one.
    links.mapField = [] { return Keldrath_Game::UI::UIBottomPanel::MapSceneIsActive; };
    // The arena tab's page: the arena's own view replaces this where it is loaded.
    links.arenaOpened = [] {
        auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
        // Without a bar this is false, and the arena counts as closed.
        return bar && bar->ActiveTabIndex() == Keldrath_Game::UI::UIBottomPanel::ARENA_INDEX;
    };
    links.getTimeChest = GetTimeChest;
    links.showTimeChest = [](UIManager& ui) {
        const Lobby_LobbyDataSO* lobbyData = LobbyData();
        // Needs the window, the lobby data and the copy GetTimeChest left; a level that gave no
        // chest therefore opens nothing.
        if (ui.getTimingChestAnimateWindow && lobbyData && ui.timeChest)
            ui.getTimingChestAnimateWindow->Init(*ui.timeChest, *lobbyData);
    };
    links.addBattlePass = AddBattlePass;
    // Takes several kills in one call, while the EnemyKilled listener reports them one at a time.
    links.enemiesKilled = [](int count) {
        if (auto* quests = QuestsSystem::QuestEventsService::Instance.get())
            quests->KillEnemy(count);
    };

    UIManager::OnAfterCalculations.Add([](const Template::Managers::LevelPayment& payment) {
        // A boss level pays no bricks here, but the quests below count it as completed like any
        // other.
        if (!payment.boss)
            if (auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get())
                skins->buildData.AddBricks(payment.reward.bricksCount);
        if (auto* quests = QuestsSystem::QuestEventsService::Instance.get())
            quests->OnCompleteLevel();
    });

    // The step is placed by its Order value, not by when it is registered, and hands on what
    // TryToShowChest returns.
    Template::Managers::LevelEndSteps::Register(
        {Template::Managers::LevelEndStep::Order::TimedChest, "timed chest",
         [](UIManager& ui, platform::Button* btn) { return ui.TryToShowChest(btn); }});

    // Built bricks of the bastion skins show in the new scene, except at the first lobby entry.
    ::UI::CrossSceneFader::HoldLongerAfterLoad.Add([] {
        // Answers yes only with a skins manager, a brick count other than 0 and the first entry
        // already past; 0 bricks means the usual, shorter hold.
        auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get();
        return skins && skins->buildData.bricksCount != 0 &&
               !Keldrath_Game::UI::UIBottomPanel::IsFirstEnter;
    });
}

}  // namespace Lobby
