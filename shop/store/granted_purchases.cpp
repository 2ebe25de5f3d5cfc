/*
 * Keeps a list of transaction ids as JSON text under one save key; each call reads the whole text
 * anew, so no copy is held between calls.
 */
#include "shop/store/granted_purchases.h"

#include <algorithm>

#include "framework/save/abstract_saves_data_object.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace GrantedPurchases {

namespace {

// An empty list is stored as an empty string, which Read takes as empty without parsing.
void Write(Saves& saves, const std::vector<std::string>& ids) {
    (void)saves.SetPref(Prefs::GrantedPurchases, PrefValue(ids.empty() ? std::string() : platform::ToJson(ids)));
}

}  // namespace

std::vector<std::string> Read(Saves& saves) {
    const std::string text = saves.GetString(Prefs::GrantedPurchases);
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    const auto json = platform::ParseJson(text);
    if (!json || !platform::FromJsonValue(*json, ids)) {
        platform::LogError("Shop: the granted purchases list is unreadable: " + text);
        // A fresh empty list, since ids may hold entries read before the failure.
        return {};
    }
    return ids;
}

bool Contains(Saves& saves, const std::string& transactionID) {
    const auto ids = Read(saves);
    return std::find(ids.begin(), ids.end(), transactionID) != ids.end();
}

void Add(Saves& saves, const std::string& transactionID) {
    auto ids = Read(saves);
    // An id is listed once, so a repeat leaves the key untouched.
    if (std::find(ids.begin(), ids.end(), transactionID) != ids.end()) return;
    ids.push_back(transactionID);
    Write(saves, ids);
}

void Remove(Saves& saves, const std::string& transactionID) {
    auto ids = Read(saves);
    const auto before = ids.size();
    std::erase(ids, transactionID);
    if (ids.size() != before) Write(saves, ids);
}

}  // namespace GrantedPurchases
