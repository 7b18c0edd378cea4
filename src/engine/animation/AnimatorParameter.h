#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hop {

/// The id of an animator's trigger, bool or float. Any text converts to one; a constant saves doing so each time.
class AnimatorParameter {
public:
    constexpr AnimatorParameter() = default;
    constexpr AnimatorParameter(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
    }
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    AnimatorParameter(const std::string& name) : AnimatorParameter(std::string_view(name)) {}

    bool operator==(const AnimatorParameter&) const = default;

private:
    uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace hop
