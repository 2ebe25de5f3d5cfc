/*
 * Builds the arena's pages in code, from the league leaderboard with its win streak to the
 * equipment screen, profile window and league-change screen. BuildArenaViewScene creates the
 * manager object first, then hands its UI manager and the view components to the helpers, which
 * create rectangles and store pointers to them in those components' fields. Taps travel back
 * through listeners that call the UI manager or the component they belong to. Order matters: the
 * figure's camera must exist before the equipment screen that frames it, and the equipment lesson
 * comes after both screens because it finds their buttons by name. Showing and hiding the page is
 * left to the lobby's tab bar events.
 */
#include "content/arena/arena_view_scene.h"

#include <string>

#include "arena/data/arena_data_controller.h"
#include "arena/view/arena_legue_chest_widget.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/view/arena_view_analytics.h"
#include "arena/view/arena_view_camera_frame.h"
#include "arena/view/arena_view_avatar.h"
#include "arena/view/arena_view_enter_name.h"
#include "arena/view/arena_view_character_builder.h"
#include "arena/view/arena_view_equpment_holder.h"
#include "arena/view/arena_view_get_random_button.h"
#include "arena/view/arena_view_stats.h"
#include "arena/view/ui_equipment_button.h"
#include "arena/view/ui_equipment_drawer.h"
#include "arena/view/arena_view_leaderboard.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_next_legue_screen.h"
#include "arena/view/arena_view_streak.h"
#include "arena/view/arena_view_tutorial_equip.h"
#include "arena/view/arena_view_ui_manager.h"
#include "content/arena/arena_fighter_template.h"
#include "content/arena/arena_item_reveal.h"
#include "content/palette.h"
#include "content/ui_look.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;

// Over the lobby (5), under the level canvas (10) and its tab bar.
constexpr int kPageSorting = 6;
// The league change covers the tab bar too.
constexpr int kNextLegueSorting = 20;
// The profile window is modal: over the lobby's lifted counters too.
constexpr int kProfileSorting = 30;
// Seven rows is what fits: the last is centred at 95 - 6 * 76 = -361 and ends at -396, just above
// the Fight button's top edge at -405. An eighth would run into the buttons.
constexpr int kMainRows = 7;
// Leaves a margin of 40 on either side of the 1080 wide page.
constexpr float kRowWidth = 1000;
// The step from one row's centre to the next, not the drawn height: Row draws 70 of it and leaves
// 6 as the gap.
constexpr float kRowHeight = 76;

// Positions in this file are the rectangle's centre measured from its parent's centre, with y
// growing upwards, so a child at {0, 0} sits in the middle of its parent.
RectTransform& Rect(RectTransform& parent, const std::string& name, Vector2 at, Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

// Alignment is set after look::Label has made the label, so the argument here wins over whatever
// the look chose. The reference is returned so that callers can recolour the label or keep its
// address in a component.
platform::Text& Text(RectTransform& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                     float fontSize, platform::TextAnchor align = platform::TextAnchor::MiddleCenter) {
    platform::Text& label = look::Label(parent, name, text, at, size, fontSize);
    label.alignment = align;
    return label;
}

// Makes a separate root object for each canvas, so its sorting order alone decides what it covers.
// The returned rectangle is the parent for everything on that canvas, and its object can carry
// components that must outlive a hidden page.
RectTransform& Canvas(platform::Scene& scene, const std::string& name, int sorting) {
    platform::GameObject& object = scene.CreateObject(name);
    auto& rect = *object.AddComponent<RectTransform>();
    look::FitWindow(*object.AddComponent<platform::CanvasScaler>());
    object.AddComponent<platform::Canvas>()->sortingOrder = sorting;
    object.AddComponent<platform::GraphicRaycaster>();
    return rect;
}

// One leaderboard row: place or medal, avatar, flag, name, rating, power;
// the player's own "You" opens the profile window.
ArenaView::ArenaViewLeaderboardItem& Row(RectTransform& parent, const std::string& name, float y,
                                         ArenaView::ArenaViewUIManager& ui) {
    // The full row is also built on the equipment screen, so a change to these columns shows there
    // as well as in the leaderboard.
    RectTransform& rect = Rect(parent, name, {0, y}, {kRowWidth, kRowHeight - 6});
    auto* item = rect.gameObject().AddComponent<ArenaView::ArenaViewLeaderboardItem>();
    item->background = &look::Fill(rect, Palette::panelInset);
    // The row itself takes no taps; of its parts only the "You" badge below is switched on for
    // them.
    item->background->raycastTarget = false;
    const platform::Color medals[] = {Hex(0xF2C230), Hex(0xC8CED8), Hex(0xC9853A)};
    // Same order as the colours above, so index 0 gives the gold medal to firstPlace and index 2
    // the bronze one to thirdPlace. Reordering one array without the other would swap the medals.
    platform::Ref<platform::GameObject>* slots[] = {&item->firstPlace, &item->secondPlace, &item->thirdPlace};
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& medal = look::Mark(rect, "Medal" + std::to_string(i + 1), {-450, 0}, {60, 60}, medals[i]);
        Text(*medal.GetComponent<RectTransform>(), "MedalText", std::to_string(i + 1), {}, {60, 60}, 44).color =
            Palette::textOnLight;
        *slots[i] = &medal;
    }
    // Shares its centre, x = -450, with the three medals. All four are created here, and the item
    // has to pick which of them to show.
    item->posInRatingText = &Text(rect, "Place", "", {-450, 0}, {90, 64}, 44);
    item->avatarIcon = &look::Fill(Rect(rect, "Avatar", {-375, 0}, {58, 58}), Palette::icon);
    item->avatarIcon->raycastTarget = false;
    item->flagIcon = &look::Fill(Rect(rect, "Flag", {-315, 0}, {48, 34}), Palette::icon);
    item->flagIcon->raycastTarget = false;
    // The columns are packed tightly: the name spans -275 to 35, the badge 40 to 124, the rating
    // 130 to 250 and the power 250 to 500. Widening one means moving its neighbours.
    item->nicknameText = &Text(rect, "Nickname", "", {-120, 0}, {310, 64}, 44, platform::TextAnchor::MiddleLeft);
    // The player's own row says so.
    platform::GameObject& you = look::Mark(rect, "YouBadge", {82, 0}, {84, 50}, Palette::secondaryButton);
    Text(*you.GetComponent<RectTransform>(), "YouText", "You", {}, {84, 50}, 44);
    auto* edit = you.AddComponent<platform::Button>();
    edit->targetGraphic = you.GetComponent<platform::Image>();
    // Set explicitly, since the badge works as a button only if its image catches the tap.
    you.GetComponent<platform::Image>()->raycastTarget = true;
    // The Ref is tested when the tap arrives, so a tap after the UI manager is gone does nothing
    // instead of calling through a dangling reference. The other listeners in this file follow the
    // same pattern.
    edit->onClick.AddListener(&ui, [ref = platform::Ref<ArenaView::ArenaViewUIManager>(&ui)] {
        if (ref) ref->ChangeNickname();
    });
    // The whole badge object is stored, not just its button, so that picture, caption and button
    // can be shown or hidden together on rows that are not the player's.
    item->editProfileButton = &you;
    item->ratingText = &Text(rect, "Rating", "", {190, 0}, {120, 64}, 44);
    item->powerText = &Text(rect, "Power", "", {375, 0}, {250, 64}, 44);
    return *item;
}

