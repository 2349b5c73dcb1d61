#include "shell/CrashReport.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>

#include "shell/SessionRecorder.h"

namespace vantrell::crash_report {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGABRT, SIGFPE};

// A signal handler reaches the recorder through this alone: the one place the game keeps
// state outside its objects, since a handler takes no arguments.
SessionRecorder* recorder = nullptr;
volatile sig_atomic_t crashing = 0;
// A stack of its own, so a stack that overflowed can still be reported.
char handlerStack[64 * 1024];
std::terminate_handler previousTerminate = nullptr;

void say(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void finishRecording() {
    if (crashing) return;
    crashing = 1;
    if (recorder && recorder->finishAfterCrash()) {
        say("A replay of this session is in ");
        say(recorder->crashPath());
        say("\n");
    }
}

// Where the game was, for whoever reads the report: the frames as addresses in the binary,
// written straight to stderr. Only after the recording is safe, since walking a broken stack
// may itself fail.
void sayWhere() {
    constexpr int kFrames = 48;
    void* frames[kFrames];
    say("The game stopped at:\n");
    ::backtrace_symbols_fd(frames, ::backtrace(frames, kFrames), STDERR_FILENO);
}

void onSignal(int signal) {
    finishRecording();
    sayWhere();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void onTerminate() {
    finishRecording();
    sayWhere();
    std::abort();
}

}  // namespace

void install(SessionRecorder& sessionRecorder) {
    recorder = &sessionRecorder;
    // The first walk of the stack loads the unwinder, which allocates: done here, so that a
    // handler's walk touches no allocator.
    void* warm[1];
    ::backtrace(warm, 1);
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
    previousTerminate = std::set_terminate(onTerminate);
}

void uninstall() {
    for (int signal : kSignals) ::signal(signal, SIG_DFL);
    std::set_terminate(previousTerminate);
    recorder = nullptr;
}

}  // namespace vantrell::crash_report
