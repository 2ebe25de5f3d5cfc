/*
 * Builds the lobby's quests interface in code: a hidden window with a daily and a special list,
 * the row template for those lists, and the progress pop-up. The builders create rects, paint them
 * and hand pointers to the live parts to the Lobby and QuestsSystem components; quest texts,
 * timers and bar fills start empty. Row and window are tied by name alone: RegisterQuestRow stores
 * BuildRow under kQuestRowTemplate, and AddQuestsWindow writes the same name into the window's
 * item. Sizes are fixed numbers, so the row step and the row counts together decide how far the
 * lists scroll.
 */
#include "content/scenes/quests_window.h"

#include "content/palette.h"
#include "content/ui_look.h"
#include "content/window_shell.h"
#include "framework/popups/window_animations.h"
#include "lobby/quests/lobby_quest_item.h"
#include "lobby/quests/lobby_quests_window.h"
#include "lobby/quests/ui_quests_popups.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"

namespace content {

namespace {

using look::ButtonOn;
using look::Label;
using look::Mark;

constexpr platform::Vector2 kRow{940, 220};
constexpr float kRowStep = 232;  // a row and the gap to the next
constexpr float kHeader = 90;
// The bar's full length in a row. The fill inside it starts at width 0, so a half-done quest would
// need a fill 150 wide.
constexpr float kBarWidth = 300;
// Authored pools hold three daily and up to five special quests.
constexpr int kDailyRows = 3, kSpecialRows = 5;

// Changes the text in place and hands the same reference back, so it can wrap a Label call whose
// result is stored or dropped.
platform::Text& Left(platform::Text& text) {
    text.alignment = platform::TextAnchor::MiddleLeft;
    return text;
}

// Fills an empty template root with one quest row. Texts that depend on the quest stay blank, and
// the row component gets a pointer to each part that changes, so a part renamed here still works
// but one left unassigned does not.
void BuildRow(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta(kRow);
    look::Fill(rect, Palette::panelInset);
    auto* row = root.AddComponent<Lobby::Lobby_QuestItem>();
    row->text = &Left(Label(rect, "QuestText", "", {-145, 70}, {630, 60}));
    // The battle-pass points the claim gives.
    platform::RectTransform& points = platform::ui::CreateRect("Points", rect, {350, 70}, {200, 60});
    look::Fill(points, Palette::panel).raycastTarget = false;
    row->scoresText = &Label(points, "ScoresText", "", {-40, 0}, {110, 56});
    Label(points, "PointsCaption", "pts", {55, 0}, {86, 56});
    // The progress bar: its fill grows from the left edge.
    platform::RectTransform& bar = platform::ui::CreateRect("Bar", rect, {-310, 5}, {kBarWidth, 26});
    look::Fill(bar, Palette::panel).raycastTarget = false;
    // Anchor and pivot both sit on the bar's left edge, so a change of width moves the right end
    // only. With a centred pivot the fill would spread both ways.
    platform::RectTransform& fill = platform::ui::CreateRect("Fill", bar, {}, {0, 26});
    fill.SetAnchors({0, 0.5f}, {0, 0.5f});
    fill.SetPivot({0, 0.5f});
    fill.SetAnchoredPosition({0, 0});
    look::Fill(fill, Palette::stepPassed).raycastTarget = false;
    row->bar = &bar;
    row->value = &fill;
    row->barText = &Left(Label(rect, "BarText", "", {-40, 5}, {200, 56}));
    row->rewardText = &Label(rect, "RewardText", "", {-145, -62}, {630, 92}, 42);
    // Coins and gems each take a line, downwards from under the bar.
    row->rewardText->alignment = platform::TextAnchor::UpperLeft;
    // Go, Claim and the completed text share the spot at {350, -40}. Claim and the text start
    // inactive, which leaves Go as the state of a fresh row; whoever shows one has to hide the
    // others.
    platform::Button& go = ButtonOn(rect, "GoButton", "Go", {350, -40}, {200, 110}, Palette::secondaryButton);
    row->goButton = &go;
    platform::Button& claim = ButtonOn(rect, "ClaimButton", "Claim", {350, -40}, {200, 110}, Palette::primaryButton);
    row->claimButton = &claim;
    claim.gameObject().SetActive(false);
    row->competedText = &Label(rect, "CompletedText", "Completed!", {350, -40}, {220, 60});
    row->competedText->gameObject().SetActive(false);
    // Made last so that it lies over the row's other children, and at kRow's full size so that it
    // dims the whole row at quarter-strength black.
    row->darker = &Mark(rect, "Darker", {}, kRow, Hex(0x000000, 0.25f));
    row->darker->SetActive(false);
}

// A list of rows from its top edge down.
platform::RectTransform& List(platform::RectTransform& content, const char* name, float top, int rows) {
    // One step per row, so three rows give 696, with the 12 of gap after the last row counted in.
    // The height is set once from the row count and does not follow the rows really added.
    const float height = kRowStep * static_cast<float>(rows);
    platform::RectTransform& list = platform::ui::CreateRect(name, content, {}, {940, height});
    // Anchored and pivoted at the top centre, so `top` is a plain distance down from the content's
    // top edge. It is negated because y grows upwards.
    list.SetAnchors({0.5f, 1}, {0.5f, 1});
    list.SetPivot({0.5f, 1});
    list.SetAnchoredPosition({0, -top});
    auto* layout = list.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    // 232 - 220 leaves 12 between rows, so the layout's pitch matches the step used for the list's
    // height.
    layout->spacing = kRowStep - kRow.y;
    layout->childAlignment = platform::TextAnchor::UpperCenter;
    // The layout places the rows but neither sizes nor stretches them; they keep the kRow size set
    // in BuildRow.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return list;
}

// An empty strip for a list's title and timer, hung from the content's top edge by the same
// anchoring as List.
platform::RectTransform& Header(platform::RectTransform& content, const char* name, float top) {
    platform::RectTransform& header = platform::ui::CreateRect(name, content, {}, {940, kHeader});
    header.SetAnchors({0.5f, 1}, {0.5f, 1});
    header.SetPivot({0.5f, 1});
    header.SetAnchoredPosition({0, -top});
    return header;
}

}  // namespace

// The component goes on `parent` and the panel it moves is a child of it. Its popupUI takes the
// panel, the text and the bar's parts.
QuestsSystem::UI::UIQuestsPopups& AddQuestsPopups(platform::RectTransform& parent) {
    constexpr platform::Vector2 kSize{640, 170};
    auto* popups = parent.gameObject().AddComponent<QuestsSystem::UI::UIQuestsPopups>();
    // Anchored to the left edge, in the band over the lobby's title.
    platform::RectTransform& panel = platform::ui::CreateRect(kQuestPopupName, parent, {}, kSize);
    panel.SetAnchors({0, 0.5f}, {0, 0.5f});
    panel.SetPivot({0, 0.5f});
    // With the pivot on the left edge, x = -640 - 10 = -650 puts the panel's right edge 10 units
    // outside the parent.
    panel.SetAnchoredPosition({-kSize.x - 10, 700});
    look::Fill(panel, Palette::panelInset).raycastTarget = false;
    auto& ui = popups->popupUI;
    ui.rect = &panel;
    ui.text = &Left(Label(panel, "PopupText", "", {10, 40}, {580, 64}));
    platform::RectTransform& bar = platform::ui::CreateRect("PopupBar", panel, {-90, -40}, {400, 30});
    look::Fill(bar, Palette::panel).raycastTarget = false;
    platform::RectTransform& fill = platform::ui::CreateRect("Fill", bar, {}, {0, 30});
    fill.SetAnchors({0, 0.5f}, {0, 0.5f});
    fill.SetPivot({0, 0.5f});
    fill.SetAnchoredPosition({0, 0});
    ui.valueImage = &look::Fill(fill, Palette::stepPassed);
    ui.valueImage->raycastTarget = false;
    // The first colour equals the one the fill was just painted with, so the bar starts in its
    // normal look; the second is kept for the end value.
    ui.valueColor = Palette::stepPassed;
    ui.endValueColor = Palette::primaryButton;
    ui.value = &fill;
    ui.valueParent = &bar;
    ui.valueText = &Label(panel, "PopupValue", "", {215, -40}, {190, 60});
    return *popups;
}

// Has to run before a quests window asks for its rows, as the window holds the template's name and
// not the builder.
void RegisterQuestRow(platform::World& world) { world.templates().Register(kQuestRowTemplate, BuildRow); }

// Builds shell, lists and Close, then switches the window object off. The returned reference is to
// the component on the shell's window, while `body` is the part the shell lays out inside it.
Lobby::Lobby_QuestsWindow& AddQuestsWindow(platform::RectTransform& parent) {
    // Clear of the counters above and the tab bar below.
    const WindowShell shell = AddWindowShell(parent, kQuestsWindowName, {0, 110}, {1000, 1500});
    platform::GameObject& windowObject = shell.window.gameObject();
    platform::RectTransform& body = shell.body;
    auto* window = windowObject.AddComponent<Lobby::Lobby_QuestsWindow>();
    window->windowAnimations = &shell.animations;
    window->window = &body.gameObject();
    window->item = kQuestRowTemplate;
    Label(body, "Title", "Quests", {-120, 680}, {500, 100}, look::kTitleSize);
    // Both lists scroll together under the title.
    constexpr float kViewHeight = 1340;
    platform::RectTransform& viewport = platform::ui::CreateRect("Viewport", body, {0, -60}, {960, kViewHeight});
    viewport.gameObject().AddComponent<platform::RectMask2D>();
    // The offsets stack downwards: daily rows from 90, the special header at 90 + 696 = 786,
    // special rows from 876, and a total height of 876 + 1160 = 2036. A changed row count moves
    // what lies below it.
    const float dailyTop = kHeader, specialHeaderTop = dailyTop + kRowStep * kDailyRows;
    const float specialTop = specialHeaderTop + kHeader, height = specialTop + kRowStep * kSpecialRows;
    platform::RectTransform& content = platform::ui::CreateRect("Content", viewport, {}, {940, height});
    // Pinned to the viewport's top edge, so the window opens on the daily list and not on the
    // middle of the content.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    auto* scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
    scroll->content = &content;
    scroll->viewport = &viewport;
    scroll->horizontal = false;
    // Clamped keeps the content from being dragged past its ends: 2036 of content in a view of
    // 1340 leaves 696 to scroll.
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    window->scroll = scroll;
    platform::RectTransform& daily = Header(content, "DailyHeader", 0);
    Left(Label(daily, "DailyTitle", "Daily", {-300, 0}, {320, 70}));
    window->dailyTimer = &Label(daily, "DailyTimer", "", {220, 0}, {480, 70});
    // The holder starts without rows; it is the parent whose layout group stacks whatever is put
    // in it.
    window->dailyHolder = &List(content, "DailyQuests", dailyTop, kDailyRows).transform();
    platform::RectTransform& special = Header(content, "SpecialHeader", specialHeaderTop);
    Left(Label(special, "SpecialTitle", "Special", {-300, 0}, {320, 70}));
    window->specialTimer = &Label(special, "SpecialTimer", "", {220, 0}, {480, 70});
    window->specialHolder = &List(content, "SpecialQuests", specialTop, kSpecialRows).transform();
    window->chestAttactor = &body.transform();
    platform::Button& close = ButtonOn(body, "CloseQuests", "Close", {380, 680}, {200, 90}, Palette::secondaryButton);
    // The listener holds a Ref and tests it before use, so a tap that comes after the window is
    // gone does nothing.
    close.onClick.AddListener(window, [ref = platform::Ref<Lobby::Lobby_QuestsWindow>(window)] {
        if (ref) ref->Hide();
    });
    // Switched off last, once the component has all the pointers set above.
    windowObject.SetActive(false);
    return *window;
}

}  // namespace content
