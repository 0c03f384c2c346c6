#pragma once

// A run whose input could not be read, or whose answer did not reach
// standard output in full, is a failure of the system, not of the instance:
// it ends with one line on standard error naming what failed and the
// system's reason, nothing more on standard output, and this status, which
// differs from 0 and from the refusal of an instance (1).
namespace platform {

// EX_IOERR of <sysexits.h>.
inline constexpr int kInputOutputFailureStatus = 74;

// Ends the run with "cannot read standard input: <reason>" when an
// extraction from std::cin has failed for a reason other than the end of the
// input: a read error leaves std::cin bad when it reads on its own, and the
// C stdin in error when it reads through it. Does nothing otherwise, so an
// input that simply ends stays the empty token or the short instance it is.
// Called as soon as a failed extraction is seen, while errno still holds
// the reason.
void require_readable_input();

// Flushes std::cout and ends the run with "cannot write the answer:
// <reason>" when some write of it failed. Called once the answer is written.
void require_answer_written();

}  // namespace platform
