#pragma once

#include <memory>
#include <vector>

#include "lobby/tracks/lobby_progression_item.h"
#include "lobby/tracks/lobby_ui_progression.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class DesignColorsMapper;

namespace Lobby {

// The glory road: steps paid as the army's power (the merge board's archers
// and its storage) reaches their thresholds, each taken once. Open from the
// level count Constants::LobbyGloryWindowOpenLevel.
class Lobby_UIGloryRoadWindow : public Lobby_UIProgression<Lobby_UIGloryRoadWindow> {
public:
    using GloryToRoadData = Lobby_DataController::LobbyData::GloryToRoadData;

    // Authored.
    platform::Ref<platform::Text> reachToOpen;
    platform::Ref<platform::GameObject> mainWindowHolder;

    bool isFirstLobbyEnter = false;
    std::vector<ProgressionReward> rewardsList;

    void Init(Lobby_UIManager& hub, Lobby_DataController& controller,
              std::shared_ptr<Template::Scriptable::GameDataObject> data) override;
    [[nodiscard]] bool IsCanDraw() const;
    // The army power; 0 without a merge board (logged).
    [[nodiscard]] int GetCurrentScores() override;
    [[nodiscard]] std::vector<ProgressionReward> GetRewards() override { return rewardsList; }
    void UpdateReachToOpenText(int language);
    // After every board change: on a record made in this lobby start, the
    // steps the army already reaches count as taken but the highest.
    void UpdateData();
    void DrawItems() override;
    void InitItems() override;
    void UpdateList() override;
    void MoveToScrollTarget();
    void PlaceMarker(int i) override;
    // The reward and the step's mark in one save.
    void AfterTake(const ProgressionReward& reward) override;
    // The chest grant of the lobby's reveals.
    void TakeChest(const ProgressionReward& chest);
    [[nodiscard]] GloryToRoadData* gloryToRoadData() const;

    // One language listener per window, from its creation: the steps' captions follow it.
    void Awake() override;
    void OnDestroy() override;

protected:
    void TakeChestStep(const ProgressionReward& reward) override;

private:
    void OnLanguage(int language);
    void ReportClaim(const ProgressionReward& reward);
    void Subscribe();
    platform::ListenerId languageListener_ = 0;
    bool subscribed_ = false;
};

// One step of the glory road; the chest reveal shows an owned hero's card as one too.
class Lobby_UIGloryRoadItem : public Lobby_ProgressionItem<Lobby_UIGloryRoadWindow> {
public:
    // Authored.
    std::shared_ptr<const DesignColorsMapper> colorMapper;
    platform::Ref<platform::Image> image, heroImage, background;
    platform::Ref<platform::Text> levelText, underImageText, count;
    platform::Ref<platform::GameObject> takeButton, particles, lockIcon, darker, takedIcon, canGrabOutline,
        heroUpgradeArrow;

    void Init(const ProgressionReward& normal, Lobby_UIGloryRoadWindow& owner) override;
    void UpdateHeroIcon(const ProgressionReward& shown);
    void UpdateItemText(int language);
    void SetPercent(float p) override;
    void ActiveTakeButton(bool active) override;
    void TakeButton() override;

    [[nodiscard]] bool IsTaken() const;
};

// The badge of the glory-road button: lit while a reached step is untaken.
class Lobby_GloryRoadButtonIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<Lobby_DataController> dataController;
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;

    void Init(Lobby_DataController& controller, std::shared_ptr<const Lobby_LobbyDataSO> config);
    void UpdateState();
};

// Shows its object (the glory-road button) from the road's open level.
class Lobby_ShowAfterLevelGloryWindow : public platform::Component {
public:
    void Awake() override;
};

}  // namespace Lobby
