/*
 * Runs the merge board: it lists the cells of the current stage, lets the player drag archers
 * between them, joins two equal ones into the next level, and puts new ones on a free cell or into
 * the storage. UpdateObject drives a drag each frame: pick up, drop, move. A dragged archer sits
 * in selectedUnit and is absent from unitPoses, the list that decides which cells are taken, until
 * the drop enters it again. Cells() is cached and has to be reset when the stage changes.
 */
#include "battle/merge/merger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/merge/cost_list.h"
#include "battle/merge/merge_links.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/config/skin_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

// The weights are static and would otherwise carry one world's shifted odds into the next.
KELDRATH_STATIC_RESET(Merger) {
    Merger::Instance = nullptr;
    Merger::UnitRandomer::weights.clear();
}

using Gameplay::Arrowman;
using Gameplay::ArrowmanData;
using platform::Vector2Int;
using platform::Vector3;
using Template::Managers::GameManager;

namespace {

// The colour property of the markers' material, as the aim tutorial's.
constexpr const char* kMarkerColor = "_BaseColor";
constexpr float kDropTime = 0.2f;
constexpr float kGrowTime = 0.5f;
constexpr float kMarkerHeight = 0.01f;
constexpr const char* kFirstLessonScene = "Level 1";
constexpr int kMergeLessonLevel = 2;
// The animator layer of the pick-up pose ("Falling", then "Land").
constexpr int kDragLayer = 2;

// Callers use the result without a null test, so save data has to be there before the board
// starts.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    if (auto& data = GameManager::GameData; data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

std::shared_ptr<Template::Scriptable::GameDataObject> Data() {
    if (auto& data = GameManager::GameData) return data;
    return Template::Scriptable::GameDataObject::GetData();
}

// The lower bound wins when the bounds are reversed, as the authored pits expect.
float ClampLowFirst(float v, float lo, float hi) {
    // With the bounds 5 and 2 a value of 4 gives 5, because the low test comes first. std::clamp
    // is undefined for such bounds.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

Vector2Int CellOf(const ArrowmanData& unit) { return unit.pos; }

// Cell (2, -1) with a size of 1.5 gives (3, 0, -1.5).
Vector3 CellToLocal(Vector2Int cell, float size) {
    return {static_cast<float>(cell.x) * size, 0, static_cast<float>(cell.y) * size};
}

void SetLayer(platform::GameObject& obj, int layer) {
    // A negative layer leaves the object's layers as they are.
    if (layer >= 0) obj.ForEachInHierarchy([layer](platform::GameObject& o) { o.layer = layer; });
}

void AddYaw(platform::Transform& t, float degrees) {
    Vector3 e = t.localEulerAngles();
    e.y += degrees;
    t.SetLocalEulerAngles(e);
}

}  // namespace

// ---- storage ----

void Merger::Storage::AddUnit(const SaveLoad::UnitRef& unit) {
    if (!unit) return;
    storeUnits->push_back(unit);
    if (auto* save = SaveLoad::Instance.get()) save->Save();
}

// Looks for this very record, not for one of equal level and nation, and ignores a record that
// isn't listed. Callers with more to change pass save as false and save afterwards.
void Merger::Storage::RemoveUnit(const SaveLoad::UnitRef& unit, bool save) {
    auto& list = *storeUnits;
    if (auto it = std::find(list.begin(), list.end(), unit); it != list.end()) list.erase(it);
    if (save)
        if (auto* s = SaveLoad::Instance.get()) s->Save();
}

// The last condition keeps two archers of the top level apart, as there is no unit for them to
// become.
bool Merger::Storage::IsCanMerge(const SaveLoad::Unit& unit1, const SaveLoad::Unit& unit2) {
    return unit1.level == unit2.level && unit1.nation == unit2.nation &&
           Data()->GetUnit(unit1.level + 1, unit1.nation, false) != nullptr;
}

// Raises unit2 in place and drops unit1: two records of level 3 leave one of level 4. The test for
// the same record matters, since merging one with itself would raise it and then remove it.
bool Merger::Storage::MergeUnits(const SaveLoad::UnitRef& unit1, const SaveLoad::UnitRef& unit2) {
    if (!unit1 || !unit2 || unit1 == unit2 || !IsCanMerge(*unit1, *unit2)) return false;
    unit2->level += 1;
    RemoveUnit(unit1, false);
    if (auto* s = SaveLoad::Instance.get()) s->Save();
    MergeLinks::OnUnitMerged.Raise();
    return true;
}

// ---- nation draw ----

void Merger::UnitRandomer::Init(const std::vector<EUnitNation>& openedNations) {
    // Only nations without a weight are added, so the odds already shifted by earlier draws
    // survive a repeated call.
    if (weights.size() == openedNations.size()) return;
    auto data = Data();
    for (EUnitNation nation : openedNations) {
        const bool known = std::any_of(weights.begin(), weights.end(),
                                       [nation](const UnitWeightType& w) { return w.nation == nation; });
        if (!known) weights.push_back({nation, data->GetUnitWeight(nation)});
    }
}

// Draws one opened nation by weight and then shifts the odds: the winner is set to minimalWeight
// and each other opened nation gains weightPlus. Weights of closed nations take no part and stay
// unchanged.
EUnitNation Merger::UnitRandomer::GetUnitByWeight(const std::vector<EUnitNation>& opened) {
    // After a save reset the weights may still hold nations that are closed now.
    const auto isOpened = [&opened](EUnitNation n) { return std::find(opened.begin(), opened.end(), n) != opened.end(); };
    weightRecalculated.clear();
    float sum = 0;
    for (const auto& w : weights)
        if (isOpened(w.nation)) {
            weightRecalculated.push_back(w.weight);
            sum += w.weight;
        }
    if (weightRecalculated.empty()) return opened.empty() ? EUnitNation::NoNation : opened.front();
    // Weights that are all 0 skip the division and stay 0.
    if (sum != 0)
        for (float& w : weightRecalculated) w /= sum;
    float total = 0;
    for (float w : weightRecalculated) total += w;
    float r = total * platform::World::Current().random().Value();
    // The last entry stands when no slice below matches, as when every weight is 0 or rounding
    // carries r past the end.
    int index = static_cast<int>(weightRecalculated.size()) - 1;
    // Weights 3 and 1 become 0.75 and 0.25. With r at 0.8 the first slice is passed, leaving 0.05,
    // which falls into the second, so index is 1.
    for (int i = 0; i < static_cast<int>(weightRecalculated.size()); ++i) {
        const float w = weightRecalculated[static_cast<std::size_t>(i)];
        if (r >= 0 && r < w) {
            index = i;
            break;
        }
        r -= w;
    }
    EUnitNation picked = EUnitNation::NoNation;
    // k counts opened nations only, in the order in which weightRecalculated was filled, so it
    // lines up with index even when closed nations lie between.
    int k = 0;
    for (auto& w : weights) {
        if (!isOpened(w.nation)) continue;
        if (k++ == index) {
            w.weight = minimalWeight;
            picked = w.nation;
        } else {
            w.weight += weightPlus;
        }
    }
    LogWeights();
    return picked;
}

void Merger::UnitRandomer::LogWeights() const {
    std::string text;
    for (const auto& w : weights) {
        text += SaveLoad::NationName(w.nation);
        text += " / ";
        text += std::to_string(w.weight);
        text += '\n';
    }
    Print::Log(text);
}

// These are real draws: they move the live weights just as a purchase does, besides counting the
// results.
void Merger::UnitRandomer::DebugWeights(int value, const std::vector<EUnitNation>& opened) {
    std::vector<std::pair<EUnitNation, int>> counts;
    for (int i = 0; i < value; ++i) {
        const EUnitNation n = GetUnitByWeight(opened);
        auto it = std::find_if(counts.begin(), counts.end(), [n](const auto& c) { return c.first == n; });
        if (it == counts.end())
            counts.emplace_back(n, 1);
        else
            ++it->second;
    }
    for (const auto& [n, c] : counts) Print::Log(std::string(SaveLoad::NationName(n)) + " " + std::to_string(c));
}

// ---- life cycle ----

void Merger::Awake() {
    // Archers built with the scene register before the start step runs.
    if (!Instance) Instance = this;
}

// May run again on the same board: the listener is added once, as a second one would handle every
// drag twice in a frame. Instance is taken over even if Awake found another board there.
void Merger::StartObject() {
    if (auto* gm = GameManager::Instance.get(); gm && !updateListener_)
        updateListener_ = gm->OnUpdate.Add(this, &Merger::UpdateObject);
    Instance = this;
    _materialPropertyBlock.Clear();
    Init();
}

void Merger::OnEnable() {
    if (auto* marker = cellSelect.get()) marker->gameObject().SetActive(true);
}

void Merger::OnDisable() {
    if (auto* marker = cellSelect.get()) marker->gameObject().SetActive(false);
}

void Merger::OnDestroy() {
    if (auto* gm = GameManager::Instance.get(); gm && updateListener_) gm->OnUpdate.Remove(updateListener_);
    // heroEvent_ is a plain pointer into its holder, so it is used only while heroesOwner_ still
    // refers to a living one.
    if (heroesOwner_ && heroEvent_ && heroListener_) heroEvent_->Remove(heroListener_);
    heroEvent_ = nullptr;
    updateListener_ = heroListener_ = 0;
    // Another board may have taken Instance since, and that one must stay.
    if (Instance.get() == this) Instance = nullptr;
}

// Reads the save into the board. The nations have to be collected before unitRandomer.Init uses
// them, and the stage has to be known before its camera offset is applied.
void Merger::Init() {
    camera = GameManager::Camera.get();
    if (!camera && Template::Managers::UIManager::Links.bossCamera)
        camera = Template::Managers::UIManager::Links.bossCamera();
    currentLevel = Saves()->GetInt(Prefs::CompletedLevels);
    if (auto* plane = mergingPlane.get()) plane->SetActive(false);
    GetOpenedNations();
    GetCurrentPit();
    UpdatePits(nullptr);
    // The offset is added to the stored camera position, so the flag keeps a repeated start from
    // adding it again: an offset of 2 would become 4.
    if (auto* follow = Template::CameraFollow::Instance.get(); follow && !cameraOffsetApplied_) {
        if (const MergetPit* pit = Pit(); pit && !follow->cameras.empty()) {
            follow->cameras.front().pos = follow->cameras.front().pos + pit->cameraOffcet;
            cameraOffsetApplied_ = true;
        }
    }
    // Until the tutorial has ended, the board in the first lesson's scene is off, and UpdateObject
    // returns at once for a disabled board.
    if (!Saves()->GetBool(Prefs::TutorEnd)) {
        if (auto* scene = world().scenes().GetActiveScene(); scene && scene->name() == kFirstLessonScene)
            SetEnabled(false);
    }
    unitRandomer.Init(openedNations);
    // Starts the wait only if none is running and no listener is attached, so the hero event gets
    // one listener.
    if (!heroWait_ && !heroListener_) heroWait_ = StartCoroutine(WaitForHeroes());
}

// Joins two sources: first the nations in the board record, then those the map's progress opens
// and the record lacks.
void Merger::GetOpenedNations() {
    // A repeated start rebuilds the list instead of appending the same nations again.
    openedNations.clear();
    auto* saves = Saves();
    std::optional<mapData> map;
    if (const std::string text = saves->GetString(Prefs::MapData); !text.empty())
        map = Keldrath_Game::Scriptable::LevelsRegionsData::MapDataFromJson(text);
    std::shared_ptr<SaveLoad::SaveData> record = SaveLoad::Parse(saves->GetString(Prefs::Saves));
    if (record)
        for (EUnitNation n : *record->openedNationUnits) openedNations.push_back(n);
    if (map) {
        auto data = Data();
        if (auto& regions = data->main.levelsData) {
            const auto fromMap = regions->GetOpenedUnits(map->curLevelNumber, map->curRegionNumber, map->openRegions);
            for (EUnitNation n : fromMap) {
                // Without a record the comparison is with the list being built, which also keeps
                // out repeats within the map's own nations.
                const auto& against = record ? *record->openedNationUnits : openedNations;
                if (std::find(against.begin(), against.end(), n) == against.end()) openedNations.push_back(n);
            }
        }
    }
    // Leaves at least one entry for the draws.
    if (openedNations.empty()) openedNations.push_back(EUnitNation::NoNation);
}

// Brings the saved stage and currentPit to the larger of the two. With 1 saved and currentPit at 2
// the save becomes 2; with 2 saved and currentPit at 1 the board moves up to 2.
void Merger::GetCurrentPit() {
    auto* saves = Saves();
    int saved = saves->GetInt(Prefs::MaxPit);
    // A stage outside the board's (a damaged or edited save) reads as the
    // nearest one it has: past the last, the next stage's number overflows.
    const int last = std::max(0, static_cast<int>(pits.size()) - 1);
    if (saved < 0 || saved > last) {
        const int nearest = std::clamp(saved, 0, last);
        Print::LogWarning("Merger: the saved board stage " + std::to_string(saved) + " is not one of 0 to " +
                          std::to_string(last) + "; read as " + std::to_string(nearest));
        saved = nearest;
        // Written back, so the next read finds a valid stage and doesn't warn again.
        saves->SetPref(Prefs::MaxPit, saved);
    }
    if (saved < currentPit)
        saves->SetPref(Prefs::MaxPit, currentPit);
    else
        currentPit = saved;
}

const MergetPit* Merger::Pit() const {
    if (pits.empty()) return nullptr;
    // A saved stage past the authored ones is kept; the last authored stage stands for it.
    const int i = std::clamp(currentPit, 0, static_cast<int>(pits.size()) - 1);
    return &pits[static_cast<std::size_t>(i)];
}

// Switches on the current stage's object and switches off the others. With a skin it then moves
// the board root and that object by the skin's offsets for the stage; a stage beyond the skin's
// lists stays in place.
void Merger::UpdatePits(const Scriptable::SkinObject* offcet) {
    GetCurrentPit();
    const int shown = pits.empty() ? -1 : std::clamp(currentPit, 0, static_cast<int>(pits.size()) - 1);
    for (int i = 0; i < static_cast<int>(pits.size()); ++i)
        if (auto* obj = pits[static_cast<std::size_t>(i)].activeObject.get()) obj->SetActive(i == shown);
    if (!offcet || shown < 0) return;
    const auto& podiums = offcet->podiums;
    const auto i = static_cast<std::size_t>(shown);
    if (auto* root = BoardRoot(); root && i < podiums.personsOffcet.size()) {
        // The base is kept from the first call and each offset is added to it, so repeated calls
        // don't pile up. Its x is not used: x comes from the skin alone.
        if (!rootBase_) rootBase_ = root->localPosition();
        root->SetLocalPosition(Vector3{0, rootBase_->y, rootBase_->z} + podiums.personsOffcet[i]);
    }
    if (auto* obj = pits[i].activeObject.get(); obj && i < podiums.offcets.size()) {
        // try_emplace stores the position only the first time a stage is laid out. A base height
        // of 1 with an offset of 0.5 thus gives 1.5 on every call, not 2 on the second.
        const Vector3 base = podiumBase_.try_emplace(shown, obj->transform().localPosition()).first->second;
        obj->transform().SetLocalPosition(base + podiums.offcets[i]);
    }
}

void Merger::SetPitActiveObject(int pit, platform::GameObject* podium) {
    if (pit < 0 || pit >= static_cast<int>(pits.size())) return;
    pits[static_cast<std::size_t>(pit)].activeObject = podium;
    podiumBase_.erase(pit);  // a new podium is laid out from where it was placed
}

void Merger::SetMergerMode(EMergerMode mode) {
    mergerMode = mode;
    if (auto* plane = mergingPlane.get()) plane->SetActive(mode == EMergerMode::Storage);
}

bool Merger::IsNationOpened(EUnitNation nation) const {
    return std::find(openedNations.begin(), openedNations.end(), nation) != openedNations.end();
}

EUnitNation Merger::GetRandomOpenedNation() {
    if (openedNations.empty()) return EUnitNation::NoNation;
    return openedNations[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(openedNations.size())))];
}

