#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class Transform;
}
namespace Keldrath_Game::Scriptable {
class SkinObject;
}

namespace Keldrath_Game {

class Merger;

// The player's bastion skins: the bricks in hand and the opened skins, both
// saved as JSON text, and the skin in use. A skin is known by its index in
// `skinsList` everywhere, in the saves too.
class BastionSkinsManager : public InitObject {
public:
    // The bricks in hand and those laid on each tower being built.
    struct PlayerSkinBuildData {
        struct TowerProgress {
            std::int32_t towerID = 0;
            std::int32_t bricks = 0;

            void Build(int brickValue) { bricks += brickValue; }

            template <class V>
            void Visit(V& v) {
                v("towerID", towerID);
                v("bricks", bricks);
            }
        };

        // The tower being built, -1 before one is chosen.
        std::int32_t lastBuildSkin = -1;
        std::int32_t bricksCount = 0;
        std::vector<TowerProgress> builds;
        platform::Event<int> OnBrickChange;

        void AddBricks(int value);
        // One build step on `lastBuildSkin`: `brickValue` maps the bricks
        // that could go on now to a step. True when no bricks are in hand or
        // the tower is finished afterwards.
        bool BuildTower(const Scriptable::SkinObject& skin, const std::function<int(int)>& brickValue);
        [[nodiscard]] int GetRemaningBlocks(const Scriptable::SkinObject& skin) const;
        [[nodiscard]] bool IsTowerFinished(int id, const Scriptable::SkinObject& skin) const;
        [[nodiscard]] bool IsTowerFinished(const Scriptable::SkinObject& skin) const;
        [[nodiscard]] TowerProgress* Progress(int id);
        [[nodiscard]] const TowerProgress* Progress(int id) const;

        template <class V>
        void Visit(V& v) {
            v("lastBuildSkin", lastBuildSkin);
            v("bricksCount", bricksCount);
            v("builds", builds);
        }
    };

    static inline platform::Ref<BastionSkinsManager> Instance;

    PlayerSkinBuildData buildData;
    // Opened skins (ascending after a load, new ones appended) and all others.
    std::vector<std::int32_t> openedSkins;
    std::vector<std::int32_t> notOpened;
    // Authored: every skin (the index is the id), the archers tower that shop
    // packs and the key-chest room grant, and whether the start shows no skin.
    std::vector<std::shared_ptr<Scriptable::SkinObject>> skinsList;
    std::shared_ptr<Scriptable::SkinObject> rewardTowerArcher;
    bool dontLoadSkin = false;
    // The merge board told which podium stands on each of its stages, and
    // the podiums made for the skin in use.
    platform::Ref<Merger> merger;
    std::vector<platform::Ref<platform::GameObject>> mergers;
    // The tower model of the skin in use.
    platform::Ref<platform::Transform> tower;
    // The skin's hero podium while a hero stands by the board, and its place.
    platform::Ref<platform::Transform> heroPodium;
    platform::Ref<platform::Transform> heroPodiumPoint;
    int CurrentSkin = 0;
    bool isLoadedSkins = false;

    // The archers tower's index in the list, -1 without one.
    [[nodiscard]] int ArchersTowerID() const;
    // A drawn skin not opened and not hidden (up to five draws), -1 when none.
    [[nodiscard]] int NotUsedSkinID();
    // Whether a skin not opened and not hidden is left (what NotUsedSkinID
    // draws from), without a draw.
    [[nodiscard]] bool HasSkinToOpen();
    // The opened skins and the build record from the save, once per manager.
    void LoadSkins();
    // The tower to build next: the one being built while it is still to
    // build, else the first visible unfinished one not opened, else the skin
    // in use (nothing left to build).
    void CheckBuildSkin();
    // 1 for an opened skin, else the share of its bricks laid. Loads the
    // lists first so that a skin opened earlier counts.
    [[nodiscard]] float GetBuildPercent(int id);
    // Ids outside the list are ignored.
    void AddSkin(int skinID, bool save);
    // Puts the skin on the bastion and remembers it (the file is written by
    // the next save). Whether the skin is opened is the caller's business.
    // An id outside the list shows skin 0 and keeps the stored one.
    void SetSkin(int skin);
    // The player's choice: put on and written to the file at once, so that
    // it survives the app ending before the next save point.
    void ChooseSkin(int skin);
    [[nodiscard]] const Scriptable::SkinObject* Skin(int id) const;
    [[nodiscard]] bool IsOpened(int id) const;
    // Both records into their keys, then the save file.
    void Save();
    // Every cloth piece under the tower leaves it, switched off, so that it
    // does not go down with the tower.
    static void RemoveClothes(platform::Transform& tower);

    void Awake() override;
    void StartObject() override;
    void OnDestroy() override;

private:
    // The lists, the hero listener and the skin in use, once the roster exists.
    void StartWithHeroes();
    platform::Routine WaitForHeroes();
    void ConfigureSkinsData();
    void ConfigureBuildData();
    [[nodiscard]] bool InList(int id) const;
    void ClearOldSkin();
    void CreateNewSkin();
    void WriteRecords();
    platform::ListenerId bricksListener_ = 0;
    // The roster's hero change, heard to rebuild the podium.
    platform::Ref<platform::Component> heroesOwner_;
    platform::Event<>* heroChanged_ = nullptr;
    platform::ListenerId heroListener_ = 0;
};

}  // namespace Keldrath_Game
