#pragma once

#include <cstdint>
#include <memory>
#include <map>
#include <optional>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "battle/merge/merget_pit.h"
#include "battle/merge/save_load.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace platform {
class Camera;
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace platform
struct UnitTemplate;
class MergerTutorial;
namespace Keldrath_Game::Scriptable {
class SkinObject;
}

namespace Keldrath_Game {

namespace Gameplay {
class Arrowman;
class ArrowmanData;
}  // namespace Gameplay
class CostList;

// The merge board of a level scene: the grid of cells on the player's
// bastion where archers are bought, dragged and merged, the storage of
// archers that do not fit, the opened nations and the nation draw, and the
// hero beside the board. Cell space is the local space of `persons`;
// archers stand under its parent, the board root, at cell × cellSize.
class Merger : public InitObject {
public:
    enum class EMergerMode : std::int32_t { Normal = 0, Storage = 1, DragLocked = 2 };
    // A board cell: (x, z) in cell space.
    using Cell = platform::Vector2Int;

    struct MergedUnit {
        EUnitNation unit = EUnitNation::NoNation;
        int level = 0;
        // World position of the new archer; zero for merges in the storage.
        platform::Vector3 unitPos{};
    };

    // The archers off the board. The list is shared with the board record.
    class Storage {
    public:
        std::shared_ptr<SaveLoad::UnitList> storeUnits = std::make_shared<SaveLoad::UnitList>();

        [[nodiscard]] SaveLoad::UnitList& Units() noexcept { return *storeUnits; }
        void AddUnit(const SaveLoad::UnitRef& unit);
        void RemoveUnit(const SaveLoad::UnitRef& unit, bool save);
        [[nodiscard]] static bool IsCanMerge(const SaveLoad::Unit& unit1, const SaveLoad::Unit& unit2);
        // unit2 grows one level and unit1 leaves the storage.
        bool MergeUnits(const SaveLoad::UnitRef& unit1, const SaveLoad::UnitRef& unit2);
        void LoadUnits(const std::shared_ptr<SaveLoad::UnitList>& dataUnits) {
            storeUnits = dataUnits ? dataUnits : std::make_shared<SaveLoad::UnitList>();
        }
    };

    // The anti-streak nation draw. The weights outlive the scene.
    class UnitRandomer {
    public:
        struct UnitWeightType {
            EUnitNation nation = EUnitNation::NoNation;
            float weight = 0;
            [[nodiscard]] EUnitNation Nation() const noexcept { return nation; }
            [[nodiscard]] float Weight() const noexcept { return weight; }
            void SetWeight(float f) noexcept { weight = f; }
        };
        static inline std::vector<UnitWeightType> weights;

        float minimalWeight = 0.2f;
        float weightPlus = 0.3f;
        std::vector<float> weightRecalculated;

        void Init(const std::vector<EUnitNation>& openedNations);
        // Draws among `opened` only; the drawn nation's weight falls to the
        // minimum and every other opened nation's grows.
        EUnitNation GetUnitByWeight(const std::vector<EUnitNation>& opened);
        void LogWeights() const;
        void DebugWeights(int value, const std::vector<EUnitNation>& opened);
    };

    static constexpr float kPickupTime = 0.05f;
    static constexpr int kFirstExtensionLevel = 4;
    static constexpr int kSecondExtensionLevel = 5;

    static inline platform::Ref<Merger> Instance;

    // Authored.
    UnitRandomer unitRandomer;
    platform::Ref<platform::Transform> persons;
    platform::Ref<platform::Transform> superheropoint;
    platform::Ref<platform::Renderer> cellSelect;
    // The marker's colours over a cell the held archer may drop on, and over one it may not.
    platform::Color cellSelectFits{0, 1, 0, 1};
    platform::Color cellSelectBlocked{1, 0, 0, 1};
    platform::Ref<platform::ParticleSystem> particles;
    platform::Ref<CostList> costList;
    platform::Ref<platform::GameObject> mergingPlane;
    float yOffcet = 0;
    // The physics layer the board's new archers and the hero are put on (-1: kept as made).
    int unitLayer = -1;
    float lerpSpeed = 10;
    float cellSize = 2;
    int currentPit = 0;
    platform::Ref<MergerTutorial> mergeTutorial;
    std::vector<MergetPit> pits;
    float jointScale = 1;
    float jointTime = 0.3f;
    float jointVibrato = 10;