// Takes the grid's parent, else the grid, else the board's own transform, so the result is not
// null and callers may dereference it.
platform::Transform* Merger::BoardRoot() const {
    if (auto* grid = persons.get()) return grid->parent() ? grid->parent() : grid;
    return &transform();
}

// ---- cells ----

const std::vector<Vector2Int>& Merger::Cells() {
    // Built on first use and kept until NextPit or Clear resets it. The returned reference does
    // not outlive that reset.
    if (!cells) {
        cells.emplace();
        if (const MergetPit* pit = Pit()) {
            // Both ends belong to the stage: an XSize of (-1, 1) gives the columns -1, 0 and 1.
            // With a ZSize of (0, 1) that makes six cells.
            for (int x = static_cast<int>(pit->XSize.x); static_cast<float>(x) < pit->XSize.y + 1; ++x)
                for (int z = static_cast<int>(pit->ZSize.x); static_cast<float>(z) < pit->ZSize.y + 1; ++z)
                    cells->push_back({x, z});
        }
    }
    return *cells;
}

// A destroyed archer leaves an empty reference, which holds no cell. A dragged one isn't listed,
// so the cell it came from reads as free.
bool Merger::IsFree(Vector2Int cell) const {
    for (const auto& u : unitPoses)
        if (u && CellOf(*u) == cell) return false;
    return true;
}

