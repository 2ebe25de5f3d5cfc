/*
 * Builds the whole level interface as one template: counters, end screens, offers, merge controls,
 * ability button, tab bar and lessons. The recipe puts Initer, UIManager and UIButtons on the root
 * and passes them through the Build functions, which add rectangles and components, fill the
 * managers' fields and append to Initer's startables. Call order matters, since later builders
 * find earlier objects by name or read fields such as winUI. It also decides drawing, because
 * later siblings cover earlier ones unless a nested canvas overrides its sorting. Button callbacks
 * reach their components through Ref handles or UIManager::Instance and test them before the call.
 */
#include "content/templates/level_canvas.h"
#include "content/templates/missions_window.h"

#include <string>

#include "content/level_end_screens.h"
#include "content/palette.h"
#include "content/ui_look.h"
#include "content/templates/chest_room.h"
#include "content/templates/options_window.h"
#include "content/templates/tap_tutors.h"
#include "content/templates/weapon_bar_clips.h"
#include "framework/flow/initer.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/rewarded_button.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "battle/merge/merger_storage_window.h"
#include "level_ui/controls/button_start.h"
#include "level_ui/controls/pointer_down_trigger.h"
#include "level_ui/controls/ui_buttons.h"
#include "level_ui/controls/ui_buy_button.h"
#include "level_ui/controls/ui_power_counter.h"
#include "level_ui/controls/ui_stats.h"
#include "level_ui/controls/ui_restart_button.h"
#include "level_ui/controls/ui_start_button_disabler.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "level_ui/counters/ui_money_display.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "level_ui/level_end/ui_roulette_logic.h"
#include "framework/config/super_weapon_object.h"
#include "level_ui/tutorials/bomb_level_tutor.h"
#include "level_ui/tutorials/hand_gesture.h"
#include "level_ui/tutorials/merge_tutor.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_particle_emitter.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "weapons/bomb/bomb_button.h"
#include "weapons/magic/ui_on_magic_add_overlay.h"
#include "platform/ui/canvas_group.h"
#include "platform/animation/animation.h"
#include "framework/config/design_colors_mapper.h"
#include "weapons/ui/ui_weapon_enabler.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "arena/data/arena_data_controller.h"
#include "content/templates/merge_arena_cards.h"
#include "framework/localization/localized_text.h"

namespace content {

namespace {

using Template::Managers::UIManager;

// The coin drawer and the daily missions refer to the burst by this name; RegisterLevelCanvas
// registers it.
constexpr const char* kCoinBurstTemplate = "CoinBurst";
// Above the level canvas (10) and below the storage window (15).
constexpr int kCounterSortingOrder = 12;
// The tab bar: a lighter body, dark tabs, the active one in the secondary
// colour; light names on all three (the inactive names, faded to 0.7, need
// the darker tab to stay readable).
constexpr platform::Color kBarColour = Palette::panelInset;
constexpr platform::Color kTabColour = Palette::panel;
constexpr platform::Color kActiveTabColour = Palette::secondaryButton;
constexpr platform::Color kTabIconColour = Palette::icon;
constexpr platform::Color kTabTextColour = Palette::textOnDark;
constexpr platform::Color kBadgeColour = Palette::enemySide;

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name,
                              platform::Vector2 position = {}, platform::Vector2 size = {200, 80}) {
    return platform::ui::CreateRect(name, parent, position, size);
}

// Writes the text as given, where Caption takes a localization key. The end screens' titles are
// the mixed case: they pass a word such as "victory" and then add LocalizedText to the object.
platform::Text* Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 position = {}, platform::Vector2 size = {200, 80},
                      float fontSize = look::kTextSize) {
    return &look::Write(parent, name, text, position, size, fontSize);
}

// A caption from the localization table.
platform::Text* Caption(platform::RectTransform& parent, const std::string& key, platform::Vector2 position = {},
                        platform::Vector2 size = {200, 80}) {
    return &look::Caption(parent, "Caption", key, position, size);
}

// Leaves the button without a caption, so callers add their own texts and marks as children. The
// image goes on before the button is painted, and gives it a graphic that presses can hit.
platform::Button* ButtonOn(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                           const platform::Color& role = Palette::secondaryButton, platform::Vector2 size = {200, 80}) {
    platform::RectTransform& rect = Rect(parent, name, position, size);
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    look::Paint(*button, role);
    return button;
}

// A dark plate under texts written over the level, which shows any colour.
platform::RectTransform& Plate(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                               platform::Vector2 size) {
    platform::RectTransform& rect = Rect(parent, name, position, size);
    // Not a raycast target, so presses on the plate still reach what lies beneath it.
    look::Fill(rect, Palette::panel).raycastTarget = false;
    return rect;
}

// What pays for a rewarded button, written where a person reads it: an ad, or
// a ticket while one is held (the price shows only for coins).
platform::Image* PayMark(platform::RectTransform& parent, const char* name, const char* caption,
                         const platform::Color& back, platform::Vector2 position, platform::Vector2 size) {
    platform::Image& mark = look::Fill(Rect(parent, name, position, size), back);
    mark.raycastTarget = false;
    // The caption stays 2 units inside each edge: a mark of 200 by 60 gets a text of 196 by 56.
    look::Write(*mark.rectTransform(), "Caption", caption, {}, {size.x - 4, size.y - 4});
    return &mark;
}
void PayMarks(Keldrath_Game::RewardedButton& rewarded, platform::RectTransform& parent, platform::Vector2 position,
              platform::Vector2 size) {
    // Both marks get the same place and size, and the ticket, made second, would cover the ad if
    // both were shown. The RewardedButton holds each one separately so that they can be switched.
    rewarded.rewardedIcon = PayMark(parent, "AdIcon", "AD", Palette::panel, position, size);
    rewarded.ticketIcon = PayMark(parent, "TicketIcon", "TICKET", Palette::secondaryButton, position, size);
}

// One reward row of the win screen: its label, and where its burst starts.
void BurstEntry(Keldrath_Game::UI::CoinExploder::ParticleData& entry, platform::RectTransform& parent,
                const std::string& name, platform::Vector2 position) {
    platform::RectTransform& holder = Rect(parent, name, position);
    look::Fill(holder, Palette::panel).raycastTarget = false;
    entry.holder = &holder.gameObject();
    entry.constrain = &holder;
    entry.text = Label(holder, "Count", "0");
    // It lies under the dial, which hides it: kept out of the drawing, so its
    // count never reads through the dial's buttons.
    holder.gameObject().SetActive(false);
}

}  // namespace

