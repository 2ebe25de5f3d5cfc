#include "battle/units/colors_data.h"

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

void ColorsData::PrepareData() {
    rendererData.clear();
    // The renderers that show: a part switched off when the unit is made (a
    // variant's spare hat) keeps the materials it is switched on with.
    for (platform::Renderer* r : gameObject().GetComponentsInChildren<platform::Renderer>(false))
        if (r->enabled()) rendererData.push_back({r, r->sharedMaterials()});
}
