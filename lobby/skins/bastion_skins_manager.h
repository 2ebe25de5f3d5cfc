#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Transform;
}
namespace Keldrath_Game::Scriptable {
class SkinObject;
}

namespace Keldrath_Game {

// The player's bastion skins: the bricks in hand and the opened skins, both
// saved as JSON text.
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
    std::vector<std::string> openedSkins;
    std::vector<std::string> notOpened;
    // Authored: every skin, and the tower model of the skin in use.
    std::vector<std::shared_ptr<Scriptable::SkinObject>> skinsList;
    platform::Ref<platform::Transform> tower;
    int CurrentSkin = 0;

    void AddSkin(const std::string& skinID, bool save);
    // Both records into their keys, then the save file.
    void Save();

    void Awake() override;
    void OnDestroy() override;

private:
    void WriteRecords();
    platform::ListenerId bricksListener_ = 0;
};

}  // namespace Keldrath_Game
