/*
 * Records attribution calls in memory and, when a Files was given, appends each one to a JSON
 * lines log. The reporting methods store their entry first and then pass it to Write, so the lists
 * fill even when the file cannot be used. None of them waits for Start.
 */
#include "platform/services/local_attribution.h"

#include "platform/io/files.h"
#include "platform/log/log.h"

namespace platform {

void LocalAttribution::Write(const nlohmann::ordered_json& line) {
    if (!files_) return;
    if (!out_.is_open()) {
        (void)files_->DataPath();
        out_.open(files_->Resolve(kFileName), std::ios::app);
        if (!out_) {
            LogWarning("[attribution] cannot open the local attribution log");
            // Forgetting the files turns this object memory-only for good: one warning and no
            // further attempts to open.
            files_ = nullptr;
            return;
        }
    }
    out_ << line.dump() << '\n';
    out_.flush();
}

void LocalAttribution::Start(std::string_view /*devKey*/, std::string_view appId) {
    // Only the first call counts; the app id of a later one is ignored.
    if (started_) return;
    started_ = true;
    appId_ = std::string(appId);
    LogInfo("[attribution] started");
    // A two-element list that begins with a string becomes a key and its value, so this writes
    // {"start":{"app_id":...,"debug":...}}; with one brace level less the outer value would be an
    // array. The debug flag is written as it stands now, so SetDebug has to come earlier to show
    // here.
    Write({{"start", {{"app_id", appId_}, {"debug", debug_}}}});
}

void LocalAttribution::SetConversionDataReceiver(bool registered) {
    Write({{"conversion_data_receiver", registered}});
}

void LocalAttribution::StartPurchaseRevenue(bool sandbox) { Write({{"purchase_revenue", {{"sandbox", sandbox}}}}); }

void LocalAttribution::StartAdRevenue() { Write({{"ad_revenue_module", true}}); }

void LocalAttribution::LogEvent(const std::string& name, const AttributionParams& params) {
    events_.push_back({name, params});
    LogInfo("[attribution] event " + name);
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [k, v] : params) values[k] = v;
    Write({{"event", name}, {"params", values}});
}

void LocalAttribution::ReportPurchase(const AttributionPurchase& purchase) {
    purchases_.push_back(purchase);
    LogInfo("[attribution] purchase " + purchase.productId);
    Write({{"purchase",
            {{"product", purchase.productId},
             {"price", purchase.price},
             {"currency", purchase.currency},
             {"transaction", purchase.transactionId},
             {"sandbox", purchase.sandbox}}}});
}

void LocalAttribution::LogAdRevenue(const AttributionAdRevenue& revenue) {
    revenues_.push_back(revenue);
    // Only the log message depends on debug; the entry is stored and written either way.
    if (debug_) LogInfo("[attribution] ad revenue from " + revenue.network);
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    for (const auto& [k, v] : revenue.extra) extra[k] = v;
    Write({{"ad_revenue",
            {{"network", revenue.network},
             {"mediation_network", revenue.mediationNetwork},
             {"revenue", revenue.revenue},
             {"currency", revenue.currency},
             {"extra", extra}}}});
}

}  // namespace platform
