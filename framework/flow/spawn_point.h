#pragma once

#include "platform/core/component.h"

// Marks where a level's player side stands; carries nothing else.
class SpawnPoint : public platform::Component {};