void Merger::FreeCells(std::vector<Vector2Int>& out) {
    out.clear();
    for (const Vector2Int& c : Cells())
        if (IsFree(c)) out.push_back(c);
}

bool Merger::IsCanPlaceUnit() {
    for (const Vector2Int& c : Cells())
        if (IsFree(c)) return true;
    return false;
}

int Merger::GetUnitsCount() const {
    return static_cast<int>(std::count_if(unitPoses.begin(), unitPoses.end(), [](const auto& u) { return bool(u); }));
}

void Merger::RemoveMissing() {
    std::erase_if(unitPoses, [](const platform::Ref<ArrowmanData>& u) { return !u; });
}

void Merger::RemoveFromPoses(const ArrowmanData* unit) {
    // Clears out the references to destroyed archers in the same pass.
    std::erase_if(unitPoses, [unit](const platform::Ref<ArrowmanData>& u) { return !u || u.get() == unit; });
}

// Keeps the pointer's point inside the stage and lifts it one unit above the archer's starting
// height. With an XSize of (-2, 2) a pointer at x 3.4 gives 2.
Vector3 Merger::GetPos() const {
    const MergetPit* pit = Pit();
    if (!pit) return {currentUnitPos.x, selectedUnitStartPos.y + 1, currentUnitPos.z};
    return {ClampLowFirst(currentUnitPos.x, pit->XSize.x, pit->XSize.y), selectedUnitStartPos.y + 1,
            ClampLowFirst(currentUnitPos.z, pit->ZSize.x, pit->ZSize.y)};
}

