#include "platform/memory.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace bc2pg {

void advise_huge_pages(const void* data, size_t size) {
  constexpr uintptr_t huge = uintptr_t{2} << 20;
  auto begin = reinterpret_cast<uintptr_t>(data);
  if (!data || size < 2 * huge || begin > UINTPTR_MAX - size) return;
  // Rounded inwards, so that memory next to the buffer keeps its own policy.
  uintptr_t first = (begin + huge - 1) & ~(huge - 1);
  uintptr_t last = (begin + size) & ~(huge - 1);
  if (first >= last) return;
#ifdef MADV_HUGEPAGE
  // The advice is a hint; a kernel without huge pages refuses it and nothing else changes.
  (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace bc2pg
