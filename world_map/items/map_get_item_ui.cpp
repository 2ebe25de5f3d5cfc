/*
 * Runs the reward window as two coroutines: one shows it, counts the amount up and then reveals
 * the button, the other closes it after a click. Both share running_, so a new sequence replaces
 * the one in progress. Each way of closing ends in Ended, which gives camera control back and
 * tells the listeners.
 */
#include "world_map/items/map_get_item_ui.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world_map/manager/map_manager.h"
#include "world_map/screens/map_ui_manager.h"

namespace Map::MapItems {

void MapGetItemUI::Awake() {
    if (platform::Canvas* c = holder.get()) c->SetEnabled(false);
}

std::string MapGetItemUI::CountText(int items, float progress) {
    // Fifty items at 0.25 make 12.5, shown as +12 because nearbyint rounds halves to even in the
    // default mode.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    return "+" + std::to_string(static_cast<long long>(std::nearbyint(static_cast<float>(items) * p)));
}

void MapGetItemUI::OpenWindow(int itemsCount, const std::string& iconName) {
    if (platform::Image* i = icon.get()) i->sprite = iconName;
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(ShowSequence(itemsCount));
}

platform::Routine MapGetItemUI::ShowSequence(int items) {
    if (mapManager* m = manager.get()) m->BlockControl(true);
    audioManager::PlayFxAudioStatic(audioManager::FxType::getCoins);
    if (platform::Canvas* c = holder.get()) c->SetEnabled(true);
    isShowed_ = true;
    platform::Button* close = button.get();
    if (close) {
        close->gameObject().SetActive(false);
        // Each opening adds its own listener below, so those of earlier openings must go first.
        close->onClick.RemoveAllListeners();
    }
    if (platform::Text* t = count.get()) t->SetText("+0");
    co_await platform::WaitSeconds(0.4f);
    float progress = 0;
    // The count-up lasts 1 / speed seconds: half a second up to 100000 items, one second up to a
    // million, four above that.
    const float speed = items > 1000000 ? 0.25f : items > 100000 ? 1.0f : 2.0f;
    while (progress < 1) {
        co_await platform::NextFrame();
        progress += world().time().deltaTime * speed;
        if (platform::Text* t = count.get()) t->SetText(CountText(items, progress));
    }
    if (platform::Text* t = count.get()) t->SetText(CountText(items, 1));
    co_await platform::WaitSeconds(waitForButtonTime);
    if (close) {
        close->gameObject().SetActive(true);
        close->SetInteractable(true);
        close->onClick.AddListener(this, [this] {
            // Blocks a second click during the closing delay, which would restart it.
            if (platform::Button* b = button.get()) b->SetInteractable(false);
            if (running_) StopCoroutine(running_);
            running_ = StartCoroutine(HideSequence());
        });
    }
    running_ = {};
}

platform::Routine MapGetItemUI::HideSequence() {
    co_await platform::WaitSeconds(0.3f);
    // Cleared before Ended, because a listener may open the window again and its new handle must
    // not be overwritten.
    running_ = {};
    Ended();
}

void MapGetItemUI::CloseNow() {
    // Keeps OnCloseReward from being raised for a window that is not showing. During the closing
    // delay the flag is still set, so the window closes at once and the event is raised a single
    // time.
    if (!isShowed_) return;
    if (running_) StopCoroutine(running_);
    running_ = {};
    Ended();
}

void MapGetItemUI::Ended() {
    if (platform::Canvas* c = holder.get()) c->SetEnabled(false);
    isShowed_ = false;
    if (mapManager* m = manager.get()) m->BlockControl(false);
    if (mapUIManager* ui = screens.get()) ui->OnCloseReward.Raise();
}

}  // namespace Map::MapItems
