#pragma once

#include <cstdint>

namespace address_range {

// The limit of zorv_vesk_subtask2 (free_groups 1) and zorv_vesk_subtask3
// (free_groups 3), x <= free_groups || ea / p == eb / p with
// p = 256^(x - free_groups) modulo 2^64. From x = free_groups + 8 on, p is 0
// and the instance lies beyond the limit: the check fails there instead of
// dividing by zero. Precondition: free_groups >= 0.
bool within_one_block(std::int32_t x, std::int32_t free_groups, std::uint64_t ea, std::uint64_t eb);

}  // namespace address_range