// Rounds after the clamping, so a pointer beyond the edge still names an edge cell.
Vector2Int Merger::GetRoundedPos() const {
    const Vector3 p = GetPos();
    return {platform::Mathf::RoundToInt(p.x), platform::Mathf::RoundToInt(p.z)};
}

// A dragged archer can't find itself here, as it left unitPoses when it was picked up.
ArrowmanData* Merger::GetUnitOver() const {
    const Vector2Int cell = GetRoundedPos();
    for (const auto& u : unitPoses)
        if (u && CellOf(*u) == cell) return u.get();
    return nullptr;
}

Vector2Int Merger::GetMultipliedPos(Vector2Int pos) const {
    return {platform::Mathf::RoundToInt(cellSize * static_cast<float>(pos.x)),
            platform::Mathf::RoundToInt(cellSize * static_cast<float>(pos.y))};
}

// Also overwrites currentUnitPos, the point the drag works with, so a call during a drag moves the
// drag's target.
Vector2Int Merger::GetUnitPos(platform::Transform& unit) {
    // Archers stand under the board root, whose units are world units; the
    // cell is read in the grid's space, which measures cells.
    if (platform::Transform* grid = persons.get())
        currentUnitPos = grid->InverseTransformPoint(unit.position());
    else
        currentUnitPos = unit.localPosition() * (cellSize != 0 ? 1 / cellSize : 1.0f);
    return GetRoundedPos();
}

void Merger::SetPos(ArrowmanData* pos) {
    if (!pos) return;
    // An archer built with the scene registers at its creation and may be listed by the level's set-up too.
    for (const auto& u : unitPoses)
        if (u.get() == pos) return;
    unitPoses.emplace_back(pos);
}

// ---- the frame ----

void Merger::UpdateObject() {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    if (GameManager::GameStage == Template::Managers::GameStage::Lobby) return;
    if (!MergeLinks::BattleTabOpened()) return;
    // The drop comes before Move: it clears selectedUnit, so an archer just released isn't pulled
    // towards the pointer in the same frame as its drop tween starts.
    PickUpDrag();
    if (world().input().GetMouseButtonUp(0)) DropUnit();
    Move();
}

void Merger::Drop() {
    if (world().input().GetMouseButtonUp(0)) DropUnit();
}

// Puts the pointer's ground point into currentUnitPos, in cells. When the ray hits nothing the
// last point stays, and a held archer keeps its goal.
void Merger::CalculateCurrentPos() {
    platform::Camera* cam = camera.get();
    platform::Transform* grid = persons.get();
    if (!cam || !grid) return;
    static const int mask = platform::LayerMask::GetMask({"ArrowsPlayer", "Default"});
    platform::RaycastHit hit;
    // The board's ground surfaces are triggers.
    if (platform::Physics::Raycast(cam->ScreenPointToRay(world().input().mousePosition()), hit,
                                   platform::Mathf::Infinity, mask, platform::QueryTriggerInteraction::Collide)) {
        const Vector3 local = grid->InverseTransformPoint(hit.point);
        currentUnitPos = {local.x, 0, local.z};
    }
}

// Needs the button held on an archer for longer than kPickupTime. Releasing it, or a ray that
// misses, starts the time over, so a short tap picks nothing up. Once an archer is held, the same
// call only follows the pointer.
void Merger::PickUpDrag() {
    if (auto* level = GameManager::CurrentLevel.get())
        if (auto* player = Gameplay::Bastion::Of(level->Player()); player && player->Locker()) return;
    if (const auto boss = MergeLinks::BossStageNow(); boss && *boss != MergeLinks::BossStage::Merge) return;
    if (Template::Managers::UIManager::IsOnMap() || isDragFromUI) return;
    platform::Input& input = world().input();
    if (!input.GetMouseButton(0)) {
        pickupTime = 0;
        return;
    }
    // With dragging locked the pointer is still tracked, but nothing new is picked up.
    if (selectedUnit || mergerMode == EMergerMode::DragLocked) {
        CalculateCurrentPos();
        return;
    }
    platform::Camera* cam = camera.get();
    platform::Transform* grid = persons.get();
    if (!cam || !grid) return;
    static const int mask = platform::LayerMask::GetMask({"Player"});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay(input.mousePosition()), hit, platform::Mathf::Infinity,
                                    mask)) {
        pickupTime = 0;
        return;
    }
    pickupTime += world().time().deltaTime;
    if (pickupTime <= kPickupTime) return;
    ArrowmanData* unit = hit.transform ? hit.transform->gameObject().GetComponentInParent<ArrowmanData>() : nullptr;
    if (!unit) return;
    // The hero stands at a place of its own and is not dragged between cells.
    if (auto* hero = spawnedHero.get(); hero && hero->data.get() == unit) return;
    selectedUnit = unit;
    selectedUnitStartPos = unit->transform().localPosition();
    const Vector2Int cell = CellOf(*unit);
    // The cell is given up at once. Otherwise GetUnitOver would find the held archer on its own
    // cell and the drop would treat it as occupied.
    std::erase_if(unitPoses, [cell](const platform::Ref<ArrowmanData>& u) { return u && CellOf(*u) == cell; });
    const Vector3 local = grid->InverseTransformPoint(hit.point);
    currentUnitPos = {local.x, 0, local.z};
    if (auto* man = unit->man.get()) {
        man->PlayAnim(kDragLayer, "Falling");
        man->StartTransition(kDragLayer);
    }
    // Placed directly, so the marker doesn't glide in from where the last drag ended.
    if (auto* marker = cellSelect.get()) marker->transform().SetLocalPosition(GetPos());
    if (auto* tutor = mergeTutorial.get(); tutor && MergeLinks::hideTutorial) MergeLinks::hideTutorial(*tutor, false, *this);
    PickupUnit.Raise();
}

