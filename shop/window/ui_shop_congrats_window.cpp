/*
 * Plays the window that congratulates on a pack as one timed coroutine. The reward slots grow at a
 * common point, jump to their places in the grid, and the balance counters are refreshed. A pack
 * with a unit or chest then moves its card to the centre and offers the open button; other packs
 * get the continue button. Show copies the pack, fills the grid and starts the coroutine, and
 * either button closes the window. Tweens run apart from the coroutine, so they are killed
 * separately when the window is destroyed.
 */
#include "shop/window/ui_shop_congrats_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/data/progression_reward.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_premium_pack_container.h"

namespace UI::Shop {

namespace {

using Reward = UI_Shop_CongratsWindow::Pack::Reward;
using RewardType = Reward::RewardType;
using platform::Ref;
using platform::RectTransform;
using platform::Vector2;

// Both callbacks check the rect, which may be destroyed while the tween runs. The rect is set as
// the target so that KillSlotTweens can find the tween.
void AnchoredTo(const Ref<RectTransform>& rect, Vector2 to, float duration) {
    platform::Tween::To([rect] { return rect ? rect->anchoredPosition() : Vector2{}; },
                        [rect](Vector2 v) {
                            if (rect) rect->SetAnchoredPosition(v);
                        },
                        to, duration)
        .SetTarget(rect.get());
}

// One jump from `from` to `to`, `height` above the straight line at its top.
void JumpTo(const Ref<RectTransform>& rect, Vector2 from, Vector2 to, float height, float duration) {
    // Tweens the progress from 0 to 1 and works out the position from it. The sine is 0 at both
    // ends and 1 halfway, so a jump of height 150 is 150 above the line at t = 0.5 and lands
    // exactly on its goal.
    platform::Tween::To([] { return 0.0f; },
                        [rect, from, to, height](float t) {
                            if (!rect) return;
                            const Vector2 along = from + (to - from) * t;
                            rect->SetAnchoredPosition({along.x, along.y + height * std::sin(std::numbers::pi_v<float> * t)});
                        },
                        1.0f, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(rect.get());
}

// Reveals the archers in turn, each after the last reveal closes.
void RevealArchers(std::vector<Lobby::ProgressionReward> archers) {
    // Ends the chain, and also covers a pack without archers, for which nothing opens.
    if (archers.empty()) return;
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    if (!lobby) return;
    // A copy, because the erase below shifts the list and a reference would then name the next
    // archer.
    const Lobby::ProgressionReward first = archers.front();
    archers.erase(archers.begin());
    // The grant paid the archer: the lobby's reveal of an archer only shows it.
    lobby->OpenChest(first, nullptr, nullptr, true);
    // After the last archer no listener is added, as nothing is left to show.
    if (archers.empty()) return;
    if (auto* opener = lobby->ChestOpener())
        opener->OnHide.Add([rest = std::move(archers)]() mutable { RevealArchers(std::move(rest)); });
}

}  // namespace

// An empty pack gives false and so leads to the continue button.
bool UI_Shop_CongratsWindow::RewardsHaveUnitOrChest(const Pack& pack) {
    return std::any_of(pack._rewards.begin(), pack._rewards.end(), [](const Reward& r) {
        return r._rewardType == RewardType::Unit || r._rewardType == RewardType::Chest;
    });
}

void UI_Shop_CongratsWindow::ShowRewardsParticles(const Pack& pack, UI_Shop_RewardsGridContainer& grid,
                                                  bool& particlesSpawned) {
    (void)pack;
    // Cleared first, then set when an active gold or gems slot is met, even if its counter does
    // not exist. Reveal waits longer when it is set.
    particlesSpawned = false;
    for (const auto& entry : grid.GetRewardsItems()) {
        const UI_Shop_SpecialPackItem* slot = entry.GetItem();
        if (!slot || !slot->IsActive()) continue;
        if (entry.GetRewardType() == RewardType::Gold) {
            if (auto* money = ::UI::UIMoneyDisplay::Instance.get()) money->UpdateText();
            particlesSpawned = true;
        } else if (entry.GetRewardType() == RewardType::Gems) {
            if (auto* gems = ::UI::UIGemsDisplay::Instance.get()) gems->UpdateText();
            particlesSpawned = true;
        }
    }
}

void UI_Shop_CongratsWindow::MoveCardToCenter(UI_Shop_RewardsGridContainer& grid) {
    for (const auto& entry : grid.GetRewardsItems()) {
        UI_Shop_SpecialPackItem* slot = entry.GetItem();
        if (!slot || !slot->IsActive() || !slot->GetRectTransform()) continue;
        const Ref<RectTransform> rect(slot->GetRectTransform());
        // Decided by the slot's kind, not by the pack: chest and unit slots go to the centre,
        // while the others shrink back at the gathering point.
        const bool card = entry.GetRewardType() == RewardType::Chest || entry.GetRewardType() == RewardType::Unit;
        AnchoredTo(rect, card ? kCardAt : kGatherAt, 0.5f);
        auto scale = platform::Tween::Scale(rect->transform(), card ? kCardScale : 0.001f, 0.5f);
        // Shrunk to nothing: put away, so nothing reads its text any more.
        if (!card) scale.OnComplete([rect] {
            if (rect) rect->gameObject().SetActive(false);
        });
    }
}

// Filled before it is activated, so the window appears with the pack's rewards already in it.
void UI_Shop_CongratsWindow::Show(const Pack& pack) {
    Initialize(pack);
    gameObject().SetActive(true);
}

void UI_Shop_CongratsWindow::Initialize(const Pack& pack) {
    // Kept as a copy, since the coroutine and the open button use it long after the caller has
    // returned.
    pack_ = pack;
    const Ref<UI_Shop_CongratsWindow> self(this);
    if (_openNowButton) {
        // Cleared before adding, so initializing the window again does not make one press count
        // twice.
        _openNowButton->onClick.RemoveAllListeners();
        _openNowButton->onClick.AddListener(this, [self] {
            if (self) self->OnOpenNowButtonPressed();
        });
    }
    if (_continueButton) {
        _continueButton->onClick.RemoveAllListeners();
        _continueButton->onClick.AddListener(this, [self] {
            if (self) self->OnContinueButtonPressed();
        });
    }
    if (_rewardsGridContainer) {
        UI_Shop_PremiumPackContainer::FillSpecialPackInfo(pack_, nullptr, {}, *_rewardsGridContainer, false, true, false);
        for (const auto& entry : _rewardsGridContainer->GetRewardsItems())
            if (auto* slot = entry.GetItem()) slot->DisableSeparateLine();
    }
    // A sequence still running from an earlier call would move the same slots alongside the new
    // one.
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Reveal());
}

// Notes where each active slot stands and how large it is, then moves them all to the gathering
// point and grows them there. The returned places are what JumpSlotsHome needs later.
std::vector<UI_Shop_CongratsWindow::PlacedSlot> UI_Shop_CongratsWindow::GatherSlots(UI_Shop_RewardsGridContainer& grid) {
    std::vector<PlacedSlot> placed;
    for (const auto& entry : grid.GetRewardsItems()) {
        UI_Shop_SpecialPackItem* slot = entry.GetItem();
        RectTransform* rect = slot && slot->IsActive() ? slot->GetRectTransform() : nullptr;
        if (!rect) continue;
        // Changing the anchors changes what the anchored position is measured from. Restoring the
        // world position keeps the slot in its place, and its anchored position can then be
        // compared with the gathering point.
        const platform::Vector3 world = rect->transform().position();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->transform().SetPosition(world);
        // Recorded before the slot is moved and shrunk; afterwards its place and scale would be
        // lost.
        placed.push_back({rect, rect->anchoredPosition(), rect->transform().localScale()});
        rect->SetAnchoredPosition(kGatherAt);
    }
    // Each slot starts 0.15 seconds after the one before: the third starts at 0.3 and is full size
    // at 0.8, by which time its jump is already under way.
    for (std::size_t k = 0; k < placed.size(); ++k) {
        platform::Transform& t = placed[k].rect->transform();
        t.SetLocalScale(platform::Vector3::One() * 0.00001f);
        platform::Tween::Scale(t, placed[k].scale, 0.5f)
            .SetDelay(static_cast<float>(k) * 0.15f)
            .SetEase(platform::Ease::OutBack);
    }
    return placed;
}

void UI_Shop_CongratsWindow::JumpSlotsHome(const std::vector<PlacedSlot>& slots) {
    for (const PlacedSlot& p : slots)
        if (p.rect) JumpTo(p.rect, kGatherAt, p.at, 150, 0.5f);
}

void UI_Shop_CongratsWindow::RevealPackCards(const Pack& pack) {
    // Taken in the pack's order, which is the order they are revealed in.
    std::vector<Lobby::ProgressionReward> archers;
    for (const Reward& r : pack._rewards)
        if (r._rewardType == RewardType::Unit) archers.emplace_back(r._unitLevel, r._unitNation);
    RevealArchers(std::move(archers));
}

void UI_Shop_CongratsWindow::KillSlotTweens(UI_Shop_RewardsGridContainer& grid) {
    for (const auto& entry : grid.GetRewardsItems())
        if (auto* slot = entry.GetItem()) {
            // Position tweens are aimed at the rect and scale tweens at the transform, so each
            // slot needs both kills.
            if (slot->GetRectTransform()) platform::Tween::Kill(slot->GetRectTransform());
            platform::Tween::Kill(&slot->transform());
        }
}

platform::Routine UI_Shop_CongratsWindow::Reveal() {
    co_await platform::WaitSeconds(1.2f);
    if (_header) _header->SetActive(true);
    if (_chestRay) _chestRay->SetActive(true);
    // An active layout group would put the slots back in their cells while the tweens move them.
    // The frame that follows lets the change take hold before the places are read.
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    co_await platform::NextFrame();
    std::vector<PlacedSlot> placed;
    if (_rewardsGridContainer) placed = GatherSlots(*_rewardsGridContainer);
    // Made opaque only after the slots are gathered and shrunk, so the finished grid does not show
    // before the animation.
    if (_canvasGroup) _canvasGroup->alpha = 1;
    co_await platform::NextFrame();
    JumpSlotsHome(placed);
    co_await platform::WaitSeconds(1.0f);
    bool spawned = false;
    if (_rewardsGridContainer) ShowRewardsParticles(pack_, *_rewardsGridContainer, spawned);
    const bool card = RewardsHaveUnitOrChest(pack_);
    // Without gold, gems or a card, the continue button comes after 1.2 + 1 + 1 = 3.2 seconds and
    // two frames. With gold and a card, the open button comes after 1.2 + 1 + 2 + 1 + 1 = 6.2
    // seconds and two frames.
    co_await platform::WaitSeconds(spawned ? 2.0f : 1.0f);
    if (card) {
        co_await platform::WaitSeconds(1.0f);
        if (_rewardsGridContainer) MoveCardToCenter(*_rewardsGridContainer);
        co_await platform::WaitSeconds(1.0f);
        if (_openNowButton) _openNowButton->gameObject().SetActive(true);
    } else if (_continueButton) {
        _continueButton->gameObject().SetActive(true);
    }
}

void UI_Shop_CongratsWindow::OnOpenNowButtonPressed() {
    // Copied first, because Close destroys the window that owns pack_ and the reveal still needs
    // the pack.
    const Pack pack = pack_;
    Close();
    RevealPackCards(pack);
}

void UI_Shop_CongratsWindow::OnContinueButtonPressed() { Close(); }

void UI_Shop_CongratsWindow::Close() {
    // Stopped before the window goes, so that no later step of the sequence runs on it.
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = {};
    gameObject().SetActive(false);
    world().Destroy(gameObject());
}

void UI_Shop_CongratsWindow::OnDestroy() {
    // Stopping the coroutine does not end tweens it has started, so those on the slots are ended
    // here.
    if (_rewardsGridContainer) KillSlotTweens(*_rewardsGridContainer);
}

}  // namespace UI::Shop
