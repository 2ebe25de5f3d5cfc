/*
 * Runs the steps that gather a player's consent, each handing back a ConsentTask that the
 * manager's flow polls until it is done. InitStep configures and starts the platform, whose
 * callbacks write a ready status or an error into the shared UserConsentContext; CmpStep polls
 * that context, so InitStep has to come first. Steps that must wait for an answer do so in a
 * routine on the manager's host, and the others return a task already completed. Both ways to the
 * platform's layer go through ShowFirstLayer and WaitForLayer, and received consents end in
 * ApplyConsents.
 */
#include "services/consent/consent_steps.h"

#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/services/consent_options.h"
#include "platform/services/consent_response.h"
#include "platform/services/i_consent_platform.h"
#include "platform/services/services.h"
#include "services/consent/user_consent_manager.h"

namespace UCM {

namespace {

platform::IConsentPlatform& Platform() { return platform::ServicesOf(platform::World::Current()).consent(); }

// Consents are appended, not replaced: 3 at the start and 3 more from the options screen leave 6
// in the context. The stored mark is set even for an empty list, so CmpEverShown is true from then
// on.
void ApplyConsents(UserConsentContext& context, const std::vector<platform::ServiceConsent>& consents) {
    UserConsentManager::Log("CMP consents received " + std::to_string(consents.size()));
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    context.SetCmpAnswered();
}

// The platform's first layer and its answer; shared with the callback, which
// may come after the routine waiting for it has gone.
struct LayerAnswer {
    bool answered = false;
    bool closed = false;
    platform::ConsentResponse response;
};

std::shared_ptr<LayerAnswer> ShowFirstLayer() {
    auto answer = std::make_shared<LayerAnswer>();
    // The result is kept in the answer, so a callback that comes before the wait begins is not
    // lost. The weak pointer does not prolong the answer's life: once the waiting routine has
    // dropped it, lock gives null and a late result is ignored.
    Platform().ShowFirstLayer([weak = std::weak_ptr<LayerAnswer>(answer)](const platform::ConsentResponse& r) {
        auto a = weak.lock();
        if (!a) return;
        a->response = r;
        (r.answered ? a->answered : a->closed) = true;
    });
    return answer;
}

// Waits for the layer's answer; applies it and reports whether there was one.
platform::Routine WaitForLayer(std::shared_ptr<LayerAnswer> answer, std::shared_ptr<ConsentTask> task,
                               UserConsentContext* context, bool clearSettingsMark) {
    const LayerAnswer* a = answer.get();
    UserConsentManager::Log("Waiting for CMP consent.");
    co_await platform::WaitUntil([a] { return a->answered || a->closed; });
    UserConsentManager::Log("Waiting for CMP consent is done.");
    if (a->answered)
        ApplyConsents(*context, a->response.consents);
    else
        task->failed = true;
    // Cleared after an answer and after a plain close alike; left set, it would make later
    // SettingsCmpStep calls end at once without a layer.
    if (clearSettingsMark) SettingsCmpStep::showing = false;
    task->done = true;
}

// Waits for what InitStep's callbacks report, then takes one of five ways out: timeout, platform
// error, unsupported country, consents applied without a layer, or the layer itself. The first
// four finish the task without marking it failed; a layer closed without an answer marks it.
platform::Routine RunCmp(UserConsentManager* manager, std::shared_ptr<ConsentTask> task) {
    UserConsentContext& context = manager->context();
    UserConsentManager::Log("CMP step started, waiting for the platform");
    float waited = 0;
    while (!context.CmpReadyStatus && !context.CmpInitializationError) {
        // Unscaled time keeps counting while the time scale is 0. At 0.5 s a frame the 40th pass
        // reaches 20.0, which is not above the limit; the 41st reaches 20.5 and gives up.
        waited += platform::World::Current().time().unscaledDeltaTime;
        if (waited > CmpStep::MaxTimeWaitingCmp) {
            UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
            task->done = true;
            co_return;
        }
        co_await platform::NextFrame();
    }
    // The error is looked at before the status, so it wins if both are set. Without an error the
    // loop can only have ended because a status arrived, which makes the dereference below valid.
    if (context.CmpInitializationError) {
        UserConsentManager::Log("CMP step skipped because of the platform's initialisation error");
        task->done = true;
        co_return;
    }
    const platform::ConsentReadyStatus status = *context.CmpReadyStatus;
    UserConsentManager::Log(std::string("Waiting for init is complete. Should collect consent ") +
                            (status.shouldCollectConsent ? "True" : "False") + " geo is " +
                            (status.bannerRequiredAtLocation ? "True" : "False"));
    // The country list holds back only players without the stored mark; once the mark is set, the
    // step goes on whatever the country.
    if (!context.CmpEverShown() && !manager->settings()->IsSupportedCountry(status.countryCode)) {
        UserConsentManager::Log("Skip CMP step! User region is not in CMP regions: " + status.countryCode);
        task->done = true;
        co_return;
    }
    // There is nothing to ask: the consents that came with the status are applied, which also sets
    // the stored mark although no layer was shown.
    if (!status.shouldCollectConsent) {
        ApplyConsents(context, status.consents);
        task->done = true;
        co_return;
    }
    std::shared_ptr<LayerAnswer> answer = ShowFirstLayer();
    co_await WaitForLayer(answer, task, &context, false);
}

}  // namespace

bool BaseStep::IsStepReadyToDo(const UserConsentContext&) const { return true; }

std::shared_ptr<ConsentTask> InitStep::DoStep(UserConsentManager& manager) {
    UserConsentContext& context = manager.context();
    const UserConsentSettings& settings = *manager.settings();
    if (settings.cmpSettingsId.empty()) {
        // Without an id the platform cannot start; saying so now spares the
        // CMP step its 20 s wait at every start.
        UserConsentManager::LogError("The consent platform's settings id is missing");
        context.CmpInitializationError = true;
        return ConsentTask::Completed();
    }
    platform::ConsentOptions options;
    options.settingsId = settings.cmpSettingsId;
    options.initTimeoutMillis = kInitTimeoutMillis;
    options.requestTimeoutMillis = kRequestTimeoutMillis;
    options.debug = platform::World::Current().device().isDebugBuild;
    options.consentMediation = true;
    options.disableSystemBackButton = true;
    Platform().Configure(options);
    // The platform starts one frame after it was configured.
    platform::DelayOptions delay;
    delay.realTime = true;
    platform::World::Current().Delay(
        0.0f,
        [&context] {
            Platform().Start(
                [&context](const platform::ConsentReadyStatus& status) {
                    context.CmpReadyStatus = status;
                    UserConsentManager::Log(std::string("CMP ready: should collect ") +
                                            (status.shouldCollectConsent ? "True" : "False") + ", banner required " +
                                            (status.bannerRequiredAtLocation ? "True" : "False") + ", consents " +
                                            std::to_string(status.consents.size()) + ", country " +
                                            status.countryCode + ", region " + status.regionCode);
                },
                [&context](const std::string& error) {
                    UserConsentManager::LogWarning("CMP initialization error: " + error);
                    context.CmpInitializationError = true;
                });
        },
        delay);
    return ConsentTask::Completed();
}

std::shared_ptr<ConsentTask> GdprStep::DoStep(UserConsentManager& manager) {
    UserConsentManager::Log("Gdpr step started");
    // Only the presence of the stored key counts, so a stored 0 skips the window too.
    if (manager.context().GdprEverAnswered()) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        return ConsentTask::Completed();
    }
    UserConsentManager::Log("No GDPR answer stored: the game's window is shown");
    return manager.ShowGdprWindow(false);
}

