#pragma once

namespace platform {
class World;
}

namespace content {

// The GDPR window's template, under the name the consent settings give it.
inline constexpr const char* kGdprWindowTemplate = "GDPRWindow";

void RegisterConsentWindow(platform::World& world);

}  // namespace content
