/*
 * Tunes the C library's heap: blocks of 1 MiB and more get mappings of their own.
 */
#include "platform/Memory.h"

#include <malloc.h>

namespace platform {

void releaseLargeBlocksEagerly() {
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

void reclaimMemory() {
    malloc_trim(0);
}

} // namespace platform
