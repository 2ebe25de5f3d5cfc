/*
 * Boots the game into its current level through one coroutine. Start fills in the data objects
 * that were not authored and has the map progress read before Loading asks for a level. Loading
 * polls the held operation and feeds the bar through SetFill, then leaves activation to a delayed
 * callback.
 */
#include "framework/flow/loader_manager.h"

#include <algorithm>

#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "platform/core/async_operation.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace Loader {

void LoaderManager::Start() {
    if (!gameData) gameData = Template::Scriptable::GameDataObject::GetData();
    if (!regions && gameData) regions = gameData->main.levelsData;
    if (regions) regions->LoadData();
    StartCoroutine(Loading());
}

void LoaderManager::SetFill(float value) {
    fill_ = value;
    if (platform::Image* bar = loadBar.get()) bar->SetFillAmount(value);
}

platform::Routine LoaderManager::Loading() {
    co_await platform::WaitSeconds(kStartWait);
    operation = Template::Managers::GameManager::LoadLevel(gameData, true, nullptr);
    if (!operation) {
        // Without a level to load the bar would wait for ever.
        Print::LogError("Loader: no level to load");
        co_return;
    }
    operation->allowSceneActivation = false;

    float progress = 0;
    do {
        progress = operation->progress();
        SetFill(progress);
        co_await platform::NextFrame();
    } while (progress < kHeldProgress);

    while (fill_ < kFillEnd) {
        // Closes part of the remaining gap each frame: at fill 0.9 and a 0.1 s frame it adds 0.1 *
        // 0.2, giving 0.92. The clamp stops a long frame from overshooting 1, and since the steps
        // keep shrinking the loop ends at kFillEnd.
        SetFill(fill_ + (1 - fill_) * std::clamp(2 * world().time().deltaTime, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }

    if (UI::CrossSceneFader* f = fader.get()) f->Fade(nullptr);
    // Copies for the callback, so it never touches this loader.
    std::shared_ptr<platform::AsyncOperation> op = operation;
    platform::Ref<UI::CrossSceneFader> fadeRef = fader;
    platform::DelayOptions options;
    options.realTime = true;
    world().Delay(
        kActivationDelay,
        [op, fadeRef] {
            op->allowSceneActivation = true;
            if (UI::CrossSceneFader* f = fadeRef.get()) f->UnFade();
        },
        options);
}

}  // namespace Loader
