/*
 * Builds the roster's buttons once from a template, then refills them from the hero list whenever
 * the page is enabled or the viewer closes. A button's click comes back through SelectHero, which
 * asks the lobby's hub to open the viewer and hands it AfterHide as the way back. The upgrade
 * lesson uses the last two methods to narrow the clickable buttons and to open them again.
 */
#include "lobby/heroes/ui_heroes_window.h"

#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/ui_hero_button.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace SuperWeapons {

void UIHeroesWindow::Awake() {
    // A list that is already set is kept; the named one is loaded only in its absence.
    if (!heroesList) heroesList = HeroesListObject::Get(HeroesListObject::kAssetName);
    MakeButtons();
    Redraw();
}

void UIHeroesWindow::OnEnable() {
    if (made_) Redraw();
}

void UIHeroesWindow::MakeButtons() {
    if (made_ || !heroesList) return;
    const platform::ObjectTemplate* pattern = heroButton.empty() ? nullptr : world().templates().Find(heroButton);
    if (!pattern) {
        world().log().Warning("UIHeroesWindow: no button template '" + heroButton + "'");
        return;
    }
    // Set only once the template is found, so a failed attempt does not count as made.
    made_ = true;
    platform::Transform* parent = content ? content.get() : &transform();
    for (std::size_t i = 0; i < heroesList->heroDatas.size(); ++i) {
        platform::GameObject& copy = world().Instantiate(*pattern, parent);
        copy.name = "HeroButton " + std::to_string(i);
        // A copy without the component still takes a place, as a null entry, so button i goes with
        // hero i in Redraw.
        heroButtons.emplace_back(copy.GetComponent<UI::UIHeroButton>());
    }
}

void UIHeroesWindow::Redraw() {
    if (!heroesList) return;
    for (std::size_t i = 0; i < heroButtons.size() && i < heroesList->heroDatas.size(); ++i)
        if (UI::UIHeroButton* button = heroButtons[i].get()) button->Init(heroesList->heroDatas[i], *this);
}

void UIHeroesWindow::SelectHero(const std::shared_ptr<Heroes::HeroData>& hero) {
    Lobby::Lobby_UIManager* hub = Lobby::Lobby_Manager::LobbyUIManager();
    if (!hub || !hero) return;
    // The callback runs after the viewer hides, when this window may be gone, so it holds a Ref
    // and tests it instead of using a bare pointer.
    const platform::Ref<UIHeroesWindow> self(this);
    hub->OpenHeroView(hero, nullptr, [self] {
        if (UIHeroesWindow* window = self.get()) window->AfterHide();
    });
}

void UIHeroesWindow::AfterHide() {
    // The outer tab is opened before the page inside it; the redraw then picks up a level or
    // choice changed in the viewer.
    if (auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get()) bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::MAGIC_INDEX);
    if (auto* strip = tabs.get()) strip->SelectTab(pageIndex);
    Redraw();
}

platform::RectTransform* UIHeroesWindow::GetHeroesItemForUpgrade() {
    platform::RectTransform* first = nullptr;
    for (auto& b : heroButtons) {
        UI::UIHeroButton* button = b.get();
        if (!button) continue;
        if (!button->IsCanUpgrade()) {
            // This changes the buttons as well as searching them. If the second and third of four
            // heroes can be upgraded, the first and fourth are closed, the second is returned and
            // the third stays clickable.
            button->Disable(false);
        } else if (!first) {
            first = button->gameObject().GetComponent<platform::RectTransform>();
        }
    }
    return first;
}

void UIHeroesWindow::EnableButtons() {
    for (auto& b : heroButtons)
        if (UI::UIHeroButton* button = b.get()) button->Disable(true);
}

}  // namespace SuperWeapons
