/*
 * Spawns pages of cards under a holder and shows one page at a time by sliding that holder
 * sideways. DrawPages rebuilds everything, numbers the cards and passes them to OnSkinDrawed, then
 * opens page 0. NextPage, PrevPage and Select all go through OpenPage, which moves the holder,
 * updates the arrows and records the current page. Select and UpdateItems work on the items list,
 * which DrawPages empties but does not itself fill.
 */
#include "lobby/ui/ui_page_drawer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI {

namespace {
// A hidden arrow is shrunk to almost nothing rather than switched off, so it can scale back up.
constexpr float kArrowHidden = 0.001f;
}

// The button is looked up only when none was set, and before Init runs. The listener is registered
// under this object, which is how OnDestroy finds it to remove it.
void UIChangeButton::Awake() {
    if (!btn) btn = GetComponent<platform::Button>();
    if (platform::Button* b = btn.get()) b->onClick.AddListener(this, &UIChangeButton::ActiveSkin);
    Init();
}

void UIChangeButton::OnDestroy() {
    if (platform::Button* b = btn.get()) b->onClick.RemoveListeners(this);
}

void UIChangeButton::SetTexture(const std::string& texture) {
    platform::RawImage* image = icon.get();
    if (!image) return;
    image->texture = texture;
    if (texture.empty()) image->SetAlpha(0);
}

// An empty sprite leaves the image active but transparent and makes the card unclickable, so the
// slot still takes its place on the page.
void UIChangeButton::SetSprite(const std::string& sprite) {
    platform::Image* image = spriteIcon.get();
    if (!image) return;
    image->sprite = sprite;
    image->gameObject().SetActive(true);
    if (sprite.empty()) {
        image->SetAlpha(0);
        if (platform::Button* b = btn.get()) b->SetInteractable(false);
    }
}

void UIChangeButton::ActiveComingSoon() {
    if (platform::GameObject* o = comingSoon.get()) o->SetActive(true);
    if (platform::GameObject* o = lockImage.get()) o->SetActive(false);
}

void UIChangeButton::Select(bool state) {
    if (platform::GameObject* o = select.get()) o->SetActive(state);
}

// Rounds up, so a partly filled page counts: 13 items at 6 per page give 18 / 6 = 3. A negative
// count gives 0, and the floor of 1 on the page size avoids dividing by zero.
int UIPageDrawer::CalcPages(int count) const {
    const int per = std::max(1, ItemsPerPage());
    return (std::max(0, count) + per - 1) / per;
}

// Measured on the page's prototype, so the width is known before a page has been spawned.
float UIPageDrawer::PageWidth() const {
    if (!page) return 0;
    auto* rect = page->Prototype().GetComponent<platform::RectTransform>();
    return rect ? rect->sizeDelta().x : 0;
}

// Page 1 is the one at rest with the holder at 0. With a width of 800, page 0 needs the holder at
// 800 and page 2 at -800.
float UIPageDrawer::PageX(int id) const { return -(PageWidth() * static_cast<float>(id - 1)); }

// The old cards and pages go before the templates are checked, so a missing template or holder
// leaves the drawer empty rather than stale.
void UIPageDrawer::DrawPages(int pagesCount) {
    currentPage = 0;
    for (const auto& item : items)
        if (item) world().Destroy(item->gameObject());
    for (const auto& p : pages)
        if (p) world().Destroy(*p);
    items.clear();
    pages.clear();
    platform::RectTransform* holder = pageHolder.get();
    if (!page || !spawnButton || !holder) return;
    const int per = ItemsPerPage();
    for (int i = 0; i < pagesCount; ++i) {
        platform::GameObject& p = world().Instantiate(*page, &holder->transform());
        p.SetActive(true);
        // Laid so that the strip at PageX(id) shows page id.
        if (auto* rect = p.GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({PageWidth() * static_cast<float>(i - 1), 0});
        pages.emplace_back(&p);
        for (int slot = 0; slot < per; ++slot) {
            platform::GameObject& card = world().Instantiate(*spawnButton, &p.transform());
            card.SetActive(true);
            auto* item = card.GetComponent<UIChangeButton>();
            if (!item) continue;
            // IDs run on across pages: with 6 slots, slot 1 of page 2 is 13. Select divides by the
            // same page size to get back to the page, so the two must agree.
            item->ID = i * per + slot;
            OnSkinDrawed(item->ID, card, *item);
        }
    }
    OpenPage(0);
    UpdateSelect();
}

void UIPageDrawer::OpenPage(int id) {
    const int count = static_cast<int>(pages.size());
    platform::RectTransform* holder = pageHolder.get();
    if (holder && count > 1) {
        const platform::Ref<platform::RectTransform> ref(holder);
        // The slide starts from where the holder stands now, so interrupting one midway causes no
        // jump. Killing the old tween keeps two from fighting over the position; it is found
        // through the target set below.
        const float from = holder->anchoredPosition().x;
        platform::Tween::Kill(holder);
        platform::Tween::Float(from, PageX(id), 0.2f, [ref](float x) {
            // The holder may be destroyed while the slide runs, so the reference is tested on each
            // step. Only x moves.
            if (ref) ref->SetAnchoredPosition({x, ref->anchoredPosition().y});
        }).SetTarget(holder);
    } else if (holder) {
        // A single page stands where the strip shows it.
        holder->SetAnchoredPosition({PageX(0), holder->anchoredPosition().y});
    }
    const auto arrow = [count](platform::Transform* t, bool hidden) {
        if (!t) return;
        t->gameObject().SetActive(count > 1);
        platform::Tween::Scale(*t, hidden ? kArrowHidden : 1.0f, 0.1f);
    };
    // With 3 pages, the left arrow shrinks on page 0 and the right one on page 2. With one page or
    // none, both are switched off.
    arrow(leftBtn.get(), id == 0);
    arrow(rightBtn.get(), id != 0 && id >= count - 1);
    currentPage = id;
}

// Clamping stops at the last page instead of wrapping round; with no pages it stays at 0.
void UIPageDrawer::NextPage() {
    const int last = std::max(0, static_cast<int>(pages.size()) - 1);
    OpenPage(std::clamp(currentPage + 1, 0, last));
}

void UIPageDrawer::PrevPage() {
    const int last = std::max(0, static_cast<int>(pages.size()) - 1);
    OpenPage(std::clamp(currentPage - 1, 0, last));
}

// Opens the card's page, then marks that card and unmarks the rest. At 6 per page, ID 13 opens
// page 2; the remainder keeps the page within those that exist. An ID that matches no card clears
// the marks and leaves the page as it is.
void UIPageDrawer::Select(int id) {
    const int per = std::max(1, ItemsPerPage());
    const int count = static_cast<int>(pages.size());
    // By the card's slot: a page may hold fewer real cards than slots.
    for (const auto& ref : items)
        if (UIChangeButton* item = ref.get(); item && item->ID == id && count > 0) OpenPage((item->ID / per) % count);
    for (const auto& ref : items)
        if (UIChangeButton* item = ref.get()) item->Select(item->ID == id);
}

void UIPageDrawer::UpdateItems() {
    for (const auto& ref : items)
        if (UIChangeButton* item = ref.get()) item->CheckLock();
}

}  // namespace Keldrath_Game::UI
