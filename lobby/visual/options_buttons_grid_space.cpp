/*
 * Sets a fixed spacing on the options buttons' layout group when the device runs iOS.
 */
#include "lobby/visual/options_buttons_grid_space.h"

#include "platform/core/world.h"
#include "platform/io/device.h"

void OptionsButtonsGridSpace::Awake() {
    if (world().device().IsIOS())
        if (platform::VerticalLayoutGroup* group = _verticalLayoutGroup.get()) group->spacing = kIosSpacing;
}
