/*
 * Decides when the bonus offer may appear, runs it while it is open and loads the bonus scene
 * after a paid ad. The counter and the skipped mark live in the save and link one offer to the
 * next: AddCounter raises the counter, IsCanShowBonusLevel tests it and Show sets it back to zero.
 * Hide records a skip, while PlayReward leads through the two ad callbacks to MoveToBonusScene.
 */
#include "bonus/offer/bonus_level_window.h"

#include "bonus/frame/rewarded_for.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace UI::BonusLevel {

KELDRATH_STATIC_RESET(BonusLevelWindow) { BonusLevelWindow::Instance = nullptr; }

namespace {

using Template::Managers::GameManager;

// Falls back to GetData when the game manager holds no data. The result can still be null, so
// callers check it.
std::shared_ptr<Template::Scriptable::GameDataObject> Root() {
    auto data = GameManager::GameData;
    return data ? data : Template::Scriptable::GameDataObject::GetData();
}

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto data = Root();
    return data ? data->main.saves.get() : nullptr;
}

bool AdReady() {
    const Template::AdCalls* ads = Template::AdCalls::Installed();
    return ads && ads->RewardedIsReady();
}

void Report(bool skipped) {
    if (GameManager* gm = GameManager::Instance.get()) gm->SendBonusLevelDataWindow(skipped);
}

}  // namespace

void BonusLevelWindow::OnAwake() {
    Instance = this;
    // A second Show would otherwise take the shrunk scale for the authored one.
    if (!scaleTaken_ && closeButton) {
        startCloseButtonScale = closeButton->transform().localScale();
        scaleTaken_ = true;
    }
}

// A true result also proves that the save and the data exist. IsCanShowBonusLevel and AddCounter
// rely on this when they use them unchecked.
bool BonusLevelWindow::IsOutStartLevels() {
    auto* saves = Saves();
    auto data = Root();
    return saves && data && saves->GetInt(Prefs::CompletedLevels) >= data->bonusLevelOptions.counterStart;
}

bool BonusLevelWindow::IsCanShowBonusLevel(float offcet) const {
    if (!IsOutStartLevels()) return false;
    auto* saves = Saves();
    const auto& options = Root()->bonusLevelOptions;
    const int level =
        saves->GetBool(Prefs::IsBonusSkipped) ? options.bonusLevelSkippedOfferLevel : options.bonusLevelOfferLevel;
    // A negative offcet brings the offer forward: with a level of 5 and an offcet of -1, a counter
    // of 4 is enough.
    const float threshold = static_cast<float>(level) + offcet;
    if (threshold > static_cast<float>(saves->GetInt(Prefs::BonusLevelCounter))) return false;
    return AdReady();
}

void BonusLevelWindow::AddCounter() {
    if (!IsOutStartLevels()) return;
    (void)Saves()->AddToPref(Prefs::BonusLevelCounter, PrefValue(1));
}

void BonusLevelWindow::Show(std::function<void()> OnEnd) {
    onEnd = std::move(OnEnd);
    shown_ = true;
    // The count restarts when the offer is shown, so the wait for the next one is the same however
    // this one ends.
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::BonusLevelCounter, PrefValue(0));
    if (world().scenes().Exists(kPreviewScene) && !world().scenes().IsLoaded(kPreviewScene))
        world().scenes().LoadScene(kPreviewScene, platform::LoadSceneMode::Additive);
    if (platform::Button* close = closeButton.get()) {
        // If Show comes before Awake, the scale must be taken now, before the button is shrunk to
        // zero below.
        if (!scaleTaken_) OnAwake();
        // A delayed call left from an earlier Show would bring the button back too soon.
        closeGrow_.Kill();
        close->transform().SetLocalScale(platform::Vector3::Zero());
        auto* saves = Saves();
        // Players who have already had a bonus wait half as long for the close button: 1.5 seconds
        // instead of the default 3. Without a save the full wait applies.
        const float wait = saves && saves->GetInt(Prefs::PlayedBonusesCount) != 0 ? toCloseTime / 2 : toCloseTime;
        const platform::Ref<BonusLevelWindow> self(this);
        closeGrow_ = platform::Tween::DelayedCall(wait, [self] {
                         if (!self || !self->closeButton) return;
                         platform::Tween::Scale(self->closeButton->transform(), self->startCloseButtonScale, 0.5f)
                             .SetLink(self->closeButton->gameObject());
                     }).SetLink(gameObject());
    }
    for (CanvasState& entry : canvases) {
        if (!entry.canvas) continue;
        // Hide puts this state back, so a canvas that was already off stays off after the offer
        // closes.
        entry.state = entry.canvas->enabled();
        entry.canvas->SetEnabled(false);
    }
    if (animations) animations->ShowWindow();
}

void BonusLevelWindow::Hide() {
    StopAllCoroutines();
    closeGrow_.Kill();
    shown_ = false;
    if (world().scenes().IsLoaded(kPreviewScene)) (void)world().scenes().UnloadSceneAsync(kPreviewScene);
    // The callback runs before the skip is recorded and before the canvases are restored.
    if (onEnd) onEnd();
    if (auto* saves = Saves()) {
        (void)saves->SetPref(Prefs::IsBonusSkipped, PrefValue(true));
        Report(true);
        (void)saves->Save();
    }
    for (CanvasState& entry : canvases)
        if (entry.canvas) entry.canvas->SetEnabled(entry.state);
    if (animations) animations->HideWindow(true);
}

void BonusLevelWindow::MoveToBonusScene() {
    platform::World* world = platform::World::TryCurrent();
    // Without the scene nothing is left and nothing is recorded.
    if (!world || !world->scenes().Exists(kBonusScene)) {
        Print::LogError(std::string("No bonus scene \"") + kBonusScene + "\"");
        return;
    }
    // The load can destroy the window at once, so nothing after it may use the window's members;
    // as a static method this one has none to reach.
    world->scenes().LoadScene(kBonusScene);
    if (auto* saves = Saves()) {
        (void)saves->SetPref(Prefs::IsBonusSkipped, PrefValue(false));
        Report(false);
        (void)saves->Save();
    }
}

void BonusLevelWindow::SetButtons(bool interactable) {
    if (adButton) adButton->SetInteractable(interactable);
    if (closeButton) closeButton->SetInteractable(interactable);
}

void BonusLevelWindow::PlayReward() {
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (!ads || !ads->RewardedIsReady()) return;
    // Both buttons stay off until OnRewardHidden, so the offer can't be closed or a second ad
    // started meanwhile.
    SetButtons(false);
    // A reward left over from an earlier ad must not count for this one.
    reciveAd = false;
    Keldrath_Game::Bonus::ShowRewardedFor(*ads, kPlacement, this);
}

// Only notes the reward; the scene change waits until the ad is hidden.
void BonusLevelWindow::OnRewardRecieved() { reciveAd = true; }

void BonusLevelWindow::OnRewardHidden() {
    const bool move = reciveAd;
    reciveAd = false;
    SetButtons(true);
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
    // Last: a scene load outside a frame destroys this window at once.
    if (move) MoveToBonusScene();
}

}  // namespace UI::BonusLevel
