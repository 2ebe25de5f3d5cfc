#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class ObjectTemplate;
class Transform;
}  // namespace platform

namespace Localization {

// Table check tool: lays out one label per key of a table so every text can
// be looked at. Nothing in the game calls it.
class LanguagesTest : public platform::Component {
  public:
    const platform::ObjectTemplate* textPrefabs = nullptr;  // a template holding a text label
    platform::Ref<platform::Transform> parent;              // where the copies go
    std::string data;                                       // the table text

    // One copy of the template per key of the first language, in key order,
    // each showing its key. Returns the number placed.
    int GenerateItems();
};

}  // namespace Localization
