/*
 * Builds the lobby's window of timed chests, hidden, and the slot it repeats. The slot builder is
 * registered under a name and the window is given just that name, so the registration has to be
 * done before slots are made from it. A slot and the window read the same LobbyData asset. Clicks
 * are passed on to the slot item or the window; the builders keep no state of their own.
 */
#include "content/scenes/time_chests_window.h"

#include <memory>
#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/popups/window_animations.h"
#include "lobby/chest/lobby_time_chest_item.h"
#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"

namespace content {

namespace {

using look::ButtonOn;
using look::Label;
using look::Mark;

using Lobby::Lobby_TimeChestItem;
using EChestType = Lobby::ProgressionReward::EChestType;

// Three slots and two gaps of 24 take 3 x 330 + 48 = 1038 of the 1050 high column in the window,
// so a fourth would not fit.
constexpr platform::Vector2 kSlot{940, 330};

void BuildSlot(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta(kSlot);
    auto* slot = root.AddComponent<Lobby_TimeChestItem>();
    slot->lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    // The slot carries all its looks at once: the backgrounds, the grey and coloured chest, and
    // the lock marks come in pairs with one place and size, so a change of state needs just one
    // hidden and the other shown.
    slot->activeBackground = &Mark(rect, "ActiveBackground", {}, kSlot, Palette::panelInset);
    slot->disabledBackground = &Mark(rect, "DisabledBackground", {}, kSlot, Palette::panel);
    slot->headerText = &Label(rect, "Header", "", {-170, 120}, {560, 70});
    slot->grayChest = &Mark(rect, "GrayChest", {-330, -20}, {200, 170}, Palette::disabled);
    platform::RectTransform& icon = platform::ui::CreateRect("ChestIcon", rect, {-330, -20}, {200, 170});
    slot->icon = &look::Fill(icon, Palette::icon);
    slot->icon->raycastTarget = false;
    slot->lockIcon = &Mark(rect, "LockIcon", {-250, 50}, {44, 44}, Palette::enemySide);
    slot->unlockIcon = &Mark(rect, "UnlockIcon", {-250, 50}, {44, 44}, Palette::playerSide);
    platform::RectTransform& noChest = platform::ui::CreateRect("NoChest", rect, {120, -20}, {560, 90});
    Label(noChest, "Text", "Win one in a level", {}, {560, 90});
    slot->noChestText = &noChest.gameObject();
    // Stands right of the header, which ends at -170 + 280 = 110, while this begins at 300 - 140 =
    // 160. Hiding the holder hides the timer with it.
    platform::RectTransform& timerHolder = platform::ui::CreateRect("TimerHolder", rect, {300, 120}, {280, 70});
    slot->timer = &Label(timerHolder, "Timer", "", {}, {280, 70});
    slot->timerHolder = &timerHolder.gameObject();

    // Copied into each handler below and tested there, so a click does nothing once the slot is
    // gone.
    const platform::Ref<Lobby_TimeChestItem> ref(slot);
    platform::RectTransform& buttons = platform::ui::CreateRect("Buttons", rect, {120, -40}, {600, 200});
    slot->buttons = &buttons.gameObject();
    platform::Button& skip = ButtonOn(buttons, "SkipButton", "", {-150, 0}, {280, 150}, Palette::secondaryButton);
    slot->skipButton = &skip;
    // Child 0 is the caption that ButtonOn makes. The same index is used on the other button
    // below, before its payment marks are added as later children.
    slot->skipButtonText = skip.transform().GetChild(0).gameObject().GetComponent<platform::Text>();
    skip.onClick.AddListener(slot, [ref] {
        if (ref) ref->MinusOneHour();
    });
    platform::Button& ad = ButtonOn(buttons, "AdOpenButton", "Open now", {150, 0}, {280, 150}, Palette::primaryButton);
    // The caption sits under the payment's mark.
    ad.transform().GetChild(0).SetLocalPosition({0, -25, 0});
    slot->rewardedButton.button = &ad;
    // What pays reads on the button: an ad, or a ticket while one is held.
    platform::RectTransform& adIcon = platform::ui::CreateRect("AdIcon", *ad.rectTransform(), {0, 45}, {150, 44});
    slot->rewardedButton.rewardedIcon = &look::Fill(adIcon, Palette::panel);
    Label(adIcon, "Caption", "AD", {}, {146, 44});
    platform::RectTransform& ticketIcon = platform::ui::CreateRect("TicketIcon", *ad.rectTransform(), {0, 45}, {150, 44});
    slot->rewardedButton.ticketIcon = &look::Fill(ticketIcon, Palette::secondaryButton);
    Label(ticketIcon, "Caption", "TICKET", {}, {146, 44});
    ad.onClick.AddListener(slot, [ref] {
        if (ref) ref->OpenFullChest();
    });
    // A child of the slot and not of Buttons, with the same centre, so it can stand in for the
    // skip and ad buttons while that group is off. It starts hidden.
    platform::Button& open = ButtonOn(rect, "OpenChestButton", "Open", {120, -40}, {400, 150}, Palette::primaryButton);
    open.onClick.AddListener(slot, [ref] {
        if (ref) ref->OpenChest();
    });
    slot->openChestButton = &open.gameObject();
    open.gameObject().SetActive(false);
}

}  // namespace

void RegisterTimeChestSlot(platform::World& world) { world.templates().Register(kTimeChestSlotTemplate, BuildSlot); }

Lobby::Lobby_UITimeChestsWindow& AddTimeChestsWindow(platform::RectTransform& parent) {
    platform::RectTransform& windowRect = platform::ui::CreateRect(kTimeChestsWindowName, parent, {}, look::kReference);
    platform::GameObject& windowObject = windowRect.gameObject();
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = &look::Fill(windowRect, Palette::shade);
    platform::RectTransform& body = platform::ui::CreateRect("Body", windowRect, {0, 20}, {1000, 1300});
    look::Fill(body, Palette::panel);
    // The shade and the body are handed over apart, so each can be animated in its own way.
    animations->window = &body.transform();
    auto* window = windowObject.AddComponent<Lobby::Lobby_UITimeChestsWindow>();
    window->windowAnimations = animations;
    window->lobbyDataSo = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    // The two the first region awards, and the next one up.
    window->chestTypes = {EChestType::Wood, EChestType::Bronze, EChestType::Silver};
    window->item = kTimeChestSlotTemplate;
    Label(body, "Title", "Timed chests", {0, 570}, {700, 100}, look::kTitleSize);
    platform::RectTransform& slots = platform::ui::CreateRect("Slots", body, {0, -40}, {940, 1050});
    auto* layout = slots.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = platform::TextAnchor::UpperCenter;
    // The column only places the slots: they keep the size BuildSlot gave them, and with no
    // expansion the 12 spare units stay at the foot.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    window->itemsParent = &slots.transform();
    platform::Button& close = ButtonOn(body, "CloseTimeChests", "Close", {380, 570}, {200, 90}, Palette::secondaryButton);
    close.onClick.AddListener(window, [ref = platform::Ref<Lobby::Lobby_UITimeChestsWindow>(window)] {
        if (ref) ref->Hide();
    });
    windowObject.SetActive(false);
    return *window;
}

}  // namespace content
