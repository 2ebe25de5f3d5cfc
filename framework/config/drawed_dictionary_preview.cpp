/*
 * Logs the number it is given as an info line.
 */
#include "framework/config/drawed_dictionary_preview.h"

#include "platform/core/world.h"

void DrawedDictionaryPreview::Change(int arg) {
    world().log().Info("Change method. Args: " + std::to_string(arg));
}
