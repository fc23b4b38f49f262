// Large buffers that are filled once per page.
#pragma once

#include <cstddef>

namespace bc2pg {

// Asks the kernel to back the 2 MiB blocks that lie wholly inside [data, data + size) with huge
// pages. A page's receive buffer, parser buffers and records are tens of megabytes of fresh
// memory; touched 4 KiB at a time, the first page of a table spends more time in page faults
// than in parsing. Only a hint: where the kernel offers no huge pages nothing changes, and
// smaller buffers are left alone.
void advise_huge_pages(const void* data, size_t size);

}  // namespace bc2pg
