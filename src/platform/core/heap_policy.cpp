/*
 * Trims glibc's heap and, for play, fixes its mapping threshold, which also stops glibc adjusting
 * it.
 */
#include "platform/core/heap_policy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void HeapPolicy::ForPlay() {
#ifdef __GLIBC__
    malloc_trim(0);
    mallopt(M_MMAP_THRESHOLD, 16 * 1024);
#endif
}

void HeapPolicy::GiveBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
