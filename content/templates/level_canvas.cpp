#include "content/templates/level_canvas.h"

#include <string>

#include "content/level_end_screens.h"
#include "content/templates/chest_room.h"
#include "content/templates/tap_tutors.h"
#include "content/templates/weapon_bar_clips.h"
#include "framework/flow/initer.h"
#include "framework/level_end/ui_manager.h"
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

namespace content {

namespace {

using Template::Managers::UIManager;

constexpr const char* kCoinBurstTemplate = "CoinBurst";
// Above the level canvas (10) and below the storage window (15).
constexpr int kCounterSortingOrder = 12;

platform::RectTransform& Rect(platform::RectTransform& parent, const std::string& name,
                              platform::Vector2 position = {}, platform::Vector2 size = {200, 80}) {
    return platform::ui::CreateRect(name, parent, position, size);
}

platform::Text* Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 position = {}) {
    auto* label = Rect(parent, name, position).gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    return label;
}

platform::Button* ButtonOn(platform::RectTransform& parent, const std::string& name, platform::Vector2 position) {
    platform::RectTransform& rect = Rect(parent, name, position);
    rect.gameObject().AddComponent<platform::Image>();
    return rect.gameObject().AddComponent<platform::Button>();
}

// One reward row of the win screen: its label, and where its burst starts.
void BurstEntry(Keldrath_Game::UI::CoinExploder::ParticleData& entry, platform::RectTransform& parent,
                const std::string& name, platform::Vector2 position) {
    platform::RectTransform& holder = Rect(parent, name, position);
    entry.holder = &holder.gameObject();
    entry.constrain = &holder;
    entry.text = Label(holder, "Count", "0");
}

// The multiplier dial: the pointer swings from its start angle (20 degrees)
// to 180 and back, so every variant's sectors cover 0 to 190 degrees.
void BuildRoulette(platform::RectTransform& roulette, platform::GameObject& next) {
    using Logic = Keldrath_Game::UI::UIRouletteLogic;
    using T = Logic::SectorType;
    platform::RectTransform& dial = Rect(roulette, "Dial", {}, {600, 600});
    auto* logic = dial.gameObject().AddComponent<Logic>();
    const auto variant = [&](const std::string& name) {
        platform::RectTransform& v = Rect(dial, name, {0, 100}, {500, 250});
        v.gameObject().AddComponent<platform::Image>();
        v.gameObject().SetActive(false);
        return &v.gameObject();
    };
    logic->variant4GM = variant("Variant4");
    logic->variant5GM = variant("Variant5");
    logic->variant6GM = variant("Variant6");
    logic->variant4sectors = {{T::X2, 0, 70}, {T::X3, 70, 110}, {T::X4, 110, 140}, {T::X2, 140, 190}};
    logic->variant5sectors = {{T::X2, 0, 50}, {T::X3, 50, 85}, {T::Chest, 85, 115}, {T::X4, 115, 145}, {T::X2, 145, 190}};
    logic->variant6sectors = {{T::X2, 0, 45},      {T::X3, 45, 75},   {T::X4, 75, 100},
                              {T::Chest, 100, 125}, {T::X3, 125, 155}, {T::X2, 155, 190}};
    platform::RectTransform& pointer = Rect(dial, "Pointer", {0, 0}, {20, 200});
    pointer.gameObject().AddComponent<platform::Image>();
    pointer.transform().SetLocalEulerAngles({0, 0, 20});
    logic->pointerParent = &pointer;
    logic->text = Label(dial, "Reward", "0");

    platform::Button* ad = ButtonOn(dial, "GetBonusButton", {0, -150});
    logic->rewardedButton.button = ad;
    logic->rewardedButton.rewardedIcon = Rect(*ad->rectTransform(), "AdIcon", {-80, 0}, {40, 40}).gameObject().AddComponent<platform::Image>();
    logic->rewardedButton.ticketIcon = Rect(*ad->rectTransform(), "TicketIcon", {-80, 0}, {40, 40}).gameObject().AddComponent<platform::Image>();
    logic->buttonText = Label(*ad->rectTransform(), "Amount", "0");
    const platform::Ref<Logic> ref(logic);
    ad->onClick.AddListener([ref] {
        if (ref) ref->GetRewardButtons(true);
    });

    platform::Button* noThanks = ButtonOn(dial, "NoThanks", {0, -260});
    noThanks->gameObject().SetActive(false);
    logic->noThanksBtn = &noThanks->gameObject();
    noThanks->onClick.AddListener([ref] {
        if (ref) ref->GetRewardButtons(false);
    });
    logic->nextBtn = &next;
}

// The coin drawer of the level canvas: bursts fly under it, over the screens.
Lobby::Lobby_UIRewardCoinsDrawer& BuildCoinDrawer(platform::RectTransform& root) {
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
    auto* bar = win.gameObject().AddComponent<UIWeaponEnabler>();
    bar->colorsMapper = DesignColorsMapper::Load();
    platform::RectTransform& holder = Rect(win, "WeaponBar", {0, -150}, {160, 160});
    bar->holder = &holder.gameObject();
    bar->weaponAnimator.animation = holder.gameObject().AddComponent<platform::Animation>();
    bar->weaponAnimator.open = "WeaponBarOpen";
    bar->weaponAnimator.clear = "WeaponBarClear";
    bar->back = holder.gameObject().AddComponent<platform::Image>();
    bar->back->SetAlpha(0.4f);
    bar->forward = Rect(holder, "Fill", {}, {160, 160}).gameObject().AddComponent<platform::Image>();
    bar->forward->SetFillAmount(0);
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
    shade->raycastTarget = false;
    shade->SetEnabled(false);
    bar->backgroundSortingOrder = 15;
    platform::RectTransform& card = Rect(win, "WeaponCard", {0, 51.5f}, {600, 800});
    card.transform().SetLocalScale(platform::Vector3::One() * 0.65f);
    bar->weaponOpener = card.gameObject().AddComponent<platform::Canvas>();
    bar->openerSortingOrder = 16;
    card.gameObject().AddComponent<platform::GraphicRaycaster>();
    bar->weaponOpenerAnimations = card.gameObject().AddComponent<platform::Animation>();
    platform::RectTransform& panel = Rect(card, "WeaponPanel", {}, {600, 800});
    bar->background = panel.gameObject().AddComponent<platform::CanvasGroup>();
    panel.gameObject().SetActive(false);  // shown with the window
    bar->coloredBackground = panel.gameObject().AddComponent<platform::Image>();
    bar->description = Label(panel, "Description", "", {0, -100});
    platform::RectTransform& nameHolder = Rect(panel, "NameHolder", {0, 250});
    bar->skillName = Label(nameHolder, "Name", "");
    platform::RectTransform& takeHolder = Rect(panel, "TakeHolder", {0, -250});
    takeHolder.gameObject().SetActive(false);
    platform::Button* take = ButtonOn(takeHolder, "GetWeaponButton", {});
    bar->rewardedButton.button = take;
    bar->rewardedButton.rewardedIcon = Rect(*take->rectTransform(), "AdIcon", {-80, 0}, {40, 40}).gameObject().AddComponent<platform::Image>();
    bar->rewardedButton.ticketIcon = Rect(*take->rectTransform(), "TicketIcon", {-80, 0}, {40, 40}).gameObject().AddComponent<platform::Image>();
    platform::Button* skip = ButtonOn(panel, "NoThanks", {0, -360});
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
    AuthorWeaponBarClips(*bar);
}

void BuildWinScreen(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& win = Rect(root, "WinScreen");
    platform::ui::Stretch(win);
    auto* burst = win.gameObject().AddComponent<Keldrath_Game::UI::CoinExploder>();
    BurstEntry(burst->coinsParticlesData, win, "Coins", {-200, 0});
    BurstEntry(burst->bricksParticlesData, win, "Bricks", {0, 0});
    BurstEntry(burst->gemsParticlesData, win, "Gems", {200, 0});

    platform::Button* next = ButtonOn(win, "NextButton", {0, -300});
    next->gameObject().SetActive(false);
    platform::Ref<platform::Button> nextRef(next);
    next->onClick.AddListener([nextRef] {
        if (auto* ui = UIManager::Instance.get()) ui->NextAds(nextRef.get());
    });

    platform::RectTransform& rouletteRect = Rect(win, "Roulette", {0, 200}, {600, 600});
    rouletteRect.gameObject().SetActive(false);
    auto* chance = win.gameObject().AddComponent<Keldrath_Game::UI::UIRouletteChance>();
    chance->roulett = &rouletteRect.gameObject();
    chance->next = &next->gameObject();
    BuildRoulette(rouletteRect, next->gameObject());
    BuildWeaponBar(win, *next);
    screens.winUI = &win.gameObject();
    screens.nextBtn = next;
}

void BuildLoseScreen(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& lose = Rect(root, "LoseScreen");
    platform::ui::Stretch(lose);
    platform::Button* restart = ButtonOn(lose, "RestartButton", {0, -300});
    restart->onClick.AddListener([] {
        if (auto* ui = UIManager::Instance.get()) ui->Restart();
    });
    screens.deathUI = &lose.gameObject();
}

// A counter's own canvas, which the counters' widget lifts above the lobby,
// and the rectangle the reward fly-outs home onto.
void CounterFrame(UI::IUICounterDisplay& counter, platform::RectTransform& rect) {
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCounterSortingOrder;
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    counter.canvas = canvas;
    counter.center = &rect;
}

void BuildCounters(platform::RectTransform& root, UIManager& screens, Initer& initer) {
    platform::RectTransform& group = Rect(root, "Counters", {0, 900}, {800, 100});
    auto* widget = group.gameObject().AddComponent<UI::UICountersWidget>();
    platform::RectTransform& coinsRect = Rect(group, "Coins", {-200, 0});
    auto* coins = coinsRect.gameObject().AddComponent<UI::UIMoneyDisplay>();
    coins->counterT = Label(coinsRect, "Count", "0");
    platform::Button* plus = ButtonOn(coinsRect, "Plus", {120, 0});
    coins->buyButton = &plus->gameObject();
    CounterFrame(*coins, coinsRect);
    widget->counters.emplace_back(coins);

    platform::RectTransform& gemsRect = Rect(group, "Gems", {0, 0});
    auto* gems = gemsRect.gameObject().AddComponent<UI::UIGemsDisplay>();
    gems->counterT = Label(gemsRect, "Count", "0");
    gems->buyButton = &ButtonOn(gemsRect, "Plus", {120, 0})->gameObject();
    CounterFrame(*gems, gemsRect);
    widget->counters.emplace_back(gems);
    platform::RectTransform& bricksRect = Rect(group, "Bricks", {200, 0});
    auto* bricks = bricksRect.gameObject().AddComponent<UI::UIBricksDisplay>();
    bricks->counterT = Label(bricksRect, "Count", "0");
    bricks->buyButton = &ButtonOn(bricksRect, "Plus", {120, 0})->gameObject();
    CounterFrame(*bricks, bricksRect);
    widget->counters.emplace_back(bricks);

    screens.countersWidget = widget;
    initer.startables.emplace_back(widget);
    initer.startables.emplace_back(coins);
    initer.startables.emplace_back(gems);
    initer.startables.emplace_back(bricks);

    platform::RectTransform& keysRect = Rect(root, "KeyCounter", {300, 900}, {300, 100});
    auto* keys = keysRect.gameObject().AddComponent<Keldrath_Game::UI::UIKeyCounter>();
    // Hidden where no key is placed, but still the level's counter: keys held
    // from earlier levels open the room at this level's end too.
    keys->disable = true;
    BuildKeySlots(keysRect, UIManager::kKeysForChestRoom);
    initer.startables.emplace_back(keys);
}

void BuildOffers(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& coinsAdd = Rect(root, "CoinsAdd", {0, 100}, {400, 120});
    coinsAdd.gameObject().SetActive(false);
    screens.coinsAdd = &coinsAdd.gameObject();

    (void)BuildChestRoom(root, screens);

    platform::RectTransform& chestWindow = Rect(root, "TimeChestWindow", {}, {500, 300});
    auto* window = chestWindow.gameObject().AddComponent<UI::GetTimeChestAnimateWindow>();
    window->text = Label(chestWindow, "Text", "");
    chestWindow.gameObject().SetActive(false);
    screens.getTimingChestAnimateWindow = window;

    platform::RectTransform& locker = Rect(root, "Locker");
    platform::ui::Stretch(locker);
    locker.gameObject().AddComponent<platform::Image>()->SetAlpha(0);
    locker.gameObject().SetActive(false);
    screens.lockerUI = &locker;
}

// The merge phase's start button; it goes once the battle has begun.
platform::GameObject& BuildStartButton(platform::RectTransform& root, Keldrath_Game::UI::UIButtons& controls) {
    platform::Button* start = ButtonOn(root, kStartButtonName, {0, -600});
    Label(*start->gameObject().GetComponent<platform::RectTransform>(), "Text", "START");
    platform::Ref<Keldrath_Game::UI::UIButtons> controlsRef(&controls);
    platform::Ref<platform::GameObject> self(&start->gameObject());
    start->onClick.AddListener([controlsRef, self] {
        if (auto* c = controlsRef.get()) c->StartGame();
        if (auto* button = self.get()) button->SetActive(false);
    });
    return start->gameObject();
}

// One item of the storage list, as the window's template item and its copies.
void BuildStorageItem(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({160, 160});
    auto* item = root.AddComponent<UI::MergerStorageButton>();
    item->rect = &rect;
    item->background = root.AddComponent<platform::Image>();
    item->icon = Rect(rect, "Icon", {}, {140, 140}).gameObject().AddComponent<platform::Image>();
    platform::RectTransform& badge = Rect(rect, "Level", {50, 50}, {50, 50});
    item->levelCounter = badge.gameObject().AddComponent<platform::Image>();
    item->levelText = Label(badge, "Text", "1");
}

// The merge phase's controls: buy, extend, storage, the power read-out and
// the storage window with its level labels over the board.
void BuildMergeHud(platform::RectTransform& root, Initer& initer, platform::Button& start) {
    platform::RectTransform& buyRect = Rect(root, kBuyButtonName, {-300, -600}, {240, 120});
    buyRect.gameObject().AddComponent<platform::Image>();
    auto* buyButton = buyRect.gameObject().AddComponent<platform::Button>();
    auto* buy = buyRect.gameObject().AddComponent<Keldrath_Game::UI::UIBuyButton>();
    buy->_button = buyButton;
    buy->rewardedButton.button = buyButton;
    buy->text = Label(buyRect, "Price", "");
    buy->rewardedButton.rewardedIcon = Rect(buyRect, "AdIcon", {90, 40}, {40, 40}).gameObject().AddComponent<platform::Image>();
    buy->rewardedButton.ticketIcon = Rect(buyRect, "TicketIcon", {90, 40}, {40, 40}).gameObject().AddComponent<platform::Image>();
    buy->startBattle = &start;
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
    pit->button = &pitRect.gameObject();
    pit->rewardedButton.button = pitButton;
    pit->costText = Label(pitRect, "Cost", "");
    pit->startBattleButton = &start;
    pit->moneyCosts = {0, 1500, 4000};
    platform::Ref<Keldrath_Game::UI::UIBuyPitButton> pitRef(pit);
    pitButton->onClick.AddListener([pitRef] {
        if (auto* b = pitRef.get()) b->Buy();
    });
    pitRect.gameObject().SetActive(false);
    initer.startables.emplace_back(pit);

    auto* disabler = start.gameObject().AddComponent<Keldrath_Game::UI::UIStartButtonDisabler>();
    disabler->button = &start;
    initer.startables.emplace_back(disabler);
    start.gameObject().AddComponent<Keldrath_Game::UI::ButtonStart>();

    platform::RectTransform& powerRect = Rect(root, "PowerCounter", {0, 700}, {600, 80});
    auto* power = powerRect.gameObject().AddComponent<Keldrath_Game::UI::UIPowerCounter>();
    power->playerT = Label(powerRect, "Player", "0", {-150, 0});
    power->enemyT = Label(powerRect, "Enemy", "0", {150, 0});

    // The aim read-out: its own canvas, on only while the player aims.
    platform::RectTransform& statsRect = Rect(root, "AimStats", {0, 580}, {400, 80});
    auto* statsCanvas = statsRect.gameObject().AddComponent<platform::Canvas>();
    statsCanvas->SetEnabled(false);
    auto* stats = statsRect.gameObject().AddComponent<Keldrath_Game::UI::UIStats>();
    stats->statsCanvas = statsCanvas;
    stats->angle = Label(statsRect, "Angle", "", {-100, 0});
    stats->force = Label(statsRect, "Force", "", {100, 0});
    initer.startables.emplace_back(stats);

    // The window: its own canvas and raycaster, so "over the window" means its elements only.
    platform::RectTransform& windowRect = Rect(root, kStorageWindowName, {0, -1100}, {1080, 700});
    // It slides up from the bottom edge and leaves the board above it in sight:
    // archers are dragged from its list onto the board.
    windowRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    windowRect.SetPivot({0.5f, 0});
    windowRect.SetAnchoredPosition({0, -1100});
    auto* windowCanvas = windowRect.gameObject().AddComponent<platform::Canvas>();
    windowCanvas->overrideSorting = true;
    windowCanvas->sortingOrder = 15;
    auto* raycaster = windowRect.gameObject().AddComponent<platform::GraphicRaycaster>();
    windowRect.gameObject().AddComponent<platform::Image>();
    auto* window = windowRect.gameObject().AddComponent<UI::MergerStorageWindow>();
    window->raycaster = raycaster;
    window->rectTransform = &windowRect;
    window->itemTemplate = kStorageItemTemplate;
    platform::RectTransform& scroll = Rect(windowRect, "Scroll", {0, -40}, {1000, 560});
    window->scrollView = scroll.gameObject().AddComponent<platform::ScrollRect>();
    platform::RectTransform& bar = Rect(scroll, "Scrollbar", {480, 0}, {20, 560});
    bar.gameObject().AddComponent<platform::Image>();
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
    grid->cellSize = {160, 160};
    grid->spacing = {20, 20};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    list.gameObject().AddComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    window->scrollView->content = &list;
    window->scrollView->horizontal = false;
    window->scrollView->movementType = platform::ScrollRect::MovementType::Clamped;
    if (const auto* recipe = root.world().templates().Find(kStorageItemTemplate)) {
        platform::GameObject& first = root.world().Instantiate(*recipe, &list.transform());
        first.name = "Item";
        window->item = first.GetComponent<UI::MergerStorageButton>();
        first.SetActive(false);
        platform::GameObject& floating = root.world().Instantiate(*recipe, &windowRect.transform());
        floating.name = "DragItem";
        // It follows the finger: were it hit, the finger would never leave the window.
        for (auto* graphic : floating.GetComponentsInChildren<platform::Graphic>(true)) graphic->raycastTarget = false;
        window->dragItem = floating.GetComponent<UI::MergerStorageButton>();
        floating.SetActive(false);
    }
    window->errorText = Label(windowRect, "Error", "", {0, 300});
    window->errorText->SetAlpha(0);
    platform::Button* close = ButtonOn(windowRect, kStorageCloseName, {420, 300});
    platform::Button* mergeAll = ButtonOn(windowRect, kMergeAllName, {-420, 300});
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
    for (int i = 0; i < kLevelLabels; ++i) {
        platform::RectTransform& label = Rect(labels, "Label " + std::to_string(i + 1), {}, {50, 50});
        label.gameObject().AddComponent<platform::Image>();
        Label(label, "Text", "1");
        label.gameObject().SetActive(false);
        window->levelCounters.emplace_back(&label);
    }
    windowRect.gameObject().SetActive(false);

    platform::RectTransform& storageRect = Rect(root, kStorageButtonName, {-300, -450}, {160, 120});
    storageRect.gameObject().AddComponent<platform::Image>();
    auto* storageClick = storageRect.gameObject().AddComponent<platform::Button>();
    auto* storage = storageRect.gameObject().AddComponent<UI::UIStorageButton>();
    storage->storage = window;
    storage->image = Rect(storageRect, "Burst").gameObject().AddComponent<platform::UIParticleEmitter>();
    platform::RectTransform& warning = Rect(storageRect, "Warning", {60, 50}, {40, 40});
    warning.gameObject().AddComponent<platform::Image>();
    storage->warning = &warning.gameObject();
    storageClick->onClick.AddListener([windowRef] {
        if (auto* w = windowRef.get()) w->Show();
    });
    // The merge phase's buttons go with the start button: a purchase or a
    // stored archer in the fight would join the board the fight has left.
    start.onClick.AddListener([buyObject = platform::Ref<platform::GameObject>(&buyRect.gameObject()),
                               storageObject = platform::Ref<platform::GameObject>(&storageRect.gameObject())] {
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
    rect.SetSizeDelta({160, 160});
    auto* bomb = button->gameObject().AddComponent<Keldrath_Game::Bomb::BombButton>();
    auto* fill = Rect(rect, "Fill", {}, {160, 160}).gameObject().AddComponent<platform::Image>();
    fill->type = platform::Image::Type::Filled;
    fill->fillMethod = platform::Image::FillMethod::Radial360;
    fill->SetFillAmount(0);
    bomb->bombIcon.value = fill;
    bomb->bombIcon.color = Rect(rect, "Tint", {}, {140, 140}).gameObject().AddComponent<platform::Image>();
    bomb->bombIcon.icon = Rect(rect, "Icon", {}, {100, 100}).gameObject().AddComponent<platform::Image>();
    bomb->costText = Label(rect, "Cards", "0", {50, -60});
    controls.rewardedButton.button = button;
    controls.rewardedButton.rewardedIcon =
        Rect(rect, "AdIcon", {-60, 60}, {40, 40}).gameObject().AddComponent<platform::Image>();
    controls.rewardedButton.ticketIcon =
        Rect(rect, "TicketIcon", {-60, 60}, {40, 40}).gameObject().AddComponent<platform::Image>();
    platform::Ref<Keldrath_Game::UI::UIButtons> controlsRef(&controls);
    button->onClick.AddListener([controlsRef] {
        if (auto* c = controlsRef.get()) c->UseAbility();
    });
    button->gameObject().AddComponent<Keldrath_Game::UI::PointerDownTrigger>()->onPointerDown.AddListener(
        [controlsRef] {
            if (auto* c = controlsRef.get()) c->PrepareAbility();
        });
    button->gameObject().SetActive(false);
    return rect;
}

// The cards of an opened magic chest fly from the chest into the ability button.
void BuildMagicOverlay(platform::RectTransform& root, platform::RectTransform& abilityButton, Initer& initer) {
    // A point at the screen's middle: the cards are placed in screen space.
    platform::RectTransform& layer = Rect(root, "MagicOverlay", {}, {0, 0});
    auto* overlay = layer.gameObject().AddComponent<Keldrath_Game::UI::UIOnMagicAddOverlay>();
    platform::RectTransform& card = Rect(layer, "CardIcon", {}, {90, 120});
    overlay->icon = card.gameObject().AddComponent<platform::Image>();
    overlay->iconRect = &card;
    overlay->bombButton = &abilityButton;
    initer.startables.emplace_back(overlay);
}

// The battle screen's restart: plays the level again, paying nothing.
platform::GameObject& BuildRestartButton(platform::RectTransform& root, Initer& initer) {
    platform::Button* click = ButtonOn(root, kReplayButtonName, {-450, 800});
    auto* restart = click->gameObject().AddComponent<Keldrath_Game::UI::UIRestartButton>();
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
platform::GameObject& Hand(platform::RectTransform& parent, const std::string& name, platform::Vector2 position) {
    platform::RectTransform& rect = Rect(parent, name, position, {120, 120});
    rect.gameObject().AddComponent<platform::Image>()->raycastTarget = false;
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// The bomb level's ability-button lesson (it stays idle in other scenes): a
// dimming layer just below the ability row, so the button stays bright and
// pressable above it, and a hand on the button.
void BuildBombLesson(platform::RectTransform& root, Initer& initer, Keldrath_Game::ShootTutorial& shoot) {
    platform::Transform* row = root.transform().Find("AbilityRow");
    platform::Transform* ability = row ? row->Find(kAbilityButtonName) : nullptr;
    if (!row || !ability) return;
    auto* tutor = root.gameObject().AddComponent<Keldrath_Game::Bomb::BombLevelTutor>();
    platform::RectTransform& dim = Rect(root, kBombFaderName, {}, {4000, 4000});
    dim.transform().SetSiblingIndex(row->GetSiblingIndex());
    auto* image = dim.gameObject().AddComponent<platform::Image>();
    image->color = {0, 0, 0, 0};
    image->raycastTarget = false;
    tutor->fader = image;
    tutor->bombButton = &ability->gameObject();
    tutor->bombBtn = ability->gameObject().GetComponent<platform::Button>();
    tutor->tutor = &Hand(*ability->gameObject().GetComponent<platform::RectTransform>(), kBombHandName, {});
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
    auto find = [&root](const char* name) -> platform::GameObject* {
        platform::Transform* t = root.transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    };
    auto button = [&find](const char* name) -> platform::Button* {
        platform::GameObject* o = find(name);
        return o ? o->GetComponent<platform::Button>() : nullptr;
    };
    platform::RectTransform& group = Rect(root, kLevelButtonsName, {0, 0}, {10, 10});
    auto* first = root.gameObject().AddComponent<Keldrath_Game::FirstLevelTutor>();
    first->buttons = &group;

    auto* shoot = root.gameObject().AddComponent<Keldrath_Game::ShootTutorial>();
    // Left of where a drag starts, over no control.
    shoot->tutor = &Hand(root, kAimHandName, {-350, 0});
    shoot->button = button(kStartButtonName);
    shoot->buttons = &group.gameObject();
    shoot->gray = {0.6f, 0.6f, 0.6f, 1};
    initer.startables.emplace_back(shoot);

    auto* merge = root.gameObject().AddComponent<Keldrath_Game::MergeTutor>();
    platform::GameObject* buy = find(kBuyButtonName);
    platform::RectTransform* buyRect = buy ? buy->GetComponent<platform::RectTransform>() : nullptr;
    merge->tutorBuy = &Hand(buyRect ? *buyRect : root, kBuyHandName, {});
    merge->tutorMerge = &Hand(root, kMergeHandName, {-350, -250});
    merge->startGameB = button(kStartButtonName);
    merge->buyB = button(kBuyButtonName);
    merge->storageB = button(kStorageButtonName);
    merge->restartButton = &restart;
    initer.startables.emplace_back(merge);

    BuildBombLesson(root, initer, *shoot);
}

void BuildBottomPanel(platform::RectTransform& root, UIManager& screens, Initer& initer) {
    platform::RectTransform& panelRect = Rect(root, "BottomPanel", {0, -900}, {1080, 200});
    auto* nested = panelRect.gameObject().AddComponent<platform::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 20;
    auto* panel = panelRect.gameObject().AddComponent<Keldrath_Game::UI::UIBottomPanel>();
    panel->canvas = nested;
    panel->grid = &Rect(panelRect, "Grid", {}, {1080, 200});
    screens.bottomPanel = panel;
    initer.startables.emplace_back(panel);
}

}  // namespace

void RegisterLevelCanvas(platform::World& world) {
    world.templates().Register(kStorageItemTemplate, BuildStorageItem);
    RegisterChestRoomTemplates(world);
    if (!world.templates().Find(kCoinBurstTemplate))
        world.templates().Register(kCoinBurstTemplate, [](platform::GameObject& root) {
            root.AddComponent<platform::RectTransform>();
            auto* emitter = root.AddComponent<platform::UIParticleEmitter>();
            emitter->duration = 0.8f;
            emitter->spawnInterval = 0.04f;
        });
    world.templates().Register(kLevelCanvasTemplate, [](platform::GameObject& root) {
        auto& rect = *root.AddComponent<platform::RectTransform>();
        root.AddComponent<platform::CanvasScaler>();
        root.AddComponent<platform::Canvas>()->sortingOrder = 10;
        root.AddComponent<platform::GraphicRaycaster>();

        auto* initer = root.AddComponent<Initer>();
        auto* screens = root.AddComponent<UIManager>();
        screens->levelCount = Label(rect, "LevelText", "", {0, 800});
        initer->startables.emplace_back(screens);
        // The arena record as the level's screens read it (loaded by whoever asks).
        screens->arenaDataController = root.AddComponent<Arena::Arena_DataController>();

        BuildCounters(rect, *screens, *initer);
        BuildWinScreen(rect, *screens);
        BuildLoseScreen(rect, *screens);
        BuildOffers(rect, *screens);
        auto* controls = root.AddComponent<Keldrath_Game::UI::UIButtons>();
        platform::GameObject& start = BuildStartButton(rect, *controls);
        BuildMergeHud(rect, *initer, *start.GetComponent<platform::Button>());
        BuildMagicOverlay(rect, BuildAbilityButton(rect, *controls), *initer);
        BuildBottomPanel(rect, *screens, *initer);
        if (auto* bar = screens->winUI->GetComponent<Keldrath_Game::UI::UIWeaponEnabler>())
            initer->startables.emplace_back(bar);
        // The coins row bursts into the coin counter; bricks and gems have no counter here.
        Lobby::Lobby_UIRewardCoinsDrawer& drawer = BuildCoinDrawer(rect);
        if (auto* burst = screens->winUI->GetComponent<Keldrath_Game::UI::CoinExploder>()) {
            burst->coinsParticlesData.rewardSpawner = &drawer;
            if (platform::Transform* coins = root.transform().Find("Counters/Coins"))
                burst->coinsParticlesData.target = coins->gameObject().GetComponent<platform::RectTransform>();
        }
        platform::GameObject& restart = BuildRestartButton(rect, *initer);
        // The ability's ad keeps the restart away while it shows.
        controls->restartButton = restart.GetComponent<platform::Button>();
        BuildTutorials(rect, *initer, restart);
        AddLevelEndExtras(root, *screens);
        screens->disabledOnLobbyView = {&root.transform().Find("Counters")->gameObject(),
                                        &root.transform().Find("KeyCounter")->gameObject(), &start,
                                        &root.transform().Find(kBuyButtonName)->gameObject()};
        BuildTapTutors(rect, *initer);
    });
}

}  // namespace content
