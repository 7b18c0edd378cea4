#include "engine/platform/Device.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace hop::Device {
namespace {

constexpr float kBuzzStrength = 0.8f;
constexpr uint32_t kBuzzMilliseconds = 250;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
constexpr std::chrono::milliseconds kSettlingPause{4};
/// Makes huge pages of what is there already, where the system can.
#ifdef MADV_COLLAPSE
constexpr int kCollapse = MADV_COLLAPSE;
#else
constexpr int kCollapse = 25;  // Linux's number for it, which older headers lack.
#endif

struct State {
    Requests Requested;
    bool IsConnected = false;
    SDL_Haptic* Motor = nullptr;  ///< SDL closes it when it quits.
    /// Copies the heap into huge pages, and then gives back what is free.
    std::jthread Settler;
};

/// Takes over a path that SDL has allocated. The working folder stands in for none.
std::filesystem::path TakePath(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    return owned ? std::filesystem::path(owned.get()) : std::filesystem::current_path();
}

SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

const Requests& Requested() {
    return PerRun<State>().Requested;
}

void Connect() {
    State& state = PerRun<State>();
    state.IsConnected = true;
    state.Motor = OpenMotor();
}

void Vibrate() {
    State& state = PerRun<State>();
    ++state.Requested.Vibrations;
    if (state.Motor) SDL_HapticRumblePlay(state.Motor, kBuzzStrength, kBuzzMilliseconds);
}

void OpenUrl(std::string_view url) {
    State& state = PerRun<State>();
    const std::string& address = state.Requested.Urls.emplace_back(url);
    if (state.IsConnected && SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void SettleMemory() {
    // A settling that is still under way stops first.
    PerRun<State>().Settler = std::jthread([](const std::stop_token& stop) {
#ifdef __linux__
        // The heap, in whole huge pages, a few at a time, since what is being copied cannot be used meanwhile.
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (!line.ends_with("[heap]")) continue;
            const uintptr_t from = (std::stoull(line, nullptr, 16) + kHugePage - 1) & ~(kHugePage - 1);
            const uintptr_t to = std::stoull(line.substr(line.find('-') + 1), nullptr, 16) & ~(kHugePage - 1);
            if (from < to && madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0) {
                for (uintptr_t page = from; page < to && !stop.stop_requested(); page += kHugePage) {
                    madvise(reinterpret_cast<void*>(page), kHugePage, kCollapse);
                    std::this_thread::sleep_for(kSettlingPause);
                }
            }
            break;
        }
#endif
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

std::filesystem::path ExecutableFolder() {
    return TakePath(SDL_GetBasePath());
}

std::filesystem::path DefaultDataFolder() {
    return TakePath(SDL_GetPrefPath("", "Hopstacle"));
}

}  // namespace hop::Device
