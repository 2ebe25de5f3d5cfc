/*
 * Carries out the developer panel's operations on the same save record, level plan and managers
 * the game itself uses. Start fills the dropdowns and sets them to the current region and level;
 * later operations read their choice back from those controls by index, so the order of each list
 * matters. Operations that change progress or the merge board write the save first and only then
 * move the game on through GameManager. Where a manager or control is absent, an operation does
 * nothing, logs an error or falls back to a default.
 */
#include "dev/dev_canvas.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

#include "framework/config/e_unit_nation.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "dev/on_click_listener.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/data/progression_reward.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/lobby_manager.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/alert_dialog.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game {

namespace {

using Template::Managers::GameManager;
using Template::Scriptable::AbstractSavesDataObject;

// EUnitNation's members in number order.
constexpr const char* kNationNames[] = {"NoNation", "Barbarian", "Amazon",    "Viking", "Georgia", "Egipt",
                                        "China",    "England",   "Ukrainian", "Arab",   "France"};

// The running game's root comes first, so the panel writes to the record in play; the loaded game
// data stands in when there is no root or it has no saves.
AbstractSavesDataObject* Saves() {
    auto& root = GameManager::GameData;
    if (root && root->main.saves) return root->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Outside the lobby the panel keeps a controller on its own object. It is looked up before it is
// added, so repeated calls reuse one component, but Init runs again on each such call and binds it
// to the current saves.
Lobby::Lobby_DataController& DevCanvas::LobbyData() {
    if (Lobby::Lobby_DataController* lobby = Lobby::Lobby_Manager::GetLobby_DataController()) return *lobby;
    auto* own = gameObject().GetComponent<Lobby::Lobby_DataController>();
    if (!own) own = gameObject().AddComponent<Lobby::Lobby_DataController>();
    auto& root = GameManager::GameData;
    const std::string name = root && !root->main.lobbyData.empty() ? root->main.lobbyData : "LobbyData";
    own->Init(Saves(), Lobby::Lobby_LobbyDataSO::Get(name).get(), nullptr);
    return *own;
}

// The plan set on the panel wins over the one in the game data, which lets a caller swap in
// another plan between two operations.
Scriptable::LevelsRegionsData* DevCanvas::Plan() const {
    if (levels) return levels.get();
    return Template::Scriptable::GameDataObject::GetData()->main.levelsData.get();
}

void DevCanvas::Start() {
    auto* plan = Plan();
    if (locationDrop && plan) {
        locationDrop->ClearOptions();
        std::vector<std::string> names;
        for (const auto& region : plan->GetAllRegions()) names.push_back(region.regionName);
        locationDrop->AddOptions(names);
    }
    if (nationsDrop) {
        nationsDrop->ClearOptions();
        nationsDrop->AddOptions(std::vector<std::string>(std::begin(kNationNames), std::end(kNationNames)));
    }
    // Filled here for whatever region the dropdown holds now; it is filled again below once the
    // saved region is chosen.
    UpdateLevelList();
    UpdateRandomText();
    // The current region and level are read from the plan's static state, so that state has to be
    // loaded before the dropdowns are set from it.
    if (plan && !Scriptable::LevelsRegionsData::IsLoaded()) plan->LoadData();
    if (locationDrop) {
        locationDrop->SetValueWithoutNotify(Scriptable::LevelsRegionsData::GetRegion());
        // The value was set without a notification, so the level list is rebuilt by hand; the
        // level chosen next is an index into this new list.
        UpdateLevelList();
    }
    if (levelDrop) levelDrop->SetValueWithoutNotify(Scriptable::LevelsRegionsData::GetLevel());
}

void DevCanvas::UpdateLevelList() {
    auto* plan = Plan();
    if (!levelDrop || !plan) return;
    levelDrop->ClearOptions();
    const int region = locationDrop ? locationDrop->value() : 0;
    if (region < 0 || region >= plan->RegionsCount()) return;
    const auto& r = plan->GetAllRegions()[static_cast<std::size_t>(region)];
    std::vector<std::string> names = r.GetLevelList();
    // The boss goes last, so its index equals LevelsCount(). SelectLevel relies on this: with
    // three levels and a boss, index 3 is the boss.
    if (r.HaveBoss()) names.push_back(r.GetBoss());
    levelDrop->AddOptions(names);
}

void DevCanvas::UpdateRandomText() {
    if (!randomLevelsText) return;
    randomLevelsText->SetText(std::string("Random levels: ") +
                              (Scriptable::LevelsRegionsData::GetMapData().isRandom ? "<color=green>True"
                                                                                     : "<color=red>False"));
}

void DevCanvas::SwitchRandom() {
    auto* plan = Plan();
    if (!plan) return;
    // Works on a copy and hands it back through SetMapData; the label is refreshed afterwards
    // because it reads the stored record.
    mapData record = Scriptable::LevelsRegionsData::GetMapData();
    record.isRandom = !record.isRandom;
    plan->SetMapData(record);
    UpdateRandomText();
}

// Opens the regions before the target, with regions 4 and 5 treated specially: a target above 3
// also opens 5, and a target of 5 leaves 4 closed. Take regions of three levels where the even
// ones add a boss. Region 4, level 1 opens 0, 1, 2, 3 and 5, which count 4 + 3 + 4 + 3 + 3 = 17,
// and level + 1 brings the total to 19.
DevCanvas::Jump DevCanvas::PlanJump(const Scriptable::LevelsRegionsData& plan, int region, int level) {
    Jump jump;
    for (int i = 0; i < region; ++i) jump.openRegions.push_back(i);
    if (region > 3 && !Contains(jump.openRegions, 5)) jump.openRegions.push_back(5);
    if (region == 5) std::erase(jump.openRegions, 4);
    const auto& regions = plan.GetAllRegions();
    for (int i : jump.openRegions) {
        // The fixed region 5 of a shorter plan has no levels to count.
        if (i < 0 || i >= static_cast<int>(regions.size())) continue;
        const auto& r = regions[static_cast<std::size_t>(i)];
        jump.completedLevels += r.LevelsCount() + (r.HaveBoss() ? 1 : 0);
    }
    jump.completedLevels += level + 1;
    return jump;
}

void DevCanvas::SelectLevel() {
    auto* plan = Plan();
    auto* saves = Saves();
    const int region = locationDrop ? locationDrop->value() : 0;
    const int level = levelDrop ? levelDrop->value() : 0;
    if (!plan || !saves) return;
    // Both indexes are checked before the first write, so a choice that no longer fits the plan
    // leaves the save as it was.
    if (region < 0 || region >= plan->RegionsCount()) {
        Print::LogError("DevCanvas: no region " + std::to_string(region) + " in the level plan");
        return;
    }
    const auto& r = plan->GetAllRegions()[static_cast<std::size_t>(region)];
    // The boss takes one more index after the ordinary levels, hence the extra 1 in the bound.
    if (level < 0 || level >= r.LevelsCount() + (r.HaveBoss() ? 1 : 0)) {
        Print::LogError("DevCanvas: no level " + std::to_string(level) + " in region " + r.regionName);
        return;
    }
    saves->SetPref(Prefs::TutorEnd, true);
    const Jump jump = PlanJump(*plan, region, level);
    saves->SetPref(Prefs::CompletedLevels, jump.completedLevels);
    mapData record;
    record.openRegions.assign(jump.openRegions.begin(), jump.openRegions.end());
    record.visibleRegions = record.openRegions;
    record.curRegionNumber = region;
    record.curLevelNumber = level;
    record.isRandom = plan->RegionsCount() > 0 && record.IsAllAvailableLevelsEnded(plan->RegionsCount());
    plan->SetMapData(record);
    // Comes last, when the completed count and the map record are both stored.
    GameManager::NextLevel();
}

void DevCanvas::SetUnitsNations() {
    auto* saves = Saves();
    if (!saves) return;
    // The dropdown index is used directly as the enum's number, which holds only while
    // kNationNames follows the enum's order; index 3 gives Viking.
    const int nation = nationsDrop ? nationsDrop->value() : 0;
    saves->SetPref(Prefs::MaxPit, 2);
    // Starts from a fresh record, so the units and storage saved before are replaced, not added
    // to.
    SaveLoad::SaveData record;
    for (const BoardCell& c : kNationBoard)
        record.units.push_back(SaveLoad::Unit{{c.x, c.y}, c.level, static_cast<EUnitNation>(nation)});
    saves->SetPref(Prefs::Saves, SaveLoad::ToJson(record));
    GameManager::Restart();
}

void DevCanvas::SetStorageScroll() {
    SaveLoad* board = SaveLoad::Instance.get();
    if (!board) {
        Print::LogError("DevCanvas: no merge board in this scene");
        return;
    }
    // One by one, each with its board save; the saves join into one write.
    if (Keldrath_Game::Merger* merger = board->Board()) {
        for (int i = 0; i < kStorageScrollCount; ++i) merger->unitStorage.AddUnit(std::make_shared<SaveLoad::Unit>());
        return;
    }
    // With no live board the units go into the record SaveLoad holds. If it holds none, the saved
    // text is parsed first so that stored units are kept; an empty record is the last resort.
    if (!board->currentSaveData) {
        auto* saves = Saves();
        board->currentSaveData = saves ? SaveLoad::Parse(saves->GetString(Prefs::Saves)) : nullptr;
        if (!board->currentSaveData) board->currentSaveData = std::make_shared<SaveLoad::SaveData>();
    }
    for (int i = 0; i < kStorageScrollCount; ++i) {
        board->currentSaveData->storage->push_back(std::make_shared<SaveLoad::Unit>());
        board->Save();
    }
}

void DevCanvas::BuyHero() {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (!heroes || !heroes->allHeroes) return;
    // Gives one hero per call: the first in list order that can be owned and is not yet. When none
    // is left the call does nothing and the panel stays open.
    for (const auto& hero : heroes->allHeroes->HeroDatas()) {
        if (!hero || !hero->CanBeOwned() || heroes->HasHero(hero->ID())) continue;
        // Granted and saved first, then shown as the new hero it is.
        const Lobby::ProgressionReward reward(hero, true);
        LobbyData().TakeReward(reward, false);
        Print::Log("DevCanvas: hero " + std::to_string(hero->ID()) + " added");
        Lobby::Lobby_ChestOpener::Reveal(world(), reward);
        gameObject().SetActive(false);
        return;
    }
}

void DevCanvas::NextLevel() {
    // The level-end calculations run before the move to the next level, as long as a UIManager
    // exists.
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->OnNextButtonCalculations();
    GameManager::NextLevel();
}

void DevCanvas::AddMoney() {
    auto* saves = Saves();
    if (!saves) return;
    // "0" first, so an empty input adds 0 and a sign is not a number.
    const std::string text = "0" + (cost ? cost->text() : std::string());
    std::int32_t amount = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text has to be consumed. "25" becomes "025" and gives 25, while "-5" becomes
    // "0-5", stops at the sign and is refused; a number too large for 32 bits is refused through
    // ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Print::LogError("DevCanvas: '" + text.substr(1) + "' is not a coin amount");
        return;
    }
    // Added in 64 bits, so a sum past INT32_MAX can be seen and refused before it is narrowed.
    const std::int64_t sum = static_cast<std::int64_t>(saves->GetInt(Prefs::Points)) + amount;
    if (sum > INT32_MAX) {
        Print::LogError("DevCanvas: the balance would overflow");
        return;
    }
    saves->SetPref(Prefs::Points, static_cast<std::int32_t>(sum));
    if (auto* money = ::UI::UIMoneyDisplay::Instance.get()) money->UpdateText();
}

void DevCanvas::Message() { ShowAlert(kMessageTitle, kMessageText); }

void DevCanvas::ShowAlert(const std::string& title, const std::string& content) {
    OnClickListener listener([] { Print::Log("Button pressed"); });
    // The listener is captured by value because the button may be pressed long after this function
    // has returned.
    platform::AlertDialog::Show(title, content, "OK", [listener] { listener.onClick(); });
}

void DevCanvas::BuyAllSkins() {
    BastionSkinsManager* skins = BastionSkinsManager::Instance.get();
    if (!skins) return;
    skins->LoadSkins();
    // A copy, because AddSkin takes ids out of notOpened while the loop runs.
    const std::vector<std::int32_t> closed = skins->notOpened;
    for (const std::int32_t id : closed) skins->AddSkin(id, true);
    skins->Save();
}

void DevCanvas::OpenAllMagics() {
    SuperWeapons::SuperWeaponManager* manager = SuperWeapons::SuperWeaponManager::Instance.get();
    if (!manager) return;
    for (const auto& weapon : manager->GetWeapons())
        if (weapon) manager->AddWeapons(weapon->OpenID(), true);
    if (auto* saves = Saves()) (void)saves->Save();
}

void DevCanvas::BonusLevel(const std::string& sceneName) { world().scenes().LoadScene(sceneName); }

}  // namespace Keldrath_Game
