#pragma once

#include <cstddef>

namespace cycpal {

// Asks the kernel to back the whole pages within [data, data + bytes), not
// touched yet, with huge pages where it can. The hash searches read tables of
// tens of megabytes at places far apart, so with small pages most probes
// would also miss in the address translation caches. Only advice: contents
// and results are the same whether or not the kernel follows it.
void advise_huge_pages(void* data, std::size_t bytes);

}  // namespace cycpal
