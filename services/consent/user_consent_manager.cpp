/*
 * Drives the consent flow: a single manager loads the settings and the localization, and StartFlow
 * runs the init step and then the listed steps one after another, waiting for each step's
 * ConsentTask before it goes on and calling the finish callback at the end. Its routines run on a
 * ConsentHost object that survives scene loads, so a change of scene does not cut the flow short.
 * The GDPR window is created here too, for the flow as well as from the settings. If setup failed,
 * StartFlow calls the callback at once.
 */
#include "services/consent/user_consent_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/routine.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/log/log.h"
#include "platform/services/i_consent_platform.h"
#include "platform/services/services.h"
#include "services/consent/consent_steps.h"
#include "services/consent/gdpr_window_controller.h"

namespace UCM {

namespace {
std::unique_ptr<UserConsentManager> instance;

platform::Routine RunFlow(UserConsentManager* manager, std::function<void()> flowFinished, bool* finished) {
    const UserConsentSettings& settings = *manager->settings();
    std::shared_ptr<ConsentTask> task = settings.initStep->DoStep(*manager);
    // The raw pointer is enough for the wait: `task` lives in this routine's frame and is replaced
    // only after the wait has ended.
    const ConsentTask* pending = task.get();
    co_await platform::WaitUntil([pending] { return pending->done; });
    for (const std::shared_ptr<BaseStep>& step : settings.steps) {
        if (!step->IsStepReadyToDo(manager->context())) {
            UserConsentManager::Log(std::string(step->TypeName()) + " is skipped!");
            continue;
        }
        task = step->DoStep(*manager);
        pending = task.get();
        co_await platform::WaitUntil([pending] { return pending->done; });
        // A step that ended by an error counts as done: the game must not
        // stay locked behind a consent it cannot get.
        if (task->failed) UserConsentManager::LogWarning(std::string(step->TypeName()) + " failed; the flow goes on");
    }
    UserConsentManager::Log("UCM flow finished!");
    *finished = true;
    // Called after the flag is set, so the callback already finds the flow finished.
    if (flowFinished) flowFinished();
}

}  // namespace

KELDRATH_STATIC_RESET(UserConsentManager) {
    UserConsentManager::ResetInstance();
    // The flag is static and outlives the manager. Left true by a layer that was never answered,
    // it would keep the options screen's layer from showing after the reset.
    SettingsCmpStep::showing = false;
}

void ConsentHost::Awake() { world().DontDestroyOnLoad(gameObject()); }

// Stops at the first thing missing and then does not reach ready_ = true, which StartFlow tests.
// settings_ can be loaded while localization_ is not, so methods that need them check them again.
UserConsentManager::UserConsentManager() {
    settings_ = UserConsentSettings::Load();
    if (!settings_) {
        LogError("Can't find User Consent Settings under Resources folder!");
        return;
    }
    localization_ = UserConsentLocalization::Load();
    for (const auto& step : settings_->steps) {
        // The first step of each kind is kept, and a derived type matches as well.
        if (!gdprUcmStep_ && dynamic_cast<GdprStep*>(step.get())) gdprUcmStep_ = step;
        if (!cmpUcmStep_ && dynamic_cast<CmpStep*>(step.get())) cmpUcmStep_ = step;
    }
    if (!gdprUcmStep_ || !cmpUcmStep_) {
        LogError("Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
        return;
    }
    if (!localization_) {
        LogError("Can't find User Consent Localization under Resources folder!");
        return;
    }
    ready_ = true;
    Log("5.0.2 version initialized!");
    // The id is configuration, not a secret, but it stays out of the log all the same.
    Log(settings_->cmpSettingsId.empty() ? "No consent platform settings id" : "Consent platform settings id set");
}

UserConsentManager& UserConsentManager::Instance() {
    if (!instance) instance = std::make_unique<UserConsentManager>();
    return *instance;
}

// Does not create the manager: null until Instance has been called, and again after ResetInstance.
UserConsentManager* UserConsentManager::Existing() { return instance.get(); }

void UserConsentManager::ResetInstance() { instance.reset(); }

void UserConsentManager::Log(const std::string& text) { platform::LogInfo(kLogPrefix + text); }
void UserConsentManager::LogWarning(const std::string& text) { platform::LogWarning(kLogPrefix + text); }
void UserConsentManager::LogError(const std::string& text) { platform::LogError(kLogPrefix + text); }

ConsentHost& UserConsentManager::Host() {
    if (!host_) host_ = platform::World::Current().CreateObject("UserConsentManager").AddComponent<ConsentHost>();
    return *host_;
}

void UserConsentManager::StartFlow(std::function<void()> flowFinished) {
    if (!ready_) {
        // Logged at creation; the game goes on without the consent screens.
        flowFinished_ = true;
        if (flowFinished) flowFinished();
        return;
    }
    // Stays false until RunFlow reaches its end and sets it through the pointer passed here.
    flowFinished_ = false;
    Host().StartCoroutine(RunFlow(this, std::move(flowFinished), &flowFinished_));
}

// With consents in the status, an unsupported country still gets the button if the stored mark is
// set. A supported country without the mark makes both this and CmpIsReadyButNotShown true; once
// the mark is set, only this one stays true.
bool UserConsentManager::NeedShowCmpButton() const {
    const auto& status = context_.CmpReadyStatus;
    if (!status || status->consents.empty() || !settings_) return false;
    return context_.CmpEverShown() || settings_->IsSupportedCountry(status->countryCode);
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    const auto& status = context_.CmpReadyStatus;
    if (!status || status->consents.empty() || !settings_) return false;
    return !context_.CmpEverShown() && settings_->IsSupportedCountry(status->countryCode);
}

namespace {

platform::Routine WaitForAccept(platform::Ref<GDPRWindowController> window, std::shared_ptr<ConsentTask> task,
                                UserConsentContext* context, bool fromSettings) {
    GDPRWindowController* raw = window.get();
    platform::Ref<GDPRWindowController> watched = window;
    // The order of the test matters: `watched` turns false when the window is destroyed, and only
    // then is `raw` left untouched.
    co_await platform::WaitUntil([&watched, raw] { return !watched || raw->accepted(); });
    if (!watched) {
        UserConsentManager::LogWarning("GDPR window gone before it was accepted");
        task->failed = true;
        task->done = true;
        co_return;
    }
    // Accepting a window opened from the settings just closes it; the stored answer is not written
    // again.
    if (!fromSettings) {
        context->SetGdprConsent(true);
        UserConsentManager::Log("GDPR consent received!");
    }
    // The controller may sit on a child object, so the whole window is removed from its root.
    platform::World::Current().Destroy(watched->gameObject().transform().root().gameObject());
    task->done = true;
}

}  // namespace

// Returns a task that is already done and failed when the window cannot be built, so a caller
// waiting on it is released. Otherwise WaitForAccept finishes the task later.
std::shared_ptr<ConsentTask> UserConsentManager::ShowGdprWindow(bool fromSettings) {
    auto task = std::make_shared<ConsentTask>();
    platform::World& world = platform::World::Current();
    const platform::ObjectTemplate* tmpl =
        settings_ && localization_ ? world.templates().Find(settings_->popupPrefab) : nullptr;
    if (!tmpl) {
        LogError("The GDPR window's template is missing");
        task->failed = true;
        task->done = true;
        return task;
    }
    // One window at a time: the earlier one is destroyed, and the routine watching it then ends
    // its own task as failed.
    if (window_) world.Destroy(window_->gameObject().transform().root().gameObject());
    platform::GameObject& root = world.Instantiate(*tmpl);
    // The window stays up across the boot's change of scene.
    world.DontDestroyOnLoad(root);
    GDPRWindowController* controller = root.GetComponentInChildren<GDPRWindowController>(true);
    if (!controller) {
        LogError("The GDPR window's template has no GDPRWindowController");
        world.Destroy(root);
        task->failed = true;
        task->done = true;
        return task;
    }
    const platform::Device& device = world.device();
    // An unknown locale only gives a warning. Whatever language is current afterwards is used, and
    // if there is none, Init is not called and the window keeps the template's texts.
    if (!localization_->ChooseLanguage(device.locale))
        LogWarning("Can't find language with iso " + device.locale + "!");
    if (const UserConsentLanguage* language = localization_->currentLanguage())
        controller->Init(*language, *settings_, device.isDebugBuild, device.IsIOS());
    window_ = controller;
    Log("GDPR window is shown! Wait for confirmation");
    Host().StartCoroutine(WaitForAccept(window_, task, &context_, fromSettings));
    return task;
}

// A call made while the step is not ready gets a completed task, not a failed one, so the caller
// does not wait. The settings are tested first because the step is reached through them.
std::shared_ptr<ConsentTask> UserConsentManager::ShowCmpFromSettings() {
    if (!settings_ || !settings_->settingsCmpStep->IsStepReadyToDo(context_)) {
        LogError("You shouldn't call CMP from settings, the button of CMP settings must be hidden. See "
                 "NeedShowCmpButton().");
        return ConsentTask::Completed();
    }
    return settings_->settingsCmpStep->DoStep(*this);
}

}  // namespace UCM
