#pragma once

#include "lobby/ui/ui_page_drawer.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class BastionSkinsManager;
}

namespace Keldrath_Game::UI::Skins {

// The skins grid: a card per skin in pages of nine with its picture and the
// share of its tower built. Hidden skins not opened take no slot; the slots
// after the last skin are coming-soon ones.
class UISkinsDawer : public UI::UIPageDrawer {
public:
    platform::Ref<BastionSkinsManager> manager;
    // Hidden skins skipped so far in the redraw.
    int offcet = 0;

    void Redraw();
    void OnSkinDrawed(int id, platform::GameObject& btn, UI::UIChangeButton& changeBtn) override;
    void SetComingSoon(platform::GameObject& btn, UI::UIChangeButton& changeBtn);
    // Marks the skin in use.
    void UpdateSelect() override;

private:
    [[nodiscard]] BastionSkinsManager* Manager();
};

}  // namespace Keldrath_Game::UI::Skins
