/*
 * Fills the paged grid with the weapon catalogue and keeps the cards, the header and the saved
 * choice in step. A redraw copies the manager's list, sorts it by `openID` and draws the pages,
 * where a slot becomes a weapon card or a coming-soon card. The saved weapon id is the record of
 * what is equipped: a press writes it, and the marks and the header are worked out from it again.
 * The page listens for language changes from Awake until OnDestroy.
 */
#include "lobby/ui/ui_weapon_drawer.h"

#include <algorithm>

#include "framework/config/design_colors_mapper.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/text.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

std::string Word(const std::string& key) { return Localization::LocalizationManager::Word(key).value_or(key); }

}  // namespace

// The card.

void UIChangeWeapon::CheckLock() {
    UIWeaponDrawer* page = drawer.get();
    auto* weapon = page ? page->WeaponAt(ID) : nullptr;
    auto* weapons = SuperWeaponManager::Instance.get();
    // Without a page, a weapon or a manager the card counts as locked, and its button takes no
    // press.
    const bool opened = weapon && weapons && weapons->HaveSkill(weapon->id);
    if (platform::Image* image = spriteIcon.get()) image->gameObject().SetActive(opened);
    if (platform::GameObject* o = lockImage.get()) o->SetActive(!opened);
    if (!opened)
        if (platform::GameObject* o = comingSoon.get()) o->SetActive(false);
    if (platform::Button* b = btn.get()) b->SetInteractable(opened);
}

// Relies on CheckLock having made a locked card's button not pressable; the press itself needs
// only a weapon and a loaded save.
void UIChangeWeapon::ActiveSkin() {
    UIChangeButton::ActiveSkin();
    UIWeaponDrawer* page = drawer.get();
    auto* weapon = page ? page->WeaponAt(ID) : nullptr;
    auto* saves = Saves();
    if (!weapon || !saves) return;
    // In memory; the file takes it at the next save point.
    saves->SetPref(Prefs::CurrentSuperWeapon, weapon->id);
    Select(true);
    // Comes after the write, since the page reads the equipped id back from the save to move the
    // marks and the header.
    page->UpdateSelect();
}

void UIChangeWeapon::Select(bool state) {
    if (platform::Image* frame = selection.get()) platform::FadeImage(*frame, state ? 1.0f : 0.0f, 0.2f);
    if (platform::Transform* check = checkIcon.get()) platform::Tween::Scale(*check, state ? 1.0f : 0.0f, 0.2f);
}

// The page.

void UIWeaponDrawer::Awake() {
    if (auto* loc = Localization::LocalizationManager::Instance.get()) {
        language_ = loc;
        languageListener_ = loc->OnChangeLanguage.Add(this, &UIWeaponDrawer::UpdateLocalization);
    }
}

void UIWeaponDrawer::OnDestroy() {
    // The localization manager outlives the lobby's scenes.
    if (auto* loc = language_.get(); loc && languageListener_) loc->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
    language_ = nullptr;
}

bool UIWeaponDrawer::HandleMessage(std::string_view name) {
    if (name == "CheckUpdate") CheckUpdate();
    else if (name == "NextPage") NextPage();
    else if (name == "PrevPage") PrevPage();
    else return false;
    return true;
}

UIWeaponDrawer::Weapon* UIWeaponDrawer::WeaponAt(int openID) const {
    for (const auto& w : weapons)
        if (w && w->openID == openID) return w.get();
    return nullptr;
}

UIWeaponDrawer::Weapon* UIWeaponDrawer::Equipped() const {
    auto* saves = Saves();
    if (!saves) return nullptr;
    const int id = saves->GetInt(Prefs::CurrentSuperWeapon);
    for (const auto& w : weapons)
        if (w && w->id == id) return w.get();
    return nullptr;
}

