/*
 * Gives a scene the shared pieces of the level flow: the long-lived services and a black fader
 * canvas. AddPersistentServices can be called from each scene, since it creates a service only
 * where its static Instance is still null.
 */
#include "content/scenes/scene_parts.h"

#include "content/level_end_screens.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/print.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "services/ads/analytics_manager.h"
#include "shop/store/in_app_manager.h"

namespace content::scene_parts {

namespace {

// Above every screen of the level.
constexpr int kFaderSortingOrder = 1000;

}  // namespace

// Saves are handed over at creation only; a service that already exists keeps the pointer it has.
void AddPersistentServices(platform::Scene& scene) {
    // The data is read through without a null check when the sound or text service is created, so
    // it has to be loadable by then.
    auto gameData = Template::Scriptable::GameDataObject::GetData();
    if (!Print::Instance) {
        auto* gate = scene.CreateObject("Print").AddComponent<Print>();
        gate->gameDataObject = gameData.get();
    }
    if (!audioManager::Instance) {
        auto* audio = scene.CreateObject("audioManager").AddComponent<audioManager>();
        audio->saves = gameData->main.saves.get();
    }
    if (!Localization::LocalizationManager::Instance) {
        auto* texts = scene.CreateObject("LocalizationManager").AddComponent<Localization::LocalizationManager>();
        texts->saves = gameData->main.saves.get();
    }
    if (!AnalyticsManager::Instance) scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    if (!InAppManager::Instance) scene.CreateObject("InAppManager").AddComponent<InAppManager>();
    // Runs on each call, outside the Instance checks above.
    AddLevelEndServices(scene);
}

UI::CrossSceneFader& AddFader(const std::string& name) {
    platform::Canvas& canvas = platform::ui::CreateCanvas(name, kFaderSortingOrder);
    // The fader is hidden twice over, by the disabled canvas and by the image's zero alpha, so a
    // fade has to raise both.
    canvas.SetEnabled(false);
    auto* fader = canvas.gameObject().AddComponent<UI::CrossSceneFader>();
    platform::RectTransform& rect = platform::ui::CreateRect("Image", canvas.rectTransform());
    platform::ui::Stretch(rect);
    auto* image = rect.gameObject().AddComponent<platform::Image>();
    image->color = platform::Color::Black();
    image->SetAlpha(0);
    fader->image = image;
    return *fader;
}

}  // namespace content::scene_parts
