#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The machine that the game runs on.
namespace hop::Device {

/// What the run has asked of the device.
struct Requests {
    int Vibrations = 0;
    std::vector<std::string> Urls;
};
const Requests& Requested();

/// Until a run calls this, its requests are only noted: no test ever opens a browser.
void Connect();

/// One short buzz, where there is a motor.
void Vibrate();
/// Hands the address to the system's opener, never through a shell.
void OpenUrl(std::string_view url);

/// On a thread of its own, asks for the heap to lie in huge pages, so that a walk over the scene seldom waits to find
/// a page, and then gives the system back the pages that freed memory holds, which the allocator keeps otherwise.
void SettleMemory();

std::filesystem::path ExecutableFolder();
/// The system's place for this app's saved files, created if need be.
std::filesystem::path DefaultDataFolder();

}  // namespace hop::Device
