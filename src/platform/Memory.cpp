#include "platform/Memory.h"

#include <malloc.h>

namespace platform {

void reclaimMemory() {
    malloc_trim(0);
}

} // namespace platform
