#include "battle/units/colors_data.h"

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

void ColorsData::PrepareData() {
    rendererData.clear();
    for (platform::Renderer* r : gameObject().GetComponentsInChildren<platform::Renderer>(true))
        if (r->enabled()) rendererData.push_back({r, r->sharedMaterials()});
}
