/*
 * Keeps attribution calls in two forms: a short text line per call in calls_, which shows the
 * order across different kinds of call, and the full arguments of events, purchases and ad revenue
 * in their own lists. Everything is recorded at once, with no dispatcher and no answers sent back.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/i_attribution.h"

namespace platform {

// Test double: records every call in order, keys included, so a test can
// check what the game passed.
class ScriptedAttribution final : public IAttribution {
public:
    struct Logged {
        std::string name;
        AttributionParams params;
        // The parameter's text, or nullptr when absent.
        [[nodiscard]] const std::string* Find(const std::string& key) const {
            // Bound by reference so that the returned pointer refers to the stored text and not to
            // a copy that ends with the loop. It stays usable only as long as this record's params
            // do.
            for (const auto& [k, v] : params)
                if (k == key) return &v;
            return nullptr;
        }
    };

    void SetDebug(bool debug) override {
        debug_ = debug;
        calls_.push_back(debug ? "SetDebug(true)" : "SetDebug(false)");
    }
    // IsStarted() is true as soon as this returns. A second start overwrites both ids and raises
    // starts() to 2, so a test can tell a repeated start from a single one. The line in calls()
    // holds no ids; read them through devKey() and appId().
    void Start(std::string_view devKey, std::string_view appId) override {
        devKey_ = std::string(devKey);
        appId_ = std::string(appId);
        started_ = true;
        ++starts_;
        calls_.push_back("Start");
    }
    [[nodiscard]] bool IsStarted() const override { return started_; }
    void LogEvent(const std::string& name, const AttributionParams& params = {}) override {
        events_.push_back({name, params});
        // Only the name goes into the line, so an event named level_up gives LogEvent(level_up);
        // its parameters are found through events().
        calls_.push_back("LogEvent(" + name + ")");
    }
    void ReportPurchase(const AttributionPurchase& purchase) override {
        purchases_.push_back(purchase);
        calls_.push_back("ReportPurchase(" + purchase.productId + ")");
    }
    void LogAdRevenue(const AttributionAdRevenue& revenue) override {
        revenues_.push_back(revenue);
        calls_.push_back("LogAdRevenue(" + revenue.network + ")");
    }

    void SetConversionDataReceiver(bool registered) override {
        // The text line is the only trace of this call, as with the two revenue starts below, so
        // tests check these through calls().
        calls_.push_back(registered ? "SetConversionDataReceiver(true)" : "SetConversionDataReceiver(false)");
    }
    void StartPurchaseRevenue(bool sandbox) override {
        calls_.push_back(sandbox ? "StartPurchaseRevenue(sandbox)" : "StartPurchaseRevenue(production)");
    }
    void StartAdRevenue() override { calls_.push_back("StartAdRevenue"); }

    // Returns the live list, not a snapshot: later calls extend what the reference shows, and can
    // invalidate iterators or element pointers taken from it.
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    [[nodiscard]] const std::vector<Logged>& events() const noexcept { return events_; }
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Logged& e : events_) names.push_back(e.name);
        return names;
    }
    [[nodiscard]] const std::vector<AttributionPurchase>& purchases() const noexcept { return purchases_; }
    [[nodiscard]] const std::vector<AttributionAdRevenue>& revenues() const noexcept { return revenues_; }
    [[nodiscard]] const std::string& devKey() const noexcept { return devKey_; }
    [[nodiscard]] const std::string& appId() const noexcept { return appId_; }
    [[nodiscard]] bool debug() const noexcept { return debug_; }
    [[nodiscard]] int starts() const noexcept { return starts_; }

private:
    std::vector<std::string> calls_;
    std::vector<Logged> events_;
    std::vector<AttributionPurchase> purchases_;
    std::vector<AttributionAdRevenue> revenues_;
    std::string devKey_;
    std::string appId_;
    bool started_ = false;
    bool debug_ = false;
    int starts_ = 0;
};

}  // namespace platform
