#pragma once

#include <memory>
#include <string>

#include "services/consent/consent_task.h"

namespace UCM {

class UserConsentContext;
class UserConsentManager;

// One step of the consent flow. A step's task is done when it has finished;
// failed when it ended by an error (its window gone, the layer closed without
// an answer): the flow counts a failed step as done and goes on.
class BaseStep {
public:
    virtual ~BaseStep() = default;
    [[nodiscard]] virtual const char* TypeName() const = 0;
    [[nodiscard]] virtual bool IsStepReadyToDo(const UserConsentContext& context) const;
    [[nodiscard]] virtual std::shared_ptr<ConsentTask> DoStep(UserConsentManager& manager) = 0;
};

// Starts the consent platform; finishes at once, its answers arrive later.
class InitStep : public BaseStep {
public:
    static constexpr int kInitTimeoutMillis = 10000;
    static constexpr int kRequestTimeoutMillis = 10000;
    [[nodiscard]] const char* TypeName() const override { return "InitStep"; }
    [[nodiscard]] std::shared_ptr<ConsentTask> DoStep(UserConsentManager& manager) override;
};

// The game's own GDPR window, unless answered before.
class GdprStep : public BaseStep {
public:
    [[nodiscard]] const char* TypeName() const override { return "GdprStep"; }
    [[nodiscard]] std::shared_ptr<ConsentTask> DoStep(UserConsentManager& manager) override;
};

// The consent platform's layer where the player's region needs it; waits
// at most MaxTimeWaitingCmp seconds of unscaled time for the platform.
class CmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20.0f;
    [[nodiscard]] const char* TypeName() const override { return "CmpStep"; }
    [[nodiscard]] std::shared_ptr<ConsentTask> DoStep(UserConsentManager& manager) override;
};

// The platform's layer from the options screen, one at a time.
class SettingsCmpStep : public BaseStep {
public:
    [[nodiscard]] const char* TypeName() const override { return "SettingsCmpStep"; }
    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& context) const override;
    [[nodiscard]] std::shared_ptr<ConsentTask> DoStep(UserConsentManager& manager) override;
    // A layer from the options screen is showing or about to show.
    static inline bool showing = false;
};

// iOS tracking permission; never on Android.
class AttStep : public BaseStep {
public:
    [[nodiscard]] const char* TypeName() const override { return "AttStep"; }
    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& context) const override;
    [[nodiscard]] std::shared_ptr<ConsentTask> DoStep(UserConsentManager& manager) override;
};

class PrewarmedAttStep : public AttStep {
public:
    [[nodiscard]] const char* TypeName() const override { return "PrewarmedAttStep"; }
};

// The step of that type name; nullptr for an unknown one.
[[nodiscard]] std::shared_ptr<BaseStep> MakeStep(const std::string& typeName);

}  // namespace UCM
