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
#include "lobby/heroes/heroes_manager.h"
#include "lobby/skins/skin_view_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/json/json.h"
#include "platform/physics/cloth.h"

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
    OnBrickChange.Raise(bricksCount);
}

BastionSkinsManager::PlayerSkinBuildData::TowerProgress* BastionSkinsManager::PlayerSkinBuildData::Progress(int id) {
    const auto it = std::find_if(builds.begin(), builds.end(), [id](const TowerProgress& p) { return p.towerID == id; });
    return it == builds.end() ? nullptr : &*it;
}

const BastionSkinsManager::PlayerSkinBuildData::TowerProgress* BastionSkinsManager::PlayerSkinBuildData::Progress(
    int id) const {
    return const_cast<PlayerSkinBuildData*>(this)->Progress(id);
}

int BastionSkinsManager::PlayerSkinBuildData::GetRemaningBlocks(const Scriptable::SkinObject& skin) const {
    const TowerProgress* p = Progress(lastBuildSkin);
    return std::max(0, skin.bricksToOpen - (p ? p->bricks : 0));
}

bool BastionSkinsManager::PlayerSkinBuildData::IsTowerFinished(int id, const Scriptable::SkinObject& skin) const {
    const TowerProgress* p = Progress(id);
    return p && p->bricks >= skin.bricksToOpen;
}

bool BastionSkinsManager::PlayerSkinBuildData::IsTowerFinished(const Scriptable::SkinObject& skin) const {
    const TowerProgress* p = Progress(lastBuildSkin);
    return !p || p->bricks >= skin.bricksToOpen;
}

bool BastionSkinsManager::PlayerSkinBuildData::BuildTower(const Scriptable::SkinObject& skin,
                                                          const std::function<int(int)>& brickValue) {
    if (bricksCount <= 0) return true;
    TowerProgress* target = Progress(lastBuildSkin);
    if (!target) return true;
    const int remaining = GetRemaningBlocks(skin);
    int step = brickValue ? brickValue(std::min(remaining, bricksCount)) : 1;
    // A step never lays more bricks than are in hand.
    step = std::min(step, bricksCount);
    const int moved = std::min(step, remaining);
    target->bricks += moved;
    bricksCount = std::max(0, bricksCount - moved);
    OnBrickChange.Raise(bricksCount);
    return target->bricks >= skin.bricksToOpen;
}

void BastionSkinsManager::Awake() {
    Instance = this;
    // Read here, not with the lists: bricks paid before those are read add
    // to the stored ones.
    if (auto* saves = Saves()) {
        const std::string build = saves->GetString(Prefs::PlayerBuildSkins);
        PlayerSkinBuildData stored;
        // Blank text or the literal null is a new record.
        if (Blank(build) || build == "null") {
            Print::Log("BastionSkinsManager: no build record, a new one");
        } else if (!platform::FromJson(build, stored)) {
            Print::LogError("BastionSkinsManager: unreadable build record, a new one: " + build);
        } else {
            buildData.lastBuildSkin = stored.lastBuildSkin;
            buildData.bricksCount = stored.bricksCount;
            buildData.builds = std::move(stored.builds);
        }
    }
    // Bricks paid at a level end reach the file with that level's save.
    // While the build view shows, the build window saves when the button is
    // let go instead of at every step.
    bricksListener_ = buildData.OnBrickChange.Add([this](int) {
        const auto* view = SkinsView::SkinViewManager::Instance.get();
        if (!view || !view->IsWindowActive()) WriteRecords();
    });
}

void BastionSkinsManager::StartObject() {
    if (dontLoadSkin) return;
    // The podium follows the roster's hero: without the roster the skin would
    // be put on without it and never hear a hero chosen.
    if (::Heroes::HeroesManager::Instance) {
        StartWithHeroes();
    } else {
        StartCoroutine(WaitForHeroes());
    }
}

platform::Routine BastionSkinsManager::WaitForHeroes() {
    co_await platform::WaitUntil([] { return static_cast<bool>(::Heroes::HeroesManager::Instance); });
    StartWithHeroes();
}

void BastionSkinsManager::StartWithHeroes() {
    LoadSkins();
    auto* saves = Saves();
    if (!saves) return;
    int skin = saves->GetInt(Prefs::BastionSkin);
    // A skin the list does not hold (a save from a build with more skins, or
    // a damaged one) would leave the bastion without a tower: the first is
    // put on in its place. Not flushed: nothing was chosen.
    if (!InList(skin)) {
        Print::LogError("BastionSkinsManager: no skin " + std::to_string(skin) + ", the first is put on");
        skin = 0;
    }
    SetSkin(skin);
    // A hero chosen or lent later brings the skin's hero podium.
    if (auto* heroes = ::Heroes::HeroesManager::Instance.get(); heroes && !heroListener_) {
        heroesOwner_ = heroes;
        heroChanged_ = &heroes->OnChangeHero;
        heroListener_ = heroChanged_->Add([self = platform::Ref<BastionSkinsManager>(this)] {
            auto* store = Saves();
            if (self && store) self->SetSkin(store->GetInt(Prefs::BastionSkin));
        });
    }
}

void BastionSkinsManager::OnDestroy() {
    buildData.OnBrickChange.Remove(bricksListener_);
    if (heroesOwner_ && heroChanged_) heroChanged_->Remove(heroListener_);
    heroChanged_ = nullptr;
    heroListener_ = 0;
}

int BastionSkinsManager::ArchersTowerID() const {
    if (!rewardTowerArcher) return -1;
    const auto it = std::find(skinsList.begin(), skinsList.end(), rewardTowerArcher);
    return it == skinsList.end() ? -1 : static_cast<int>(it - skinsList.begin());
}

