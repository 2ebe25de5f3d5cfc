#pragma once

namespace platform {

// Where a remote-configuration value came from: nowhere (the type's zero),
// the defaults the game set, or activated remote values.
enum class ValueSource { Static = 0, Default = 1, Remote = 2 };

}  // namespace platform
