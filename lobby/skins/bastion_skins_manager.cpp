#include "lobby/skins/bastion_skins_manager.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "framework/config/skin_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/json/json.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(BastionSkinsManager) { BastionSkinsManager::Instance = nullptr; }

namespace {

constexpr int kSkinDraws = 5;

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The stored ids: integers, or the digit strings older saves wrote.
bool ReadIds(const std::string& text, std::set<std::int32_t>& out) {
    const auto json = platform::ParseJson(text);
    if (!json || !json->is_array()) return false;
    for (const auto& e : *json) {
        std::int32_t id = 0;
        if (platform::FromJsonValue(e, id)) {
            out.insert(id);
        } else if (e.is_string()) {
            const std::string s = e.get<std::string>();
            if (!s.empty() && s.size() < 10 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
                    return std::isdigit(c) != 0;
                }))
                out.insert(std::stoi(s));
        }
    }
    return true;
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
    }
    // Bricks paid at a level end reach the file with that level's save.
    bricksListener_ = buildData.OnBricksChange.Add([this](int) { WriteRecords(); });
}

void BastionSkinsManager::StartObject() {
    if (dontLoadSkin) return;
    LoadSkins();
    if (auto* saves = Saves()) SetSkin(saves->GetInt(Prefs::BastionSkin));
}

void BastionSkinsManager::OnDestroy() { buildData.OnBricksChange.Remove(bricksListener_); }

int BastionSkinsManager::ArchersTowerID() const {
    if (!rewardTowerArcher) return -1;
    const auto it = std::find(skinsList.begin(), skinsList.end(), rewardTowerArcher);
    return it == skinsList.end() ? -1 : static_cast<int>(it - skinsList.begin());
}

const Scriptable::SkinObject* BastionSkinsManager::Skin(int id) const {
    return id >= 0 && id < static_cast<int>(skinsList.size()) ? skinsList[static_cast<std::size_t>(id)].get()
                                                              : nullptr;
}

int BastionSkinsManager::NotUsedSkinID() {
    LoadSkins();
    if (notOpened.empty()) return -1;
    platform::Random& random = world().random();
    for (int i = 0; i < kSkinDraws; ++i) {
        const int id = notOpened[static_cast<std::size_t>(random.Range(0, static_cast<int>(notOpened.size())))];
        const Scriptable::SkinObject* skin = Skin(id);
        if (!skin || !skin->hided) return id;
    }
    return -1;
}

void BastionSkinsManager::LoadSkins() {
    if (isLoadedSkins) return;
    isLoadedSkins = true;
    ConfigureSkinsData();
}

void BastionSkinsManager::ConfigureSkinsData() {
    notOpened.clear();
    for (int i = 0; i < static_cast<int>(skinsList.size()); ++i) notOpened.push_back(i);
    openedSkins.clear();
    auto* saves = Saves();
    const std::string text = saves ? saves->GetString(Prefs::OpenedSkins) : std::string();
    std::set<std::int32_t> stored;
    const bool read = !Blank(text) && ReadIds(text, stored);
    if (!read) {
        if (!Blank(text)) Print::LogError("BastionSkinsManager: unreadable opened skins " + text);
        // A fresh install owns the first skin.
        AddSkin(0, true);
        Save();
        return;
    }
    for (int i = 0; i < static_cast<int>(skinsList.size()); ++i)
        if (stored.count(i)) AddSkin(i, false);
}

void BastionSkinsManager::AddSkin(int skinID, bool save) {
    if (std::find(openedSkins.begin(), openedSkins.end(), skinID) == openedSkins.end()) openedSkins.push_back(skinID);
    std::erase(notOpened, skinID);
    if (save) Save();
}

void BastionSkinsManager::SetSkin(int skin) {
    CurrentSkin = skin;
    ClearOldSkin();
    CreateNewSkin();
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::BastionSkin, PrefValue(skin));
}

void BastionSkinsManager::ClearOldSkin() {
    if (platform::Transform* t = tower.get()) platform::Destroy(&t->gameObject());
    tower = nullptr;
}

void BastionSkinsManager::CreateNewSkin() {
    const Scriptable::SkinObject* skin = Skin(CurrentSkin);
    if (!skin || skin->tower.tower.empty()) return;
    const platform::ObjectTemplate* tmpl = world().templates().Find(skin->tower.tower);
    if (!tmpl) return;
    platform::GameObject& model = world().Instantiate(*tmpl, &transform());
    model.transform().SetLocalPosition(skin->tower.position);
    model.transform().SetLocalEulerAngles(skin->tower.rotation);
    tower = &model.transform();
}

void BastionSkinsManager::WriteRecords() {
    auto* saves = Saves();
    if (!saves) return;
    // Until the list is read, its key holds the truth: bricks paid before
    // that must not write an empty list over it.
    if (isLoadedSkins) (void)saves->SetPref(Prefs::OpenedSkins, PrefValue(platform::ToJson(openedSkins)));
    (void)saves->SetPref(Prefs::PlayerBuildSkins, PrefValue(platform::ToJson(buildData)));
}

void BastionSkinsManager::Save() {
    WriteRecords();
    if (auto* saves = Saves()) (void)saves->Save();
}

}  // namespace Keldrath_Game
