/*
 * Runs the multiplier dial from the moment it is enabled until the player picks a reward. OnEnable
 * draws a dial variant, starts the swinging pointer and hooks the bonus button to ticket and ad
 * changes. Each tween update passes through UpdateSector, which keeps `currentSectorType` and the
 * button's amount in step with the pointer. A press goes through GetRewardButtons to PlayAD or
 * NoAd, and `_playerPressedSomeButton` lets only one of them act. AddReward and NoAd both close
 * the roulette's parent, draw the coins and show the next button.
 */
#include "level_ui/level_end/ui_roulette_logic.h"

#include <cmath>
#include <optional>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

namespace {

using Template::Managers::GameManager;
using Template::Managers::UIManager;

// Empty both when no boss link is installed and when the link has no reward to give, so callers
// need one test only.
std::optional<Template::Managers::BossLevelReward> BossSettings() {
    return UIManager::Links.bossReward ? UIManager::Links.bossReward() : std::nullopt;
}

void SetActive(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

}  // namespace

// Splits the draw into near-equal thirds with inclusive upper bounds: 0.33 gives 4, 0.5 gives 5
// and 0.8 gives 6.
int UIRouletteLogic::VariantFor(float v) noexcept {
    if (v <= 0.33f) return 4;
    if (v <= 0.66f) return 5;
    return 6;
}

int UIRouletteLogic::Factor(SectorType type) noexcept {
    switch (type) {
        case SectorType::X2: return 2;
        case SectorType::X3: return 3;
        case SectorType::X4: return 4;
        case SectorType::Chest: return 1;
    }
    return 1;
}

// Both bounds are exclusive: with sectors 0 to 45 and 45 to 90, an angle of exactly 45 finds none.
// Where sectors overlap, the earlier one in the list wins.
const UIRouletteLogic::Sector* UIRouletteLogic::SectorAt(const std::vector<Sector>& sectors, float z) noexcept {
    for (const Sector& s : sectors)
        if (s.leftAngle < z && z < s.rightAngle) return &s;
    return nullptr;
}

// The running level has priority over the boss settings; with neither, 1 leaves a reward
// unchanged.
float UIRouletteLogic::Multiply() {
    if (auto* level = GameManager::CurrentLevel.get()) return level->multiply;
    if (auto settings = BossSettings()) return settings->multiply;
    return 1;
}

void UIRouletteLogic::SetMultiply(float value) {
    if (auto* level = GameManager::CurrentLevel.get()) {
        level->multiply = value;
        return;
    }
    // The boss scene keeps its multiplier in its own settings, which offer no
    // write-back yet; the payment itself goes through AddCoinsByMultiply.
    (void)value;
}

// The product is truncated to whole coins: 90 coins at 1.5 give 135, while 45 at 1.5 give 67.5 and
// so 67.
int UIRouletteLogic::BaseCoins() {
    if (auto* level = GameManager::CurrentLevel.get())
        return static_cast<int>(static_cast<float>(level->RewardCoins()) * level->multiply);
    if (auto settings = BossSettings()) return static_cast<int>(static_cast<float>(settings->coins) * settings->multiply);
    return 0;
}

const std::vector<UIRouletteLogic::Sector>& UIRouletteLogic::SelectedSectors() const {
    if (selectedVariant == 5) return variant5sectors;
    if (selectedVariant == 6) return variant6sectors;
    return variant4sectors;
}

// The factor applies to the already multiplied amount, so a base of 135 on an X3 sector shows 405.
void UIRouletteLogic::SetButtonText(SectorType type) {
    if (!buttonText) return;
    const int factor = type == SectorType::Chest ? 0 : Factor(type);
    buttonText->SetText(std::to_string(BaseCoins() * factor) + kCoinSprite);
}

void UIRouletteLogic::UpdateSector() {
    if (!pointerParent) return;
    float z = std::fmod(pointerParent->transform().localEulerAngles().z, 360.0f);
    // std::fmod keeps the sign of its input, so -30 stays -30 and has to be lifted to 330 to match
    // sector bounds given from 0 to 360.
    if (z < 0) z += 360.0f;
    const Sector* sector = SectorAt(SelectedSectors(), z);
    // Between sectors the last type stays in force, so a press on a bound still has a sector. The
    // text is rebuilt only when the type changes, not on every update.
    if (!sector || sector->sectorType == currentSectorType) return;
    currentSectorType = sector->sectorType;
    SetButtonText(currentSectorType);
}

void UIRouletteLogic::OnEnable() {
    SetActive(noThanksBtn, false);
    _playerPressedSomeButton = false;
    reciveAd = false;

    SetActive(variant4GM, false);
    SetActive(variant5GM, false);
    SetActive(variant6GM, false);
    selectedVariant = VariantFor(world().random().Range(0.0f, 1.0f));
    SetActive(selectedVariant == 4 ? variant4GM : selectedVariant == 5 ? variant5GM : variant6GM, true);
    const auto& sectors = SelectedSectors();
    // Gives the button a sector of the chosen dial before the pointer's first update; an empty
    // list leaves the former type.
    if (!sectors.empty()) currentSectorType = sectors.front().sectorType;

    StartCoroutine(ShowNoThanks());

    SetButtonText(currentSectorType);
    if (pointerParent) {
        // A swing left from an earlier enable must end first, or two tweens would turn the same
        // pointer.
        rotationTween.Kill();
        platform::Vector3 to = pointerParent->transform().localEulerAngles();
        to.z = 180.0f;
        const float duration = world().random().Range(0.9f, 1.4f);
        // Endless yoyo loops carry the pointer from its present angle to 180 degrees and back,
        // each way taking the random 0.9 to 1.4 seconds.
        rotationTween = platform::Tween::LocalRotate(pointerParent->transform(), to, duration)
                            .SetLoops(-1, platform::LoopType::Yoyo)
                            .SetLink(pointerParent->gameObject())
                            .OnUpdate([self = platform::Ref<UIRouletteLogic>(this)] {
                                if (self) self->UpdateSector();
                            });
    }

    if (text) text->SetText(std::to_string(BaseCoins()) + kCoinSprite);

    ticketsData = refresh_.Subscribe(*this, [self = platform::Ref<UIRouletteLogic>(this)] {
        if (self) self->UpdateGetBonusButton();
    });
    // The subscription reports later changes only, so the button is configured once by hand, after
    // `ticketsData` is assigned because it reads that field.
    UpdateGetBonusButton();
}

void UIRouletteLogic::Unsubscribe() { refresh_.Unsubscribe(); }

void UIRouletteLogic::OnDisable() {
    rotationTween.Kill();
    Unsubscribe();
}

// May follow OnDisable; the second Unsubscribe then finds nothing registered and returns.
void UIRouletteLogic::OnDestroy() { Unsubscribe(); }

platform::Routine UIRouletteLogic::ShowNoThanks() {
    // Real seconds: game time would never come at time scale 0.
    co_await platform::WaitRealSeconds(kNoThanksDelay);
    // Tested after the wait, since the button can disappear during those seconds.
    if (!noThanksBtn) co_return;
    platform::Transform& t = noThanksBtn->transform();
    // Scaled to zero before it is activated, so it never appears at full size ahead of the grow
    // tween.
    t.SetLocalScale(platform::Vector3::Zero());
    noThanksBtn->SetActive(true);
    platform::Tween::Scale(t, 1.0f, 0.5f).SetLink(*noThanksBtn);
}

void UIRouletteLogic::UpdateGetBonusButton() { rewardedButton.RewardedButtonConfigure(ticketsData); }

void UIRouletteLogic::GetRewardButtons(bool playAd) {
    if (_playerPressedSomeButton) return;
    if (playAd)
        PlayAD();
    else
        NoAd();
    // Stopping the tween also stops UpdateSector, so the sector under the pointer at the press is
    // the one AddReward uses when an ad ends later.
    rotationTween.Kill();
}

void UIRouletteLogic::PlayAD() {
    if (_playerPressedSomeButton) return;
    _playerPressedSomeButton = true;
    // A ticket replaces the ad: the reward is paid at once and no ad is requested.
    if (ticketsData && ticketsData->IsHaveTickets()) {
        AddReward();
        ticketsData->SubTickets(-1);
        return;
    }
    rewardedButton.SetInteractive(false);
    reciveAd = false;
    // The ad callbacks can run after this component is gone, so they hold a Ref and test it
    // instead of capturing `this`.
    const platform::Ref<UIRouletteLogic> self(this);
    auto reward = [self] {
        if (self) self->reciveAd = true;
    };
    // Decides on closing: the reward is paid only if the reward callback came earlier. Without an
    // ad service it is called directly, `reciveAd` is still false, and the press ends as a
    // no-thanks.
    auto hidden = [self] {
        if (!self) return;
        if (self->reciveAd) {
            self->AddReward();
            self->reciveAd = false;
            return;
        }
        // Lowered first, because GetRewardButtons and NoAd return at once while it is set and the
        // player would be left without a way on.
        self->_playerPressedSomeButton = false;
        self->PressNoThanks();
    };
    if (Template::AdCalls* ads = Template::AdCalls::Installed())
        ads->ShowRewardedAndInvokeCallbacks(kPlacement, std::move(reward), std::move(hidden));
    else
        hidden();
}

void UIRouletteLogic::PressNoThanks() {
    platform::Button* button = noThanksBtn ? noThanksBtn->GetComponentInChildren<platform::Button>(true) : nullptr;
    if (button)
        button->onClick.Invoke();
    else
        NoAd();  // without a bound button the road is the same
}

void UIRouletteLogic::NoAd() {
    if (_playerPressedSomeButton) return;
    _playerPressedSomeButton = true;
    if (auto* ui = UIManager::Instance.get()) ui->DrawCoins();
    if (platform::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
    SetActive(nextBtn, true);
}

// The sector's factor goes on top of the level's own multiplier: 1.5 on an X3 sector pays at 4.5,
// while a chest sector leaves it at 1.5.
void UIRouletteLogic::AddReward() {
    if (platform::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
    float m = Multiply();
    if (currentSectorType != SectorType::Chest) m *= static_cast<float>(Factor(currentSectorType));
    SetActive(nextBtn, true);
    SetMultiply(m);
    if (auto* ui = UIManager::Instance.get()) {
        // Paid first: the fly-out counts up to the balance it reads.
        ui->AddCoinsByMultiply(m);
        ui->DrawCoins();
    }
}

}  // namespace Keldrath_Game::UI
