/*
 * Decides whether the rating window may appear, shows it, and handles the star choice, the rate
 * button and the close. The limits live in the saves: a hide mark, a show count and the time of
 * the last show, which the showing overload updates. A rating on Android or iOS sets the hide mark
 * and closes the window, and each close runs the callback handed over at the show.
 */
#include "services/windows/rate_us_window.h"

#include "platform/animation/animation.h"
#include "platform/services/services.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads/analytics_manager.h"

namespace Keldrath_Game::UI {

KELDRATH_STATIC_RESET(RateUsWindow) { RateUsWindow::Instance = nullptr; }

namespace {

// Null while there is no game data or no saves object. The window then never shows and the hide
// mark is not written.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// One tick is 100 nanoseconds, so a second has 10,000,000 and a day 864,000,000,000.
constexpr std::int64_t kTicksPerDay = 24LL * 60 * 60 * 10'000'000;

}  // namespace

void RateUsWindow::Awake() {
    Instance = this;
    // Remembers the authored colour of the first star as the unlit colour for all of them, before
    // any press recolours it.
    if (!starsImages.empty() && starsImages.front()) defaultStarColor = starsImages.front()->color;
    if (rateButtonImage) rateButtonImage->SetAlpha(0.5f);
}

bool RateUsWindow::ShowRateUsWindow() const {
    auto* saves = Saves();
    if (!saves) return false;
    if (saves->GetBool(Prefs::HideRateUsWindow)) return false;
    // Counts 0, 1 and 2 pass. The third show raises the count to 3, and from then on this refuses.
    if (saves->GetInt(Prefs::RateUsWindowShowTimes) > 2) return false;
    if (Template::Managers::GameManager::currentLevelNumber <= 2) return false;
    const std::string stored = saves->GetString(Prefs::PreviousRateUsWindowShowTime);
    if (stored.empty()) return true;
    std::int64_t packed = 0;
    const auto [ptr, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), packed);
    // Only the show step writes it; anything unreadable counts as no show.
    if (ec != std::errc() || ptr != stored.data() + stored.size()) return true;
    const platform::DateTime last = platform::DateTime::FromBinary(packed);
    const platform::DateTime now = world().clock().UtcNow();
    // Exactly 24 hours after the last show already passes.
    return (now - last).Ticks() >= kTicksPerDay;
}

bool RateUsWindow::ShowRateUsWindow(std::function<void()> callback) {
    if (!ShowRateUsWindow()) return false;
    // Not null here: the check above has just answered true, which it does only with saves.
    auto* saves = Saves();
    if (raycastBlocker) raycastBlocker->SetActive(true);
    if (window) window->SetActive(true);
    if (windowAnimation) windowAnimation->Play(showUIClip);
    if (rateButton) rateButton->SetInteractable(true);
    if (closeButton) closeButton->SetInteractable(true);
    (void)saves->SetPref(Prefs::PreviousRateUsWindowShowTime,
                         PrefValue(std::to_string(world().clock().UtcNow().ToBinary())));
    (void)saves->AddToPref(Prefs::RateUsWindowShowTimes, PrefValue(1));
    onCloseAction = std::move(callback);
    return true;
}

bool RateUsWindow::IsShown() const { return window && window->activeSelf(); }

// The index is a count from one, not a position from zero: 3 lights the stars at 0, 1 and 2 and
// returns the others to the unlit colour.
void RateUsWindow::StarWasPressed(int starIndex) {
    starsCount = starIndex;
    if (tipGM) tipGM->SetActive(false);
    if (rateButtonImage) rateButtonImage->SetAlpha(1);
    for (int i = 0; i < static_cast<int>(starsImages.size()); ++i) {
        platform::Image* star = starsImages[i].get();
        if (!star) continue;
        star->color = i < starIndex ? platform::Color::White() : defaultStarColor;
        platform::Transform& t = star->transform();
        if (t.childCount() > 0) t.GetChild(0).gameObject().SetActive(i < starIndex);
    }
}

void RateUsWindow::RateUsButtonPressed() {
    // Without a chosen star the press only shows the tip and plays the hint; the window stays open
    // and nothing is reported.
    if (starsCount == 0) {
        if (tipGM) tipGM->SetActive(true);
        if (star5Animation) star5Animation->Play();
        return;
    }
    platform::Device& device = world().device();
    const bool android = device.IsAndroid();
    const bool ios = device.IsIOS();
    // The store pages are settings of the build, beside its keys.
    const platform::ServiceKeys& keys = platform::ServicesOf(world()).keys();
    // Android opens the store page for five stars only, while iOS opens its page for any rating.
    if (android && starsCount == 5) device.OpenURL(keys.storePageLink);
    if (ios) device.OpenURL(keys.appStorePageLink);
    // On other platforms the window stays open and may ask again; only the analytics call below
    // runs.
    if (android || ios) {
        SetShowRateWindowFalse();
        CloseRateUsWindow();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) analytics->OnRateUsPressed(starsCount);
}

void RateUsWindow::CloseRateUsWindow() {
    if (rateButton) rateButton->SetInteractable(false);
    if (closeButton) closeButton->SetInteractable(false);
    if (raycastBlocker) raycastBlocker->SetActive(false);
    // The hide clip plays the window out (its last key hides it); without
    // one the window goes at once.
    const bool animated = windowAnimation && windowAnimation->Play(hideUIClip);
    if (!animated && window) window->SetActive(false);
    // Moved out and cleared before the call, so a callback that shows the window again can store a
    // new one without losing it, and a second close does not run the old one.
    auto action = std::move(onCloseAction);
    onCloseAction = nullptr;
    if (action) action();
}

void RateUsWindow::SetShowRateWindowFalse() {
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::HideRateUsWindow, PrefValue(true));
}

}  // namespace Keldrath_Game::UI
