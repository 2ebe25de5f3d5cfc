#pragma once

#include "platform/core/component.h"

// Left on the bow models of older unit templates; it carries nothing and
// nothing looks it up.
class BowDataHolder : public platform::Component {};
