/*
 * Builds three offer buttons in one full-screen group on the main screen. Each has a holder, which
 * carries the shop component and is stored on the hub, and a child face, which is the visible
 * button and starts inactive. The face's parts are created first and then written into the
 * component's fields, so the component reaches its visuals through those pointers and not by
 * searching.
 */
#include "content/scenes/lobby_offer_buttons.h"

#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "shop/lobby_buttons/vip_chest_button.h"

namespace content {

namespace {

// Holder and face share this size; captions are inset by 8 in total, so a 300 by 120 face gets a
// 292 by 112 label.
constexpr platform::Vector2 kButton{300, 120};

// A holder that stays active and the hidden button on it. The VIP chest sits
// between the level canvas's missions button above and the quests below.
platform::Button& Holder(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                         const platform::Color& role, platform::GameObject*& holder) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, kButton);
    // The caller's pointer is overwritten on each call, so the holder must be used or stored
    // before the next button is made.
    holder = &rect.gameObject();
    platform::RectTransform& face = platform::ui::CreateRect("Button", rect, {}, kButton);
    face.gameObject().AddComponent<platform::Image>();
    auto* button = face.gameObject().AddComponent<platform::Button>();
    look::Paint(*button, role);
    // Only the face is switched off. The holder stays active, so a component placed on it is not
    // disabled along with the button.
    face.gameObject().SetActive(false);
    return *button;
}

}  // namespace

void AddLobbyOfferButtons(platform::RectTransform& mainScreen, Lobby::Lobby_UIManager& hub) {
    platform::RectTransform& buttons = platform::ui::CreateRect("OfferButtons", mainScreen, {}, {1080, 1920});
    hub.buttonsHolder.emplace_back(&buttons.gameObject());
    platform::GameObject* holder = nullptr;

    // At 120 high, this button covers y from -240 to -120 and the hero button above it -90 to 30,
    // which leaves a gap of 30.
    platform::Button& pack = Holder(buttons, "SpecialOfferButton", {-330, -180}, Palette::primaryButton, holder);
    platform::Text& packCaption =
        look::Label(*pack.gameObject().GetComponent<platform::RectTransform>(), "Caption", "Pack", {}, {kButton.x - 8, kButton.y - 8});
    look::KeepReadable(pack, packCaption);
    holder->AddComponent<UI_SpecialOfferButton>()->_button = &pack;
    hub.specialOfferButton = holder;

    platform::Button& hero = Holder(buttons, "HeroOfferButton", {-330, -30}, Palette::secondaryButton, holder);
    platform::RectTransform& heroFace = *hero.gameObject().GetComponent<platform::RectTransform>();
    platform::RectTransform& icon = platform::ui::CreateRect("Icon", heroFace, {-100, 0}, {80, 80});
    auto* iconImage = &look::Fill(icon, Palette::icon);
    // The icon lies over the face, so it must not take the taps meant for the button.
    iconImage->raycastTarget = false;
    platform::Text& name = look::Label(heroFace, "Name", "", {40, 0}, {200, kButton.y - 8});
    look::KeepReadable(hero, name);
    auto* heroButton = holder->AddComponent<UI_HeroOfferButton>();
    heroButton->_button = &hero;
    heroButton->_heroNameText = &name;
    heroButton->_heroIconImage = iconImage;
    hub.heroOfferButton = holder;

    // The height is a tight fit: centred at -57 it ends at -117, and the quests button in the same
    // column, centred at -180, begins at -120. Moving it down by more than 3 makes the two
    // overlap.
    platform::Button& vip = Holder(buttons, "VIPChestButton", {330, -57}, Palette::primaryButton, holder);
    platform::RectTransform& vipFace = *vip.gameObject().GetComponent<platform::RectTransform>();
    auto* chest = holder->AddComponent<VIP_ChestButton>();
    chest->_button = &vip;
    chest->_buttonImage = vip.gameObject().GetComponent<platform::Image>();
    platform::Text& caption = look::Label(vipFace, "Caption", "VIP chest", {}, {kButton.x - 8, kButton.y - 8});
    look::KeepReadable(vip, caption);
    chest->_vipText = &caption.gameObject();
    // Timer and caption fill the same rect, so the timer starts hidden to keep the two texts from
    // overlapping. The chest component keeps the caption as an object to switch and the timer as a
    // text to write.
    platform::Text& timer = look::Label(vipFace, "Timer", "", {}, {kButton.x - 8, kButton.y - 8});
    look::KeepReadable(vip, timer);
    timer.gameObject().SetActive(false);
    chest->_timerText = &timer;
    // With the 300 by 120 face the centre is (136, 46), so the 34-wide mark reaches 3 past the top
    // right corner.
    platform::GameObject& badge = look::Mark(vipFace, "VIPChestBadge", {kButton.x / 2 - 14, kButton.y / 2 - 14},
                                             {34, 34}, Palette::enemySide);
    badge.SetActive(false);
    chest->_badge = &badge;
    hub.vipChestButton = holder;
}

}  // namespace content
