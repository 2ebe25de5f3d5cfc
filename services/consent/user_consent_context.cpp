/*
 * Stores each answer as an integer under its own key in the current world's settings. Whether a
 * question was answered is read from the key's presence, not from its value.
 */
#include "services/consent/user_consent_context.h"

#include "platform/core/world.h"
#include "platform/io/stored_settings.h"

namespace UCM {
namespace {

platform::StoredSettings& Settings() { return platform::World::Current().settings(); }

void StoreAndSave(const char* key, int value) {
    Settings().SetInt(key, value);
    (void)Settings().Save();
}

}  // namespace

bool UserConsentContext::GdprEverAnswered() const { return Settings().HasKey(StoredConsentKey); }
bool UserConsentContext::AttEverAnswered() const { return Settings().HasKey(StoredAttKey); }
bool UserConsentContext::CmpEverShown() const { return Settings().HasKey(StoredCmpKey); }
bool UserConsentContext::GdprConsent() const { return Settings().GetInt(StoredConsentKey, 0) > 0; }
// A refusal is stored as 0: GdprEverAnswered is then true while GdprConsent is false.
void UserConsentContext::SetGdprConsent(bool consent) { StoreAndSave(StoredConsentKey, consent ? 1 : 0); }
void UserConsentContext::SetAttAnswered() { StoreAndSave(StoredAttKey, 1); }
void UserConsentContext::SetCmpAnswered() { StoreAndSave(StoredCmpKey, 1); }

}  // namespace UCM
