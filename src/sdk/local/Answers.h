#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/CallbackList.h"

namespace hop {

/// How badly the local providers behave. One per run; tests change it at any time.
struct LocalConditions {
    float Latency = 0;  ///< Seconds that every answer takes.
    bool FetchFails = false;
    bool FetchIsAbandoned = false;
    bool AdsFailToLoad = false;
    bool AdsFailToDisplay = false;
    bool ReviewFails = false;
};

/// Delivers the local providers' answers on a later frame, as a network would, held game or not. One per run.
class Answers {
public:
    Answers();

    static void Post(Action answer);

private:
    struct Pending {
        Action Answer;
        int64_t Frame;  ///< In which it was posted.
        float DueTime;
    };

    void Deliver();

    std::vector<Pending> _pending;
};

}  // namespace hop