// Plays once for each change of cell, not in every frame of a drag.
void Merger::PlayCellMoveSound() {
    const Vector2Int cell = GetRoundedPos();
    if (cell == lastCell) return;
    audioManager::PlayFxAudioStatic(audioManager::FxType::chooseSquare);
    lastCell = cell;
}

void Merger::Move() {
    const float dt = world().time().deltaTime;
    // Transparent, so with nothing held the marker fades out.
    platform::Color target{0, 0, 0, 0};
    if (ArrowmanData* held = selectedUnit.get()) {
        // In storage mode the archer follows the pointer past the board's edge; otherwise GetPos
        // holds it inside.
        const Vector3 goal = mergerMode == EMergerMode::Storage ? currentUnitPos : GetPos();
        PlayCellMoveSound();
        platform::Transform& t = held->transform();
        // The goal is in cells and the archer's position in the root's units, hence the factor.
        // Clamping keeps a long frame from overshooting: a lerpSpeed of 10 over 0.2 seconds would
        // be 2 and counts as 1.
        t.SetLocalPosition(Vector3::Lerp(t.localPosition(), goal * cellSize, platform::Mathf::Clamp01(lerpSpeed * dt)));
        platform::Input& input = world().input();
        const auto aim = platform::Quaternion::Euler(
            {10 * input.GetAxis("Mouse X"), yOffcet, 10 * input.GetAxis("Mouse Y")});
        t.SetRotation(platform::Quaternion::Lerp(t.rotation(), aim, std::min(1.0f, 10 * dt)));
        const Vector2Int cell = GetRoundedPos();
        if (auto* marker = cellSelect.get()) {
            platform::Transform& m = marker->transform();
            const Vector3 to{static_cast<float>(cell.x), kMarkerHeight, static_cast<float>(cell.y)};
            m.SetLocalPosition(Vector3::Lerp(m.localPosition(), to, platform::Mathf::Clamp01(10 * dt)));
        }
        const ArrowmanData* there = GetUnitOver();
        // An empty cell fits, and so does an archer of the same level and nation.
        const bool fits = !there || (there->level == held->level && there->nation == held->nation);
        target = fits ? cellSelectFits : cellSelectBlocked;
    }
    const platform::Color next = platform::Color::Lerp(markerColor_, target, platform::Mathf::Clamp01(3 * dt));
    // A colour that no longer changes needs no further write to the renderer.
    if (next == markerColor_) return;
    markerColor_ = next;
    if (auto* marker = cellSelect.get()) {
        _materialPropertyBlock.SetColor(kMarkerColor, markerColor_);
        marker->SetPropertyBlock(_materialPropertyBlock);
    }
}

bool Merger::IsMergeLesson() const { return currentLevel == kMergeLessonLevel && !Saves()->GetBool(Prefs::TutorEnd); }

void Merger::DropTween(ArrowmanData& unit, Vector2Int cell) {
    platform::Transform& t = unit.transform();
    // Linked to the archer, which may be merged away before the tween ends.
    platform::Tween::LocalMove(t, CellToLocal(cell, cellSize), kDropTime).SetLink(unit.gameObject());
    platform::Tween::LocalRotate(t, Vector3{0, 0, 0}, kDropTime).SetLink(unit.gameObject());
}

// Ends a drag in one of several ways: a merge, a return to the old cell, a move to a new one, or,
// for an archer from the storage panel with no room left, its removal. Each of them leaves
// selectedUnit empty.
void Merger::DropUnit() {
    ArrowmanData* held = selectedUnit.get();
    if (!held) return;
    Vector2Int target = GetRoundedPos();
    // When the two can't merge, the returned cell is the one the held archer came from, so it goes
    // back there.
    if (ArrowmanData* over = GetUnitOver()) target = MergeUnit(*over, target);
    // Read again because a merge destroys the held archer and clears selectedUnit; the steps below
    // must then skip it.
    held = selectedUnit.get();
    // In the lesson an archer that didn't merge returns to its own cell, without OnMerge and
    // without a save.
    if (held && IsMergeLesson()) {
        if (auto* man = held->man.get()) man->Fall();
        DropTween(*held, CellOf(*held));
        unitPoses.emplace_back(held);
        selectedUnit = nullptr;
        pickupTime = 0;
        return;
    }
    // An archer from the interface has no earlier cell to return to, so on an occupied cell it
    // takes a random free one, and on a full board it is destroyed.
    if (held && held->isPlaceFromUI) {
        FreeCells(scratchCells_);
        if (scratchCells_.empty()) {
            world().Destroy(held->gameObject());
            selectedUnit = nullptr;
            pickupTime = 0;
            OnCantPlace.Raise();
            RemoveMissing();
            return;
        }
        if (GetUnitOver())
            target = scratchCells_[static_cast<std::size_t>(
                world().random().Range(0, static_cast<int>(scratchCells_.size())))];
        else
            target = GetRoundedPos();
    }
    if (held) {
        held->isPlaceFromUI = false;
        if (auto* man = held->man.get()) man->Fall();
        DropTween(*held, target);
        held->pos = target;
        unitPoses.emplace_back(held);
    }
    pickupTime = 0;
    selectedUnit = nullptr;
    // Raised after moves to another cell as well as after merges.
    OnMerge.Raise();
    // Saved last, when unitPoses holds the dropped archer and its new cell again.
    if (auto* save = SaveLoad::Instance.get()) save->Save();
}