    Storage unitStorage;
    std::vector<platform::Ref<Gameplay::ArrowmanData>> unitPoses;
    EMergerMode mergerMode = EMergerMode::Normal;
    bool isDragFromUI = false;
    bool buyButtonActive = false;
    platform::Ref<Gameplay::ArrowmanData> selectedUnit;
    platform::Ref<platform::Camera> camera;
    float pickupTime = 0;
    platform::Vector3 selectedUnitStartPos{};
    platform::Vector3 currentUnitPos{};
    int currentLevel = 0;
    std::vector<platform::Ref<Gameplay::ArrowmanData>> startArrowmans;
    platform::Vector2Int lastCell{};
    std::vector<EUnitNation> openedNations;
    platform::Ref<Gameplay::Arrowman> spawnedHero;

    platform::Event<> OnByUnit;
    platform::Event<> OnMerge;
    platform::Event<> OnLoadUnits;
    platform::Event<> OnCantPlace;
    platform::Event<> PickupUnit;
    platform::Event<MergedUnit> OnNewUnitCreated;
    platform::Event<> OnAddToStorage;
    platform::Event<> buyButtonActiveChanged;

    // Properties.
    [[nodiscard]] const std::vector<platform::Ref<Gameplay::ArrowmanData>>& UnitPoses() const noexcept {
        return unitPoses;
    }
    [[nodiscard]] const std::vector<platform::Ref<Gameplay::ArrowmanData>>& StartArrowmans() const noexcept {
        return startArrowmans;
    }
    [[nodiscard]] float CellSize() const noexcept { return cellSize; }
    [[nodiscard]] int CurrentPit() const noexcept { return currentPit; }
    [[nodiscard]] Gameplay::ArrowmanData* SelectedUnit() const noexcept { return selectedUnit.get(); }
    [[nodiscard]] bool BuyButtonActive() const noexcept { return buyButtonActive; }
    [[nodiscard]] const std::vector<MergetPit>& Pits() const noexcept { return pits; }
    [[nodiscard]] CostList* GetCostList() const noexcept { return costList.get(); }
    [[nodiscard]] Storage& UnitStorage() noexcept { return unitStorage; }
    [[nodiscard]] EMergerMode MergerMode() const noexcept { return mergerMode; }
    [[nodiscard]] Gameplay::Arrowman* SpawnedHero() const noexcept { return spawnedHero.get(); }

    // Start sequence; the shooting tutorial runs it again, which rebuilds the
    // opened nations without adding the camera offset or the hero listener twice.
    void Init();

    void AddRandomUnit(bool withoutCost);
    // Buys (or grants) one archer: on a free cell, else into the storage.
    void AddUnit(bool withoutCost, int level, EUnitNation nation);
    // countPurchase false: a unit taken back from the storage, not a purchase.
    void AddUnit(bool withoutCost, int level, EUnitNation nation, bool countPurchase);
    [[nodiscard]] bool IsCanPlaceUnit();
    [[nodiscard]] int GetUnitsCount() const;
    void NextPit();
    void UpdatePits(const Scriptable::SkinObject* offcet);
    void SetPitActiveObject(int pit, platform::GameObject* podium);
    void SetMergerMode(EMergerMode mode);
    void IsDraggedFromUI(bool state) noexcept { isDragFromUI = state; }
    [[nodiscard]] bool IsNationOpened(EUnitNation nation) const;
    [[nodiscard]] int OpenedNationsCount() const noexcept { return static_cast<int>(openedNations.size()); }
    [[nodiscard]] EUnitNation GetRandomOpenedNation();
    [[nodiscard]] int GetArmyPower() const;
    void MergeAllUnits();
    void HideTutorial();
    void InitTutorial();
    void LoadUnits() { OnLoadUnits.Raise(); }
    void Drop();
    [[nodiscard]] platform::Transform* GetPersons() const noexcept { return persons.get(); }
    void Clear();
    void Save();
    [[nodiscard]] platform::Vector2Int GetMultipliedPos(platform::Vector2Int pos) const;

