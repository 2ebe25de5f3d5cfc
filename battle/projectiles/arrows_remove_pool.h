#pragma once

#include "battle/projectiles/arrows_pool.h"