// Replaces the archer in the cell and the one in selectedUnit with a single archer one level
// higher, and returns pos. If they differ or no higher unit exists, it changes nothing and returns
// the held archer's own cell.
Vector2Int Merger::MergeUnit(ArrowmanData& unitInCell, Vector2Int pos) {
    ArrowmanData* held = selectedUnit.get();
    if (!held) return pos;
    auto data = Data();
    const UnitTemplate* next = nullptr;
    if (unitInCell.level == held->level && unitInCell.nation == held->nation)
        next = data->GetUnit(held->level + 1, held->nation, false);
    if (!next) return CellOf(*held);
    platform::Transform* parent = unitInCell.transform().parent();
    const Vector2Int cell = CellOf(unitInCell);
    ArrowmanData* created = CreateData(*next, CellToLocal(cell, cellSize), unitInCell.transform().rotation(),
                                       parent ? *parent : *BoardRoot(), cell, false, true);
    // The held archer is removed as well, because MergeAllUnits passes archers that are still
    // listed, unlike a drag.
    std::erase_if(unitPoses, [&](const platform::Ref<ArrowmanData>& u) {
        return !u || u.get() == &unitInCell || u.get() == held;
    });
    Saves()->AddToPref(Prefs::MergeCount, 1);
    world().Destroy(unitInCell.gameObject());
    world().Destroy(held->gameObject());
    audioManager::PlayFxAudioStatic(audioManager::FxType::upgradeSoldier);
    selectedUnit = nullptr;
    if (auto* tutor = mergeTutorial.get(); tutor && MergeLinks::hideTutorial) MergeLinks::hideTutorial(*tutor, true, *this);
    if (created) OnNewUnitCreated.Raise({created->nation, created->level, created->transform().position()});
    MergeLinks::OnUnitMerged.Raise();
    return pos;
}

// Raises one archer a level without using up a second one here; MergeAllUnits pays for it with a
// stored archer. At the top level nothing happens.
void Merger::UpgradeUnit(ArrowmanData& unit) {
    auto data = Data();
    const UnitTemplate* next = data->GetUnit(unit.level + 1, unit.nation, false);
    if (!next) return;
    platform::Transform* parent = unit.transform().parent();
    const Vector2Int cell = CellOf(unit);
    ArrowmanData* created = CreateData(*next, CellToLocal(cell, cellSize), unit.transform().rotation(),
                                       parent ? *parent : *BoardRoot(), cell, false, true);
    RemoveFromPoses(&unit);
    world().Destroy(unit.gameObject());
    selectedUnit = nullptr;
    if (created) OnNewUnitCreated.Raise({created->nation, created->level, created->transform().position()});
    MergeLinks::OnUnitMerged.Raise();
}

// Builds an archer from its template and returns null if there is no template or it has no
// ArrowmanData. The archer is entered in startArrowmans here, but this method doesn't put it into
// unitPoses itself.
ArrowmanData* Merger::CreateData(const UnitTemplate& nextUnit, const Vector3& pos, const platform::Quaternion& rot,
                                 platform::Transform& parent, Vector2Int cellPos, bool loadPitFromSave, bool animate) {
    const platform::ObjectTemplate* tmpl = world().templates().Find(nextUnit.prefab);
    if (!tmpl) {
        Print::LogError("Merger: no archer template " + nextUnit.prefab);
        return nullptr;
    }
    platform::GameObject& obj = world().Instantiate(*tmpl, Vector3{0, 0, 0}, rot, &parent);
    SetLayer(obj, unitLayer);
    auto* unit = obj.GetComponent<ArrowmanData>();
    if (!unit) {
        world().Destroy(obj);
        return nullptr;
    }
    unit->pos = cellPos;
    obj.transform().SetLocalPosition(pos);
    if (auto* man = unit->man.get()) man->AutoInit();
    if (loadPitFromSave) AddYaw(obj.transform(), yOffcet);
    if (auto* fx = particles.get()) {
        fx->transform().SetPosition(obj.transform().position());
        if (animate) fx->Play();
    }
    if (animate) {
        // Starts at nothing and grows to full size over kGrowTime.
        obj.transform().SetLocalScale({0, 0, 0});
        platform::Tween::Scale(obj.transform(), 1.0f, kGrowTime).SetLink(obj);
    }
    startArrowmans.emplace_back(unit);
    // The new archer's level may be the one that opens the offer of a larger board.
    CheckPitBuy(*unit);
    return unit;
}

void Merger::AddRandomUnit(bool withoutCost) { AddUnit(withoutCost, 1, unitRandomer.GetUnitByWeight(openedNations)); }

// Counts as a purchase even when it is free, so BuyCount rises by one.
void Merger::AddUnit(bool withoutCost, int level, EUnitNation nation) { AddUnit(withoutCost, level, nation, true); }

