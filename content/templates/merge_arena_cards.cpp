/*
 * Builds the layer that shows arena item cards above the level canvas: a full-size rect with its
 * own canvas, the overlay component and a child that blocks taps. No card exists after the build;
 * the overlay holds a factory that makes one under whatever parent it is given.
 */
#include "content/templates/merge_arena_cards.h"

#include "arena/board/on_merge_arena_equip_overlay.h"
#include "arena/board/ui_archer_upgrade_item.h"
#include "arena/data/arena_data_controller.h"
#include "content/palette.h"
#include "content/ui_look.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

// Over the tab bar (20), which the cards fly into.
constexpr int kCardsSorting = 21;

// The icon covers y from -45 to 125 and the name from -140 to -60, so the two stay apart within
// the card's height of 300.
UI::UIArcherUpgradeItem* Card(platform::RectTransform& parent) {
    platform::RectTransform& rect = platform::ui::CreateRect("ArenaItemCard", parent, {}, {320, 300});
    auto* card = rect.gameObject().AddComponent<UI::UIArcherUpgradeItem>();
    card->background = &look::Fill(rect, Palette::panelInset);
    card->background->raycastTarget = false;
    card->icon = &look::Fill(platform::ui::CreateRect("Icon", rect, {0, 40}, {170, 170}), Palette::icon);
    card->icon->raycastTarget = false;
    card->nameText = &look::Label(rect, "Name", "", {0, -100}, {316, 80}, 58);
    return card;
}

}  // namespace

// The overlay keeps `record` by pointer, so the controller has to outlive it.
void BuildMergeArenaCards(platform::RectTransform& root, Arena::Arena_DataController& record) {
    platform::RectTransform& rect = platform::ui::CreateRect("ArenaItemCards", root, {}, {1080, 1920});
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    // The sorting order counts for a nested canvas only with this flag set.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCardsSorting;
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    auto* overlay = rect.gameObject().AddComponent<UI::OnMergeArenaEquipOverlay>();
    overlay->arenaDataController = &record;
    overlay->cardTemplate = [](platform::RectTransform& parent) { return Card(parent); };
    // Takes the taps while cards fly; nearly clear so the board stays in sight.
    platform::RectTransform& locker = platform::ui::CreateRect("ArenaCardsLocker", rect, {}, {1080, 1920});
    look::Fill(locker, {0, 0, 0, 0.01f});
    // Starts off, or it would swallow the board's taps with no card in flight.
    locker.gameObject().SetActive(false);
    overlay->locker = &locker.gameObject();
}

}  // namespace content
