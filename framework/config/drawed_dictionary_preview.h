#pragma once

#include <string>

#include "framework/config/drawed_dictionary.h"
#include "platform/core/component.h"

// Sample component showing the editable dictionary and the change marker.
class DrawedDictionaryPreview : public platform::Component {
public:
    DrawedDictionary::Dictionary<int, std::string> dictionary;
    float val = 0;

    // The change marker's target; writes straight to the engine log.
    void Change(int arg);
};