// Fills in the streak component in place. Its object must already have a RectTransform, because
// the reference is taken from GetComponent without a check; the caller gets this by creating the
// object through Rect.
void BuildStreak(ArenaView::ArenaViewStreak& streak) {
    RectTransform& panel = *streak.gameObject().GetComponent<RectTransform>();
    look::Fill(panel, Palette::panelInset).raycastTarget = false;
    streak.bar.text = &Text(panel, "StreakLabel", "", {-230, 45}, {500, 110}, 44);
    RectTransform& back = Rect(panel, "StreakBar", {-230, -70}, {500, 44});
    look::Fill(back, Palette::cellTaken).raycastTarget = false;
    // Starts empty, with zero width, at the bar's left edge: -250 is half of the bar's 500.
    RectTransform& fill = Rect(back, "StreakFill", {-250, 0}, {0, 44});
    // With the pivot on the left edge the fill grows to the right only. A width of 250 would cover
    // the left half of the bar; with a centred pivot it would spread both ways from the edge.
    fill.SetPivot({0, 0.5f});
    look::Fill(fill, Palette::dropTarget).raycastTarget = false;
    // Both rectangles are handed over because the fill's width only has meaning against the full
    // width of the bar behind it.
    streak.bar.bar = &back;
    streak.bar.value = &fill;
    // The rewards: a chest with its step, claimable once the streak reaches it.
    const struct {
        // For example {2, 5, 3 - 1} reads as reward 2, reached at a streak of 5, giving chest 2.
        // The id also ends up in the object names, so it has to stay unique.
        int id, step, chest;
    } rewards[] = {{1, 3, 1}, {2, 5, 2}, {3, 10, 3}};
    // Cells are 130 wide and 140 apart, at x = 150, 290 and 430. The last one ends at 495, within
    // the panel's half width of 500, so a fourth would not fit.
    float x = 150;
    for (const auto& r : rewards) {
        ArenaView::ArenaViewStreak::StreakReward reward;
        reward.streakRewardID = r.id;
        reward.streak = r.step;
        reward.chestUid = r.chest;
        RectTransform& cell = Rect(panel, "StreakReward" + std::to_string(r.id), {x, 0}, {130, 240});
        RectTransform& chest = Rect(cell, "Chest", {0, 58}, {100, 76});
        reward.image = &look::Fill(chest, Palette::icon);
        reward.image->raycastTarget = false;
        Text(chest, "Step", std::to_string(r.step), {}, {100, 76}, 48).color = Palette::textOnLight;
        // The names become StreakClaim1 to StreakClaim3, which BuildEquipLesson looks up to lock
        // these buttons. A reward with a new id needs its name added to that list.
        reward.claim = &look::ButtonOn(cell, "StreakClaim" + std::to_string(r.id), "Claim", {0, -56}, {130, 96},
                                       Palette::primaryButton);
        // The reward is copied into the list, so its fields have to be filled in before this
        // point.
        streak.rewards.push_back(reward);
        x += 140;
    }
}

