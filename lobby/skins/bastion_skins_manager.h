#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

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
    struct PlayerSkinBuildData {
        std::int32_t bricksCount = 0;
        platform::Event<int> OnBricksChange;

        void AddBricks(int value);

        template <class V>
        void Visit(V& v) {
            v("bricksCount", bricksCount);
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
    int CurrentSkin = 0;
    bool isLoadedSkins = false;

    // The archers tower's index in the list, -1 without one.
    [[nodiscard]] int ArchersTowerID() const;
    // A drawn skin not opened and not hidden (up to five draws), -1 when none.
    [[nodiscard]] int NotUsedSkinID();
    // The opened skins from the save, once per manager.
    void LoadSkins();
    void AddSkin(int skinID, bool save);
    // Puts the skin on the bastion and remembers it (the file is written by
    // the next save). Whether the skin is opened is the caller's business.
    void SetSkin(int skin);
    [[nodiscard]] const Scriptable::SkinObject* Skin(int id) const;
    // Both records into their keys, then the save file.
    void Save();

    void Awake() override;
    void StartObject() override;
    void OnDestroy() override;

private:
    void ConfigureSkinsData();
    void ClearOldSkin();
    void CreateNewSkin();
    void WriteRecords();
    platform::ListenerId bricksListener_ = 0;
};

}  // namespace Keldrath_Game
