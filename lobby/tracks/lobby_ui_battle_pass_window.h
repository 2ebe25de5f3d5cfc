#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/config/season_data_object.h"
#include "lobby/tracks/lobby_progression_item.h"
#include "lobby/tracks/lobby_ui_progression.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform
class DesignColorsMapper;
namespace UI {
class UITabsController;
}

namespace Lobby {

class Lobby_BattlePassFinalChest;
class Lobby_BuyBattlePassWindow;

// The battle pass: a season's numbered steps paid by its points, each with a
// free reward and a premium one the bought pass opens. Open after 7 levels.
class Lobby_UIBattlePassWindow : public Lobby_UIProgression<Lobby_UIBattlePassWindow> {
public:
    using PassData = Lobby_DataController::LobbyData::BattlePassRoadData;
    static constexpr int kOpenAfterLevels = 7;
    // The shop's premium pass product (its InAppProductsList::battlePassID).
    static constexpr const char* kPremiumProduct = "velqorin.battlepass";

    // Authored.
    platform::Ref<platform::Text> seasonNameText, reachToOpen, battlepassText;
    platform::Ref<Lobby_BattlePassFinalChest> battlePassFinalChest;
    std::vector<platform::Ref<platform::GameObject>> mainWindowHolder;
    platform::Ref<Lobby_BuyBattlePassWindow> buyBattlePassWindow;
    platform::Ref<platform::Button> buyBattlePassButton;
    platform::Ref<platform::GameObject> isHaveBattlepassCheckIcon, battlepassBlink;
    // The window's page strip, on its own object; the track is its first page.
    platform::Ref<::UI::UITabsController> tabsController;

    const Template::Scriptable::SeasonDataObject* actualSeason = nullptr;
    bool isPassItemTaked = false;

    bool Show() override;
    void ShowAndUpdate();
    void Init(Lobby_UIManager& hub, Lobby_DataController& controller,
              std::shared_ptr<Template::Scriptable::GameDataObject> data) override;
    [[nodiscard]] const Template::Scriptable::SeasonDataObject* GetActualSeason() const;
    [[nodiscard]] std::vector<ProgressionReward> GetRewards() override;
    [[nodiscard]] int GetCurrentScores() override;
    [[nodiscard]] static bool IsCanDraw();
    [[nodiscard]] static bool IsPremiumOwned();
    void UpdateReachToOpenText(int language);
    void UpdateSeasonText(int language);
    void OpenBuyBattlePassWindow();
    void Take(const ProgressionReward& reward, bool isPass);
    void DrawItems() override;
    void UpdateList() override;
    void MoveToScrollTarget();
    // The reward and the step's lane marked in one save.
    void AfterTake(const ProgressionReward& reward) override;
    [[nodiscard]] PassData* Pass() const;

    // One language listener per window, from its creation: the steps' captions follow it.
    void Awake() override;
    void OnDestroy() override;

protected:
    void TakeChestStep(const ProgressionReward& reward) override;

private:
    [[nodiscard]] Template::Scriptable::MultipliersDataObject::Multiplier Row() const;
    void ReportClaim(const ProgressionReward& reward, bool isPass);
    platform::ListenerId languageListener_ = 0;
    bool trackTabHooked_ = false;
};

// One reward cell of a step, in the free or the premium lane.
class Lobby_BattlepassSubItem : public platform::Component {
public:
    enum class EBattlePassItemState { Locked = 0, CanGrab = 1, Taked = 2 };

    // Authored.
    std::shared_ptr<const DesignColorsMapper> colorsMapper;
    platform::Ref<platform::Image> image, heroImage, background;
    platform::Ref<platform::GameObject> darker, takeButton, particles, lockImage, okImage, canTakeSelection,
        heroUpgradeArrow;
    platform::Ref<platform::Text> underImageText, count;
    bool changeBackgroundColor = true;

    ProgressionReward progressionReward;
    bool empty = false;

    [[nodiscard]] const ProgressionReward& GetProgressionReward() const noexcept { return progressionReward; }
    [[nodiscard]] platform::GameObject* Button() const noexcept { return takeButton.get(); }
    [[nodiscard]] platform::Image* Icon() const noexcept { return image.get(); }
    [[nodiscard]] EBattlePassItemState State() const noexcept { return state_; }

    void Init(const std::string& sprite, const std::string& text, int amount, const ProgressionReward& reward);
    // A lane without a reward at this step: an empty cell, locked for good.
    void InitEmpty();
    void SetState(EBattlePassItemState state);
    void UpdateHeroIcon(const ProgressionReward& reward);

private:
    EBattlePassItemState state_ = EBattlePassItemState::Locked;
};

// One step of the battle pass: its number and its two cells.
class Lobby_UIBattlePassItem : public Lobby_ProgressionItem<Lobby_UIBattlePassWindow> {
public:
    // Authored.
    platform::Ref<Lobby_BattlepassSubItem> normalItem, passItem;
    platform::Ref<platform::Transform> point;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::GameObject> levelBackgroundActive, levelBackgroundUnactive, moveToBuyBattlePass;
    bool hasPass = true;

    void Init(const ProgressionReward& normal, const ProgressionReward& pass, Lobby_UIBattlePassWindow& owner,
              const Template::Scriptable::MultipliersDataObject::Multiplier* multiplier) override;
    void InitItem(const ProgressionReward& shown, Lobby_BattlepassSubItem& cell);
    void UpdateLocalizationText(int language);
    void SetPercent(float p) override;
    void IsPlayerReached(bool state);
    void ActiveTakeButton(bool active) override;
    void ActiveTakeButton(bool isTakedNormal, bool isTakedPass) override;
    void ChangeFirstBar();
    void ChangeParent(platform::RectTransform& content);
    void TakeNormal();
    void TakePass();
};

// The next reward of the free lane, in the window and on the lobby's main screen.
class Lobby_BattlePassFinalChest : public platform::Component {
public:
    // Authored.
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::RectTransform> value;
    platform::Ref<platform::Text> text, levelText;
    platform::Ref<platform::GameObject> particles;

    platform::Ref<Lobby_DataController> dataController;
    Template::Scriptable::AbstractSavesDataObject* savedData = nullptr;
    platform::Ref<platform::RectTransform> bar;

    // What the widget shows at some points: the step, its fill and its goal.
    struct Shown {
        int step = 0;
        float fill = 0;
        int goal = 10;
        bool taken = false;
    };
    [[nodiscard]] static Shown Walk(int points, const std::vector<ProgressionReward>& normal,
                                    const std::function<bool(int threshold)>& isTaken);

    void Init(Lobby_DataController& controller, Template::Scriptable::AbstractSavesDataObject* saves);
    void CalculateVisuals();
    void ChangeVisualsAnimated(int start, int end);
    void UpdateVisualsByLevel(int points);

private:
    platform::Routine Animate(int start, int end);
    platform::RoutineHandle routine_;
};

}  // namespace Lobby
