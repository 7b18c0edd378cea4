// Reads any text as each of the game's JSON records. What is accepted must also survive being written and read again.

#include "engine/base/Log.h"
#include "engine/store/Json.h"
#include "game/data/PetList.h"
#include "services/RemoteRecords.h"

namespace hop {
namespace {

template <class Record>
void RoundTrip(std::string_view text) {
    const std::optional<Record> record = FromJson<Record>(text);
    if (!record) return;
    const std::string written = ToJson(*record);
    const std::optional<Record> again = FromJson<Record>(written);
    if (!again || ToJson(*again) != written) Log::Fatal("this does not read back: " + written);
}

}  // namespace
}  // namespace hop

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace hop;
    const std::string_view text(data, size);
    RoundTrip<PetList>(text);
    RoundTrip<AdConfigData>(text);
    RoundTrip<IngameConfigData>(text);
    RoundTrip<InterConfigData>(text);
    RoundTrip<MapConfigData>(text);
    return 0;
}
