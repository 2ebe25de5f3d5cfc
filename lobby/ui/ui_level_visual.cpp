/*
 * Draws a strip of level marks for one group of levels and a boss mark at its end. Init stores the
 * game data, stops there when the strip is hidden for random mode, and otherwise hands the plan's
 * numbers to Show. Show works out the group and the place in it, gives the items their states,
 * starts the pulse and then adds icons. That order matters, because setting an item's state wipes
 * its icon.
 */
#include "lobby/ui/ui_level_visual.h"

#include <algorithm>

#include "framework/config/game_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace UI {

using Plan = Keldrath_Game::Scriptable::LevelsRegionsData;

// The icon is cleared first, so a mark from an earlier layout can't survive a redraw. The first
// entry matching the state supplies the look; with no match the old background stays, though the
// state is still recorded.
void UILevelVisualItem::Init(EVisualItemState s) {
    current_ = s;
    OffIcon();
    for (const State& entry : state)
        if (entry.state == s) {
            if (background) {
                background->sprite = entry.background;
                background->color = entry.color;
            }
            break;
        }
}

// The flag and the sprite name are recorded even when no image is set, so the getters still
// answer. The tint is left alone here.
void UILevelVisualItem::SetIcon(const std::string& sprite) {
    iconShown_ = true;
    iconSprite_ = sprite;
    if (icon) {
        icon->sprite = sprite;
        icon->gameObject().SetActive(true);
    }
}

void UILevelVisualItem::SetIcon(IconKind kind) {
    for (const IconState& entry : icons)
        if (entry.state == kind) {
            SetIcon(entry.sprite);
            if (icon) icon->color = entry.color;
            return;
        }
}

void UILevelVisualItem::OffIcon() {
    iconShown_ = false;
    iconSprite_.clear();
    if (icon) icon->gameObject().SetActive(false);
}

// The data is stored before the early returns because OnEnable reads it later. Without a plan the
// strip stays as it was.
void UILevelVisual::Init(std::shared_ptr<Template::Scriptable::GameDataObject> gameDataObject) {
    gameData = std::move(gameDataObject);
    Plan* plan = gameData ? gameData->main.levelsData.get() : nullptr;
    if (!plan) return;
    if (DisableIfRandom(*plan)) return;
    const Plan::Region& region = plan->GetRegionData();
    Show(plan->GetBossPerLevels(), Plan::GetCurrentLevelIndex(), &region, plan->GetCurrentLevel());
    if (locationImage) locationImage->sprite = plan->GetCurrentIcons().first;
}

void UILevelVisual::Show(int B, int L, const Plan::Region* region, const std::string& currentScene) {
    if (B <= 0) {
        gameObject().SetActive(false);
        return;
    }
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i)
        if (auto* item = items[static_cast<std::size_t>(i)].get()) item->gameObject().SetActive(i < B - 1);
    // Adding one before dividing makes a group's last level, the boss, give P = -1. With B = 5,
    // level 7 gives G = 1 and P = 2: two items completed, the third current, the fourth future.
    // Level 9 gives G = 2 and P = -1.
    int G = (L + 1) / B;
    const int P = L - B * G;
    const int shown = std::min(count, B - 1);
    if (P != -1) {
        for (int i = 0; i < shown; ++i) {
            auto* item = items[static_cast<std::size_t>(i)].get();
            if (!item) continue;
            using S = UILevelVisualItem::EVisualItemState;
            item->Init(i < P ? S::Completed : (i == P ? S::Current : S::Future));
            if (i == P) AnimateGap(item->transform());
        }
    } else {
        if (region) {
            const auto& bosses = region->additionalBossesData;
            for (std::size_t b = 0; b < bosses.size(); ++b)
                if (bosses[b].levelName == currentScene) G = static_cast<int>(b);
            if (region->HaveBoss() && region->bossLevel == currentScene) G = region->LevelsCount() / B;
        }
        // On the boss's turn the normal levels are behind the player, so the pulse goes to the
        // boss instead of an item.
        for (int i = 0; i < count; ++i)
            if (auto* item = items[static_cast<std::size_t>(i)].get())
                item->Init(UILevelVisualItem::EVisualItemState::Completed);
        if (bossItem) AnimateGap(bossItem->transform());
    }
    if (bossItem) bossItem->SetIcon(bossSprite);
    if (!region) return;
    // The marks of the levels still ahead in this group: a timed chest, or a hard level (which wins).
    const int first = G * B;
    // Starting from L leaves passed levels unmarked. With B = 5 and L = 7, first is 5 and
    // positions 2 and 3 can get a mark; position 4 is the boss's, which has no item in the list.
    for (int index = std::max(first, L); index < region->LevelsCount() && index <= first + B; ++index) {
        const int position = index - first;
        if (position < 0 || position >= shown) continue;
        auto* item = items[static_cast<std::size_t>(position)].get();
        if (!item || P == -1) continue;
        const std::string& scene = region->levels[static_cast<std::size_t>(index)];
        for (const auto& chest : region->additionalChests)
            if (chest.level == scene) item->SetIcon(UILevelVisualItem::IconKind::Chest);
        // This runs after the chests so that its icon replaces a chest's on the same level.
        for (const auto& hard : region->additionalHardLevels)
            if (hard.level == scene) item->SetIcon(UILevelVisualItem::IconKind::HardLevel);
    }
}

bool UILevelVisual::DisableIfRandom(Plan& levelsData) {
    if (!levelsData.isRandom()) return false;
    gameObject().SetActive(false);
    return true;
}

// Switching the object on again would bring back a strip hidden for random mode, so the check is
// repeated here.
void UILevelVisual::OnEnable() {
    if (!gameData) return;
    if (Plan* plan = gameData->main.levelsData.get()) (void)DisableIfRandom(*plan);
}

// The scale is set to the minimum first, since the tween starts from the current scale. The
// endless tween is linked to the strip's object, not the item's.
void UILevelVisual::AnimateGap(platform::Transform& item) {
    pulsing_ = &item;
    item.SetLocalScale(minScale);
    platform::Tween::Scale(item, maxScale, 1.0f)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetLink(gameObject());
}

}  // namespace UI