// The multiplier dial: the pointer swings from its start angle (20 degrees)
// to 180 and back, so every variant's sectors cover 0 to 190 degrees.
void BuildRoulette(platform::RectTransform& roulette, platform::GameObject& next) {
    using Logic = Keldrath_Game::UI::UIRouletteLogic;
    using T = Logic::SectorType;
    // The logic goes on this inner dial and not on the `roulette` rectangle, which the win screen
    // keeps switched off until the dial is wanted.
    platform::RectTransform& dial = Rect(roulette, "Dial", {}, {600, 600});
    look::Fill(dial, Palette::panel).raycastTarget = false;
    auto* logic = dial.gameObject().AddComponent<Logic>();
    // The three variants lie on the same spot, so each starts inactive; the logic holds them next
    // to their sector lists.
    const auto variant = [&](const std::string& name) {
        platform::RectTransform& v = Rect(dial, name, {0, 100}, {500, 250});
        look::Fill(v, Palette::panelInset);
        v.gameObject().SetActive(false);
        return &v.gameObject();
    };
    logic->variant4GM = variant("Variant4");
    logic->variant5GM = variant("Variant5");
    logic->variant6GM = variant("Variant6");
    // Each sector is a type with its start and end angle, and the number in a variant's name is
    // its count of sectors. Every end equals the next start, so the pointer is never between
    // sectors; keep that when changing an angle. At 90 degrees the first list gives X3 (70 to
    // 110), the second Chest (85 to 115) and the third X4 (75 to 100).
    logic->variant4sectors = {{T::X2, 0, 70}, {T::X3, 70, 110}, {T::X4, 110, 140}, {T::X2, 140, 190}};
    logic->variant5sectors = {{T::X2, 0, 50}, {T::X3, 50, 85}, {T::Chest, 85, 115}, {T::X4, 115, 145}, {T::X2, 145, 190}};
    logic->variant6sectors = {{T::X2, 0, 45},      {T::X3, 45, 75},   {T::X4, 75, 100},
                              {T::Chest, 100, 125}, {T::X3, 125, 155}, {T::X2, 155, 190}};
    // Made after the variants, so the pointer is drawn over whichever one is shown.
    platform::RectTransform& pointer = Rect(dial, "Pointer", {0, 0}, {20, 200});
    look::Fill(pointer, Palette::icon);
    pointer.transform().SetLocalEulerAngles({0, 0, 20});
    logic->pointerParent = &pointer;
    logic->text = Label(dial, "Reward", "0", {0, -40}, {400, 80}, look::kTitleSize);

    platform::Button* ad = ButtonOn(dial, "GetBonusButton", {0, -170}, Palette::primaryButton, {460, 100});
    logic->rewardedButton.button = ad;
    // The marks cover -215 to -15 and the amount 10 to 210, so the two sit side by side on a
    // button that reaches 230 either way.
    PayMarks(logic->rewardedButton, *ad->rectTransform(), {-115, 0}, {200, 60});
    logic->buttonText = Label(*ad->rectTransform(), "Amount", "0", {110, 0}, {200, 90});
    const platform::Ref<Logic> ref(logic);
    // Both ways off the dial end in GetRewardButtons: true from this button, false from the
    // refusal below.
    ad->onClick.AddListener([ref] {
        if (ref) ref->GetRewardButtons(true);
    });

    platform::Button* noThanks = ButtonOn(dial, "NoThanks", {0, -250}, Palette::secondaryButton, {300, 70});
    Caption(*noThanks->rectTransform(), "no_thanks", {}, {300, 70});
    // Starts hidden; the logic gets the object through noThanksBtn and can bring it up later.
    noThanks->gameObject().SetActive(false);
    logic->noThanksBtn = &noThanks->gameObject();
    noThanks->onClick.AddListener([ref] {
        if (ref) ref->GetRewardButtons(false);
    });
    logic->nextBtn = &next;
}

