#pragma once

// The three ways a solver's main may set up the standard streams, called as
// its first statement, before anything is read.
namespace platform {

// Nothing is changed: std::cin stays tied to std::cout, both synchronised
// with C stdio.
void use_plain_streams();

// sync_with_stdio(false), then std::cin untied, so that reading never
// flushes std::cout.
void use_unsynchronised_streams();

// Precision 15 and fixed notation on std::cerr and then std::cout, then
// sync_with_stdio(false); std::cin stays tied to std::cout.
void use_fixed_precision_streams();

}  // namespace platform