// Puts the league change on its own canvas, so it does not depend on the arena page being open and
// can lie over the tab bar.
void BuildNextLegue(platform::Scene& scene, ArenaView::ArenaViewNextLegueScreen& next) {
    RectTransform& canvas = Canvas(scene, "ArenaNextLegueCanvas", kNextLegueSorting);
    RectTransform& root = Rect(canvas, "ArenaNextLegue", {}, {1080, 1920});
    look::Fill(root, Palette::panel);
    next.root = &root.gameObject();
    next.congratzText = &Text(root, "CongratzText", "Congratulations!", {0, 420}, {900, 120}, 80);
    // Occupies the same place as the congratulation above. Both are built, and the screen is meant
    // to show one at a time according to the result.
    next.youLost = &Text(root, "YouLostText", "You lost", {0, 420}, {900, 120}, 80);
    Text(root, "LegueTitle", "Your league", {0, 260}, {900, 80}, 48);
    RectTransform& icon = Rect(root, "LegueIcon", {0, 40}, {260, 260});
    next.icon = &look::Fill(icon, Palette::icon);
    next.icon->raycastTarget = false;
    RectTransform& band = Rect(root, "LegueNameBand", {0, -190}, {900, 110});
    look::Fill(band, Palette::panelInset).raycastTarget = false;
    next.legueNameText = &Text(band, "LegueName", "", {}, {900, 110}, 64);
    // A tap anywhere once the hint shows.
    RectTransform& tap = Rect(root, "NextLegueTap", {}, {1080, 1920});
    // Nearly invisible, yet still a graphic that can catch a tap, which an empty rectangle could
    // not. It is created after the other parts and so lies over them across the whole screen.
    look::Fill(tap, {0, 0, 0, 0.01f});
    auto* button = tap.gameObject().AddComponent<platform::Button>();
    // Kept as an object so that the hint can be switched on separately from the tap area that
    // contains it.
    next.tapHint = &Text(tap, "TapHint", "Tap to continue", {0, -520}, {900, 90}, 52).gameObject();
    button->onClick.AddListener(&next, [ref = platform::Ref<ArenaView::ArenaViewNextLegueScreen>(&next)] {
        if (ref) ref->OnTap();
    });
    next.tapToContinue = button;
}


// A picker cell: the item's picture, its lock, "soon" past the last item, the equipped mark.
UI::UIEquipmentButton& PickerCell(RectTransform& parent, int index, Vector2 at) {
    // Names count from 1 while the index counts from 0, so index 0 becomes PickerCell1.
    RectTransform& rect = Rect(parent, "PickerCell" + std::to_string(index + 1), at, {170, 170});
    auto* cell = rect.gameObject().AddComponent<UI::UIEquipmentButton>();
    platform::Image& back = look::Fill(rect, Palette::panelInset);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    button->targetGraphic = &back;
    cell->button = button;
    cell->selection = &look::Mark(rect, "Equipped", {0, -70}, {150, 22}, Palette::dropTarget);
    cell->icon = &look::Fill(Rect(rect, "ItemIcon", {0, 10}, {120, 120}), Palette::icon);
    cell->icon->raycastTarget = false;
    // At 150 units across it covers the 120 unit icon completely, and being created later it is
    // drawn over it.
    platform::GameObject& lock = look::Mark(rect, "Lock", {}, {150, 150}, Palette::cellTaken);
    Text(*lock.GetComponent<RectTransform>(), "LockText", "Locked", {}, {150, 60}, 44);
    cell->lockIcon = &lock;
    cell->comingSoonText = &Text(rect, "ComingSoon", "Soon", {}, {150, 60}, 44).gameObject();
    // The listener passes no index: the cell itself has to know which item it holds at the moment
    // of the tap, because the drawer reuses the same cells for each page.
    button->onClick.AddListener(cell, [ref = platform::Ref<UI::UIEquipmentButton>(cell)] {
        if (ref) ref->Select();
    });
    return *cell;
}

