#include "app/core/StopSignals.h"

namespace extora {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

void noteStop(int) {
    stopSignalled = 1;
}

} // namespace

StopSignals::StopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: a rename or write is never cut short by the signal.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool StopSignals::requested() {
    return stopSignalled != 0;
}

} // namespace extora
