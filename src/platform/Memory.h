/// The process's memory.
#pragma once

namespace platform {

/// Makes large blocks, such as pictures, go back to the system when freed, instead of lingering in a worker's heap.
void releaseLargeBlocksEagerly();

/// Hands freed memory back to the system. It can take a frame's time, so it belongs behind a fade.
void reclaimMemory();

} // namespace platform
