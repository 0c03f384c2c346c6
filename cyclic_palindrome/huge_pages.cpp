/*
 * Rounds a byte range inward to whole pages and gives madvise what remains; off Linux, or with
 * SOLVERS_PLAIN_PATHS, it does nothing.
 */
#include "cyclic_palindrome/huge_pages.h"

#include <cstdint>

#if defined(__linux__) && !defined(SOLVERS_PLAIN_PATHS)
#include <sys/mman.h>
#include <unistd.h>
#endif

void cycpal::advise_huge_pages(void* data, std::size_t bytes) {
#if defined(__linux__) && !defined(SOLVERS_PLAIN_PATHS)
  const long page_size = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure, and zero would break the divisions below.
  if (page_size <= 0) return;
  const auto page = static_cast<std::uintptr_t>(page_size);
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  // With 4096-byte pages, 5000 bytes from address 100 give begin = end = 4096: no whole page, no
  // call.
  const std::uintptr_t begin = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + bytes) / page * page;
  // A refusal leaves the pages as they were, which is all the advice can change.
  if (end > begin) static_cast<void>(madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE));
#else
  static_cast<void>(data);
  static_cast<void>(bytes);
#endif
}
