#pragma once

#include <string>
#include <vector>

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

// The transactions paid into the save whose confirmation to the store may
// not have landed: Prefs::GrantedPurchases, a JSON list of transaction ids.
// A delivery listed here was paid and is only confirmed again.
namespace GrantedPurchases {

using Saves = Template::Scriptable::AbstractSavesDataObject;

// Unreadable text reads as an empty list (logged).
[[nodiscard]] std::vector<std::string> Read(Saves& saves);
[[nodiscard]] bool Contains(Saves& saves, const std::string& transactionID);
// Written into the key; the caller saves.
void Add(Saves& saves, const std::string& transactionID);
void Remove(Saves& saves, const std::string& transactionID);

}  // namespace GrantedPurchases
