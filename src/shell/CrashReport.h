#pragma once

namespace vantrell {

class SessionRecorder;

// What a crash of a recorded session leaves: on SIGSEGV, SIGBUS, SIGILL, SIGABRT, SIGFPE or
// an exception nobody caught, the recording is finished and named (nothing but write(2),
// fsync, close and rename on that path), one line on stderr says where it is, the stack's
// frames follow it there, and the process dies of the signal as it would have, exiting non-zero.
namespace crash_report {

// The recorder must outlive the handlers: uninstall before it goes.
void install(SessionRecorder& recorder);
void uninstall();

}  // namespace crash_report
}  // namespace vantrell
