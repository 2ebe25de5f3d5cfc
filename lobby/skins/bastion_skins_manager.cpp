#include "lobby/skins/bastion_skins_manager.h"

#include <algorithm>

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/json/json.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(BastionSkinsManager) { BastionSkinsManager::Instance = nullptr; }

namespace {
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}
}  // namespace

void BastionSkinsManager::PlayerSkinBuildData::AddBricks(int value) {
    bricksCount += value;
    OnBricksChange.Raise(bricksCount);
}

void BastionSkinsManager::Awake() {
    Instance = this;
    if (auto* saves = Saves()) {
        const std::string build = saves->GetString(Prefs::PlayerBuildSkins);
        if (!build.empty()) (void)platform::FromJson(build, buildData);
        const std::string opened = saves->GetString(Prefs::OpenedSkins);
        if (!opened.empty()) (void)platform::FromJson(opened, openedSkins);
    }
    // Bricks paid at a level end reach the file with that level's save.
    bricksListener_ = buildData.OnBricksChange.Add([this](int) { WriteRecords(); });
}

void BastionSkinsManager::OnDestroy() { buildData.OnBricksChange.Remove(bricksListener_); }

void BastionSkinsManager::AddSkin(const std::string& skinID, bool save) {
    if (std::find(openedSkins.begin(), openedSkins.end(), skinID) == openedSkins.end()) openedSkins.push_back(skinID);
    std::erase(notOpened, skinID);
    if (save) Save();
}

void BastionSkinsManager::WriteRecords() {
    auto* saves = Saves();
    if (!saves) return;
    (void)saves->SetPref(Prefs::OpenedSkins, PrefValue(platform::ToJson(openedSkins)));
    (void)saves->SetPref(Prefs::PlayerBuildSkins, PrefValue(platform::ToJson(buildData)));
}

void BastionSkinsManager::Save() {
    WriteRecords();
    if (auto* saves = Saves()) (void)saves->Save();
}

}  // namespace Keldrath_Game
