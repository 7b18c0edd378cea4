/*
 * Keeps the release functions of the run's instances and calls them last in, first out.
 */
#include "engine/base/PerRun.h"

#include <vector>

namespace hop::detail {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void AtEndOfRun(void (*release)()) {
    releases.push_back(release);
}

void ReleasePerRunInstances() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Popped before the call, because a release may itself make an instance and push another
        // function.
        releases.pop_back();
        release();
    }
}

}  // namespace hop::detail