// Builds one equipment slot and registers it with the builder. The names given by the caller are
// also what BuildEquipLesson searches for, so they are more than labels.
ArenaView::ArenaViewEqupmentHolder& Holder(RectTransform& parent, ArenaView::ArenaViewCharacterBuilder& builder,
                                           const std::string& name, const char* caption,
                                           Arena::ArenaItemObject::EItemType slot, float x) {
    RectTransform& rect = Rect(parent, name, {x, 0}, {320, 300});
    auto* holder = rect.gameObject().AddComponent<ArenaView::ArenaViewEqupmentHolder>();
    holder->itemType = slot;
    holder->normalBackground = &look::Mark(rect, "Normal", {}, {320, 300}, Palette::panelInset);
    // Exactly over the normal background and of the same size; the holder switches between the two
    // when its selection changes.
    holder->selectedBackground = &look::Mark(rect, "Selected", {}, {320, 300}, Palette::secondaryButton);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    // An almost clear fill on the holder's own rectangle makes the whole 320 by 300 area tappable,
    // whichever background is showing.
    button->targetGraphic = &look::Fill(rect, {0, 0, 0, 0.01f});
    Text(rect, "Slot", caption, {0, 115}, {300, 56}, 44);
    holder->emptyIcon = &look::Mark(rect, "EmptyIcon", {0, 25}, {110, 110}, Palette::cellTaken);
    holder->itemIcon = &look::Fill(Rect(rect, "ItemIcon", {0, 25}, {110, 110}), Palette::icon);
    holder->itemIcon->raycastTarget = false;
    holder->nameText = &Text(rect, "ItemName", "", {0, -55}, {310, 50}, 44);
    // Damage takes the left half of the lower line, from -150 to 0, and health the right half,
    // from 0 to 150. Each has its own parent object, so a figure and its mark can be hidden
    // together for an item without that value.
    RectTransform& damage = Rect(rect, "Damage", {-75, -115}, {150, 50});
    holder->damageHolder = &damage.gameObject();
    look::Mark(damage, "DamageMark", {-50, 0}, {36, 36}, Palette::enemySide);
    holder->damageText = &Text(damage, "DamageText", "", {20, 0}, {100, 50}, 44);
    RectTransform& health = Rect(rect, "Health", {75, -115}, {150, 50});
    holder->healthHolder = &health.gameObject();
    look::Mark(health, "HealthMark", {-50, 0}, {36, 36}, Palette::dropTarget);
    holder->healthText = &Text(health, "HealthText", "", {20, 0}, {100, 50}, 44);
    button->onClick.AddListener(holder, [ref = platform::Ref<ArenaView::ArenaViewEqupmentHolder>(holder)] {
        if (ref) ref->Click();
    });
    // The list keeps the order of the calls: weapon, helmet, body.
    builder.equpmentHolders.emplace_back(holder);
    return *holder;
}

// Where the equipment screen's figure stands, far below the lobby's world,
// and the camera that draws it alone.
platform::Camera& BuildFigureStage(platform::Scene& scene, ArenaView::ArenaViewCharacterBuilder& builder) {
    const platform::Vector3 stage{0, -500, 0};
    platform::GameObject& stand = scene.CreateObject("ArenaViewStage");
    stand.transform().SetPosition(stage);
    // The fighter's template must be registered before this scene is built. If it is not found the
    // stand stays empty and arrowmanbuilder is left as it was, but the camera is still created, so
    // callers can rely on the returned reference.
    if (const platform::ObjectTemplate* fighter = scene.world().templates().Find(kArenaArrowmanTemplate)) {
        platform::GameObject& figure = scene.world().Instantiate(*fighter, &stand.transform());
        // Puts the figure exactly on the stand, whatever offset the template carries.
        figure.transform().SetLocalPosition({});
        // Facing the camera and the lobby's sun (which shines along +z), a
        // little turned so that the bow hand and the armour's depth show.
        figure.transform().SetLocalEulerAngles({0, 160, 0});
        builder.arrowmanbuilder = figure.GetComponent<Arena::ArenaArrowmanBuilder>();
    }
    platform::GameObject& eye = scene.CreateObject("ArenaViewCamera");
    auto* camera = eye.AddComponent<platform::Camera>();
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    // A light sky behind the figure: its dark leather and iron read on it.
    camera->backgroundColor = Hex(0x9DB0C8);
    // The mask has a single bit set, so this camera draws one layer and nothing else. The figure's
    // layer is not assigned here; it has to come from the template, or the window would stay
    // empty.
    camera->cullingMask = 1 << platform::LayerMask::NameToLayer("bossDragonBall");
    camera->fieldOfView = 30;
    // A higher depth than the other cameras use makes this one draw after them, so its picture
    // ends up on top within its window.
    camera->depth = 10;
    // 1.35 above the stand's floor and 5.5 in front of it on the -z side, at y = -498.65 in the
    // world. A yaw of 180 would turn the figure straight at this point, and its 160 is 20 degrees
    // short of that. Moving the camera to another side means turning the figure too.
    eye.transform().SetPosition(stage + platform::Vector3{0, 1.35f, -5.5f});
    eye.transform().SetEulerAngles({4, 0, 0});
    return *camera;
}

