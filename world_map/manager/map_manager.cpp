/*
 * Drives the world map from the saved progress. Create makes a working copy, draws the regions,
 * wires the screens and leaves the map hidden; ShowScene turns it on and starts the situation that
 * fits, and HideScene puts the level's view back. A beaten region goes from MapFight through
 * StartColouring and OfferChoice to Select and Attack, and OpenNewRegion records the conquest and
 * offers the fight button. Progress lives in two records, myMapData for the map's own reading and
 * Live() for saving, so a change of progress has to reach both.
 */
#include "world_map/manager/map_manager.h"

#include <algorithm>
#include <string>

#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "services/ads/analytics_manager.h"
#include "world_map/figures/map_boss.h"
#include "world_map/figures/map_hero.h"
#include "world_map/input/map_input.h"
#include "world_map/input/map_interactive.h"
#include "world_map/items/coin_item.h"
#include "world_map/items/map_get_item_ui.h"
#include "world_map/items/map_items_raycaster.h"
#include "world_map/items/map_tutorial.h"
#include "world_map/manager/map_progress.h"
#include "world_map/regions/map_region.h"
#include "world_map/regions/map_select_ring.h"
#include "world_map/screens/map_ui_manager.h"

// The statics belong to no single manager, so lastOpenedLevel carries over when a new one is
// created. The value -1 differs from any count of completed levels, which makes isFirstMapTap true
// until SetCurrentLevel has run.
KELDRATH_STATIC_RESET(mapManager) {
    mapManager::MapManager = nullptr;
    mapManager::lastOpenedLevel = -1;
}

