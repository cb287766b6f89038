#include "platform/Memory.h"

// The page's memory is one block that only grows, and the browser takes it back with the page.
namespace platform {

void releaseLargeBlocksEagerly() {}

void reclaimMemory() {}

} // namespace platform
