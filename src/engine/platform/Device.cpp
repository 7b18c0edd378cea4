#include "engine/platform/Device.h"

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace hop::Device {
namespace {

constexpr float kBuzzStrength = 0.8f;
constexpr uint32_t kBuzzMilliseconds = 250;

struct State {
    Requests Requested;
    bool IsConnected = false;
    SDL_Haptic* Motor = nullptr;  ///< SDL closes it when it quits.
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

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::filesystem::path ExecutableFolder() {
    return TakePath(SDL_GetBasePath());
}

std::filesystem::path DefaultDataFolder() {
    return TakePath(SDL_GetPrefPath("", "Hopstacle"));
}

}  // namespace hop::Device
