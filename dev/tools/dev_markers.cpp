/*
 * Sets the shared PitsManager reference to null whenever statics are reset.
 */
#include "dev/tools/dev_markers.h"

#include "platform/core/static_reset.h"

KELDRATH_STATIC_RESET(PitsManager) { PitsManager::Instance = nullptr; }
