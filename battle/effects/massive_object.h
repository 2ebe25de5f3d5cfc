#pragma once

#include "battle/effects/camera_shake.h"
