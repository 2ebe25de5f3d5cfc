/*
 * Moves the game to the next active language on a "NextLang" message and shows the current code
 * with its icon. The change goes through the manager, whose event calls Redraw on each button that
 * subscribed in Start.
 */
#include "framework/localization/ui_language_button.h"

#include <algorithm>

#include "framework/localization/localization_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Localization {

void UILanguageButton::Start() {
    LocalizationManager::CreateInstance();
    manager_ = LocalizationManager::Instance;
    if (LocalizationManager* manager = manager_.get()) {
        platform::Ref<UILanguageButton> self(this);
        listener_ = manager->OnChangeLanguage.Add([self](int) {
            if (UILanguageButton* button = self.get()) button->Redraw();
        });
    }
    Redraw();
}

void UILanguageButton::OnDestroy() {
    if (LocalizationManager* manager = manager_.get(); manager && listener_)
        manager->OnChangeLanguage.Remove(listener_);
    listener_ = 0;
}

bool UILanguageButton::HandleMessage(std::string_view name) {
    if (name != "NextLang") return false;
    NextLang();
    return true;
}

void UILanguageButton::NextLang() {
    LocalizationManager* manager = LocalizationManager::Instance.get();
    const auto& loc = LocalizationManager::loc;
    if (!manager || !loc || loc->langs.empty()) return;
    const auto& active = LocalizationManager::activeLanguages;
    const int count = static_cast<int>(loc->langs.size());
    int index = LocalizationManager::currentLang;
    // At most one lap, so a table without an active language cannot spin.
    for (int step = 0; step < count; ++step) {
        // With codes EN, FR, JA and index 0, the first step reaches FR, which is not active, and
        // the second stops at JA. From the last index the remainder wraps to 0.
        index = (index + 1) % count;
        if (std::find(active.begin(), active.end(), loc->langs[static_cast<std::size_t>(index)]) !=
            active.end())
            break;
    }
    manager->ChangeLang(index);
    // A subscribed button was already redrawn by the event; this call also serves one without a
    // listener, such as when Start found no manager.
    Redraw();
}

void UILanguageButton::Redraw() {
    const std::string code = LocalizationManager::CurrentLanguageCode();
    if (platform::Text* label = text.get()) label->SetText(code);
    if (platform::Image* image = icon.get()) {
        // With no matching code and no fallback icon set, the image keeps the sprite it has.
        const auto it = std::find_if(iconsMap.begin(), iconsMap.end(),
                                     [&](const LanguageIconsMap& m) { return m.langCode == code; });
        if (it != iconsMap.end()) {
            image->sprite = it->sprite;
        } else if (!unknownLanguageIcon.empty()) {
            image->sprite = unknownLanguageIcon;
        }
    }
}

}  // namespace Localization
