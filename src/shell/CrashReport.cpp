#include "shell/CrashReport.h"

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

void onSignal(int signal) {
    finishRecording();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void onTerminate() {
    finishRecording();
    std::abort();
}

}  // namespace

void install(SessionRecorder& sessionRecorder) {
    recorder = &sessionRecorder;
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