namespace {

// The coin drawer of the level canvas: bursts fly under it, over the screens.
Lobby::Lobby_UIRewardCoinsDrawer& BuildCoinDrawer(platform::RectTransform& root) {
    // The layer is both the drawer's own object and the parent given for its bursts.
    // RegisterLevelCanvas calls this after the end screens are built, which is what puts the
    // bursts above them.
    platform::RectTransform& layer = Rect(root, "RewardBursts");
    platform::ui::Stretch(layer);
    auto* drawer = layer.gameObject().AddComponent<Lobby::Lobby_UIRewardCoinsDrawer>();
    drawer->content = &layer.transform();
    drawer->burstTemplate = kCoinBurstTemplate;
    return *drawer;
}

// The bar toward the next super weapon, and the window that offers it when full.
void BuildWeaponBar(platform::RectTransform& win, platform::Button& next) {
    using Keldrath_Game::UI::UIWeaponEnabler;
    // The component sits on the win screen itself, not on the bar's holder, because
    // RegisterLevelCanvas later fetches it from screens->winUI to add it to the startables.
    auto* bar = win.gameObject().AddComponent<UIWeaponEnabler>();
    bar->colorsMapper = DesignColorsMapper::Load();
    platform::RectTransform& holder = Rect(win, "WeaponBar", {0, -150}, {160, 160});
    bar->holder = &holder.gameObject();
    bar->weaponAnimator.animation = holder.gameObject().AddComponent<platform::Animation>();
    // The names of two clips on the holder's Animation. AuthorWeaponBarClips receives the
    // component at the end of this function.
    bar->weaponAnimator.open = "WeaponBarOpen";
    bar->weaponAnimator.clear = "WeaponBarClear";
    bar->back = &look::Fill(holder, Palette::panelInset);
    bar->forward = &look::Fill(Rect(holder, "Fill", {}, {160, 160}), Palette::icon);
    bar->forward->SetFillAmount(0);
    // Walks over the addresses of the two fields, so the comparison below picks the object's name
    // and the last line of the body fills the field itself. Both effects start switched off.
    for (auto* slot : {&bar->grareParticles, &bar->confittiParticles}) {
        platform::RectTransform& fx = Rect(holder, slot == &bar->grareParticles ? "Glare" : "Confetti");
        fx.gameObject().SetActive(false);
        *slot = &fx.gameObject();
    }
    platform::RectTransform& rays = Rect(win, "Rays", {0, 200}, {600, 600});
    bar->luchi = &rays.gameObject();

    // The window: a backdrop and a card over the whole level canvas.
    platform::RectTransform& backdrop = Rect(win, "WeaponBackdrop");
    platform::ui::Stretch(backdrop);
    bar->weaponBackground = backdrop.gameObject().AddComponent<platform::Canvas>();
    auto* shade = backdrop.gameObject().AddComponent<platform::Image>();
    shade->color = platform::Color::Black();
    shade->SetAlpha(0);
    // Until the window opens the shade is transparent, lets presses through and is disabled;
    // otherwise it would cover the whole win screen and block its buttons.
    shade->raycastTarget = false;
    shade->SetEnabled(false);
    // The order is only handed to the component here and not set on the canvas. The card gets 16,
    // one above this backdrop, and both stay under the tab bar's 20.
    bar->backgroundSortingOrder = 15;
    platform::RectTransform& card = Rect(win, "WeaponCard", {0, 51.5f}, {600, 800});
    // The card is laid out at 600 by 800 and shown at 390 by 520.
    card.transform().SetLocalScale(platform::Vector3::One() * 0.65f);
    bar->weaponOpener = card.gameObject().AddComponent<platform::Canvas>();
    bar->openerSortingOrder = 16;
    // The card is a canvas of its own, and a nested canvas needs its own raycaster for its buttons
    // to receive presses.
    card.gameObject().AddComponent<platform::GraphicRaycaster>();
    bar->weaponOpenerAnimations = card.gameObject().AddComponent<platform::Animation>();
    platform::RectTransform& panel = Rect(card, "WeaponPanel", {}, {600, 800});
    bar->background = panel.gameObject().AddComponent<platform::CanvasGroup>();
    panel.gameObject().SetActive(false);  // shown with the window
    bar->coloredBackground = &look::Fill(panel, Palette::panel);
    bar->description = Label(panel, "Description", "", {0, -100});
    platform::RectTransform& nameHolder = Rect(panel, "NameHolder", {0, 250});
    bar->skillName = Label(nameHolder, "Name", "");
    platform::RectTransform& takeHolder = Rect(panel, "TakeHolder", {0, -250});
    // The holder is what is hidden, so the button inside stays active in itself and appears
    // together with its marks and caption.
    takeHolder.gameObject().SetActive(false);
    platform::Button* take = ButtonOn(takeHolder, "GetWeaponButton", {}, Palette::primaryButton, {460, 100});
    Caption(*take->rectTransform(), "claim", {110, 0}, {200, 90});
    bar->rewardedButton.button = take;
    PayMarks(bar->rewardedButton, *take->rectTransform(), {-115, 0}, {200, 60});
    platform::Button* skip = ButtonOn(panel, "NoThanks", {0, -360}, Palette::secondaryButton, {300, 70});
    Caption(*skip->rectTransform(), "no_thanks", {}, {300, 70});
    // The refusal starts hidden on its own, apart from the panel, so showing the window does not
    // yet show it.
    skip->gameObject().SetActive(false);
    bar->skipButton = skip->rectTransform();
    const platform::Ref<UIWeaponEnabler> ref(bar);
    take->onClick.AddListener([ref] {
        if (ref) ref->GetSkill();
    });
    skip->onClick.AddListener([ref] {
        if (ref) ref->NoThanks();
    });
    bar->nextButton = &next;
    // Comes last because the function gets nothing but the component: the holder, card and
    // animations have to be in its fields by now.
    AuthorWeaponBarClips(*bar);
}

void BuildWinScreen(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& win = Rect(root, "WinScreen");
    platform::ui::Stretch(win);
    look::Fill(win, Palette::shade).raycastTarget = false;
    Label(win, "Title", "victory", {0, 600}, {800, 100}, look::kTitleSize)
        ->gameObject().AddComponent<Localization::LocalizedText>();
    // The component's three rows are filled here, but the coin row gets its drawer and target only
    // in RegisterLevelCanvas, when the drawer and the counter exist.
    auto* burst = win.gameObject().AddComponent<Keldrath_Game::UI::CoinExploder>();
    BurstEntry(burst->coinsParticlesData, win, "Coins", {-200, 0});
    BurstEntry(burst->bricksParticlesData, win, "Bricks", {0, 0});
    BurstEntry(burst->gemsParticlesData, win, "Gems", {200, 0});

    // Made before the dial and the weapon bar because both take it as an argument, as does the
    // chance component. They hold the same button and can bring it back, so it starts hidden.
    platform::Button* next = ButtonOn(win, "NextButton", {0, -300}, Palette::primaryButton, {360, 110});
    Caption(*next->rectTransform(), "next", {}, {360, 110});
    next->gameObject().SetActive(false);
    platform::Ref<platform::Button> nextRef(next);
    next->onClick.AddListener([nextRef] {
        // The manager is looked up at the moment of the press, not captured. The button goes along
        // as an argument, and is null if it has been destroyed by then.
        if (auto* ui = UIManager::Instance.get()) ui->NextAds(nextRef.get());
    });

    platform::RectTransform& rouletteRect = Rect(win, "Roulette", {0, 200}, {600, 600});
    // Switched off by the outer rectangle, which hides the dial and all its variants in one step;
    // UIRouletteChance holds this object and the Next button as its two outcomes.
    rouletteRect.gameObject().SetActive(false);
    auto* chance = win.gameObject().AddComponent<Keldrath_Game::UI::UIRouletteChance>();
    chance->roulett = &rouletteRect.gameObject();
    chance->next = &next->gameObject();
    BuildRoulette(rouletteRect, next->gameObject());
    BuildWeaponBar(win, *next);
    // BuildChestRoom reads this field to know what to hide, and RegisterLevelCanvas reads it to
    // find the weapon bar and the coin burst, so this screen has to be built before them.
    screens.winUI = &win.gameObject();
    screens.nextBtn = next;
}

void BuildLoseScreen(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& lose = Rect(root, "LoseScreen");
    platform::ui::Stretch(lose);
    look::Fill(lose, Palette::shade).raycastTarget = false;
    Label(lose, "Title", "defeat", {0, 300}, {800, 100}, look::kTitleSize)
        ->gameObject().AddComponent<Localization::LocalizedText>();
    platform::Button* restart = ButtonOn(lose, "RestartButton", {0, -300}, Palette::primaryButton, {360, 110});
    Caption(*restart->rectTransform(), "retry", {}, {360, 110});
    restart->onClick.AddListener([] {
        if (auto* ui = UIManager::Instance.get()) ui->Restart();
    });
    screens.deathUI = &lose.gameObject();
}

// A counter's own canvas, which the counters' widget lifts above the lobby,
// and the rectangle the reward fly-outs home onto.
void CounterFrame(UI::IUICounterDisplay& counter, platform::RectTransform& rect) {
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    // Without the override a nested canvas is drawn in its parent's order, and the sorting order
    // below would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCounterSortingOrder;
    // The plus button lies on this nested canvas, so it needs this raycaster to be pressed.
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    counter.canvas = canvas;
    counter.center = &rect;
}

// A counter's plate and its currency's icon on the left.
void CounterLook(platform::RectTransform& rect, const std::string& currency) {
    look::Fill(rect, Palette::panel).raycastTarget = false;
    // The icon covers -117 to -73 of a plate 250 wide. The count is centred at -10 with a width of
    // 130, and the plus takes 65 to 125 on the right.
    look::Fill(Rect(rect, "Icon " + currency, {-95, 0}, {44, 44}), Palette::icon).raycastTarget = false;
}

// The "+" that opens the shop for a counter's currency.
platform::Button* PlusButton(platform::RectTransform& counter) {
    // No click listener is added here. The callers put the button's object into the counter's
    // buyButton field, and the counter components work with it from there.
    platform::Button* plus = ButtonOn(counter, "Plus", {95, 0}, Palette::primaryButton, {60, 60});
    Label(*plus->rectTransform(), "Text", "+", {}, {60, 60});
    return plus;
}

void BuildCounters(platform::RectTransform& root, UIManager& screens, Initer& initer) {
    platform::RectTransform& group = Rect(root, "Counters", {0, 900}, {800, 100});
    // The three plates are 250 wide and stand 260 apart, so they keep a gap of 10. Each counter is
    // entered twice: in the widget's list, and in the startables after the widget itself.
    auto* widget = group.gameObject().AddComponent<UI::UICountersWidget>();
    platform::RectTransform& coinsRect = Rect(group, "Coins", {-260, 0}, {250, 80});
    auto* coins = coinsRect.gameObject().AddComponent<UI::UIMoneyDisplay>();
    CounterLook(coinsRect, "coins");
    coins->counterT = Label(coinsRect, "Count", "0", {-10, 0}, {130, 80});
    platform::Button* plus = PlusButton(coinsRect);
    coins->buyButton = &plus->gameObject();
    CounterFrame(*coins, coinsRect);
    widget->counters.emplace_back(coins);

    platform::RectTransform& gemsRect = Rect(group, "Gems", {0, 0}, {250, 80});
    auto* gems = gemsRect.gameObject().AddComponent<UI::UIGemsDisplay>();
    CounterLook(gemsRect, "gems");
    gems->counterT = Label(gemsRect, "Count", "0", {-10, 0}, {130, 80});
    gems->buyButton = &PlusButton(gemsRect)->gameObject();
    CounterFrame(*gems, gemsRect);
    widget->counters.emplace_back(gems);
    platform::RectTransform& bricksRect = Rect(group, "Bricks", {260, 0}, {250, 80});
    auto* bricks = bricksRect.gameObject().AddComponent<UI::UIBricksDisplay>();
    CounterLook(bricksRect, "bricks");
    bricks->counterT = Label(bricksRect, "Count", "0", {-10, 0}, {130, 80});
    bricks->buyButton = &PlusButton(bricksRect)->gameObject();
    CounterFrame(*bricks, bricksRect);
    widget->counters.emplace_back(bricks);

    screens.countersWidget = widget;
    initer.startables.emplace_back(widget);
    initer.startables.emplace_back(coins);
    initer.startables.emplace_back(gems);
    initer.startables.emplace_back(bricks);

    // Named "KeyCounter" and a direct child of the root, since the lobby's hide list finds it by
    // that name. The chest room's own counter has a different name.
    platform::RectTransform& keysRect = Rect(root, "KeyCounter", {300, 900}, {300, 100});
    auto* keys = keysRect.gameObject().AddComponent<Keldrath_Game::UI::UIKeyCounter>();
    // Hidden where no key is placed, but still the level's counter: keys held
    // from earlier levels open the room at this level's end too.
    keys->disable = true;
    // The component and its flag come first, because BuildKeySlots ends by calling GetKeys on
    // whatever UIKeyCounter it finds here.
    BuildKeySlots(keysRect, UIManager::kKeysForChestRoom);
    initer.startables.emplace_back(keys);
}

void BuildOffers(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& coinsAdd = Rect(root, "CoinsAdd", {0, 100}, {400, 120});
    coinsAdd.gameObject().SetActive(false);
    // Must be set before the chest room is built just below, which reads this field together with
    // winUI.
    screens.coinsAdd = &coinsAdd.gameObject();

    (void)BuildChestRoom(root, screens);

    // The won timed chest's pop-up leaves the level canvas to outlive the
    // level, so it draws through a canvas of its own.
    platform::RectTransform& chestWindow = Rect(root, "TimeChestWindow", {}, {500, 340});
    auto* chestCanvas = chestWindow.gameObject().AddComponent<platform::Canvas>();
    // 12 + 1 = 13, over the currency counters and under the storage window at 15.
    chestCanvas->sortingOrder = kCounterSortingOrder + 1;
    // As a canvas that can stand without the level canvas, it needs its own scaler; FitWindow
    // gives it the same fit as the root.
    look::FitWindow(*chestWindow.gameObject().AddComponent<platform::CanvasScaler>());
    auto* window = chestWindow.gameObject().AddComponent<UI::GetTimeChestAnimateWindow>();
    // The children are made from back to front: panel, icon, then text.
    platform::RectTransform& chestPanel = Rect(chestWindow, "Background", {}, {500, 340});
    window->background = &look::Fill(chestPanel, Palette::panel);
    platform::RectTransform& chestIcon = Rect(chestWindow, "Icon", {0, 50}, {150, 150});
    window->icon = &look::Fill(chestIcon, Palette::icon);
    window->text = Label(chestWindow, "Text", "", {0, -100}, {460, 90});
    chestWindow.gameObject().SetActive(false);
    screens.getTimingChestAnimateWindow = window;

    platform::RectTransform& locker = Rect(root, "Locker");
    platform::ui::Stretch(locker);
    // Fully transparent but still a raycast target, so while it is active it catches presses over
    // the stretched area without being seen.
    locker.gameObject().AddComponent<platform::Image>()->SetAlpha(0);
    locker.gameObject().SetActive(false);
    screens.lockerUI = &locker;
}

// The merge phase's start button; it goes once the battle has begun.
platform::GameObject& BuildStartButton(platform::RectTransform& root, Keldrath_Game::UI::UIButtons& controls) {
    // The button must be a direct child of the root under this name: the lessons look it up there.
    platform::Button* start = ButtonOn(root, kStartButtonName, {0, -600}, Palette::primaryButton, {280, 120});
    look::Caption(*start->rectTransform(), "Text", "start", {}, {280, 120}, look::kTitleSize);
    platform::Ref<Keldrath_Game::UI::UIButtons> controlsRef(&controls);
    platform::Ref<platform::GameObject> self(&start->gameObject());
    // The game is started before the button hides itself. BuildMergeHud adds a second listener to
    // this same button, which clears away the buy and storage buttons.
    start->onClick.AddListener([controlsRef, self] {
        if (auto* c = controlsRef.get()) c->StartGame();
        if (auto* button = self.get()) button->SetActive(false);
    });
    return start->gameObject();
}

// One item of the storage list, as the window's template item and its copies.
void BuildStorageItem(platform::GameObject& root) {
    // BuildMergeHud runs this recipe twice, for the list's pattern item and for the picture that
    // follows the finger, so both have the same parts.
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({160, 160});
    auto* item = root.AddComponent<UI::MergerStorageButton>();
    item->rect = &rect;
    item->background = &look::Fill(rect, Palette::panelInset);
    item->icon = &look::Fill(Rect(rect, "Icon", {}, {140, 140}), Palette::playerSide);
    // The badge spans 20 to 80 on both axes, which puts it flush in the item's upper right corner.
    platform::RectTransform& badge = Rect(rect, "Level", {50, 50}, {60, 60});
    item->levelCounter = &look::Fill(badge, Palette::panel);
    item->levelText = Label(badge, "Text", "1", {}, {60, 60});
}

// The merge phase's controls: buy, extend, storage, the power read-out and
// the storage window with its level labels over the board.
void BuildMergeHud(platform::RectTransform& root, Initer& initer, platform::Button& start) {
    // Looked up by name from the merge lesson and from the lobby's hide list, so it has to stay a
    // direct child of the root.
    platform::RectTransform& buyRect = Rect(root, kBuyButtonName, {-330, -600}, {300, 120});
    buyRect.gameObject().AddComponent<platform::Image>();
    auto* buyButton = buyRect.gameObject().AddComponent<platform::Button>();
    look::Paint(*buyButton, Palette::primaryButton);
    Caption(buyRect, "buy", {-30, 25}, {200, 60});
    auto* buy = buyRect.gameObject().AddComponent<Keldrath_Game::UI::UIBuyButton>();
    buy->_button = buyButton;
    // The same button serves both ways of paying: the component holds it directly and also inside
    // its rewarded button, and one listener passes every press to OnClicked.
    buy->rewardedButton.button = buyButton;
    buy->text = Label(buyRect, "Price", "", {-10, -28}, {240, 60});
    // In the price's place.
    PayMarks(buy->rewardedButton, buyRect, {-10, -28}, {200, 50});
    buy->startBattle = &start;
    // Over the button while the board has no free cell: why Buy is greyed.
    platform::RectTransform& full = Plate(buyRect, kBoardFullName, {0, 96}, {300, 64});
    look::Caption(full, "Caption", "board_full", {}, {290, 60});
    full.gameObject().SetActive(false);
    buy->fullNote = &full.gameObject();
    platform::Ref<Keldrath_Game::UI::UIBuyButton> buyRef(buy);
    buyButton->onClick.AddListener([buyRef] {
        if (auto* b = buyRef.get()) b->OnClicked();
    });
    initer.startables.emplace_back(buy);

    // The extension button's holder stays on: its component waits for the board
    // and shows the button only while the board offers a next stage.
    platform::RectTransform& pitHolder = Rect(root, kPitButtonName, {300, -450}, {240, 120});
    auto* pit = pitHolder.gameObject().AddComponent<Keldrath_Game::UI::UIBuyPitButton>();
    platform::RectTransform& pitRect = Rect(pitHolder, "Button", {}, {240, 120});
    pitRect.gameObject().AddComponent<platform::Image>();
    auto* pitButton = pitRect.gameObject().AddComponent<platform::Button>();
    look::Paint(*pitButton, Palette::secondaryButton);
    Caption(pitRect, "size_up", {0, 25}, {220, 60});
    pit->button = &pitRect.gameObject();
    pit->rewardedButton.button = pitButton;
    pit->costText = Label(pitRect, "Cost", "", {0, -28}, {220, 60});
    pit->startBattleButton = &start;
    pit->moneyCosts = {0, 1500, 4000};
    platform::Ref<Keldrath_Game::UI::UIBuyPitButton> pitRef(pit);
    pitButton->onClick.AddListener([pitRef] {
        if (auto* b = pitRef.get()) b->Buy();
    });
    // Only the inner rectangle is switched off; the holder with the component keeps running.
    pitRect.gameObject().SetActive(false);
    initer.startables.emplace_back(pit);

    auto* disabler = start.gameObject().AddComponent<Keldrath_Game::UI::UIStartButtonDisabler>();
    disabler->button = &start;
    initer.startables.emplace_back(disabler);
    start.gameObject().AddComponent<Keldrath_Game::UI::ButtonStart>();

    // Each side's power under its name, in the side's colour.
    platform::RectTransform& powerRect = Plate(root, "PowerCounter", {0, 690}, {720, 80});
    auto* power = powerRect.gameObject().AddComponent<Keldrath_Game::UI::UIPowerCounter>();
    // The four texts share the plate without overlapping: -350 to -190 and -190 to -50 for the
    // player, 20 to 200 and 200 to 340 for the enemy.
    Caption(powerRect, "power_you", {-270, 0}, {160, 80})->color = Palette::playerSide;
    power->playerT = Label(powerRect, "Player", "0", {-120, 0}, {140, 80});
    power->playerT->color = Palette::playerSide;
    Caption(powerRect, "power_enemy", {110, 0}, {180, 80})->color = Palette::enemySide;
    power->enemyT = Label(powerRect, "Enemy", "0", {270, 0}, {140, 80});
    power->enemyT->color = Palette::enemySide;

    // The aim read-out: its own canvas, on only while the player aims.
    // The percent sign is written smaller than the digits (the read-out's own size tag).
    platform::RectTransform& statsRect = Plate(root, "AimStats", {0, 560}, {520, 130});
    auto* statsCanvas = statsRect.gameObject().AddComponent<platform::Canvas>();
    // Disabling the canvas hides the read-out but leaves its object active, so UIStats keeps
    // running and can turn the drawing on.
    statsCanvas->SetEnabled(false);
    auto* stats = statsRect.gameObject().AddComponent<Keldrath_Game::UI::UIStats>();
    stats->statsCanvas = statsCanvas;
    // Two halves of 250, meeting at the middle of the plate.
    stats->angle = Label(statsRect, "Angle", "", {-125, 0}, {250, 120}, 90);
    stats->force = Label(statsRect, "Force", "", {125, 0}, {250, 120}, 90);
    initer.startables.emplace_back(stats);

    // The window: its own canvas and raycaster, so "over the window" means its elements only.
    platform::RectTransform& windowRect = Rect(root, kStorageWindowName, {0, -1100}, {1080, 700});
    // It slides up from the bottom edge and leaves the board above it in sight:
    // archers are dragged from its list onto the board.
    windowRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // Anchor and pivot both lie on the bottom edge, so the position is now measured from the
    // screen's bottom to the window's. It is set again below because the first one was given for
    // other anchors. At -1100 a window 700 high has its top at -400, wholly out of sight.
    windowRect.SetPivot({0.5f, 0});
    windowRect.SetAnchoredPosition({0, -1100});
    auto* windowCanvas = windowRect.gameObject().AddComponent<platform::Canvas>();
    windowCanvas->overrideSorting = true;
    // Above the level canvas (10) and the counters (12), but below the tab bar (20).
    windowCanvas->sortingOrder = 15;
    auto* raycaster = windowRect.gameObject().AddComponent<platform::GraphicRaycaster>();
    look::Fill(windowRect, Palette::panel);
    auto* window = windowRect.gameObject().AddComponent<UI::MergerStorageWindow>();
    window->raycaster = raycaster;
    window->rectTransform = &windowRect;
    window->itemTemplate = kStorageItemTemplate;
    platform::RectTransform& scroll = Rect(windowRect, "Scroll", {0, -40}, {1000, 560});
    window->scrollView = scroll.gameObject().AddComponent<platform::ScrollRect>();
    platform::RectTransform& bar = Rect(scroll, "Scrollbar", {480, 0}, {20, 560});
    look::Fill(bar, Palette::panelInset);
    window->scrollView->SetVerticalScrollbar(bar.gameObject().AddComponent<platform::Scrollbar>());
    // The list hangs from the scroller's top and grows with its rows; the rows
    // below the scroller are clipped and reached by scrolling.
    scroll.gameObject().AddComponent<platform::RectMask2D>();
    platform::RectTransform& list = Rect(scroll, "List", {0, 0}, {1000, 560});
    list.SetAnchors({0.5f, 1}, {0.5f, 1});
    list.SetPivot({0.5f, 1});
    list.SetAnchoredPosition({0, 0});
    // Side by side, five to a row: stacked items would hide all but the top one.
    auto* grid = list.gameObject().AddComponent<platform::GridLayoutGroup>();
    // Five cells and four gaps take 5 * 160 + 4 * 20 = 880 of the list's 1000, which leaves room
    // for the scroll bar.
    grid->cellSize = {160, 160};
    grid->spacing = {20, 20};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    // The height follows the grid: 12 items make three rows, 3 * 160 + 2 * 20 = 520, which fits
    // the 560 of the scroller, while 16 items make 700 and have to be scrolled.
    list.gameObject().AddComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    window->scrollView->content = &list;
    window->scrollView->horizontal = false;
    // Clamped stops the list at its ends, with no overshoot or spring back.
    window->scrollView->movementType = platform::ScrollRect::MovementType::Clamped;
    // RegisterLevelCanvas registers this template before the canvas. Without it the window would
    // be built with no pattern item and no drag item.
    if (const auto* recipe = root.world().templates().Find(kStorageItemTemplate)) {
        platform::GameObject& first = root.world().Instantiate(*recipe, &list.transform());
        first.name = "Item";
        window->item = first.GetComponent<UI::MergerStorageButton>();
        // Inactive children take no cell in the grid, so the pattern leaves no hole at the head of
        // the list.
        first.SetActive(false);
        // Hung on the window and not on the list, so neither the grid places it nor the scroller's
        // mask clips it when it is dragged out over the board.
        platform::GameObject& floating = root.world().Instantiate(*recipe, &windowRect.transform());
        floating.name = "DragItem";
        // It follows the finger: were it hit, the finger would never leave the window.
        for (auto* graphic : floating.GetComponentsInChildren<platform::Graphic>(true)) graphic->raycastTarget = false;
        window->dragItem = floating.GetComponent<UI::MergerStorageButton>();
        floating.SetActive(false);
    }
    window->errorText = Label(windowRect, "Error", "", {0, 300}, {600, 80});
    // The text object stays active and is hidden by its alpha alone, so a message can be faded in
    // and out.
    window->errorText->SetAlpha(0);
    platform::Button* close = ButtonOn(windowRect, kStorageCloseName, {420, 300}, Palette::secondaryButton, {200, 80});
    Caption(*close->rectTransform(), "close", {}, {200, 80});
    platform::Button* mergeAll = ButtonOn(windowRect, kMergeAllName, {-400, 300}, Palette::primaryButton, {240, 80});
    Caption(*mergeAll->rectTransform(), "merge_all", {}, {240, 80});
    platform::Ref<UI::MergerStorageWindow> windowRef(window);
    close->onClick.AddListener([windowRef] {
        if (auto* w = windowRef.get()) w->Close();
    });
    mergeAll->onClick.AddListener([windowRef] {
        if (auto* w = windowRef.get()) w->MergeAll();
    });
    window->mergeAllButton = &mergeAll->gameObject();
    // One level label per cell of the largest board stage.
    platform::RectTransform& labels = Rect(root, "LevelCounters", {}, {10, 10});
    // All labels start inactive on one spot, and the window gets them in the order of their
    // numbers.
    for (int i = 0; i < kLevelLabels; ++i) {
        platform::RectTransform& label = Rect(labels, "Label " + std::to_string(i + 1), {}, {60, 60});
        look::Fill(label, Palette::panel);
        Label(label, "Text", "1", {}, {60, 60});
        label.gameObject().SetActive(false);
        window->levelCounters.emplace_back(&label);
    }
    // Switched off only after the list, the buttons and the labels are wired. The labels hang on
    // the root, so hiding the window does not hide them.
    windowRect.gameObject().SetActive(false);

    platform::RectTransform& storageRect = Rect(root, kStorageButtonName, {-330, -450}, {160, 120});
    storageRect.gameObject().AddComponent<platform::Image>();
    auto* storageClick = storageRect.gameObject().AddComponent<platform::Button>();
    look::Paint(*storageClick, Palette::secondaryButton);
    // A drawn icon: a chest's lid over its box.
    look::Fill(Rect(storageRect, "Icon", {0, -10}, {90, 50}), Palette::icon).raycastTarget = false;
    look::Fill(Rect(storageRect, "IconLid", {0, 28}, {100, 20}), Palette::icon).raycastTarget = false;
    auto* storage = storageRect.gameObject().AddComponent<UI::UIStorageButton>();
    // The window has to exist before this button; the press goes through the same Ref as Close and
    // Merge all.
    storage->storage = window;
    storage->image = Rect(storageRect, "Burst").gameObject().AddComponent<platform::UIParticleEmitter>();
    platform::RectTransform& warning = Rect(storageRect, "Warning", {60, 50}, {40, 40});
    look::Fill(warning, Palette::enemySide);
    storage->warning = &warning.gameObject();
    storageClick->onClick.AddListener([windowRef] {
        if (auto* w = windowRef.get()) w->Show();
    });
    // The merge phase's buttons go with the start button: a purchase or a
    // stored archer in the fight would join the board the fight has left.
    start.onClick.AddListener([buyObject = platform::Ref<platform::GameObject>(&buyRect.gameObject()),
                               storageObject = platform::Ref<platform::GameObject>(&storageRect.gameObject())] {
        // Runs as the start button's second listener, after the one that starts the game. The
        // extension button is not among them: its component holds the start button itself.
        if (auto* o = buyObject.get()) o->SetActive(false);
        if (auto* o = storageObject.get()) o->SetActive(false);
    });
}

// The ability button: a click fires the equipped super weapon, a press shows
// its preview. Hidden until the turn check of the controls shows it.
platform::RectTransform& BuildAbilityButton(platform::RectTransform& root, Keldrath_Game::UI::UIButtons& controls) {
    // The row is what a cut-scene hides and shows again.
    platform::RectTransform& row = Rect(root, "AbilityRow", {380, -420}, {200, 200});
    platform::Button* button = ButtonOn(row, kAbilityButtonName, {});
    auto& rect = *button->gameObject().GetComponent<platform::RectTransform>();
    // ButtonOn gives its default 200 by 80; the ability is a square, and the parts below are sized
    // to fit it.
    rect.SetSizeDelta({160, 160});
    auto* bomb = button->gameObject().AddComponent<Keldrath_Game::Bomb::BombButton>();
    look::Paint(*button, Palette::secondaryButton);
    auto* fill = &look::Fill(Rect(rect, "Fill", {}, {160, 160}), Palette::icon);
    // With a radial fill the amount is the share of a full turn that is drawn, so 0.25 shows a
    // quarter of the picture and the starting 0 shows none.
    fill->type = platform::Image::Type::Filled;
    fill->fillMethod = platform::Image::FillMethod::Radial360;
    fill->SetFillAmount(0);
    bomb->bombIcon.value = fill;
    // The children are stacked by creation: fill, tint, then icon. The tint is smaller than the
    // fill and leaves 10 units of it showing all round.
    bomb->bombIcon.color = &look::Fill(Rect(rect, "Tint", {}, {140, 140}), Palette::secondaryButton);
    bomb->bombIcon.icon = &look::Fill(Rect(rect, "Icon", {}, {100, 100}), Palette::icon);
    platform::RectTransform& cards = Rect(rect, "CardsPlate", {50, -60}, {80, 56});
    look::Fill(cards, Palette::panel).raycastTarget = false;
    bomb->costText = Label(cards, "Cards", "0", {}, {80, 56});
    controls.rewardedButton.button = button;
    // Unlike PayMarks, these are bare icons without words. They share one corner, so the ticket
    // covers the ad if both are on.
    controls.rewardedButton.rewardedIcon = &look::Fill(Rect(rect, "AdIcon", {-60, 60}, {44, 44}), Palette::icon);
    controls.rewardedButton.ticketIcon = &look::Fill(Rect(rect, "TicketIcon", {-60, 60}, {44, 44}), Palette::icon);
    platform::Ref<Keldrath_Game::UI::UIButtons> controlsRef(&controls);
    button->onClick.AddListener([controlsRef] {
        if (auto* c = controlsRef.get()) c->UseAbility();
    });
    // A press arrives before the click that the release makes, so PrepareAbility runs first and
    // UseAbility after it.
    button->gameObject().AddComponent<Keldrath_Game::UI::PointerDownTrigger>()->onPointerDown.AddListener(
        [controlsRef] {
            if (auto* c = controlsRef.get()) c->PrepareAbility();
        });
    // Only the button is switched off, not its row. The two switches are independent, and the
    // button is seen only while both are on, so a cut-scene can give the row back without
    // revealing a button that is not due.
    button->gameObject().SetActive(false);
    // Returns the button's own rectangle and not the row's, as it is where the flying cards end.
    return rect;
}

// The cards of an opened magic chest fly from the chest into the ability button.
void BuildMagicOverlay(platform::RectTransform& root, platform::RectTransform& abilityButton, Initer& initer) {
    // A point at the screen's middle: the cards are placed in screen space.
    platform::RectTransform& layer = Rect(root, "MagicOverlay", {}, {0, 0});
    auto* overlay = layer.gameObject().AddComponent<Keldrath_Game::UI::UIOnMagicAddOverlay>();
    platform::RectTransform& card = Rect(layer, "CardIcon", {}, {90, 120});
    overlay->icon = &look::Fill(card, Palette::icon);
    overlay->iconRect = &card;
    // The target comes from BuildAbilityButton, which is why that button is built first.
    overlay->bombButton = &abilityButton;
    initer.startables.emplace_back(overlay);
}

// The battle screen's restart: plays the level again, paying nothing.
platform::GameObject& BuildRestartButton(platform::RectTransform& root, Initer& initer) {
    platform::Button* click = ButtonOn(root, kReplayButtonName, {-420, 790}, Palette::secondaryButton, {200, 80});
    platform::Text* caption = Caption(*click->rectTransform(), "restart", {}, {200, 80});
    auto* restart = click->gameObject().AddComponent<Keldrath_Game::UI::UIRestartButton>();
    // The component gets caption, button and image separately, so it can change each of them
    // without touching the others. RegisterLevelCanvas passes the returned object on to the
    // controls and the lessons.
    restart->caption = &caption->gameObject();
    restart->button = click;
    restart->image = click->gameObject().GetComponent<platform::Image>();
    platform::Ref<Keldrath_Game::UI::UIRestartButton> ref(restart);
    click->onClick.AddListener([ref] {
        if (ref) ref->Press();
    });
    initer.startables.emplace_back(restart);
    return click->gameObject();
}

// A hint hand: it shows where to press and lets the press through.
// It draws a palm with a pointing finger and plays its gesture: `drag` away
// and back, or a press in place.
platform::GameObject& Hand(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                           platform::Vector2 drag = {}) {
    platform::RectTransform& rect = Rect(parent, name, position, {120, 120});
    // The picture keeps the hand's name: the palm, and the finger above it.
    platform::RectTransform& picture = Rect(rect, name, {}, {120, 120});
    look::Fill(picture, Palette::icon.Alpha(0)).raycastTarget = false;
    look::Fill(Rect(picture, name + " Palm", {0, -25}, {90, 70}), Palette::icon).raycastTarget = false;
    look::Fill(Rect(picture, name + " Finger", {-25, 30}, {28, 60}), Palette::icon).raycastTarget = false;
    // The gesture is on the outer rectangle and is given the inner picture, so the place the hand
    // points from and its movement are kept apart.
    auto* gesture = rect.gameObject().AddComponent<Keldrath_Game::HandGesture>();
    gesture->picture = &picture;
    gesture->offset = drag;
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// The bomb level's ability-button lesson (it stays idle in other scenes): a
// dimming layer just below the ability row, so the button stays bright and
// pressable above it, and a hand on the button.
void BuildBombLesson(platform::RectTransform& root, Initer& initer, Keldrath_Game::ShootTutorial& shoot) {
    platform::Transform* row = root.transform().Find("AbilityRow");
    platform::Transform* ability = row ? row->Find(kAbilityButtonName) : nullptr;
    // The lesson depends on BuildAbilityButton having run. If the row or the button is not found,
    // nothing is added at all and the canvas works without the lesson.
    if (!row || !ability) return;
    auto* tutor = root.gameObject().AddComponent<Keldrath_Game::Bomb::BombLevelTutor>();
    platform::RectTransform& dim = Rect(root, kBombFaderName, {}, {4000, 4000});
    // The layer was added as the last child, and taking the row's index pushes the row one place
    // on: with the row at 12, the layer becomes 12 and the row 13. Everything before the row is
    // dimmed, while the row and what follows it stay above.
    dim.transform().SetSiblingIndex(row->GetSiblingIndex());
    auto* image = dim.gameObject().AddComponent<platform::Image>();
    image->color = {0, 0, 0, 0};
    // Presses go through the dimming layer, so the picture itself blocks nothing.
    image->raycastTarget = false;
    tutor->fader = image;
    tutor->bombButton = &ability->gameObject();
    tutor->bombBtn = ability->gameObject().GetComponent<platform::Button>();
    // The hand is a child of the button and so disappears with it; its empty offset makes it press
    // in place.
    tutor->tutor = &Hand(*ability->gameObject().GetComponent<platform::RectTransform>(), kBombHandName, {});
    // The start button is optional here: without it the lesson is still added, with this field
    // left unset.
    if (platform::Transform* start = root.transform().Find(kStartButtonName))
        tutor->startButton = start->gameObject().GetComponent<platform::Button>();
    tutor->shootTutor = &shoot;
    tutor->bombObject = Keldrath_Game::Scriptable::SuperWeaponObject::Load("weapons/Bomb");
    initer.startables.emplace_back(tutor);
}

// The lessons that live on the level screen: the aiming hand and the group
// of in-level controls (both scenes' lessons), the merge lesson's hands on
// the buy button and over the board.
void BuildTutorials(platform::RectTransform& root, Initer& initer, platform::GameObject& restart) {
    // Looks the controls up by name under the root, so this function must run after the builders
    // that make them. A missing one gives null here and in `button` below, and the lesson's field
    // then stays empty.
    auto find = [&root](const char* name) -> platform::GameObject* {
        platform::Transform* t = root.transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    };
    auto button = [&find](const char* name) -> platform::Button* {
        platform::GameObject* o = find(name);
        return o ? o->GetComponent<platform::Button>() : nullptr;
    };
    // One group shared by two lessons, as a rectangle for the first and as an object for the
    // second.
    platform::RectTransform& group = Rect(root, kLevelButtonsName, {0, 0}, {10, 10});
    auto* first = root.gameObject().AddComponent<Keldrath_Game::FirstLevelTutor>();
    first->buttons = &group;

    auto* shoot = root.gameObject().AddComponent<Keldrath_Game::ShootTutorial>();
    // Left of where a drag starts, over no control.
    shoot->tutor = &Hand(root, kAimHandName, {-350, 0}, {-160, -140});
    shoot->button = button(kStartButtonName);
    shoot->buttons = &group.gameObject();
    shoot->gray = {0.6f, 0.6f, 0.6f, 1};
    initer.startables.emplace_back(shoot);

    auto* merge = root.gameObject().AddComponent<Keldrath_Game::MergeTutor>();
    platform::GameObject* buy = find(kBuyButtonName);
    platform::RectTransform* buyRect = buy ? buy->GetComponent<platform::RectTransform>() : nullptr;
    // The hand goes on the buy button, so that it moves and hides with it, or on the root when
    // there is no such button.
    merge->tutorBuy = &Hand(buyRect ? *buyRect : root, kBuyHandName, {});
    // Slides 200 units to the right from its place and back, the movement of dragging one archer
    // onto another.
    merge->tutorMerge = &Hand(root, kMergeHandName, {-350, -250}, {200, 0});
    merge->startGameB = button(kStartButtonName);
    merge->buyB = button(kBuyButtonName);
    merge->storageB = button(kStorageButtonName);
    merge->restartButton = &restart;
    initer.startables.emplace_back(merge);

    BuildBombLesson(root, initer, *shoot);
}

void BuildBottomPanel(platform::RectTransform& root, UIManager& screens, Initer& initer) {
    using Bar = Keldrath_Game::UI::UIBottomPanel;
    platform::RectTransform& panelRect = Rect(root, "BottomPanel", {0, -850}, {1080, 220});
    auto* nested = panelRect.gameObject().AddComponent<platform::Canvas>();
    nested->overrideSorting = true;
    // The highest order in this canvas, above the storage window (15) and the weapon window (16),
    // so the tabs are not covered by either.
    nested->sortingOrder = 20;
    panelRect.gameObject().AddComponent<platform::GraphicRaycaster>();
    auto* panel = panelRect.gameObject().AddComponent<Bar>();
    panel->canvas = nested;
    panel->grid = &Rect(panelRect, "Grid", {}, {1080, 220});
    panel->grid->gameObject().AddComponent<platform::Image>()->color = kBarColour;
    // The highlight behind the active tab; its own canvas hides it while it moves.
    platform::RectTransform& mark = Rect(*panel->grid, "ActiveTab", {}, {170, 210});
    // Anchors in opposite corners with zero offsets make the highlight fill the grid, which
    // replaces the size given when it was made. It is created before the tabs so that it lies
    // behind them.
    mark.SetAnchorMin({0, 0});
    mark.SetAnchorMax({1, 1});
    mark.SetOffsetMin({0, 0});
    mark.SetOffsetMax({0, 0});
    mark.gameObject().AddComponent<platform::Image>()->color = kActiveTabColour;
    mark.gameObject().AddComponent<platform::Canvas>()->SetEnabled(false);
    panel->_activeButtonRect = &mark;
    // The order is the tab's index everywhere: for TabPressed, for the panel's _tabs, for the
    // badge table and for the *_INDEX constants. Each name is used as the object's name, the
    // icon's sprite and the label's text.
    static constexpr const char* names[Bar::kTabsCount] = {"Shop", "Magic", "Battle", "Skins", "Map", "Arena"};
    for (int i = 0; i < Bar::kTabsCount; ++i) {
        platform::RectTransform& tab =
            Rect(*panel->grid, std::string(names[i]) + "Tab", {-450.0f + 180.0f * static_cast<float>(i), 0}, {170, 210});
        tab.gameObject().AddComponent<platform::Image>()->color = kTabColour;
        auto* button = tab.gameObject().AddComponent<platform::Button>();
        const int index = i;
        const platform::Ref<Bar> ref(panel);
        // Each listener carries its own copy of the index, so all the tabs can share one method.
        button->onClick.AddListener(panel, [ref, index] {
            if (Bar* bar = ref.get()) bar->TabPressed(index);
        });
        // Raised over the name while active, lowered onto it otherwise.
        platform::RectTransform& icon = Rect(tab, "Icon", {0, 65}, {50, 50});
        auto* iconImage = icon.gameObject().AddComponent<platform::Image>();
        iconImage->color = kTabIconColour;
        iconImage->sprite = names[i];
        auto* name = Label(tab, "Name", names[i], {0, -72});
        name->fontSize = content::look::kTextSize;
        name->alignment = platform::TextAnchor::MiddleCenter;
        name->color = kTabTextColour;
        name->GetComponent<platform::RectTransform>()->SetSizeDelta({148, 56});
        auto* slot = tab.gameObject().AddComponent<platform::LayoutElement>();
        // Equal to the width the tab is made with, so a layout cannot squeeze it below that.
        slot->SetMinWidth(170);
        platform::RectTransform& badge = Rect(tab, "Badge", {60, 80}, {36, 36});
        badge.gameObject().AddComponent<platform::Image>()->color = kBadgeColour;
        badge.gameObject().SetActive(false);
        auto& element = panel->_tabs[static_cast<std::size_t>(i)];
        element._buttonRect = &tab;
        element._iconRect = &icon;
        element._name = name;
        element._layoutElement = slot;
        // Maps a tab's index to the panel field that holds its badge. It must follow the order of
        // `names`; swapping two entries would light the warning on the wrong tab.
        platform::Ref<platform::GameObject>* badges[Bar::kTabsCount] = {
            &panel->shopWarningIcon, &panel->magicWarningIcon, &panel->battleWarningIcon,
            &panel->skinWarningIcon, &panel->mapWarningIcon,   &panel->arenaWarningIcon};
        *badges[i] = &badge.gameObject();
        // Some tabs fill extra fields of the panel besides their _tabs entry. The constants are
        // compared, not the names, so a reordered tab list needs both to agree.
        if (i == Bar::SKINS_INDEX) panel->skinsIcon = iconImage;
        if (i == Bar::ARENA_INDEX) {
            panel->arenaIcon = iconImage;
            panel->arenaButtonPoint = &icon.transform();
        }
        if (i == Bar::BATTLE_INDEX) panel->battleButtonImages.emplace_back(iconImage);
    }
    screens.bottomPanel = panel;
    initer.startables.emplace_back(panel);
}

}  // namespace

void RegisterLevelCanvas(platform::World& world) {
    // Registered before the canvas recipe can run, because BuildMergeHud looks this template up
    // while it builds the storage window.
    world.templates().Register(kStorageItemTemplate, BuildStorageItem);
    RegisterMissionRow(world);
    RegisterChestRoomTemplates(world);
    // Registered only if the name is still free, so a burst that is already there is kept.
    if (!world.templates().Find(kCoinBurstTemplate))
        world.templates().Register(kCoinBurstTemplate, [](platform::GameObject& root) {
            root.AddComponent<platform::RectTransform>();
            auto* emitter = root.AddComponent<platform::UIParticleEmitter>();
            emitter->duration = 0.8f;
            emitter->spawnInterval = 0.04f;
        });
    world.templates().Register(kLevelCanvasTemplate, [](platform::GameObject& root) {
        // The rectangle comes first, as the Build functions hang everything on it.
        auto& rect = *root.AddComponent<platform::RectTransform>();
        look::FitWindow(*root.AddComponent<platform::CanvasScaler>());
        // The base that the nested canvases are ordered against: 12 for counters, 15 for storage,
        // 16 for the weapon card, 20 for the tab bar.
        root.AddComponent<platform::Canvas>()->sortingOrder = 10;
        root.AddComponent<platform::GraphicRaycaster>();

        // Both are made before any builder runs, since most builders take one or both by
        // reference. The manager is the first entry in the startables.
        auto* initer = root.AddComponent<Initer>();
        auto* screens = root.AddComponent<UIManager>();
        // The plate is made before the text at the same place, so the text is drawn on top.
        Plate(rect, "HeaderPlate", {0, 790}, {300, 80});
        screens->levelCount = Label(rect, "LevelText", "", {0, 790}, {300, 80});
        initer->startables.emplace_back(screens);
        // The arena record as the level's screens read it (loaded by whoever asks).
        screens->arenaDataController = root.AddComponent<Arena::Arena_DataController>();

        BuildCounters(rect, *screens, *initer);
        // Has to come before BuildOffers, whose chest room reads the win screen from the manager.
        BuildWinScreen(rect, *screens);
        BuildLoseScreen(rect, *screens);
        BuildOffers(rect, *screens);
        auto* controls = root.AddComponent<Keldrath_Game::UI::UIButtons>();
        // The start button is made first because the merge controls take it, add components to it
        // and give it another listener.
        platform::GameObject& start = BuildStartButton(rect, *controls);
        BuildMergeHud(rect, *initer, *start.GetComponent<platform::Button>());
        // The ability button is built as the argument, so it stands, row included, before the
        // overlay that flies cards to it.
        BuildMagicOverlay(rect, BuildAbilityButton(rect, *controls), *initer);
        BuildBottomPanel(rect, *screens, *initer);
        // Uses the arena controller that was put on the root and into the manager above.
        BuildMergeArenaCards(rect, *screens->arenaDataController);
        // BuildWinScreen has no Initer, so the weapon bar it made is added to the startables here.
        if (auto* bar = screens->winUI->GetComponent<Keldrath_Game::UI::UIWeaponEnabler>())
            initer->startables.emplace_back(bar);
        // The coins row bursts into the coin counter; bricks and gems have no counter here.
        Lobby::Lobby_UIRewardCoinsDrawer& drawer = BuildCoinDrawer(rect);
        if (auto* burst = screens->winUI->GetComponent<Keldrath_Game::UI::CoinExploder>()) {
            burst->coinsParticlesData.rewardSpawner = &drawer;
            // The path repeats the names given in BuildCounters. If either is renamed, the target
            // stays unset and no error is raised here.
            if (platform::Transform* coins = root.transform().Find("Counters/Coins"))
                burst->coinsParticlesData.target = coins->gameObject().GetComponent<platform::RectTransform>();
        }
        AddDailyMissions(rect, kCoinBurstTemplate);
        platform::GameObject& restart = BuildRestartButton(rect, *initer);
        // The ability's ad keeps the restart away while it shows.
        controls->restartButton = restart.GetComponent<platform::Button>();
        // Needs the start, buy, storage and ability buttons in place, as it finds them by name.
        // Coming this late also draws the hands on the root over the controls.
        BuildTutorials(rect, *initer, restart);
        AddLevelEndExtras(root, *screens);
        BuildOptionsWindow(rect);
        // The currency counters stay in the lobby; its own caption names the level there.
        screens->disabledOnLobbyView = {&root.transform().Find("LevelText")->gameObject(),
                                        &root.transform().Find("PowerCounter")->gameObject(),
                                        &root.transform().Find("HeaderPlate")->gameObject(),
                                        &root.transform().Find("KeyCounter")->gameObject(), &start,
                                        &root.transform().Find(kBuyButtonName)->gameObject()};
        // The last step, taken when all the controls above stand and the hide list for the lobby
        // is filled.
        BuildTapTutors(rect, *initer);
    });
}

}  // namespace content
