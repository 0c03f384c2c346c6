#pragma once

#include <cstdint>
#include <optional>

namespace address_range {

// A count of free addresses minus two, or no value when the range holds no
// two adjacent free addresses (the answer -1).
using RangeAnswer = std::optional<std::uint64_t>;

// The answer in the line form: the count and a newline, or "-1\n".
void write_line_answer(const RangeAnswer& answer);

}  // namespace address_range
