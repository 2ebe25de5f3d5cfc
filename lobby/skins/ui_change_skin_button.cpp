/*
 * Shows one skin's build progress and handles a press on its card, with ID as the key into
 * BastionSkinsManager. Init records the mask's full height, and UpdateButton scales it by the
 * share built. ActiveSkin either puts an opened skin on or makes the tower the build target, then
 * has the grid refresh its cards through Select.
 */
#include "lobby/skins/ui_change_skin_button.h"

#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/skins/skins_window.h"
#include "lobby/skins/ui_skins_dawer.h"
#include "platform/core/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI::Skins {

void UIChangeSkinButton::Init() {
    // Must be read while the mask still has its full height, since UpdateButton overwrites it: 200
    // at a share of 0.25 becomes 50.
    if (platform::RectTransform* m = mask.get()) fullMaskSize = m->sizeDelta().y;
    UpdateButton();
}

void UIChangeSkinButton::UpdateButton() {
    BastionSkinsManager* manager = BastionSkinsManager::Instance.get();
    if (!manager) return;
    if (platform::RectTransform* m = mask.get())
        m->SetSizeDelta({m->sizeDelta().x, fullMaskSize * manager->GetBuildPercent(ID)});
    // The stored target can be an opened skin when no tower is left to build; the second test
    // keeps the mark off then.
    if (platform::GameObject* mark = buildSelection.get())
        mark->SetActive(ID == manager->buildData.lastBuildSkin && !manager->IsOpened(ID));
}

void UIChangeSkinButton::ActiveSkin() {
    BastionSkinsManager* manager = BastionSkinsManager::Instance.get();
    if (!manager || !manager->Skin(ID)) return;
    if (!skins) skins = gameObject().GetComponentInParent<SkinsWindow>(true);
    if (manager->IsOpened(ID)) {
        if (SkinsWindow* window = skins.get()) {
            window->ChangeSkin(ID);
        } else {
            // A grid without its window: the same choice, written at once.
            manager->ChooseSkin(ID);
            if (auto* view = SkinsView::SkinViewManager::Instance.get()) view->GenerateSkin();
        }
    } else {
        // The new target is set before the view regenerates and before the save, so both work with
        // this skin.
        manager->buildData.lastBuildSkin = ID;
        if (auto* view = SkinsView::SkinViewManager::Instance.get()) view->GenerateSkin();
        manager->Save();
    }
    // The build mark moves to this card.
    if (auto* grid = gameObject().GetComponentInParent<UISkinsDawer>(true)) grid->UpdateSelect();
}

void UIChangeSkinButton::SetTexture(const std::string& texture) {
    UIChangeButton::SetTexture(texture);
    if (platform::RawImage* v = value.get()) v->texture = texture;
}

// Also refreshes the mask and the build mark, so the grid's UpdateSelect takes the mark off the
// previous target's card.
void UIChangeSkinButton::Select(bool state) {
    UIChangeButton::Select(state);
    UpdateButton();
}

void UIChangeSkinButton::ActiveComingSoon() {
    UIChangeButton::ActiveComingSoon();
    if (platform::RawImage* i = icon.get()) i->gameObject().SetActive(false);
}

void UIChangeSkinButton::CheckLock() {
    const BastionSkinsManager* manager = BastionSkinsManager::Instance.get();
    if (manager && !manager->IsOpened(ID))
        if (platform::GameObject* soon = comingSoon.get()) soon->SetActive(false);
    // The lock goes off in every case, even without a manager.
    if (platform::GameObject* lock = lockImage.get()) lock->SetActive(false);
}

}  // namespace Keldrath_Game::UI::Skins