// The equipment screen: the player's row, the fighter's health and damage,
// the three holders, the picker of the selected one, back and fight.
void BuildCharacterBuilder(RectTransform& canvas, ArenaView::ArenaViewCharacterBuilder& builder,
                           ArenaView::ArenaViewUIManager& ui, platform::Camera& camera) {
    using Slot = Arena::ArenaItemObject::EItemType;
    RectTransform& root = Rect(canvas, "ArenaBuilder", {}, {1080, 1920});
    // All but clear, so that the figure's window shows through; it still
    // takes the taps that would reach the lobby under the page, and a look at
    // the screen still finds the equipment screen by it.
    look::Fill(root, {0, 0, 0, 0.02f});
    // The object the builder shows and hides; the builder component itself sits on the canvas,
    // outside it.
    builder.screen = &root.gameObject();
    builder.itemRevealTemplate = kArenaItemRevealTemplate;
    // The page's body around the window the arena camera draws the figure into.
    const float frameLeft = -500, frameRight = -40, frameBottom = 340, frameTop = 630;
    // Turns two corners into the centre and size that Rect expects. BackTop, from (-540, 630) to
    // (540, 960), becomes a rectangle at (0, 795) of 1080 by 330. These panels let taps through,
    // as the root behind them already stops them.
    const auto body = [&root](const char* name, float x0, float y0, float x1, float y1) {
        look::Fill(Rect(root, name, {(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}), Palette::panel).raycastTarget =
            false;
    };
    // The four panels surround a hole of 460 by 290 and must not overlap it, or they would cover
    // the figure. They are made before the rest of the screen so that the later parts are drawn
    // over them.
    body("BackTop", -540, frameTop, 540, 960);
    body("BackBottom", -540, -960, 540, frameBottom);
    body("BackLeft", -540, frameBottom, frameLeft, frameTop);
    body("BackRight", frameRight, frameBottom, 540, frameTop);
    Text(root, "BuilderTitle", "Equipment", {0, 770}, {900, 100}, 64);
    // Centred at 670 and 70 high, the row's lower edge is at 635, just clear of the window's top
    // at 630.
    builder.leaderboardItem = &Row(root, "BuilderPlayerRow", 670, ui);

    RectTransform& view = Rect(root, "FighterView", {(frameLeft + frameRight) / 2, (frameBottom + frameTop) / 2},
                               {frameRight - frameLeft, frameTop - frameBottom});
    // The frame's rectangle comes from the same four values as the hole, here a centre of (-270,
    // 485), so the camera's picture and the gap move together when those values change.
    view.gameObject().AddComponent<ArenaView::ArenaViewCameraFrame>()->camera = &camera;

    // Fills the place beside the window, from 340 to 630 in height like the hole. These numbers
    // are written out, so they must be adjusted by hand if the frame changes.
    RectTransform& fighter = Rect(root, "Fighter", {270, 485}, {500, 290});
    look::Fill(fighter, Palette::panelInset).raycastTarget = false;
    auto* stats = fighter.gameObject().AddComponent<ArenaView::ArenaViewStats>();
    Text(fighter, "HealthTitle", "Health", {-120, 75}, {240, 70}, 44);
    stats->health = &Text(fighter, "FighterHealth", "", {-120, -15}, {240, 100}, 72);
    Text(fighter, "DamageTitle", "Damage", {120, 75}, {240, 70}, 44);
    stats->damage = &Text(fighter, "FighterDamage", "", {120, -15}, {240, 100}, 72);
    builder.arenaViewStats = stats;

    RectTransform& holders = Rect(root, "Holders", {0, 180}, {kRowWidth, 300});
    // Holders are 320 wide and 340 apart, which fills the row from -500 to 500 with gaps of 20.
    Holder(holders, builder, "HolderWeapon", "Weapon", Slot::Weapon, -340);
    Holder(holders, builder, "HolderHelmet", "Helmet", Slot::Helmet, 0);
    Holder(holders, builder, "HolderBody", "Body", Slot::Body, 340);

    // Two rows of five cells; the get-item button takes the last cell's place.
    RectTransform& picker = Rect(root, "Picker", {0, -280}, {kRowWidth, 520});
    look::Fill(picker, Palette::panelInset).raycastTarget = false;
    builder.pickerParent = &picker.gameObject();
    auto* drawer = picker.gameObject().AddComponent<UI::UIEquipmentDrawer>();
    // Column is i % 5 and row is i < 5: cell 0 lands at (-380, 130), cell 4 at (380, 130), cell 5
    // at (-380, -60) and cell 9 at (380, -60). Cells of 170 in steps of 190 leave gaps of 20.
    for (int i = 0; i < 10; ++i)
        drawer->cells.emplace_back(&PickerCell(picker, i, {-380.0f + 190.0f * static_cast<float>(i % 5),
                                                           i < 5 ? 130.0f : -60.0f}));
    // The same position and size as cell 9 above. Both exist, and the drawer holds both, so it
    // must not show them together.
    RectTransform& get = Rect(picker, "GetItem", {380, -60}, {170, 170});
    auto* random = get.gameObject().AddComponent<ArenaView::ArenaViewGetRandomButton>();
    platform::Image& getBack = look::Fill(get, Palette::primaryButton);
    auto* getButton = get.gameObject().AddComponent<platform::Button>();
    getButton->targetGraphic = &getBack;
    look::Paint(*getButton, Palette::primaryButton);
    random->rewardedButton.button = getButton;
    platform::GameObject& ad = look::Mark(get, "GetItemAd", {0, 45}, {120, 56}, Palette::secondaryButton);
    Text(*ad.GetComponent<RectTransform>(), "GetItemAdText", "AD", {}, {120, 56}, 44);
    random->rewardedButton.rewardedIcon = ad.GetComponent<platform::Image>();
    // Shares its spot with the ad mark. The rewarded button receives both images and shows the one
    // that matches how the item is paid for.
    platform::GameObject& ticket = look::Mark(get, "GetItemTicket", {0, 45}, {150, 56}, Palette::dropTarget);
    Text(*ticket.GetComponent<RectTransform>(), "GetItemTicketText", "TICKET", {}, {150, 56}, 44).color =
        Palette::textOnLight;
    random->rewardedButton.ticketIcon = ticket.GetComponent<platform::Image>();
    Text(get, "GetItemText", "Get", {0, -30}, {160, 80}, 44).color = Palette::textOnLight;
    getButton->onClick.AddListener(random, [ref = platform::Ref<ArenaView::ArenaViewGetRandomButton>(random)] {
        if (ref) ref->OnClick();
    });
    drawer->rewardButton = random;
    // Both paging listeners copy this one Ref, so each checks for itself that the drawer still
    // exists.
    const platform::Ref<UI::UIEquipmentDrawer> drawerRef(drawer);
    platform::Button& prev = look::ButtonOn(picker, "PickerPrev", "<", {-380, -200}, {150, 90}, Palette::secondaryButton);
    prev.onClick.AddListener(drawer, [drawerRef] {
        if (drawerRef) drawerRef->Prev();
    });
    // The arrows are passed as objects, so the drawer can remove them from view where there is no
    // page to turn to.
    drawer->prevButton = &prev.gameObject();
    platform::Button& next = look::ButtonOn(picker, "PickerNext", ">", {380, -200}, {150, 90}, Palette::secondaryButton);
    next.onClick.AddListener(drawer, [drawerRef] {
        if (drawerRef) drawerRef->Next();
    });
    drawer->nextButton = &next.gameObject();
    drawer->pageText = &Text(picker, "PickerPage", "", {0, -200}, {300, 80}, 44);
    builder.drawer = drawer;

    const platform::Ref<ArenaView::ArenaViewUIManager> uiRef(&ui);
    platform::Button& back =
        look::ButtonOn(root, "BuilderBack", "Back", {-250, -700}, {420, 130}, Palette::secondaryButton);
    back.onClick.AddListener(&ui, [uiRef] {
        if (uiRef) uiRef->CloseCharacterBuilder();
    });
    platform::Button& fight = look::ButtonOn(root, "BuilderFight", "Fight", {250, -700}, {420, 130}, Palette::primaryButton);
    fight.onClick.AddListener(&ui, [uiRef] {
        // The result is dropped on purpose: this button has nothing further to do whether or not
        // the match opens.
        if (uiRef) (void)uiRef->OpenArena();
    });
}


// The profile window over everything: the name field with its save, the
// avatar's change; and the cover while a picked picture loads.
void BuildProfile(platform::Scene& scene, ArenaView::ArenaViewUIManager& ui, ArenaView::ArenaViewEnterName& name) {
    // Holds two separate windows, the name form and the loading cover, each with its own root, so
    // either can be shown without the other.
    RectTransform& canvas = Canvas(scene, "ArenaProfileCanvas", kProfileSorting);
    RectTransform& root = Rect(canvas, "ArenaEnterName", {}, {1080, 1920});
    // Unlike most fills in this file the shade keeps catching taps, which is what makes the window
    // modal: nothing below it can be pressed.
    look::Fill(root, Palette::shade);
    name.window = &root.gameObject();
    RectTransform& panel = Rect(root, "NamePanel", {0, 100}, {900, 720});
    look::Fill(panel, Palette::panel);
    Text(panel, "NameTitle", "Your name", {0, 270}, {800, 90}, 60);
    RectTransform& fieldRect = Rect(panel, "NameField", {0, 130}, {760, 110});
    look::Fill(fieldRect, Palette::panelInset);
    auto* field = fieldRect.gameObject().AddComponent<platform::InputField>();
    // The field writes what is typed into this label, so the label must exist and be connected
    // before the field is used.
    field->textComponent = &Text(fieldRect, "NameText", "", {}, {740, 100}, 56);
    name.inputField = field;
    // Plain text with no link to the field. If the accepted length changes, this line has to be
    // edited as well.
    Text(panel, "NameRule", "2 to 16 letters", {0, 20}, {800, 70}, 44);
    const platform::Ref<ArenaView::ArenaViewEnterName> nameRef(&name);
    platform::Button& save = look::ButtonOn(panel, "NameSave", "Save", {200, -120}, {340, 120}, Palette::primaryButton);
    save.onClick.AddListener(&name, [nameRef] {
        if (nameRef) (void)nameRef->SaveName();
    });
    platform::Button& close = look::ButtonOn(panel, "NameClose", "Close", {-200, -120}, {340, 120}, Palette::secondaryButton);
    close.onClick.AddListener(&name, [nameRef] {
        if (nameRef) nameRef->Hide();
    });
    // The avatar button goes to the UI manager, not to the name window, because the avatar and its
    // loading cover belong to the manager.
    const platform::Ref<ArenaView::ArenaViewUIManager> uiRef(&ui);
    platform::Button& avatar =
        look::ButtonOn(panel, "ChangeAvatar", "Change avatar", {0, -270}, {740, 110}, Palette::secondaryButton);
    avatar.onClick.AddListener(&ui, [uiRef] {
        if (uiRef) uiRef->ChangeAvatar();
    });

    // Created after the name form on the same canvas, so it is drawn over it and its shade holds
    // back taps on the form while a picture loads.
    RectTransform& loading = Rect(canvas, "ArenaChangeAvatar", {}, {1080, 1920});
    look::Fill(loading, Palette::shade);
    RectTransform& band = Rect(loading, "AvatarLoadingBand", {}, {900, 140});
    look::Fill(band, Palette::panel).raycastTarget = false;
    Text(band, "AvatarLoading", "Loading picture", {}, {880, 120}, 56);
    ui.arenaViewChangeAvatarWindow = &loading.gameObject();
}

// The equipment lesson's hand over both screens, and what it switches off.
void BuildEquipLesson(RectTransform& canvas, ArenaView::ArenaViewUIManager& ui, platform::Button& equip) {
    // The lesson sits on the canvas object and not on a page, since it starts on the leaderboard
    // and continues on the equipment screen.
    auto* lesson = canvas.gameObject().AddComponent<ArenaView::ArenaViewTutorialEquip>();
    lesson->equipButton = &equip;
    // Passing true includes buttons on inactive objects. Only this canvas is searched, so the
    // profile and league-change buttons are never found here.
    for (platform::Button* button : canvas.gameObject().GetComponentsInChildren<platform::Button>(true)) {
        const std::string& name = button->gameObject().name;
        if (name == "HolderHelmet") lesson->helmetsButton = button;
        // Matching is by exact name, and a name that matches nothing is skipped without notice:
        // renaming a button elsewhere in this file silently takes it out of the lesson. The
        // equipment button, the helmet holder and the picker cells are not in the list and
        // therefore stay usable.
        for (const char* off : {"OpenArena", "BuilderBack", "BuilderFight", "HolderWeapon", "HolderBody", "PickerPrev",
                                "PickerNext", "LegueChestClaim", "StreakClaim1", "StreakClaim2", "StreakClaim3"})
            if (name == off) lesson->lockedButtons.emplace_back(button);
    }
    RectTransform& hand = Rect(canvas, "EquipHint", {}, {170, 170});
    // The hint lies over the button it points at, so its fill must let the tap through to that
    // button.
    look::Fill(hand, Palette::dropTarget).raycastTarget = false;
    Text(hand, "EquipHintText", "Tap", {}, {170, 170}, 64).color = Palette::textOnLight;
    // Hidden until the lesson needs it.
    hand.gameObject().SetActive(false);
    lesson->tapToHelmet = &hand;
    ui.tutorialEquip = lesson;
}

}  // namespace

