#pragma once

#include "platform/core/world.h"
#include "platform/io/stored_settings.h"
#include "services/consent/user_consent_context.h"

namespace services_testing {

// A returning player: the GDPR window and the consent platform's layer were
// answered in an earlier run, so the consent flow ends within a few frames,
// as soon as the platform has started.
inline void StoreConsentAnswers(platform::World& world, bool consent = true) {
    platform::StoredSettings& settings = world.settings();
    settings.SetInt(UCM::UserConsentContext::StoredConsentKey, consent ? 1 : 0);
    settings.SetInt(UCM::UserConsentContext::StoredCmpKey, 1);
    (void)settings.Save();
}

}  // namespace services_testing
