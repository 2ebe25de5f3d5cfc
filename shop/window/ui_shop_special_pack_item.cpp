/*
 * Controls one reward slot: its icon, text, separator line and visibility, and it reports its
 * anchored position so that a caller can find the rightmost slot.
 */
#include "shop/window/ui_shop_special_pack_item.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace UI::Shop {

// Looked up on first use and kept; a failed lookup is tried again on the next call.
platform::RectTransform* UI_Shop_SpecialPackItem::GetRectTransform() {
    if (!_rectTransform) _rectTransform = gameObject().GetComponent<platform::RectTransform>();
    return _rectTransform.get();
}

void UI_Shop_SpecialPackItem::Show(const std::string& icon, const std::string& reward) {
    if (!icon.empty() && _iconImage) _iconImage->sprite = icon;
    if (!reward.empty() && _rewardText) _rewardText->SetText(reward);
    gameObject().SetActive(true);
}

void UI_Shop_SpecialPackItem::Disable() {
    gameObject().SetActive(false);
    // The line goes off with the slot, so a slot shown again has none until it is asked for.
    DisableSeparateLine();
}

void UI_Shop_SpecialPackItem::EnableSeparateLine() {
    if (_separateLine) _separateLine->SetActive(true);
}

void UI_Shop_SpecialPackItem::DisableSeparateLine() {
    if (_separateLine) _separateLine->SetActive(false);
}

bool UI_Shop_SpecialPackItem::IsActive() const { return gameObject().activeSelf(); }

float UI_Shop_SpecialPackItem::GetAnchorXPosition() { return GetAnchorPosition().x; }

platform::Vector2 UI_Shop_SpecialPackItem::GetAnchorPosition() {
    const platform::RectTransform* rect = GetRectTransform();
    // A slot without a rect counts as lying at the origin, so its x compares as 0.
    return rect ? rect->anchoredPosition() : platform::Vector2{};
}

}  // namespace UI::Shop
