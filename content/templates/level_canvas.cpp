#include "content/templates/level_canvas.h"

#include <string>

#include "content/level_end_screens.h"
#include "content/templates/chest_room.h"
#include "framework/flow/initer.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "level_ui/controls/ui_buttons.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "level_ui/counters/ui_money_display.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "level_ui/level_end/ui_roulette_logic.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using Template::Managers::UIManager;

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

// One reward entry of the win screen's coin burst.
Keldrath_Game::UI::CoinExploder::ParticleData BurstEntry(platform::RectTransform& parent, const std::string& name,
                                                          platform::Vector2 position) {
    platform::RectTransform& holder = Rect(parent, name, position);
    Keldrath_Game::UI::CoinExploder::ParticleData entry;
    entry.holder = &holder.gameObject();
    entry.text = Label(holder, "Count", "0");
    return entry;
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

void BuildWinScreen(platform::RectTransform& root, UIManager& screens) {
    platform::RectTransform& win = Rect(root, "WinScreen");
    platform::ui::Stretch(win);
    auto* burst = win.gameObject().AddComponent<Keldrath_Game::UI::CoinExploder>();
    burst->coinsParticlesData = BurstEntry(win, "Coins", {-200, 0});
    burst->bricksParticlesData = BurstEntry(win, "Bricks", {0, 0});
    burst->gemsParticlesData = BurstEntry(win, "Gems", {200, 0});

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

void BuildCounters(platform::RectTransform& root, UIManager& screens, Initer& initer) {
    platform::RectTransform& group = Rect(root, "Counters", {0, 900}, {800, 100});
    auto* widget = group.gameObject().AddComponent<UI::UICountersWidget>();
    platform::RectTransform& coinsRect = Rect(group, "Coins", {-200, 0});
    auto* coins = coinsRect.gameObject().AddComponent<UI::UIMoneyDisplay>();
    coins->counterT = Label(coinsRect, "Count", "0");
    platform::Button* plus = ButtonOn(coinsRect, "Plus", {120, 0});
    coins->buyButton = &plus->gameObject();
    widget->counters.emplace_back(coins);
    screens.countersWidget = widget;
    initer.startables.emplace_back(widget);
    initer.startables.emplace_back(coins);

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
    RegisterChestRoomTemplates(world);
    world.templates().Register(kLevelCanvasTemplate, [](platform::GameObject& root) {
        auto& rect = *root.AddComponent<platform::RectTransform>();
        root.AddComponent<platform::CanvasScaler>();
        root.AddComponent<platform::Canvas>()->sortingOrder = 10;
        root.AddComponent<platform::GraphicRaycaster>();

        auto* initer = root.AddComponent<Initer>();
        auto* screens = root.AddComponent<UIManager>();
        screens->levelCount = Label(rect, "LevelText", "", {0, 800});
        initer->startables.emplace_back(screens);

        BuildCounters(rect, *screens, *initer);
        BuildWinScreen(rect, *screens);
        BuildLoseScreen(rect, *screens);
        BuildOffers(rect, *screens);
        auto* controls = root.AddComponent<Keldrath_Game::UI::UIButtons>();
        platform::GameObject& start = BuildStartButton(rect, *controls);
        BuildBottomPanel(rect, *screens, *initer);
        AddLevelEndExtras(root, *screens);
        screens->disabledOnLobbyView = {&root.transform().Find("Counters")->gameObject(),
                                        &root.transform().Find("KeyCounter")->gameObject(), &start};
    });
}

}  // namespace content