std::shared_ptr<ConsentTask> CmpStep::DoStep(UserConsentManager& manager) {
    auto task = std::make_shared<ConsentTask>();
    manager.Host().StartCoroutine(RunCmp(&manager, task));
    return task;
}

// The list lives in memory, so the mark stored by an earlier run is not enough by itself to allow
// this step.
bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) const { return !context.CmpConsents.empty(); }

std::shared_ptr<ConsentTask> SettingsCmpStep::DoStep(UserConsentManager& manager) {
    if (showing) {
        UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
        return ConsentTask::Completed();
    }
    // Set before the layer is requested, so a second call gets a finished task and no second
    // layer. WaitForLayer clears it through its last argument.
    showing = true;
    UserConsentManager::Log("Show CMP not from start flow!");
    auto task = std::make_shared<ConsentTask>();
    manager.Host().StartCoroutine(WaitForLayer(ShowFirstLayer(), task, &manager.context(), true));
    return task;
}

bool AttStep::IsStepReadyToDo(const UserConsentContext&) const { return platform::World::Current().device().IsIOS(); }

// Does not hold up the flow: the task is completed in either case. With callAttOnlyOnDemand set,
// nothing is stored here.
std::shared_ptr<ConsentTask> AttStep::DoStep(UserConsentManager& manager) {
    UserConsentContext& context = manager.context();
    if (!context.AttEverAnswered() && !manager.settings()->callAttOnlyOnDemand) {
        // No tracking-permission dialog runs headless: the stand-in answers.
        UserConsentManager::Log("Tracking permission answered by the local stand-in");
        context.SetAttAnswered();
    }
    return ConsentTask::Completed();
}

// Names must match exactly, case included, and each known name yields a new object. "InitStep" is
// not among them and gives nullptr.
std::shared_ptr<BaseStep> MakeStep(const std::string& typeName) {
    if (typeName == "GdprStep") return std::make_shared<GdprStep>();
    if (typeName == "CmpStep") return std::make_shared<CmpStep>();
    if (typeName == "AttStep") return std::make_shared<AttStep>();
    if (typeName == "PrewarmedAttStep") return std::make_shared<PrewarmedAttStep>();
    if (typeName == "SettingsCmpStep") return std::make_shared<SettingsCmpStep>();
    return nullptr;
}

}  // namespace UCM