bool BastionSkinsManager::InList(int id) const { return id >= 0 && id < static_cast<int>(skinsList.size()); }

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

bool BastionSkinsManager::HasSkinToOpen() {
    LoadSkins();
    return std::any_of(notOpened.begin(), notOpened.end(), [this](int id) {
        const Scriptable::SkinObject* skin = Skin(id);
        return !skin || !skin->hided;
    });
}

void BastionSkinsManager::LoadSkins() {
    if (isLoadedSkins) return;
    isLoadedSkins = true;
    ConfigureSkinsData();
    ConfigureBuildData();
}

bool BastionSkinsManager::IsOpened(int id) const {
    return std::find(openedSkins.begin(), openedSkins.end(), id) != openedSkins.end();
}

void BastionSkinsManager::ConfigureBuildData() {
    auto* saves = Saves();
    const bool fresh = !saves || Blank(saves->GetString(Prefs::PlayerBuildSkins));
    // A target outside the list (a save from a build with more skins) is
    // chosen again below.
    if (buildData.lastBuildSkin != -1 && !InList(buildData.lastBuildSkin)) buildData.lastBuildSkin = -1;
    // Every visible skin still to open has its progress; entries stay once made.
    for (int i = 0; i < static_cast<int>(skinsList.size()); ++i) {
        const Scriptable::SkinObject* skin = Skin(i);
        if (!buildData.Progress(i) && !IsOpened(i) && skin && !skin->hided) buildData.builds.push_back({i, 0});
    }
    CheckBuildSkin();
    buildData.OnBrickChange.Raise(buildData.bricksCount);
    if (fresh) Save();
}

void BastionSkinsManager::CheckBuildSkin() {
    LoadSkins();
    const auto toBuild = [this](int id) {
        const Scriptable::SkinObject* skin = Skin(id);
        return skin && !skin->hided && !IsOpened(id) && !buildData.IsTowerFinished(id, *skin);
    };
    const auto first = std::find_if(notOpened.begin(), notOpened.end(), toBuild);
    if (first == notOpened.end()) {
        buildData.lastBuildSkin = CurrentSkin;
        return;
    }
    if (buildData.lastBuildSkin != -1 && toBuild(buildData.lastBuildSkin)) return;
    buildData.lastBuildSkin = *first;
}

float BastionSkinsManager::GetBuildPercent(int id) {
    LoadSkins();
    if (IsOpened(id)) return 1;
    const Scriptable::SkinObject* skin = Skin(id);
    const PlayerSkinBuildData::TowerProgress* p = buildData.Progress(id);
    if (!skin || !p) return 0;
    if (p->bricks >= skin->bricksToOpen) return 1;
    return static_cast<float>(p->bricks) / static_cast<float>(skin->bricksToOpen);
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
    if (!InList(skinID)) return;
    // Loaded first: the load rebuilds the list from the key and would drop it.
    LoadSkins();
    if (std::find(openedSkins.begin(), openedSkins.end(), skinID) == openedSkins.end()) openedSkins.push_back(skinID);
    std::erase(notOpened, skinID);
    if (save) Save();
}

void BastionSkinsManager::SetSkin(int skin) {
    const bool known = InList(skin);
    if (!known) Print::LogError("BastionSkinsManager: no skin " + std::to_string(skin) + ", the first is shown");
    CurrentSkin = known ? skin : 0;
    ClearOldSkin();
    CreateNewSkin();
    if (auto* saves = Saves(); saves && known) (void)saves->SetPref(Prefs::BastionSkin, PrefValue(skin));
}

void BastionSkinsManager::ChooseSkin(int skin) {
    SetSkin(skin);
    if (InList(skin)) Save();
}

void BastionSkinsManager::ClearOldSkin() {
    for (const auto& podium : mergers)
        if (podium) platform::Destroy(podium.get());
    mergers.clear();
    if (platform::Transform* t = tower.get()) {
        RemoveClothes(*t);
        platform::Destroy(&t->gameObject());
    }
    tower = nullptr;
    if (platform::Transform* p = heroPodium.get()) platform::Destroy(&p->gameObject());
    heroPodium = nullptr;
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
    auto* heroes = ::Heroes::HeroesManager::Instance.get();
    const platform::ObjectTemplate* podiumTemplate =
        heroes && !skin->heroPodium.empty() ? world().templates().Find(skin->heroPodium) : nullptr;
    if (podiumTemplate && heroes->HasHero()) {
        platform::GameObject& podium = world().Instantiate(*podiumTemplate, heroPodiumPoint ? heroPodiumPoint.get() : &transform());
        podium.transform().SetLocalPosition(platform::Vector3::Zero());
        podium.transform().SetLocalRotation(platform::Quaternion::Identity());
        heroPodium = &podium.transform();
        // The tower steps back to make room for the hero.
        if (platform::Transform* t = tower.get()) t->SetLocalPosition(t->localPosition() + platform::Vector3{0, 0, 3});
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

void BastionSkinsManager::RemoveClothes(platform::Transform& tower) {
    for (platform::Cloth* cloth : tower.gameObject().GetComponentsInChildren<platform::Cloth>(true)) {
        platform::GameObject& piece = cloth->gameObject();
        piece.transform().SetParent(nullptr, true);
        piece.SetActive(false);
    }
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
    // A save before the lists are read would write an empty list over key 27.
    LoadSkins();
    WriteRecords();
    if (auto* saves = Saves()) (void)saves->Save();
}

}  // namespace Keldrath_Game
