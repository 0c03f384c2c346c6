#pragma once

#include <string_view>

namespace platform {

// For instances outside a program's domain whose handling the program leaves
// open and which have no natural exact answer: one line on standard error,
// nothing on standard output, exit status 1. Only ever called before the
// answer is written. An input that a read error cut short ends as
// io_failure.h says instead.
[[noreturn]] void reject_instance(std::string_view reason);

}  // namespace platform
