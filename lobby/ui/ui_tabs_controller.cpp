/*
 * Switches a strip of pages so that one is active at a time, and tells the two tabs concerned. A
 * selection raises the old tab's closing event, sets the pages' active states, stores the index
 * and then raises the new tab's opening event. A separate part swaps a strip button's pictures.
 */
#include "lobby/ui/ui_tabs_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace UI {

void UITabsController::Tab::SetState(bool shown) {
    if (page) page->SetActive(shown);
}

UITabsController::Tab& UITabsController::AddTab(platform::GameObject& page) {
    tabs.push_back(std::make_unique<Tab>());
    tabs.back()->page = &page;
    return *tabs.back();
}

UITabsController::Tab* UITabsController::GetTab(int i) {
    if (i < 0 || i >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<std::size_t>(i)].get();
}

void UITabsController::SelectTab(int indx) {
    if (indx == selectedTab || !GetTab(indx)) return;
    if (Tab* old = GetTab(selectedTab)) old->Close();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) tabs[static_cast<std::size_t>(i)]->SetState(i == indx);
    // Set before the event, so a listener of Open already reads the new index.
    selectedTab = indx;
    tabs[static_cast<std::size_t>(indx)]->Open();
}

void UITabButton::Active(bool state) {
    if (activeImage) activeImage->SetActive(state);
    if (unactiveImage) unactiveImage->SetActive(!state);
    if (state) transform().SetAsLastSibling();
}

}  // namespace UI
