#include "lobby/skins/bastion_skins_manager.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "battle/merge/merger.h"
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
    auto* saves = Saves();
    if (!saves) return;
    int skin = saves->GetInt(Prefs::BastionSkin);
    // A skin the list does not hold (a save from a build with more skins, or
    // a damaged one) would leave the bastion without a tower.
    if (!Skin(skin)) {
        Print::LogError("BastionSkinsManager: no skin " + std::to_string(skin) + ", the first is put on");
        skin = 0;
    }
    SetSkin(skin);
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
    for (const auto& podium : mergers)
        if (podium) platform::Destroy(podium.get());
    mergers.clear();
    if (platform::Transform* t = tower.get()) platform::Destroy(&t->gameObject());
    tower = nullptr;
}

void BastionSkinsManager::CreateNewSkin() {
    const Scriptable::SkinObject* skin = Skin(CurrentSkin);
    if (!skin) return;
    const platform::ObjectTemplate* tmpl = skin->tower.tower.empty() ? nullptr : world().templates().Find(skin->tower.tower);
    if (tmpl) {
        platform::GameObject& model = world().Instantiate(*tmpl, &transform());
        model.transform().SetLocalPosition(skin->tower.position);
        model.transform().SetLocalEulerAngles(skin->tower.rotation);
        tower = &model.transform();
    }
    Merger* board = merger.get();
    platform::Transform* units = board ? board->GetPersons() : nullptr;
    platform::Transform* stand = units && units->parent() ? units->parent() : units;
    if (!stand) return;
    const auto& levels = skin->podiums.podiumLevels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const platform::ObjectTemplate* podium = world().templates().Find(levels[static_cast<std::size_t>(i)]);
        // A stage without a podium keeps the board's own stage object.
        if (!podium) continue;
        platform::GameObject& object = world().Instantiate(*podium, stand);
        object.transform().SetLocalPosition(platform::Vector3::Zero());
        object.transform().SetLocalRotation(platform::Quaternion::Identity());
        object.transform().SetLocalScale(platform::Vector3::One());
        board->SetPitActiveObject(i, &object);
        mergers.emplace_back(&object);
    }
    // The board shows the podium of its stage and lays its root out for the skin.
    board->UpdatePits(skin);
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
