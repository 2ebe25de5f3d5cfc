#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewLeaderboard;
class ArenaViewManager;
class ArenaViewNextLegueScreen;
class ArenaViewStreak;
class ArenaViewTutorialEquip;
class ArenaViewAnalytics;
class ArenaViewAvatar;
class ArenaViewCharacterBuilder;
class ArenaViewEnterName;

// Wires and switches the arena screens: the leaderboard with its win-streak
// panel, the next-league screen, the character builder.
class ArenaViewUIManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> leaderboardWindow;
    platform::Ref<ArenaViewLeaderboard> leaderboard;
    platform::Ref<ArenaViewNextLegueScreen> arenaViewNextLegueScreen;
    platform::Ref<ArenaViewStreak> winstreak;
    platform::Ref<ArenaViewCharacterBuilder> arenaViewCharacterBuilder;
    platform::Ref<ArenaViewEnterName> enterNameWindow;
    // Covers the screen while a picked avatar loads.
    platform::Ref<platform::GameObject> arenaViewChangeAvatarWindow;
    platform::Ref<ArenaViewAvatar> arenaViewAvatar;
    platform::Ref<ArenaViewTutorialEquip> tutorialEquip;
    platform::Ref<platform::Transform> attractor;
    platform::Ref<ArenaViewAnalytics> analytics;

    // In this order: the next-league screen, the leaderboard, the character
    // builder, the name window, the win-streak panel (then hidden); the
    // avatar's loading shows the change-avatar window until it ends.
    void Init(ArenaViewManager& manager, Arena::Arena_DataController& record);
    // Opens (reading the record again) or closes the arena window.
    void OpenArenaWindow(bool state);
    [[nodiscard]] bool IsOpened() const noexcept { return opened_; }
    [[nodiscard]] bool IsLeaderboardOpened() const noexcept { return opened_; }
    // Into the match (through the fader); false without a match scene.
    bool OpenArena();
    // The builder replaces the leaderboard; the tab bar goes down meanwhile.
    void OpenCharacterBuilder();
    void CloseCharacterBuilder();
    [[nodiscard]] bool IsCharacterWindowShowed() const;
    // The arena camera backs away (1) or comes back (-1).
    void AnimateCamera(float dir);
    // A new avatar from the gallery.
    void ChangeAvatar();
    // The name window; the screens are drawn again when it closes.
    void ChangeNickname();
    void Redraw();
    // A chest's reveal has closed: the arena tab again.
    void ChestOpenerOnOnHide();
    [[nodiscard]] platform::Transform* Attractor() const noexcept { return attractor.get(); }
    [[nodiscard]] ArenaViewAnalytics* Analytics() const noexcept { return analytics.get(); }

private:
    // After a match, once the board's move has ended: the equipment lesson.
    platform::Routine WaitForTutorial();

    platform::Ref<ArenaViewManager> manager_;
    platform::Ref<Arena::Arena_DataController> record_;
    bool opened_ = false;
};

}  // namespace ArenaView