    // Hero beside the board.
    void SpawnSuperHeroes();
    void DisableSpawnedHero();
    [[nodiscard]] platform::Transform* GetSpawnedHeroTransform() const;

    // Used by the archer at creation and by the storage window.
    platform::Vector2Int GetUnitPos(platform::Transform& unit);
    void SetPos(Gameplay::ArrowmanData* pos);
    Gameplay::ArrowmanData* SpawnUnitFromUI(const UnitTemplate* getUnit);
    void DestroySelectedArrowMan();
    void DropUnit();

    // Creates an archer from a template under `parent` in `cellPos`.
    Gameplay::ArrowmanData* CreateData(const UnitTemplate& nextUnit, const platform::Vector3& pos,
                                       const platform::Quaternion& rot, platform::Transform& parent,
                                       platform::Vector2Int cellPos, bool loadPitFromSave, bool animate);

    // Cell space helpers.
    [[nodiscard]] platform::Vector3 GetPos() const;
    [[nodiscard]] platform::Vector2Int GetRoundedPos() const;
    [[nodiscard]] Gameplay::ArrowmanData* GetUnitOver() const;
    [[nodiscard]] const std::vector<platform::Vector2Int>& Cells();
    // No archer of the board stands on the cell (a held archer has left its own).
    [[nodiscard]] bool IsFree(platform::Vector2Int cell) const;
    // The board root: the parent of the grid.
    [[nodiscard]] platform::Transform* BoardRoot() const;

    void StartObject() override;
    void UpdateObject() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GetOpenedNations();
    void GetCurrentPit();
    void PickUpDrag();
    void Move();
    void CalculateCurrentPos();
    platform::Vector2Int MergeUnit(Gameplay::ArrowmanData& unitInCell, platform::Vector2Int pos);
    void UpgradeUnit(Gameplay::ArrowmanData& unit);
    void CheckPitBuy(const Gameplay::ArrowmanData& newUnit);
    [[nodiscard]] bool CheckIsPitCan(int level) const;
    void DropTween(Gameplay::ArrowmanData& unit, platform::Vector2Int cell);
    void RemoveMissing();
    void RemoveFromPoses(const Gameplay::ArrowmanData* unit);
    void FreeCells(std::vector<platform::Vector2Int>& out);
    [[nodiscard]] bool IsMergeLesson() const;
    [[nodiscard]] const MergetPit* Pit() const;
    void PlayCellMoveSound();
    platform::Routine WaitForHeroes();
    platform::Routine WaitForTutorial();

    platform::MaterialPropertyBlock _materialPropertyBlock;
    platform::Color markerColor_{0, 0, 0, 0};
    std::optional<std::vector<platform::Vector2Int>> cells;
    std::vector<platform::Vector2Int> scratchCells_;
    platform::ListenerId updateListener_ = 0;
    platform::ListenerId heroListener_ = 0;
    platform::Ref<platform::Component> heroesOwner_;
    platform::Event<>* heroEvent_ = nullptr;
    platform::RoutineHandle heroWait_{};
    bool cameraOffsetApplied_ = false;
    bool saveOnDrop_ = true;
    // Where the board root and each stage's podium stood before a skin's layout moved them:
    // the layout is applied again on every stage change and must not add up.
    std::optional<platform::Vector3> rootBase_;
    std::map<int, platform::Vector3> podiumBase_;
};

}  // namespace Keldrath_Game
