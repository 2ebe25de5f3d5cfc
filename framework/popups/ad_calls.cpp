/*
 * Clears the installed ad and consent services on a static reset.
 */
#include "framework/popups/ad_calls.h"

#include "platform/core/static_reset.h"

namespace Template {

KELDRATH_STATIC_RESET(AdCalls) {
    AdCalls::ClearInstalled();
    ConsentCalls::Install(nullptr);
}

}  // namespace Template
