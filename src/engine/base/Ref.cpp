#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace hop {
namespace {

/// Shared by all runs of the process, so that a handle left over from one run reads as none in the next.
struct Slots {
    std::vector<uint32_t> Generations;
    std::vector<uint32_t> Free;
};

constinit Slots slots;

}  // namespace

Referable::Referable() {
    _generations = &slots.Generations;
    if (slots.Free.empty()) {
        _slot = static_cast<uint32_t>(slots.Generations.size());
        slots.Generations.push_back(0);
    } else {
        _slot = slots.Free.back();
        slots.Free.pop_back();
    }
}

Referable::~Referable() {
    ++(*_generations)[_slot];
    slots.Free.push_back(_slot);
}

void Referable::FollowedNone() {
    Log::Fatal("followed a reference to nothing");
}

}  // namespace hop
