#pragma once

namespace platform {

// Stand-in for the runtime's assertion handler: reports the failed
// expression, the source name and the line on standard error and ends the
// process abnormally. Never returns.
[[noreturn]] void _assert(const char* expression, const char* source, unsigned line);

}  // namespace platform
