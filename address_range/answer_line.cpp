/*
 * Prints a present answer, 0 included, through the platform's line form, and otherwise -1.
 */
#include "address_range/answer_line.h"

#include <iostream>

#include "platform/answer_forms.h"

namespace address_range {

void write_line_answer(const RangeAnswer& answer) {
  if (answer) {
    platform::write_line_form(*answer);
  } else {
    std::cout << "-1\n";
  }
}

}  // namespace address_range