// Buys or grants one archer. Too few points end the call with only a save; otherwise the archer
// goes to a random free cell, or into the storage.
void Merger::AddUnit(bool withoutCost, int level, EUnitNation nation, bool countPurchase) {
    RemoveMissing();
    CostList* prices = costList ? costList.get() : CostList::Instance.get();
    const int price = prices ? prices->GetCost() : CostList::kDefaultCost;
    auto* saves = Saves();
    if (saves->GetInt(Prefs::Points) < price && !withoutCost) {
        Save();
        return;
    }
    FreeCells(scratchCells_);
    const UnitTemplate* tmpl = Data()->GetUnit(level, nation, true);
    // No free cell (also with fewer archers than cells) or no template: the storage keeps it.
    if (!scratchCells_.empty() && tmpl) {
        Vector2Int cell =
            scratchCells_[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(scratchCells_.size())))];
        // The lesson uses a fixed cell while it is free, in place of the random one.
        if (IsMergeLesson() && IsFree({0, 0})) cell = {0, 0};
        platform::Transform& root = *BoardRoot();
        if (ArrowmanData* created =
                CreateData(*tmpl, CellToLocal(cell, cellSize), platform::Quaternion::Identity(), root, cell, false, true)) {
            if (auto* man = created->man.get()) man->PlayAnim(0, "Jumping");
            // CreateData turns the archer only when loadPitFromSave is set, which it isn't here.
            AddYaw(created->transform(), yOffcet);
        }
    } else {
        auto unit = std::make_shared<SaveLoad::Unit>();
        unit->level = level;
        unit->nation = nation;
        unitStorage.AddUnit(unit);
        OnAddToStorage.Raise();
    }
    // Takes the price read at the top, before BuyCount rises: asking the list again after the next
    // line could give the next archer's price.
    if (!withoutCost) saves->SubToPref(Prefs::Points, price);
    if (countPurchase) saves->AddToPref(Prefs::BuyCount, 1);
    audioManager::PlayFxAudioStatic(audioManager::FxType::buySoldier);
    OnByUnit.Raise();
    Save();
}

bool Merger::CheckIsPitCan(int level) const {
    // No offer without a next stage to open.
    if (currentPit + 1 >= static_cast<int>(pits.size())) return false;
    // Stage 0 and stage 1 each have their own level to exceed; from stage 2 on there is no offer.
    return (level > kSecondExtensionLevel && currentPit == 1) || (level > kFirstExtensionLevel && currentPit == 0);
}

void Merger::CheckPitBuy(const ArrowmanData& newUnit) {
    if (!CheckIsPitCan(newUnit.level)) return;
    buyButtonActive = true;
    buyButtonActiveChanged.Raise();
}

// Opens the next stage: shows its object, saves the number, lays out the skin again and drops the
// cached cells. Past the last stage it only logs an error.
void Merger::NextPit() {
    if (currentPit + 1 >= static_cast<int>(pits.size())) {
        Print::LogError("Merger: no board stage after " + std::to_string(currentPit));
        return;
    }
    currentPit += 1;
    for (int i = 0; i < static_cast<int>(pits.size()); ++i) {
        auto* obj = pits[static_cast<std::size_t>(i)].activeObject.get();
        if (!obj) continue;
        obj->SetActive(i == currentPit);
        if (i == currentPit) {
            platform::Tween::PunchScale(obj->transform(), Vector3{0.1f * jointScale, 0, 0.1f * jointScale}, jointTime,
                                        static_cast<int>(jointVibrato), 1)
                .SetLink(*obj);
            // Later stages need no step here, since UpdatePits below sets every stage's object.
            break;
        }
    }
    auto* saves = Saves();
    saves->SetPref(Prefs::MaxPit, currentPit);
    const Scriptable::SkinObject* skin = nullptr;
    if (MergeLinks::boardSkin) skin = MergeLinks::boardSkin(gameObject());
    UpdatePits(skin);
    // The cached cells are those of the old stage; without this the new ones would not be offered.
    cells.reset();
    buyButtonActive = false;
    buyButtonActiveChanged.Raise();
    // Runs after the offer was cleared, because an archer already on hand may have the level for
    // the following stage and bring the offer straight back.
    for (const auto& u : startArrowmans)
        if (u) CheckPitBuy(*u);
}

// Adds up board and storage. Stored archers have no object in the scene, so their power is read
// from the template's component. A dragged archer is not counted while it is out of unitPoses.
int Merger::GetArmyPower() const {
    int power = 0;
    for (const auto& u : unitPoses)
        if (u) power += u->GetPower(false);
    auto data = Data();
    for (const auto& s : *unitStorage.storeUnits) {
        const UnitTemplate* tmpl = s ? data->GetUnit(s->level, s->nation, true) : nullptr;
        const platform::ObjectTemplate* obj = tmpl ? world().templates().Find(tmpl->prefab) : nullptr;
        if (auto* unit = obj ? obj->GetComponent<ArrowmanData>() : nullptr) power += unit->GetPower(false);
    }
    return power;
}

// Merges everything that can be merged, level by level upwards, so results join in again: four
// archers of level 1 become two of level 2 and then one of level 3. Within a level, stored pairs
// come first, then board pairs, then a board archer with a stored one. With five stored and one on
// the board at level 1, the fifth stored one raises the board archer.
void Merger::MergeAllUnits() {
    std::vector<SaveLoad::UnitRef> stored;
    std::vector<ArrowmanData*> board;
    const auto nations = openedNations;
    for (EUnitNation nation : nations) {
        for (int level = 1; level <= 9; ++level) {
            stored.clear();
            for (const auto& s : *unitStorage.storeUnits)
                if (s && s->level == level && s->nation == nation) stored.push_back(s);
            while (stored.size() >= 2) {
                const auto first = stored[0];
                const auto second = stored[1];
                if (unitStorage.MergeUnits(first, second)) OnNewUnitCreated.Raise({nation, second->level, Vector3{}});
                // The pair leaves the working list whether or not it merged, otherwise the loop
                // would not end at the top level.
                stored.erase(stored.begin(), stored.begin() + 2);
            }
            board.clear();
            for (const auto& u : unitPoses)
                if (u && u->level == level && u->nation == nation) board.push_back(u.get());
            while (board.size() >= 2) {
                ArrowmanData* first = board[0];
                ArrowmanData* second = board[1];
                // MergeUnit takes its first archer from selectedUnit, so the pair is set up as if
                // it were being dragged.
                selectedUnit = first;
                MergeUnit(*second, CellOf(*first));
                selectedUnit = nullptr;
                board.erase(board.begin(), board.begin() + 2);
            }
            // Collected again, because the merges above destroyed some of the archers and used up
            // some of the records.
            board.clear();
            for (const auto& u : unitPoses)
                if (u && u->level == level && u->nation == nation) board.push_back(u.get());
            stored.clear();
            for (const auto& s : *unitStorage.storeUnits)
                if (s && s->level == level && s->nation == nation) stored.push_back(s);
            for (ArrowmanData* archer : board) {
                if (stored.empty()) break;
                platform::Ref<ArrowmanData> before(archer);
                // UpgradeUnit returns nothing, so growth of this list is the sign that a new
                // archer was made. Only then is the stored one spent.
                const std::size_t made = startArrowmans.size();
                UpgradeUnit(*archer);
                if (startArrowmans.size() > made) unitStorage.RemoveUnit(stored.front(), false);
                stored.erase(stored.begin());
            }
        }
    }
    selectedUnit = nullptr;
}

