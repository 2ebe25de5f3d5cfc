/*
 * Keeps attribution reports in lists that can be read back, with an optional file trace beside
 * them. The constructor chosen decides whether there is a file, and all file output goes through
 * Write.
 */
#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/services/i_attribution.h"

namespace platform {

class Files;

// Keeps what would have been sent and writes it as JSON lines to
// "attribution.jsonl" in the data folder (never a key), so a headless run
// leaves its attribution traffic without a network.
class LocalAttribution final : public IAttribution {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    // Without a Files nothing reaches the disk, while the lists still fill.
    LocalAttribution() = default;
    // Only the pointer is kept, so the Files must outlive this object.
    explicit LocalAttribution(Files& files) : files_(&files) {}

    // One LogEvent call as it was received, before its parameters become JSON.
    struct Logged {
        std::string name;
        AttributionParams params;
    };

    void SetDebug(bool debug) override { debug_ = debug; }
    void Start(std::string_view devKey, std::string_view appId) override;
    [[nodiscard]] bool IsStarted() const override { return started_; }
    void LogEvent(const std::string& name, const AttributionParams& params = {}) override;
    void ReportPurchase(const AttributionPurchase& purchase) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue) override;
    void SetConversionDataReceiver(bool registered) override;
    void StartPurchaseRevenue(bool sandbox) override;
    void StartAdRevenue() override;

    // These return the live lists, which only grow. A later report may reallocate them, so element
    // references and iterators must not be held across calls.
    [[nodiscard]] const std::vector<Logged>& events() const noexcept { return events_; }
    [[nodiscard]] const std::vector<AttributionPurchase>& purchases() const noexcept { return purchases_; }
    [[nodiscard]] const std::vector<AttributionAdRevenue>& revenues() const noexcept { return revenues_; }
    [[nodiscard]] const std::string& appId() const noexcept { return appId_; }
    [[nodiscard]] bool debug() const noexcept { return debug_; }

private:
    void Write(const nlohmann::ordered_json& line);

    // Null means memory only; Write also sets it to null after a failed open.
    Files* files_ = nullptr;
    // Opened by the first Write, so an object that reports nothing creates no file.
    std::ofstream out_;
    std::vector<Logged> events_;
    std::vector<AttributionPurchase> purchases_;
    std::vector<AttributionAdRevenue> revenues_;
    std::string appId_;
    bool started_ = false;
    bool debug_ = false;
};

}  // namespace platform