namespace {

using platform::Vector3;
using Map::MapItems::MapItemCords;
using Map::MapPoint;
using Map::PlayerPoint;
using Map::WorkingProgress;

bool Contains(const std::vector<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The region lists act as sets. Adding a region twice, as OpenNewRegion does with the one it
// leaves, changes nothing the second time.
void AddMissing(std::vector<std::int32_t>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

}  // namespace

// ---- lookups ----

regionSerialize* mapManager::RegionAt(int number) {
    // Null for a number outside the map, so callers can pass a saved number or regionToOpen and
    // test the result.
    if (number < 0 || number >= static_cast<int>(mapRegions.size())) return nullptr;
    return &mapRegions[static_cast<std::size_t>(number)];
}

std::vector<int> mapManager::PointCounts() const {
    std::vector<int> counts;
    counts.reserve(mapRegions.size());
    for (const regionSerialize& r : mapRegions) counts.push_back(static_cast<int>(r.regionPoints.size()));
    return counts;
}

// Returned by reference, so a write through it lands in the record itself, the loader's or,
// without a loader, the shared LevelsRegionsData. myMapData is a separate copy and does not follow
// such a write.
mapData& mapManager::Live() const {
    if (Map::mapSaveLoader* l = loader.get()) return l->MapData();
    return Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
}

platform::Camera* mapManager::MapCamera() const {
    const mapCamParent* rig = camParent.get();
    return rig ? rig->GetCamera() : nullptr;
}

// Checks the region, then the level, then the pivot, in that order, so that neither index is used
// before it is known to be in range. A point without a pivot counts as missing.
bool mapManager::HasPoint(int region, int level) const {
    if (region < 0 || region >= static_cast<int>(mapRegions.size())) return false;
    const auto& points = mapRegions[static_cast<std::size_t>(region)].regionPoints;
    return level >= 0 && level < static_cast<int>(points.size()) && points[static_cast<std::size_t>(level)].PivotPoint();
}

Vector3 mapManager::PointPosition(int region, int level) const {
    // A missing point gives the manager's own position, which is no place on the route. The
    // situations therefore ask HasPoint first and return when it is false.
    if (!HasPoint(region, level)) return transform().position();
    return mapRegions[static_cast<std::size_t>(region)].regionPoints[static_cast<std::size_t>(level)].PivotPoint()->position();
}

// Runs fn once after the delay. The Ref is tested before the call, which is why the callbacks
// passed in here may capture plain this; started as a bare delayed call, they would need a test of
// their own.
void mapManager::After(float seconds, std::function<void()> fn) {
    platform::Ref<mapManager> self(this);
    platform::Tween::DelayedCall(seconds, [self, fn = std::move(fn)] {
        if (self) fn();
    }, false).SetLink(gameObject());
}

bool mapManager::IsReplay() const { return myMapData.IsAllAvailableLevelsEnded(static_cast<int>(mapRegions.size())); }

// True when the last point of the current region has been beaten. With 5 points, curLevelNumber
// has to be 4 and finishRegion set. OpenNewRegion clears finishRegion, so the answer turns false
// as soon as the conquest is recorded.
bool mapManager::isMapFight() const {
    if (!myMapData.finishRegion) return false;
    const int r = myMapData.curRegionNumber;
    if (r < 0 || r >= static_cast<int>(mapRegions.size())) return false;
    return static_cast<int>(mapRegions[static_cast<std::size_t>(r)].regionPoints.size()) == myMapData.curLevelNumber + 1;
}

// Compares the completed levels with the number stored by SetCurrentLevel. After 6 was stored, a
// win makes the count 7 and the answer true; Walking then stores 7, and the next showing finds the
// hero already arrived.
bool mapManager::isFirstMapTap() const {
    const Map::mapSaveLoader* l = loader.get();
    return lastOpenedLevel != (l ? l->CompletedLevels() : 0);
}

void mapManager::SetCurrentLevel() {
    const Map::mapSaveLoader* l = loader.get();
    lastOpenedLevel = l ? l->CompletedLevels() : 0;
}

bool mapManager::CheckRegionAvailable(int region) const { return Contains(myMapData.openRegions, region); }

void mapManager::BlockControl(bool block) {
    if (mapCamParent* rig = camParent.get()) rig->ActivateBlockControl(block);
}

// The order decides between cases that overlap. Replay comes before mapFight because both can
// hold, and ShowScene then splits replay by isMapFight. Level 0 stands, having no earlier point in
// its region to walk from. In a region of 5 points, level 3 gives walking on the first showing
// after a win and standing on later ones; a level beyond the last point gives none after a fresh
// win.
mapManager::Situation mapManager::SituationOnShowing() const {
    if (IsReplay()) return Situation::replay;
    if (isMapFight()) return Situation::mapFight;
    if (myMapData.curLevelNumber == 0 || !isFirstMapTap()) return Situation::standing;
    const int r = myMapData.curRegionNumber;
    const int points = r >= 0 && r < static_cast<int>(mapRegions.size())
                           ? static_cast<int>(mapRegions[static_cast<std::size_t>(r)].regionPoints.size())
                           : 0;
    if (myMapData.curLevelNumber >= 1 && myMapData.curLevelNumber <= points - 1) return Situation::walking;
    return Situation::none;
}

// ---- creation ----

void mapManager::Awake() { Create(); }

void mapManager::Create() {
    MapManager = this;
    Map::mapSaveLoader* l = loader.get();
    if (l) l->ConfigureVisibility();
    // A working copy: the clamp must not rewrite a beaten boss's record (the
    // region choice would be gone after a restart); only the conquest writes.
    myMapData = WorkingProgress(Live(), PointCounts());
    // A plan that does not match the map is reported but does not stop the creation. The loop runs
    // to the smaller of the two counts, so with 5 planned regions and 4 on the map it compares
    // regions 0 to 3 and stays inside both arrays.
    const auto& plan = l ? l->regions : nullptr;
    if (plan && plan->RegionsCount() != static_cast<int>(mapRegions.size()))
        Print::LogError("mapManager: the map has " + std::to_string(mapRegions.size()) + " regions, the level plan " +
                        std::to_string(plan->RegionsCount()));
    if (plan)
        for (int r = 0; r < std::min<int>(plan->RegionsCount(), static_cast<int>(mapRegions.size())); ++r)
            if (plan->regions[static_cast<std::size_t>(r)].LevelsCount() !=
                static_cast<int>(mapRegions[static_cast<std::size_t>(r)].regionPoints.size()))
                Print::LogError("mapManager: region " + std::to_string(r) + " has " +
                                std::to_string(mapRegions[static_cast<std::size_t>(r)].regionPoints.size()) +
                                " points for " + std::to_string(plan->regions[static_cast<std::size_t>(r)].LevelsCount()) +
                                " levels");
    DrawRegions();
    if (mapUIManager* ui = uiManager.get()) ui->Init(myMapData, camParent.get());
    if (mapHero* h = hero.get()) h->Init(myMapData, MapCamera(), *this);
    if (mapInteractive* touch = interactive.get())
        if (mapInput* in = myInput.get()) touch->Init(*in, MapCamera());
    if (auto* tapping = mapItemsRaycaster.get())
        if (mapCamParent* rig = camParent.get())
            if (mapInput* in = myInput.get()) tapping->Init(*rig, *in);
    // ReplayFight raises this event at the end of its sequence, so AnimateRandomLevel runs once
    // the last region's colouring is over.
    if (l && l->mustBeAnimateMap()) OnFinishColorRegionRandom.Add(this, &mapManager::AnimateRandomLevel);
    // FIGHT fades out through the level's own fader, which the next level's scene replaces.
    if (!crossSceneFader)
        for (UI::CrossSceneFader* fader : world().FindObjectsOfType<UI::CrossSceneFader>(true)) {
            crossSceneFader = fader;
            break;
        }
    // Hidden until the tab bar shows it.
    if (mapInput* in = myInput.get()) in->SetEnabled(false);
    if (mapCamParent* rig = camParent.get()) rig->DisableCamera();
    if (mapUIManager* ui = uiManager.get()) ui->ActiveUI(false);
}

void mapManager::DrawRegions() {
    const bool replay = IsReplay();
    // PlayerPoint gives the point the player is drawn on. Replay makes the same call with the same
    // kind of input, so the hero is later placed on the point that is marked here.
    const MapPoint player = PlayerPoint(myMapData, replay, PointCounts());
    platform::Camera* cam = MapCamera();
    // The loop below rebuilds this list from nothing; without the clear, a second drawing would
    // list the same rewards twice.
    haveRewards.clear();
    for (int n = 0; n < static_cast<int>(mapRegions.size()); ++n) {
        regionSerialize& region = mapRegions[static_cast<std::size_t>(n)];
        region.Init(cam, n, *this);
        bool reached = Contains(myMapData.openRegions, n) || n == myMapData.curRegionNumber;
        for (int l = 0; l < static_cast<int>(region.regionPoints.size()); ++l) {
            pointSerialize& point = region.regionPoints[static_cast<std::size_t>(l)];
            if (!point.PivotPoint()) Print::LogError("mapManager: point " + std::to_string(l) + " of region " +
                                                     std::to_string(n) + " has no pivot");
            const bool onPoint = n == player.region && l == player.level;
            // In the player's region the points from the player's own onward lose the reached
            // mark, unless the region is finished. With the player on level 2 of 5, points 0 and 1
            // are reached and points 2 to 4 are not; with finishRegion set, all five keep it.
            if (n == player.region && l >= player.level) reached = reached && myMapData.finishRegion;
            const bool reward = point.Init(*this, winLevelMaterial, reached, onPoint, MapItemCords(n, l));
            // The second test matters where the player stands in a region that is already open:
            // reached is false from the player's point onward there, but its rewards still count.
            if (reward && (reached || Contains(myMapData.openRegions, n))) haveRewards.emplace_back(n, l);
        }
        if (replay) {
            region.ActivateRegion(true);
            region.SetColorRegion(playerMapColor);
        } else if (n == myMapData.curRegionNumber) {
            // Tested before openRegions, so the current region is shown without the player's
            // colour even if it is listed as open. In a map fight StartColouring blends it to
            // playerMapColor before the player's eyes.
            region.ActivateRegion(true);
        } else if (Contains(myMapData.openRegions, n)) {
            region.ActivateRegion(true);
            region.SetColorRegion(playerMapColor);
        } else {
            region.ActivateRegion(false);
        }
    }
    // A beaten region makes its attack targets visible, and this has to come before the fog loop
    // below, which would otherwise cover them. The indices go into myMapData because the fog reads
    // it, and into the live record so that SaveData keeps them.
    if (isMapFight()) {
        for (const MapItemCords& c : haveRewards)
            mapRegions[static_cast<std::size_t>(c.region)].regionPoints[static_cast<std::size_t>(c.level)].DisableAnimation();
        mapData& live = Live();
        if (regionSerialize* current = GetCurrentRegion())
            for (const mapRegionSerialize& entry : current->attackRegions)
                for (int j = 0; j < static_cast<int>(mapRegions.size()); ++j)
                    if (mapRegions[static_cast<std::size_t>(j)].myMapRegion.get() == entry.myMapRegion.get()) {
                        AddMissing(myMapData.visibleRegions, j);
                        AddMissing(live.visibleRegions, j);
                    }
        if (Map::mapSaveLoader* l = loader.get()) l->SaveData();
    }
    for (int n = 0; n < static_cast<int>(mapRegions.size()); ++n)
        if (!Contains(myMapData.openRegions, n) && !Contains(myMapData.visibleRegions, n))
            mapRegions[static_cast<std::size_t>(n)].SetWarFog(warFogColor, warFogBossMaterial);
}

void mapManager::Start() {
    // The region choice shows the map whether or not a tab bar does.
    auto plan = loader.get() ? loader->regions : nullptr;
    if (plan && plan->IsRegionSelect() && !shown_) ShowOverLevel();
}

// ---- showing and hiding ----

void mapManager::ShowOverLevel() {
    // Over the level: its screens go while the map shows (its camera goes in ShowScene).
    hiddenCanvases_.clear();
    // Only canvases that are enabled now are remembered. HideScene switches exactly these back on,
    // so a screen that was already off before the map came stays off.
    if (auto* screens = Template::Managers::UIManager::Instance.get())
        for (platform::Canvas* c : screens->gameObject().GetComponentsInChildren<platform::Canvas>(true))
            if (c->enabled()) {
                hiddenCanvases_.emplace_back(c);
                c->SetEnabled(false);
            }
    overLevel_ = true;
    ShowScene();
}

void mapManager::ShowScene() {
    // A repeated call would start the situation again while its moves and delays are still
    // running.
    if (shown_) return;
    shown_ = true;
    // The level's camera steps aside, through the tab bar too: the window and
    // the screen reader draw and read what Camera::main sees.
    platform::Camera* main = platform::Camera::main();
    // The comparison keeps the map from switching off its own camera when that is already the main
    // one. HideScene turns back on just the camera stored here.
    if (main && main != MapCamera()) {
        levelCamera_ = main;
        main->SetEnabled(false);
    }
    if (mapInput* in = myInput.get()) in->SetEnabled(true);
    if (mapUIManager* ui = uiManager.get()) {
        ui->ActiveUI(true);
        ui->LoadBar();
    }
    mapCamParent* rig = camParent.get();
    if (rig) rig->EnableCamera();
    if (rig)
        if (mapInput* in = myInput.get()) rig->Init(*in, cameraBounds);
    switch (SituationOnShowing()) {
        case Situation::replay: isMapFight() ? ReplayFight() : Replay(); break;
        case Situation::mapFight: MapFight(); break;
        case Situation::standing: Standing(); break;
        case Situation::walking: Walking(); break;
        case Situation::none: break;
    }
    // No lesson in a map fight, where the conquest itself steers the camera and the block.
    // Otherwise Init may be called at each showing, since it returns by itself while a lesson is
    // under way and starts none once it is recorded.
    if (!isMapFight())
        if (auto* tutorial = pickupTutorial.get())
            if (auto* tapping = mapItemsRaycaster.get())
                if (mapInput* in = myInput.get())
                    if (rig) tutorial->Init(*this, *rig, *tapping, *in);
}

// Undoes ShowScene but cancels none of the delayed calls a situation has begun; they still run
// behind the hidden map. A callback added to such a chain must therefore cope with the map being
// off screen.
void mapManager::HideScene() {
    shown_ = false;
    if (mapInput* in = myInput.get()) {
        in->SetEnabled(false);
        in->ResetTouchInput();
    }
    if (mapCamParent* rig = camParent.get()) rig->DisableCamera();
    if (mapUIManager* ui = uiManager.get()) {
        // A reward window cut here left camera control blocked for good.
        if (auto* window = ui->getItemUI.get()) window->CloseNow();
        ui->ActiveUI(false);
    }
    // Camera and canvases have separate conditions: the level's camera comes back however the map
    // was opened, while the canvases were hidden by ShowOverLevel alone and return only when
    // overLevel_ is set.
    if (platform::Camera* c = levelCamera_.get()) c->SetEnabled(true);
    levelCamera_ = nullptr;
    if (overLevel_) {
        overLevel_ = false;
        for (auto& c : hiddenCanvases_)
            if (platform::Canvas* canvas = c.get()) canvas->SetEnabled(true);
        hiddenCanvases_.clear();
    }
}

// ---- situations ----

void mapManager::Standing() {
    regionSerialize* current = GetCurrentRegion();
    mapSelectRing* ring = selectRing.get();
    mapHero* h = hero.get();
    mapCamParent* rig = camParent.get();
    if (!current || !ring || !h || !rig || current->regionPoints.empty()) return;
    const int level = myMapData.curLevelNumber;
    if (level >= static_cast<int>(current->regionPoints.size())) return;
    const pointSerialize& point = current->regionPoints[static_cast<std::size_t>(level)];
    if (!point.PivotPoint()) return;
    const Vector3 p = point.PivotPoint()->position();
    Vector3 d;
    // The hero faces the next point. On the last one, such as level 4 of 5, there is none ahead
    // and CustomDir gives the direction instead. With neither, the method returns before anything
    // is moved, and myState keeps its value.
    if (level + 1 < static_cast<int>(current->regionPoints.size()) &&
        current->regionPoints[static_cast<std::size_t>(level + 1)].PivotPoint()) {
        d = current->regionPoints[static_cast<std::size_t>(level + 1)].PivotPoint()->position();
    } else if (point.CustomDir()) {
        d = point.CustomDir()->position();
    } else {
        return;
    }
    ring->SetRingPosition(p);
    h->SetPositionWithDirectionPoint(p, d, false, 0);
    rig->ReturnToStartLocalOrientation(0);
    rig->SetCamParentPosition(p, false, 0);
    myState = State::wait4Battle;
}

void mapManager::Walking() {
    const int r = myMapData.curRegionNumber, level = myMapData.curLevelNumber;
    mapSelectRing* ring = selectRing.get();
    mapHero* h = hero.get();
    mapCamParent* rig = camParent.get();
    // Both ends of the walk have to exist, since PointPosition would otherwise send the figures to
    // the manager's own position. The check also covers the index level - 1 used in the delayed
    // call below.
    if (!HasPoint(r, level - 1) || !HasPoint(r, level) || !ring || !h || !rig) return;
    const Vector3 a = PointPosition(r, level - 1), b = PointPosition(r, level);
    ring->MoveRingBetweenPoints(a, b, 2);
    h->MoveHeroFromPointToPoint(a, b, 2);
    rig->blockControl = true;
    rig->ReturnToStartLocalOrientation(0);
    // Order matters: the rig is first put on the old point at once, then moved to the new one in
    // the two seconds that the ring and the hero take. The other way round it would end at the
    // point being left.
    rig->SetCamParentPosition(a, false, 0);
    rig->SetCamParentPosition(b, true, 2);
    myState = State::moveHero;
    // The delay is a little longer than the two-second walk, so the podium left behind changes
    // material and control returns after the hero has arrived. For level 3 that podium is the one
    // at point 2.
    After(2.1f, [this, r, level] {
        if (regionSerialize* region = RegionAt(r))
            if (platform::GameObject* podium = region->regionPoints[static_cast<std::size_t>(level - 1)].PodiumObj())
                if (auto* renderer = podium->GetComponent<platform::Renderer>()) renderer->SetSharedMaterial(winLevelMaterial);
        BlockControl(false);
        myState = State::wait4Battle;
    });
    // Stored when the walk begins and not when it ends, so hiding and showing the map halfway
    // leads to Standing instead of a second walk for the same win.
    SetCurrentLevel();
}

void mapManager::Replay() {
    const MapPoint p = PlayerPoint(myMapData, true, PointCounts());
    mapSelectRing* ring = selectRing.get();
    mapHero* h = hero.get();
    mapCamParent* rig = camParent.get();
    platform::Camera* cam = MapCamera();
    if (!HasPoint(p.region, p.level) || !ring || !h || !rig) return;
    const Vector3 at = PointPosition(p.region, p.level);
    ring->SetRingPosition(at);
    h->ActivateRandomObjects(true);
    // The hero faces the camera here, as there is no next level to look towards. Without a camera
    // the direction point is the hero's own position.
    h->SetPositionWithDirectionPoint(at, cam ? cam->transform().position() : at, false, 0);
    rig->ReturnToStartLocalOrientation(0);
    rig->SetCamParentPosition(at, false, 0);
    myState = State::wait4Battle;
}

// The last region's win when all levels are done. It begins like MapFight, but no region is left
// to choose, so the sequence ends in the camera move, the event and the wait for battle.
void mapManager::ReplayFight() {
    regionSerialize* current = GetCurrentRegion();
    mapHero* h = hero.get();
    mapCamParent* rig = camParent.get();
    if (!current || !h || !rig || !HasPoint(myMapData.curRegionNumber, myMapData.curLevelNumber)) return;
    const Vector3 p = PointPosition(myMapData.curRegionNumber, myMapData.curLevelNumber);
    if (mapSelectRing* ring = selectRing.get()) ring->SetRingPosition(p);
    h->SetPositionWithDirectionPoint(p, current->lastViewPoint ? current->lastViewPoint->position() : p, false, 0);
    rig->blockControl = true;
    if (mapCamParent* ref = current->refCamThisRegion.get()) rig->MoveToRefCamParent(*ref, 0);
    After(fillDelay, [this] {
        regionSerialize* region = GetCurrentRegion();
        platform::Renderer* mesh = region ? region->regionMesh.get() : nullptr;
        platform::Material* material = mesh ? mesh->material() : nullptr;
        // Captures plain this, so the two ways to call it differ: the tween's OnComplete tests its
        // own Ref first, while the direct call below runs inside After, which has just made that
        // test.
        auto done = [this] {
            BlockControl(false);
            regionSerialize* r = GetCurrentRegion();
            if (mapCamParent* ref = r ? r->refCamNextRegion.get() : nullptr)
                if (mapCamParent* rig = camParent.get()) rig->MoveToRefCamParent(*ref, 1.5f);
            OnFinishColorRegionRandom.Raise();
            myState = State::wait4Battle;
        };
        // With no material to colour, the ending still has to run at once, because it is what
        // lifts the block set above.
        if (!material) return done();
        platform::Tween::To([material] { return material->color(); }, [material](platform::Color c) { material->SetColor(c); },
                            playerMapColor, fillTime)
            .SetLink(gameObject())
            .OnComplete([self = platform::Ref<mapManager>(this), done] {
                if (self) done();
            });
    });
}

void mapManager::MapFight() {
    if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->DisableLevelText();
    regionSerialize* current = GetCurrentRegion();
    mapHero* h = hero.get();
    mapCamParent* rig = camParent.get();
    if (!current || !h || !rig || !HasPoint(myMapData.curRegionNumber, myMapData.curLevelNumber)) return;
    const Vector3 p = PointPosition(myMapData.curRegionNumber, myMapData.curLevelNumber);
    if (mapSelectRing* ring = selectRing.get()) ring->SetRingPosition(p);
    h->SetPositionWithDirectionPoint(p, current->lastViewPoint ? current->lastViewPoint->position() : p, false, 0);
    rig->blockControl = true;
    // Set before the colouring starts, because StartColouring reads it to decide whether a choice
    // follows. It takes exactly one attack entry, marked autoattack; with two entries the player
    // chooses even if the first is marked.
    isAutoAttack = current->attackRegions.size() == 1 && current->attackRegions.front().autoattack;
    After(fillDelay, [this] { StartColouring(); });
    h->SetBiggerText(true);
    h->AddLevelVisual();
    for (const mapRegionSerialize& entry : current->attackRegions)
        for (regionSerialize& region : mapRegions)
            if (region.myMapRegion.get() == entry.myMapRegion.get())
                if (mapBoss* boss = region.boss.get()) boss->SetBiggerText(true);
    // With a single forced target the choice is skipped. Select and Attack run in this same call,
    // so the hero sets off without waiting for the colouring, which then ends without OfferChoice.
    // The return leaves out the move to refCamThisRegion, since Attack has already set the rig to
    // follow the hero.
    if (isAutoAttack) {
        const mapRegion* target = current->attackRegions.front().myMapRegion.get();
        for (int n = 0; n < static_cast<int>(mapRegions.size()); ++n)
            if (mapRegions[static_cast<std::size_t>(n)].myMapRegion.get() == target) {
                Select(n);
                Attack();
                break;
            }
        return;
    }
    if (mapCamParent* ref = current->refCamThisRegion.get()) rig->MoveToRefCamParent(*ref, 0);
}

void mapManager::StartColouring() {
    regionSerialize* current = GetCurrentRegion();
    platform::Renderer* mesh = current ? current->regionMesh.get() : nullptr;
    platform::Material* material = mesh ? mesh->material() : nullptr;
    // A region without a mesh or material goes straight to the choice; waiting for a tween that
    // never starts would leave the map fight stuck with control blocked.
    if (!material) {
        if (!isAutoAttack) OfferChoice();
        return;
    }
    // Two seconds of colouring in a map fight (the replay's takes fillTime).
    platform::Tween::To([material] { return material->color(); }, [material](platform::Color c) { material->SetColor(c); },
                        playerMapColor, 2)
        .SetLink(gameObject())
        .OnComplete([self = platform::Ref<mapManager>(this)] {
            if (self && !self->isAutoAttack) self->OfferChoice();
        });
}

// Attack entries come first, and only when none of them leads to an unopened region are all
// unopened ones offered. Take regions 0 to 4, current region 2 with entries to 0 and 3. With 0 and
// 1 open the result is 3 alone; once 3 is open too, it is 4. An empty result means that every
// other region is open.
std::vector<int> mapManager::RegionsToChoose() const {
    std::vector<int> result;
    const int current = myMapData.curRegionNumber;
    if (current < 0 || current >= static_cast<int>(mapRegions.size())) return result;
    for (const mapRegionSerialize& entry : mapRegions[static_cast<std::size_t>(current)].attackRegions)
        if (const mapRegion* land = entry.myMapRegion.get())
            if (!Contains(myMapData.openRegions, land->arrNumb) && land->arrNumb != current) result.push_back(land->arrNumb);
    if (!result.empty()) return result;
    for (int n = 0; n < static_cast<int>(mapRegions.size()); ++n)
        if (!Contains(myMapData.openRegions, n) && n != current) result.push_back(n);
    return result;
}

// Works on choices_, so it has to run with the same list for on and off. Switching off also
// removes the outline that Select may have put on one of them.
void mapManager::HighlightChoices(bool on) {
    for (const int n : choices_)
        if (regionSerialize* region = RegionAt(n))
            if (mapRegion* land = region->myMapRegion.get()) {
                land->ActivateHighlight(on);
                if (!on) land->ActivateOutline(false, false);
            }
}

void mapManager::OfferChoice() {
    regionSerialize* current = GetCurrentRegion();
    if (!current) return;
    BlockControl(true);
    if (mapCamParent* rig = camParent.get())
        if (mapCamParent* ref = current->refCamNextRegion.get()) rig->MoveToRefCamParent(*ref, 1.5f);
    choices_ = RegionsToChoose();
    // Serves the log alone: it stays false when no attack entry is among the choices, which
    // happens when RegionsToChoose had to fall back on all unopened regions.
    bool fromEntries = false;
    for (const mapRegionSerialize& entry : current->attackRegions)
        if (const mapRegion* land = entry.myMapRegion.get())
            fromEntries = fromEntries || std::find(choices_.begin(), choices_.end(), land->arrNumb) != choices_.end();
    if (!fromEntries)
        Print::LogError("mapManager: region " + std::to_string(myMapData.curRegionNumber) +
                        " has nothing left to attack; every region not conquered is offered");
    HighlightChoices(true);
    if (mapUIManager* ui = uiManager.get()) ui->ActivateChooseText(true);
    if (mapInteractive* touch = interactive.get()) {
        touch->ActivateTouchInteraction(true);
        // A non-zero id means Select is already subscribed. Attack removes it and zeroes the id,
        // and that is what lets GoBackToChooseRegion add it again.
        if (touchListener_ == 0) touchListener_ = touch->OnTouchRegNumbReturn.Add(this, &mapManager::Select);
    }
    myState = State::chooseRegion;
}

// Stores the region that Attack and OpenNewRegion will use. Among the choices just the picked one
// keeps an outline, so a player can change between them before pressing attack.
void mapManager::Select(int region) {
    regionToOpen = region;
    if (Contains(myMapData.openRegions, region)) return;
    for (const int n : choices_)
        if (regionSerialize* r = RegionAt(n))
            if (mapRegion* land = r->myMapRegion.get()) land->ActivateOutline(n == region, false);
    regionSerialize* target = RegionAt(region);
    mapUIManager* ui = uiManager.get();
    if (ui && target) ui->ActivateSelectText(true, target->regionName, target->regionPhrase);
    if (ui) {
        ui->ActivateAttackRegionButton(true);
        ui->DeactivateAttackButtonEvent();
        attackListener_ = ui->OnPressAttackButton.Add(this, &mapManager::Attack);
    }
    audioManager::PlayFxAudioStatic(audioManager::FxType::mapSelectRegion);
}

// Reached from the attack button, from the forced attack in MapFight and from
// SuccessTouchToRegion. It therefore closes the choice texts, button and highlights in every case,
// even where no choice was offered, and removes the touch listener only if one was added.
void mapManager::Attack() {
    if (mapInteractive* touch = interactive.get()) {
        if (touchListener_ != 0) touch->OnTouchRegNumbReturn.Remove(touchListener_);
        touchListener_ = 0;
    }
    mapUIManager* ui = uiManager.get();
    if (ui) ui->DeactivateAttackButtonEvent();
    attackListener_ = 0;
    audioManager::PlayFxAudioStatic(audioManager::FxType::mapButtonPress);
    if (ui) {
        ui->ActivateChooseText(false);
        ui->ActivateSelectText(false, "", "");
        ui->ActivateAttackRegionButton(false);
    }
    mapCamParent* rig = camParent.get();
    if (rig) rig->ReturnToStartLocalOrientation(1.5f);
    if (mapInteractive* touch = interactive.get()) touch->ActivateTouchInteraction(false);
    HighlightChoices(false);
    regionSerialize* current = GetCurrentRegion();
    regionSerialize* target = RegionAt(regionToOpen);
    mapHero* h = hero.get();
    myState = State::bossBattle;
    if (rig && h) {
        // The rig holds a pointer to the hero's transform and follows it until
        // GoBackToChooseRegion or OpenNewRegion clears isFollow.
        rig->followTarget = &h->transform();
        rig->isFollow = true;
    }
    if (!h || !target || !target->boss) return;
    // Looks for the attack entry that leads to regionToOpen and takes its path. An entry whose
    // path has no length is treated like a missing one, and the hero goes straight to the boss.
    const mapRegionSerialize* chosen = nullptr;
    if (current)
        for (const mapRegionSerialize& entry : current->attackRegions)
            if (entry.myMapRegion && entry.myMapRegion->arrNumb == regionToOpen) chosen = &entry;
    // A region offered without an attack entry (nothing else was left) is
    // reached in a straight line.
    const platform::BezierPath straight({h->transform().position(), target->boss->transform().position()});
    h->MoveToAttackBoss(*target->boss, 4, chosen && chosen->myPath.length() > 0 ? chosen->myPath : straight);
}

// Returns from an attack to the choice. Following has to stop before the rig is sent to the
// overview, or it would be drawn after the hero. Attack switched off the highlights, the touch
// input and the listener, so all of them are set up again, with the choices worked out anew.
void mapManager::GoBackToChooseRegion() {
    myState = State::chooseRegion;
    mapCamParent* rig = camParent.get();
    if (rig) rig->isFollow = false;
    regionSerialize* current = GetCurrentRegion();
    if (rig && current)
        if (mapCamParent* ref = current->refCamNextRegion.get()) rig->MoveToRefCamParent(*ref, 1.5f);
    choices_ = RegionsToChoose();
    HighlightChoices(true);
    if (mapUIManager* ui = uiManager.get()) ui->ActivateChooseText(true);
    if (mapInteractive* touch = interactive.get()) {
        touch->ActivateTouchInteraction(true);
        if (touchListener_ == 0) touchListener_ = touch->OnTouchRegNumbReturn.Add(this, &mapManager::Select);
    }
}

// A direct route to the attack that leaves out Select, so no outline or region text appears. It
// clears the highlights of all attack entries; Attack then clears those in choices_, which can be
// a different set.
void mapManager::SuccessTouchToRegion(int region) {
    regionToOpen = region;
    if (mapCamParent* rig = camParent.get()) rig->ReturnToStartLocalOrientation(1.5f);
    if (mapInteractive* touch = interactive.get()) touch->ActivateTouchInteraction(false);
    if (regionSerialize* current = GetCurrentRegion())
        for (const mapRegionSerialize& entry : current->attackRegions)
            if (mapRegion* land = entry.myMapRegion.get()) land->ActivateHighlight(false);
    Attack();
}

void mapManager::AttackBoss() {
    regionSerialize* target = RegionAt(regionToOpen);
    mapCamParent* rig = camParent.get();
    if (target && target->boss && rig) rig->SetCamParentPosition(target->boss->transform().position(), true, 1);
}

// ---- the conquest ----

void mapManager::OpenNewRegion() {
    mapCamParent* rig = camParent.get();
    if (rig) rig->isFollow = false;
    regionSerialize* opened = RegionAt(regionToOpen);
    if (rig && opened)
        if (mapCamParent* ref = opened->refCamThisRegion.get()) rig->MoveToRefCamParent(*ref, 1.5f);
    // Saved before the opening animation: a kill during it starts the new region's first level.
    for (mapData* record : {&Live(), &myMapData}) {
        // Cleared in both records: SaveData needs it in the live one, while isMapFight reads
        // myMapData and would go on reporting a fight.
        record->finishRegion = false;
        AddMissing(record->openRegions, myMapData.curRegionNumber);
    }
    const int left = myMapData.curRegionNumber;
    for (mapData* record : {&Live(), &myMapData}) {
        AddMissing(record->openRegions, left);
        // Leaving region 2 for region 3 adds 2 to openRegions and sets region 3, level 0. Region 3
        // itself is not added here; it joins openRegions when it is left in turn.
        record->curRegionNumber = regionToOpen;
        record->curLevelNumber = 0;
    }
    if (Map::mapSaveLoader* l = loader.get()) l->SaveData();
    // The delayed steps take the region by value, because regionToOpen is a member that a later
    // selection can overwrite while they wait.
    const int target = regionToOpen;
    // The delays add up: the points begin to appear at 1.5 s, the line at 2.5 s, the ring, hero
    // and fight button follow at 3.5 s, and control comes back at 4.5 s. Each step looks its
    // objects up again, since they may have gone in the meantime.
    After(1.5f, [this, target] {
        regionSerialize* region = RegionAt(target);
        if (!region) return;
        // Spreads the start of the points over one second: with 5 points the delays are 0, 0.2,
        // 0.4, 0.6 and 0.8 s.
        const float n = static_cast<float>(std::max<std::size_t>(1, region->regionPoints.size()));
        for (std::size_t i = 0; i < region->regionPoints.size(); ++i)
            region->regionPoints[i].MovePointToStartWithDelay(static_cast<float>(i) / n, 1);
        audioManager::PlayFxAudioStatic(audioManager::FxType::mapPointsAppear);
        After(1, [this, target] {
            regionSerialize* r = RegionAt(target);
            if (r && r->levelLineObj)
                platform::Tween::Move(r->levelLineObj->transform(), r->startLinePosition, 1).SetLink(*r->levelLineObj);
            audioManager::PlayFxAudioStatic(audioManager::FxType::mapLineAppear);
            After(1, [this, target] {
                if (!HasPoint(target, 0)) return;
                const Vector3 e = PointPosition(target, 0);
                if (mapSelectRing* ring = selectRing.get()) ring->SetRingPosition(e);
                mapHero* h = hero.get();
                if (h) h->MoveHeroFromPointToPoint(h->transform().position(), e, 1);
                SetCurrentLevel();
                if (mapCamParent* rig = camParent.get()) {
                    rig->SetCamParentPosition(e, true, 1);
                    if (platform::Camera* cam = rig->GetCamera())
                        platform::Tween::LookAt(cam->transform(), e, 2).SetLink(rig->gameObject());
                }
                myState = State::wait4Battle;
                if (mapUIManager* ui = uiManager.get()) {
                    ui->ActivateFightButton(true);
                    // Cleared before the Add, so the button has Fight as its one listener however
                    // many regions have been opened.
                    ui->OnPressFightButton.Clear();
                    fightListener_ = ui->OnPressFightButton.Add(this, &mapManager::Fight);
                }
                After(1, [this, target, e] {
                    mapHero* h = hero.get();
                    // By now the one-second move to point 0 is over, and the hero turns towards
                    // point 1. A region with a single point has none, so the direction falls back
                    // to the point the hero stands on.
                    const Vector3 next = HasPoint(target, 1) ? PointPosition(target, 1) : e;
                    if (h) h->SetPositionWithDirectionPoint(e, next, true, 0.5f);
                    BlockControl(false);
                });
            });
        });
    });
}

void mapManager::Fight() {
    mapUIManager* ui = uiManager.get();
    if (ui) {
        ui->OnPressFightButton.Clear();
        ui->ActivateFightButton(false);
        ui->ActivateBlackScreen(true, 1);
    }
    fightListener_ = 0;
    // The lambda takes the Ref as a parameter and captures nothing. A coroutine keeps its
    // parameters across a wait, but captures live in the lambda object, which is gone at the end
    // of this statement. The manager may also disappear during the frame, hence the test after it.
    StartCoroutine([](platform::Ref<mapManager> self) -> platform::Routine {
        co_await platform::NextFrame();
        if (!self) co_return;
        (void)Template::Managers::GameManager::LoadLevel(Template::Managers::GameManager::GameData, false,
                                                          self->crossSceneFader.get());
        Print::Log("PRESS FIGHT BUTTON");
    }(platform::Ref<mapManager>(this)));
}

void mapManager::SendAnal() {
    auto* analytics = ::AnalyticsManager::Instance.get();
    Map::mapSaveLoader* l = loader.get();
    if (!analytics || !l) return;
    auto* saves = l->saveData.get();
    // Without save data the report still goes out, with 0 for the numbers and false for the
    // completed flag.
    analytics->OnRegionSelected(l->CompletedLevels(), l->GetLevel(), saves ? saves->GetInt(Prefs::StartsCount) : 0,
                                saves && saves->GetBool(Prefs::GameCompleted), "normal",
                                saves ? saves->GetInt(Prefs::Points) : 0, l->GetRegion());
}

// ---- rewards ----

Map::MapItems::MapItem* mapManager::GetCoin() {
    mapHero* h = hero.get();
    Map::MapItems::MapItem* best = nullptr;
    // The search starts from this distance, so a coin 999 units away or farther is not found.
    // Without a hero every distance is 0: the first active coin is taken, and later ones fail the
    // test 0 < 0.
    float bestDistance = 999;
    for (const MapItemCords& c : haveRewards) {
        regionSerialize* region = RegionAt(c.region);
        if (!region || c.level < 0 || c.level >= static_cast<int>(region->regionPoints.size())) continue;
        // The cast picks out coins, since a point can also hold another kind of item or none; both
        // give null and are skipped.
        auto* coin = dynamic_cast<Map::MapItems::CoinItem*>(region->regionPoints[static_cast<std::size_t>(c.level)].Item());
        if (!coin || !coin->gameObject().activeInHierarchy()) continue;
        const float d = h ? Vector3::Distance(coin->transform().position(), h->transform().position()) : 0;
        if (d < bestDistance) {
            bestDistance = d;
            best = coin;
        }
    }
    return best;
}

void mapManager::RemoveReward(const MapItemCords& cords) {
    // Changes only the list that GetCoin searches. The lasting note of a collected item is made by
    // RecordPickup.
    std::erase(haveRewards, cords);
}

void mapManager::RecordPickup(const MapItemCords& cords) {
    // Each record is searched on its own before the push, so an item is listed once in each even
    // if one of them already had it.
    for (mapData* record : {&Live(), &myMapData})
        if (std::find(record->pickupedItems.begin(), record->pickupedItems.end(), cords) == record->pickupedItems.end())
            record->pickupedItems.push_back(cords);
    if (Map::mapSaveLoader* l = loader.get()) l->SaveData();
}

void mapManager::BackToBattle() {
    // In a map fight there is no level to return to until a region has been chosen, so the call is
    // ignored.
    if (isMapFight()) return;
    Keldrath_Game::UI::UIBottomPanel::OpenBattle();
    // Tested after OpenBattle: if that call has already hidden the map, overLevel_ is false by now
    // and HideScene does not run a second time.
    if (overLevel_) HideScene();
}

void mapManager::OnDestroy() {
    // Create of a newer manager may have taken over the static before this one is destroyed, and
    // that pointer has to stay.
    if (MapManager.get() == this) MapManager = nullptr;
}
