#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Dropdown;
class InputField;
class Text;
}  // namespace platform

namespace Lobby {
class Lobby_DataController;
}

namespace Keldrath_Game {

namespace Scriptable {
class LevelsRegionsData;
}

// The developer panel of developer builds: jumps to any region and level,
// fills the merge board, gives coins, heroes, skins and super weapons, and
// shows a native alert. Built into the level scene only when the root
// asset's devBuild is set; its controls call the operations below.
class DevCanvas : public platform::Component {
public:
    // Authored.
    std::shared_ptr<Scriptable::LevelsRegionsData> levels;
    platform::Ref<platform::Dropdown> locationDrop;
    platform::Ref<platform::Dropdown> levelDrop;
    platform::Ref<platform::Dropdown> nationsDrop;
    platform::Ref<platform::Text> randomLevelsText;
    platform::Ref<platform::InputField> cost;

    static constexpr const char* kMessageTitle = "Error";
    static constexpr const char* kMessageText =
        "There is not enough storage space to save progress.Free up storage space.";

    void Start() override;

    void UpdateLevelList();
    void UpdateRandomText();
    void SwitchRandom();
    void SelectLevel();
    void SetUnitsNations();
    void SetStorageScroll();
    void BuyHero();
    void NextLevel();
    void AddMoney();
    void Message();
    static void ShowAlert(const std::string& title, const std::string& content);
    void BuyAllSkins();
    void OpenAllMagics();
    void BonusLevel(const std::string& sceneName);
    void AddOffer() {}

    // The open regions and the completed-level count that a jump to region
    // `region`, level `level` sets, after the plan's regions.
    struct Jump {
        std::vector<int> openRegions;
        int completedLevels = 0;
    };
    [[nodiscard]] static Jump PlanJump(const Scriptable::LevelsRegionsData& plan, int region, int level);

    // The cells and levels of the eight archers SetUnitsNations places, in order.
    struct BoardCell {
        int x = 0;
        int y = 0;
        int level = 1;
    };
    static constexpr BoardCell kNationBoard[8] = {{1, -1, 1}, {1, 0, 2}, {1, 1, 3}, {0, -1, 4},
                                                  {0, 0, 5},  {0, 1, 6}, {2, -1, 7}, {2, 0, 8}};
    static constexpr int kStorageScrollCount = 25;

private:
    [[nodiscard]] Scriptable::LevelsRegionsData* Plan() const;
    // The lobby's data controller, else one of the panel's own on the same record.
    [[nodiscard]] Lobby::Lobby_DataController& LobbyData();
};

}  // namespace Keldrath_Game
