/*
 * Fills the boot scene in one pass: the persistent services go in first, then a canvas with an
 * empty load bar, and last the loader component, which is handed the game data, the level regions,
 * the bar's image and the fader.
 */
#include "content/scenes/loader_scene.h"

#include "content/scenes/scene_parts.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/loader_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace content {

void BuildLoaderScene(platform::Scene& scene) {
    scene_parts::AddPersistentServices(scene);
    auto gameData = Template::Scriptable::GameDataObject::GetData();

    platform::Canvas& canvas = platform::ui::CreateCanvas("LoaderCanvas");
    platform::RectTransform& back = platform::ui::CreateRect("LoadBarBack", canvas.rectTransform(), {0, -300}, {600, 40});
    back.gameObject().AddComponent<platform::Image>()->color = platform::Color::Gray();
    platform::RectTransform& fill = platform::ui::CreateRect("LoadBar", back);
    platform::ui::Stretch(fill);
    auto* bar = fill.gameObject().AddComponent<platform::Image>();
    // The image is stretched over the grey back and shows progress by its filled fraction, so its
    // rect never changes; 0 starts it empty.
    bar->type = platform::Image::Type::Filled;
    bar->fillMethod = platform::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);

    auto* loader = scene.CreateObject("LoaderManager").AddComponent<Loader::LoaderManager>();
    // GetData has to have returned the data by now, because the regions are read through it.
    loader->gameData = gameData;
    loader->regions = gameData->main.levelsData;
    loader->loadBar = bar;
    loader->fader = &scene_parts::AddFader();
}

}  // namespace content