// The number passed in is not needed: the two header texts are looked up again by their keys.
void UIWeaponDrawer::UpdateLocalization(int /*language*/) {
    const Weapon* weapon = Equipped();
    if (!weapon) return;
    if (platform::Text* t = weaponName.get()) t->SetText(Word(weapon->weaponName));
    if (platform::Text* t = weaponDesc.get()) t->SetText(Word(weapon->description));
}

void UIWeaponDrawer::Redraw() {
    offcet = 0;
    manager = SuperWeaponManager::Instance.get();
    weapons.clear();
    if (auto* m = manager.get()) weapons = m->weaponsList;
    // Empty entries go first, because the comparison below reads both sides without a check and
    // the count must cover real weapons only.
    std::erase_if(weapons, [](const auto& w) { return !w; });
    std::stable_sort(weapons.begin(), weapons.end(), [](const auto& a, const auto& b) { return a->openID < b->openID; });
    weaponsCount = static_cast<int>(weapons.size());
    DrawPages(CalcPages(weaponsCount));
    const Weapon* weapon = Equipped();
    // The save knows the weapon by `id`, the cards go by `openID`: a weapon with id 7 and `openID`
    // 2 selects card 2.
    Select(weapon ? weapon->openID : -1);
}

void UIWeaponDrawer::OnSkinDrawed(int id, platform::GameObject& btn, UI::UIChangeButton& changeBtn) {
    Weapon* weapon = WeaponAt(id);
    auto* weapons = manager.get();
    // A hidden weapon stays off the page until it is opened: its slot is coming soon.
    const bool shown = weapon && !(weapon->hided && !(weapons && weapons->HaveSkill(weapon->id)));
    // A hidden weapon not yet opened gives !(true && !false) = false and stays out of `items`, so
    // UpdateSelect does not mark its slot; once opened it gives true and gets a card.
    if (!shown) {
        SetComingSoon(btn, changeBtn);
        return;
    }
    changeBtn.SetSprite(weapon->icon);
    changeBtn.SkillID = weapon->id;
    // Set before CheckLock, which finds the weapon through `drawer` and would show the card as
    // locked without it.
    if (auto* card = dynamic_cast<UIChangeWeapon*>(&changeBtn)) card->drawer = this;
    changeBtn.CheckLock();
    AddItem(changeBtn);
}

void UIWeaponDrawer::SetComingSoon(platform::GameObject& btn, UI::UIChangeButton& changeBtn) {
    if (auto* button = btn.GetComponent<platform::Button>()) button->SetInteractable(false);
    changeBtn.SetSprite({});
    changeBtn.ActiveComingSoon();
}

void UIWeaponDrawer::UpdateSelect() {
    const Weapon* weapon = Equipped();
    const int openID = weapon ? weapon->openID : -1;
    // Each card is told its state, not just the two that change, so marks left by an earlier
    // choice are cleared.
    for (const auto& ref : items)
        if (UI::UIChangeButton* item = ref.get()) item->Select(item->ID == openID);
    ShowHeader(weapon);
}

void UIWeaponDrawer::ShowHeader(const Weapon* weapon) {
    if (platform::Image* image = icon.get()) image->sprite = weapon ? weapon->icon : std::string();
    if (platform::Text* t = weaponName.get()) t->SetText(weapon ? Word(weapon->weaponName) : std::string());
    if (platform::Text* t = weaponDesc.get()) t->SetText(weapon ? Word(weapon->description) : std::string());
    platform::Image* tint = background.get();
    if (!weapon || !tint) return;
    const platform::Color to = colorsMapper ? colorsMapper->GetMagicColor(weapon) : tint->color;
    const platform::Ref<platform::Image> ref(tint);
    // A tween still running from an earlier choice would go on writing the same colour.
    platform::Tween::Kill(tint);
    // Both functions check the Ref on each call, so the tween can run on after the image is gone.
    platform::Tween::Color([ref] { return ref ? ref->color : platform::Color{}; },
                           [ref](platform::Color c) {
                               if (ref) ref->color = c;
                           },
                           to, 0.2f)
        .SetTarget(tint);
}

}  // namespace Keldrath_Game::SuperWeapons
