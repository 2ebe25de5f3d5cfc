#pragma once

#include <memory>
#include <vector>

#include "framework/levels/map_data.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "world_map/data/map_save_loader.h"
#include "world_map/input/map_cam_parent.h"
#include "world_map/regions/region_serialize.h"

namespace platform {
class Camera;
class Canvas;
class Material;
}  // namespace platform
namespace UI {
class CrossSceneFader;
}
namespace Map::MapItems {
class MapItem;
class MapItemsRaycaster;
class MapTutorial;
}  // namespace Map::MapItems
class mapHero;
class mapInput;
class mapInteractive;
class mapSelectRing;
class mapUIManager;

// The world map: draws the plan's regions with their points, the hero on the
// current point and the bosses of the regions not yet conquered; once a
// region's levels are done it runs the map fight (the choice of a neighbour,
// the hero's walk and fight) and, after a win, opens the region and offers
// FIGHT for its first level. The tab bar shows and hides it.
class mapManager final : public platform::Component {
public:
    enum class State { idle = 0, wait4Battle = 1, moveHero = 2, chooseRegion = 3, bossBattle = 4 };

    static inline platform::Ref<mapManager> MapManager;
    // Lives for the run, across scene loads: the walk to the current level
    // plays once per completed level.
    static inline int lastOpenedLevel = -1;

    // The map's working copy of the progress, pulled into range at creation.
    mapData myMapData;
    mapCamParent::CameraBounds cameraBounds;
    std::vector<regionSerialize> mapRegions;
    platform::Ref<Map::mapSaveLoader> loader;
    platform::Ref<mapCamParent> camParent;
    platform::Ref<mapInput> myInput;
    platform::Ref<mapUIManager> uiManager;
    platform::Ref<mapInteractive> interactive;
    platform::Ref<mapHero> hero;
    platform::Ref<mapSelectRing> selectRing;
    platform::Ref<Map::MapItems::MapItemsRaycaster> mapItemsRaycaster;
    platform::Ref<Map::MapItems::MapTutorial> pickupTutorial;
    platform::Ref<UI::CrossSceneFader> crossSceneFader;
    std::shared_ptr<platform::Material> winLevelMaterial;
    platform::Color playerMapColor{0.25f, 0.55f, 0.95f, 1};
    platform::Color warFogColor{0.3f, 0.3f, 0.32f, 1};
    std::shared_ptr<platform::Material> warFogBossMaterial;
    float fillTime = 2;
    float fillDelay = 1.5f;
    int regionToOpen = 0;
    // The points (region, level) whose reward can be collected now.
    std::vector<Map::MapItems::MapItemCords> haveRewards;
    State myState = State::idle;
    platform::Event<> OnFinishColorRegionRandom;
    bool isAutoAttack = false;

    // The tab bar's two calls.
    void ShowScene();
    void HideScene();
    [[nodiscard]] bool Shown() const noexcept { return shown_; }

    [[nodiscard]] Map::mapSaveLoader* Loader() const { return loader.get(); }
    [[nodiscard]] mapUIManager* UIManage() const { return uiManager.get(); }
    [[nodiscard]] std::vector<regionSerialize>& GetRegionsArray() noexcept { return mapRegions; }
    [[nodiscard]] regionSerialize* GetCurrentRegion() { return RegionAt(myMapData.curRegionNumber); }
    [[nodiscard]] regionSerialize* RegionAt(int number);
    [[nodiscard]] std::vector<int> PointCounts() const;
    void BlockControl(bool block);
    [[nodiscard]] bool CheckRegionAvailable(int region) const;
    [[nodiscard]] Map::MapItems::MapItem* GetCoin();
    void RemoveReward(const Map::MapItems::MapItemCords& cords);
    // Appends a collected reward to the live record and saves it.
    void RecordPickup(const Map::MapItems::MapItemCords& cords);
    void BackToBattle();
    void OpenNewRegion();
    void GoBackToChooseRegion();
    void SendAnal();
    void SetCurrentLevel();
    void SetState(State state) { myState = state; }
    void SuccessTouchToRegion(int region);
    void AttackBoss();
    void AnimateRandomLevel() {}

    // Situations and derived values.
    [[nodiscard]] bool isMapFight() const;
    [[nodiscard]] bool isFirstMapTap() const;
    [[nodiscard]] bool IsReplay() const;
    enum class Situation { replay, mapFight, standing, walking, none };
    [[nodiscard]] Situation SituationOnShowing() const;
    // The region numbers the current region can attack and has not conquered;
    // when it has none, every region not conquered (logged: the map would
    // leave nothing to attack while the tab bar ignores every press).
    [[nodiscard]] std::vector<int> RegionsToChoose() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Create();
    void DrawRegions();
    void Standing();
    void Walking();
    void Replay();
    void ReplayFight();
    void MapFight();
    void StartColouring();
    void OfferChoice();
    void Select(int region);
    void Attack();
    void Fight();
    [[nodiscard]] platform::Camera* MapCamera() const;
    [[nodiscard]] mapData& Live() const;
    [[nodiscard]] platform::Vector3 PointPosition(int region, int level) const;
    [[nodiscard]] bool HasPoint(int region, int level) const;
    void After(float seconds, std::function<void()> fn);
    void ShowOverLevel();
    void HighlightChoices(bool on);

    bool shown_ = false;
    bool overLevel_ = false;
    platform::Ref<platform::Camera> levelCamera_;
    std::vector<platform::Ref<platform::Canvas>> hiddenCanvases_;
    std::vector<int> choices_;
    platform::ListenerId touchListener_ = 0;
    platform::ListenerId attackListener_ = 0;
    platform::ListenerId fightListener_ = 0;
};
