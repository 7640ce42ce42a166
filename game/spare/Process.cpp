/*
 * A timer in which the elapsed time alone decides the finish, so both starting and stopping set it
 * back to zero.
 */
#include "game/spare/Process.h"

namespace HcUtils {

void Process::Start(float duration) {
    elapsed_ = 0;
    duration_ = duration;
    isGoing = true;
}

void Process::OnUpdate(float dt) {
    if (!isFinished())
        elapsed_ += dt;
}

bool Process::StopIsFinished() {
    // Taken before stopping, which zeroes the elapsed time that the answer depends on.
    const bool finished = isFinished();
    if (finished)
        StopProcess();
    return finished;
}

void Process::StopProcess() {
    elapsed_ = 0;
    isGoing = false;
}

} // namespace HcUtils