// Call this after the lobby's bottom panel exists and the arena templates are registered; without
// them the page is still built, but lacks its tab bar wiring or its figure.
void BuildArenaViewScene(platform::Scene& scene) {
    platform::GameObject& rootObject = scene.CreateObject("ArenaViewManager");
    auto* manager = rootObject.AddComponent<ArenaView::ArenaViewManager>();
    auto* record = rootObject.AddComponent<Arena::Arena_DataController>();
    auto* ui = rootObject.AddComponent<ArenaView::ArenaViewUIManager>();
    // One record object is shared by the manager and the analytics, so both work from the same
    // match data.
    manager->arenaDataController = record;
    manager->arenaViewUIManager = ui;
    ui->analytics = rootObject.AddComponent<ArenaView::ArenaViewAnalytics>();
    ui->analytics->arenaDataController = record;
    // The manager and the UI manager point to the same avatar component, so a changed picture is
    // known to both.
    manager->avatarManager = rootObject.AddComponent<ArenaView::ArenaViewAvatar>();
    ui->arenaViewAvatar = manager->avatarManager;

    RectTransform& canvas = Canvas(scene, "ArenaViewCanvas", kPageSorting);
    RectTransform& page = Rect(canvas, "ArenaLeaderboard", {}, {1080, 1920});
    look::Fill(page, Palette::panel);
    ui->leaderboardWindow = &page.gameObject();
    auto* board = page.gameObject().AddComponent<ArenaView::ArenaViewLeaderboard>();
    board->window = &page.gameObject();
    ui->leaderboard = board;

    // The league: its colours, icon and name.
    RectTransform& header = Rect(page, "LegueHeader", {0, 770}, {kRowWidth, 150});
    // Two halves of the 150 high header: 75 each, centred 37.5 above and below its middle, so they
    // meet without a gap.
    board->gradientTop = &look::Fill(Rect(header, "GradientTop", {0, 37.5f}, {kRowWidth, 75}), Palette::panelInset);
    board->gradientBottom =
        &look::Fill(Rect(header, "GradientBottom", {0, -37.5f}, {kRowWidth, 75}), Palette::panelInset);
    board->gradientTop->raycastTarget = board->gradientBottom->raycastTarget = false;
    RectTransform& band = Rect(header, "LegueNameBand", {60, 0}, {760, 100});
    look::Fill(band, Palette::shade).raycastTarget = false;
    board->text = &Text(band, "LegueName", "", {}, {760, 100}, 64);
    RectTransform& icon = Rect(header, "LegueIcon", {-420, 0}, {120, 120});
    look::Fill(icon, Palette::panel).raycastTarget = false;
    board->legueImage = &look::Fill(Rect(icon, "LegueIconFill", {}, {96, 96}), Palette::icon);
    board->legueImage->raycastTarget = false;

    // The win streak under the header.
    RectTransform& streakRect = Rect(page, "ArenaStreak", {0, 565}, {kRowWidth, 240});
    auto* streak = streakRect.gameObject().AddComponent<ArenaView::ArenaViewStreak>();
    BuildStreak(*streak);
    ui->winstreak = streak;

    // The top three, then the rows around the player.
    Text(page, "TopTitle", "Top players", {0, 405}, {kRowWidth, 60}, 44);
    // Centres at 335, 259 and 183. The last row ends at 148, exactly where the divider below
    // begins.
    for (int i = 0; i < 3; ++i)
        board->topPlayersItems.emplace_back(&Row(page, "TopRow" + std::to_string(i + 1), 335 - kRowHeight * i, *ui));
    look::Mark(page, "RowsDivider", {0, 145}, {kRowWidth, 6}, Palette::panelInset);
    // The first row is centred at 95 and each next one is 76 lower, down to -361.
    for (int i = 0; i < kMainRows; ++i)
        board->mainItems.emplace_back(&Row(page, "Row" + std::to_string(i + 1), 95 - kRowHeight * i, *ui));

    // The league's chest, then the way into a match.
    RectTransform& chest = Rect(page, "LegueChest", {-250, -470}, {460, 110});
    auto* widget = chest.gameObject().AddComponent<ArenaView::ArenaLegueChestWidget>();
    widget->chestIcon = &look::Fill(Rect(chest, "ChestIcon", {-180, 0}, {90, 80}), Palette::icon);
    widget->chestIcon->raycastTarget = false;
    platform::Button& claim =
        look::ButtonOn(chest, "LegueChestClaim", "League chest", {50, 0}, {350, 100}, Palette::secondaryButton);
    claim.onClick.AddListener(widget, [ref = platform::Ref<ArenaView::ArenaLegueChestWidget>(widget)] {
        if (ref) ref->ClaimChest();
    });
    widget->claimButton = &claim;
    board->arenaLegueChestWidget = widget;
    platform::Button& fight = look::ButtonOn(page, "OpenArena", "Fight", {250, -470}, {420, 130}, Palette::primaryButton);
    fight.onClick.AddListener(ui, [ref = platform::Ref<ArenaView::ArenaViewUIManager>(ui)] {
        if (ref) (void)ref->OpenArena();
    });

    // The equipment screen, over the leaderboard's place; its badge tells of new items.
    platform::Button& equip =
        look::ButtonOn(page, "ArenaEquip", "Equipment", {0, -620}, {500, 110}, Palette::secondaryButton);
    // Spans 210 to 250 across and 20 to 60 up, so it sits on the button's right upper corner and
    // sticks out 5 above its top edge at 55.
    board->equipNofitification = &look::Mark(*equip.gameObject().GetComponent<RectTransform>(), "EquipBadge",
                                             {230, 40}, {40, 40}, Palette::dropBlocked);
    // Placed on the canvas and not on the page: the page is switched off at the end of this
    // function, and the builder must keep working when the leaderboard is hidden.
    auto* builder = canvas.gameObject().AddComponent<ArenaView::ArenaViewCharacterBuilder>();
    // Must come before the equipment screen, which needs the camera for its window, and it also
    // stores the figure in the builder.
    platform::Camera& camera = BuildFigureStage(scene, *builder);
    manager->arenaViewCamera = &camera;
    BuildCharacterBuilder(canvas, *builder, *ui, camera);
    ui->arenaViewCharacterBuilder = builder;
    equip.onClick.AddListener(ui, [ref = platform::Ref<ArenaView::ArenaViewUIManager>(ui)] {
        if (ref) ref->OpenCharacterBuilder();
    });

    // Has to follow BuildCharacterBuilder. Run earlier, the search would find only the
    // leaderboard's buttons and leave the helmet button unset.
    BuildEquipLesson(canvas, *ui, equip);

    // The component gets an object of its own, apart from the window it controls, so hiding that
    // window does not switch the component off. The league-change screen below is arranged the
    // same way.
    auto* name = scene.CreateObject("ArenaViewEnterName").AddComponent<ArenaView::ArenaViewEnterName>();
    BuildProfile(scene, *ui, *name);
    ui->enterNameWindow = name;

    auto* next = scene.CreateObject("ArenaNextLegueScreen").AddComponent<ArenaView::ArenaViewNextLegueScreen>();
    BuildNextLegue(scene, *next);
    ui->arenaViewNextLegueScreen = next;

    // The tab bar shows and hides the page; while the board animates its tabs take no taps.
    using Keldrath_Game::UI::UIBottomPanel;
    // The panel may be absent; then no tab events are connected and the page stays hidden until
    // something else opens it.
    if (UIBottomPanel* bar = UIBottomPanel::Instance.get()) {
        // An existing group is reused, so the bar never ends up with two of them competing over
        // its taps.
        auto* group = bar->gameObject().GetComponent<platform::CanvasGroup>();
        if (!group) group = bar->gameObject().AddComponent<platform::CanvasGroup>();
        board->toDisableForAnimation.emplace_back(group);
        const platform::Ref<ArenaView::ArenaViewUIManager> ref(ui);
        // Show and hide both go through OpenArenaWindow, so the manager stays the one place that
        // decides what opening the page involves.
        bar->_onArenaShow.Add(&rootObject, [ref] {
            if (ref) ref->OpenArenaWindow(true);
        });
        bar->_onArenaHide.Add(&rootObject, [ref] {
            if (ref) ref->OpenArenaWindow(false);
        });
    }
    // Outside the condition above, so the page's own controls are held back during the board's
    // animation even when there is no tab bar.
    board->toDisableForAnimation.emplace_back(page.gameObject().AddComponent<platform::CanvasGroup>());
    // Comes last, once everything is wired. The page starts hidden and appears when the tab bar's
    // show event fires.
    page.gameObject().SetActive(false);
}

}  // namespace content
