#pragma once

#include <iostream>
#include <string_view>

#include "platform/io_failure.h"

// The ways a solver writes its one answer, always as its last output. The
// value goes through the inserter of its own type, so a short is written by
// operator<<(short) and an unsigned 64-bit count as such.
namespace platform {

// Every form: the input must have been read rather than cut off by a read
// error, and the answer must reach standard output in full (io_failure.h).
template <class Write>
void write_answer(Write write) {
  require_readable_input();
  write(std::cout);
  require_answer_written();
}

// The number and nothing after it.
template <class Number>
void write_bare_form(Number answer) {
  write_answer([answer](std::ostream& out) { out << answer; });
}

// The number and one newline, with no explicit flush.
template <class Number>
void write_line_form(Number answer) {
  write_answer([answer](std::ostream& out) { out << answer << "\n"; });
}

// The number, then std::endl (newline and flush).
template <class Number>
void write_endl_form(Number answer) {
  write_answer([answer](std::ostream& out) { out << answer << std::endl; });
}

// An answer given as text, written as one string.
inline void write_text_form(std::string_view text) {
  write_answer([text](std::ostream& out) { out << text; });
}

}  // namespace platform
