/// The process's memory.
#pragma once

namespace platform {

/// Hands freed memory back to the system. It can take a frame's time, so it belongs behind a fade.
void reclaimMemory();

} // namespace platform
