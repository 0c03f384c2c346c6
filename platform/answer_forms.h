#pragma once

#include <iostream>

// The three ways a solver writes its one answer, always as its last output.
// The value goes through the inserter of its own type, so a short is
// written by operator<<(short) and an unsigned 64-bit count as such.
namespace platform {

// The number and nothing after it; flushed when the process ends.
template <class Number>
void write_bare_form(Number answer) {
  std::cout << answer;
}

// The number and one newline, with no explicit flush.
template <class Number>
void write_line_form(Number answer) {
  std::cout << answer << "\n";
}

// The number, then std::endl (newline and flush).
template <class Number>
void write_endl_form(Number answer) {
  std::cout << answer << std::endl;
}

}  // namespace platform
