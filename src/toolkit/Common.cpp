/*
 * Holds the parts of the toolkit that need no template: layer masks, a delayed call, short number
 * texts, pointer and direction tests, and data files. The JSON templates of the header go through
 * WriteDataFile and ReadDataFile, which agree on the path through DataFile.
 */
#include "toolkit/Common.h"

#include <bit>
#include <fstream>
#include <sstream>

#include "engine/canvas/Interface.h"
#include "engine/world/Engine.h"

namespace hop::Common {
namespace {

constexpr int kThousand = 1000;

std::string WithSuffix(float quotient, char suffix) {
    // Rounded to a float's seven digits first, so that 1150 goes up to 1.2K although 1.15f lies just below.
    const double tenths = std::round(ParseFloat(Format("{:.7g}", quotient * 10.0)).value_or(0));
    // The decimal is dropped when it would be zero: 1500 gives 15 tenths and 1.5K, 2000 gives 20
    // tenths and 2K.
    return Format("{:.{}f}{}", tenths / 10, std::fmod(tenths, 10) == 0 ? 0 : 1, suffix);
}

std::filesystem::path DataFile(std::string_view namePath) {
    return Engine::Options().DataFolder / Format("{}.json", namePath);
}

}  // namespace

bool IsLayerInMask(LayerMask layerMask, int layer) {
    return layerMask.Contains(layer);
}

int GetLayerIndexFromMask(LayerMask mask) {
    // For bits 1010 the width is 4, so the result is 3. An empty mask gives 0, just like one with
    // layer 0 alone.
    return mask.Bits == 0 ? 0 : static_cast<int>(std::bit_width(mask.Bits)) - 1;
}

Routine OnDelayFunc(Action call, float timeDelay) {
    co_await Seconds{timeDelay};
    if (call) call();
}

std::string FormatShorten(int amount) {
    // The cast picks the float overload; without it this would call itself for ever.
    return amount < kThousand ? Format("{}", amount) : FormatShorten(static_cast<float>(amount));
}

std::string FormatShorten(float amount) {
    // No more digits than a float holds, which would show its rounding (13.000001 for ten times a grown 1.3).
    if (amount < kThousand) return Format("{:.7g}", amount);
    if (amount < 1e6f) return WithSuffix(amount / 1e3f, 'K');
    if (amount < 1e9f) return WithSuffix(amount / 1e6f, 'M');
    return WithSuffix(amount / 1e9f, 'B');
}

bool IsPointerOverInterface() {
    if (Interface::IsPointerOver()) return true;
    const auto touches = Input::Touches();
    // Counts only on the frame in which the first finger lands; later frames of that touch give
    // false.
    return !touches.empty() && touches.front().HasJustBegun && Interface::IsPointerOver(touches.front().PointerId);
}

bool IsRightDirection(const SceneObject& character, Vector3 direction, float tolerRance) {
    return Angle(Normalized(Flat(direction)), character.Forward()) <= tolerRance;
}

void detail::WriteDataFile(std::string_view namePath, std::string_view text) {
    const std::filesystem::path path = DataFile(namePath);
    Log::Info("{}", path.string());
    // The flush brings buffered text to the file before the test, so that a failed write is
    // noticed here and not lost at closing.
    if (!(std::ofstream(path) << text << std::flush)) Log::Warning("Cannot write {}", path.string());
}

std::string detail::ReadDataFile(std::string_view namePath) {
    const std::filesystem::path path = DataFile(namePath);
    const std::ifstream file(path);
    if (!file) Log::Warning("File not found: {}", path.string());
    // A file that did not open yields an empty text, which ParseRecord turns into no record.
    return (std::ostringstream() << file.rdbuf()).str();
}

}  // namespace hop::Common
