/*
 * Names three consent answers with fixed numbers, 0 to 2.
 */
#pragma once

namespace platform {

enum class ConsentChoice { AcceptAll = 0, DenyAll = 1, Custom = 2 };

}  // namespace platform
