/*
 * Writes a present count as a number and an absent one as fixed text.
 */
#include "address_range/answer_line.h"

#include "platform/answer_forms.h"

namespace address_range {

void write_line_answer(const RangeAnswer& answer) {
  if (answer) {
    platform::write_line_form(*answer);
  } else {
    platform::write_text_form("-1\n");
  }
}

}  // namespace address_range
