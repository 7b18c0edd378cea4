#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Worker.h"

namespace hop {

// Each run writes its stages' values before marking them, so the caller must find them there as soon as it is let go.
TEST(Worker, HandsOverEachStageOfEachRunAsSoonAsItIsDone) {
    std::vector<int> written(3);
    int run = 0;
    Worker worker([&](Worker& self) {
        for (int stage = 1; stage <= 3; ++stage) {
            written[stage - 1] = run * 10 + stage;
            self.Reach(stage);
        }
    });
    for (run = 1; run <= 4; ++run) {
        worker.Start();
        for (int stage = 1; stage <= 3; ++stage) {
            worker.WaitFor(stage);
            EXPECT_EQ(written[stage - 1], run * 10 + stage);
        }
    }
}

TEST(Worker, GivesWhatTheJobThrewToWhoeverWaitsAndThenWorksOn) {
    bool fails = true;
    int passed = 0;  // Written before the stage is marked, so the caller may read it once let go.
    Worker worker([&](Worker& self) {
        self.Reach(1);
        if (fails) throw std::runtime_error("broken");
        passed = 2;
        self.Reach(2);
    });
    worker.Start();
    worker.WaitFor(1);
    EXPECT_THROW(worker.WaitFor(2), std::runtime_error);
    EXPECT_EQ(passed, 0);

    fails = false;
    worker.Start();
    worker.WaitFor(2);
    EXPECT_EQ(passed, 2);
}

}  // namespace hop
