/// The local stand-ins for a phone's services, and the way to tell them how to behave.
#pragma once

#include "platform/services/Services.h"

namespace platform {

Services makeStandIns();

/// `setStandInAnswer(services, "network", "offline")`. Throws for an unknown service or answer, listing the known.
void setStandInAnswer(const Services& services, std::string_view name, std::string_view answer);

} // namespace platform
