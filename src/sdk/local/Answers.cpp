/*
 * Queues the local providers' answers and delivers the due ones in the services phase. An answer
 * waits for a later frame and for its latency, measured in unheld time and fixed when it is
 * posted.
 */
#include "sdk/local/Answers.h"

#include <utility>

#include "engine/base/PerRun.h"
#include "engine/world/Engine.h"
#include "engine/world/Time.h"

namespace hop {

Answers::Answers() {
    Engine::At(Phase::Services).Add(nullptr, [this] { Deliver(); });
}

void Answers::Post(Action answer) {
    const float dueTime = Time::UnheldNow() + PerRun<LocalConditions>().Latency;
    PerRun<Answers>()._pending.push_back({std::move(answer), Time::FrameCount(), dueTime});
}

void Answers::Deliver() {
    // By index, because an answer may post the next one.
    for (size_t i = 0; i < _pending.size(); ++i) {
        if (_pending[i].Frame == Time::FrameCount() || _pending[i].DueTime > Time::UnheldNow()) continue;
        // Moved out before the call, since a post from inside it may reallocate the vector. The
        // emptied entry is what the erase below looks for.
        if (const Action answer = std::exchange(_pending[i].Answer, {})) answer();
    }
    std::erase_if(_pending, [](const Pending& pending) { return !pending.Answer; });
}

}  // namespace hop
