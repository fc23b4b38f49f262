#include "platform/memory.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace bc2pg {

void advise_huge_pages(const void* data, size_t size) {
  constexpr size_t huge = size_t{2} << 20;
  auto begin = reinterpret_cast<uintptr_t>(data);
  if (!data || size < 2 * huge || begin > UINTPTR_MAX - size) return;
  // Rounded inwards, so that memory next to the buffer keeps its own policy.
  size_t lead = (huge - begin % huge) % huge;
  size_t length = (size - lead) & ~(huge - 1);
  if (length == 0) return;
#ifdef MADV_HUGEPAGE
  // The advice is a hint; a kernel without huge pages refuses it and nothing else changes. It
  // changes no byte of the buffer, which is why a buffer the caller only reads may be given.
  (void)madvise(const_cast<char*>(static_cast<const char*>(data)) + lead, length, MADV_HUGEPAGE);
#endif
}

}  // namespace bc2pg