void Merger::HideTutorial() {
    if (auto* tutor = mergeTutorial.get(); tutor && MergeLinks::hideTutorial) MergeLinks::hideTutorial(*tutor, false, *this);
}

void Merger::InitTutorial() { StartCoroutine(WaitForTutorial()); }

platform::Routine Merger::WaitForTutorial() {
    // startArrowmans is read after the wait, so archers made during those frames are included.
    co_await platform::WaitFrames(2);
    if (auto* tutor = mergeTutorial.get(); tutor && MergeLinks::initTutorial)
        MergeLinks::initTutorial(*tutor, startArrowmans, *this);
}

// Forgets the archers' places without destroying the archers.
void Merger::Clear() {
    unitPoses.clear();
    cells.reset();
}

void Merger::Save() {
    if (auto* save = SaveLoad::Instance.get()) save->Save();
    Saves()->Save();
}

// Starts a drag with a new archer, which goes straight into the hand without the pick-up delay.
// The pointer is read first because both position and cell come from it.
ArrowmanData* Merger::SpawnUnitFromUI(const UnitTemplate* getUnit) {
    if (!getUnit) return nullptr;
    CalculateCurrentPos();
    ArrowmanData* unit = CreateData(*getUnit, currentUnitPos * cellSize, platform::Quaternion::Identity(), *BoardRoot(),
                                    GetRoundedPos(), false, false);
    if (!unit) return nullptr;
    selectedUnit = unit;
    unit->isPlaceFromUI = true;
    // Like a picked-up archer it must hold no cell until it is dropped.
    RemoveFromPoses(unit);
    if (auto* man = unit->man.get()) {
        man->PlayAnim(kDragLayer, "Falling");
        man->StartTransition(kDragLayer);
    }
    return unit;
}

// Takes the held archer out of the board's lists and destroys it, ending the drag without a drop,
// an event or a save.
void Merger::DestroySelectedArrowMan() {
    ArrowmanData* held = selectedUnit.get();
    if (!held) return;
    std::erase_if(startArrowmans, [held](const platform::Ref<ArrowmanData>& u) { return u.get() == held; });
    if (!held->isPlaceFromUI) RemoveFromPoses(held);
    world().Destroy(held->gameObject());
    selectedUnit = nullptr;
}

// ---- the hero ----

platform::Routine Merger::WaitForHeroes() {
    platform::Event<>* changed = nullptr;
    // Asks again each frame until the link is filled and returns an event; the call also fills
    // heroesOwner_.
    while (!MergeLinks::heroChanged || !(changed = MergeLinks::heroChanged(heroesOwner_)))
        co_await platform::NextFrame();
    heroWait_ = {};
    if (!heroListener_) {
        heroEvent_ = changed;
        heroListener_ = changed->Add(this, &Merger::SpawnSuperHeroes);
    }
    // The hero may have been chosen before the listener was attached, so the current one is
    // spawned at once.
    SpawnSuperHeroes();
}

// Replaces the hero on the board. The old one is taken out of the bastion's list and destroyed
// first, so an empty name simply leaves the place vacant.
void Merger::SpawnSuperHeroes() {
    const std::string name = MergeLinks::heroToSpawn ? MergeLinks::heroToSpawn() : std::string();
    auto* level = GameManager::CurrentLevel.get();
    if (Arrowman* old = spawnedHero.get()) {
        if (level)
            if (auto* player = Gameplay::Bastion::Of(level->Player()))
                if (auto* mans = player->GetMans())
                    std::erase_if(mans->Arrowmans, [old](const platform::Ref<Arrowman>& a) { return a.get() == old; });
        world().Destroy(old->gameObject());
        spawnedHero = nullptr;
    }
    const platform::ObjectTemplate* tmpl = name.empty() ? nullptr : world().templates().Find(name);
    platform::Transform* point = superheropoint.get();
    if (!tmpl || !point) return;
    platform::GameObject& obj =
        world().Instantiate(*tmpl, point->position(), platform::Quaternion::Identity(), point);
    obj.transform().SetLocalRotation(platform::Quaternion::Identity());
    SetLayer(obj, unitLayer);
    auto* hero = obj.GetComponent<Arrowman>();
    // Without a level the hero only stands on the board: it isn't listed with the bastion's
    // archers, and Init isn't called here.
    if (level && hero) {
        if (auto* player = Gameplay::Bastion::Of(level->Player()))
            if (auto* mans = player->GetMans()) mans->Arrowmans.emplace_back(hero);
        platform::Tween::Scale(obj.transform(), 1.0f, kGrowTime).SetLink(obj);
        hero->Init();
    }
    spawnedHero = hero;
}

// Only hides the hero. spawnedHero still refers to it, so the next SpawnSuperHeroes can remove it.
void Merger::DisableSpawnedHero() {
    if (auto* hero = spawnedHero.get()) hero->gameObject().SetActive(false);
}

platform::Transform* Merger::GetSpawnedHeroTransform() const {
    auto* hero = spawnedHero.get();
    return hero ? &hero->transform() : nullptr;
}

}  // namespace Keldrath_Game
