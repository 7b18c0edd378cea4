#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "sdk/Report.h"

namespace hop {

/// A file of events, one JSON object a line. When it is full it becomes `NAME.old`, in place of the one before.
/// Events that cannot be written are dropped whole.
class ReportFile {
public:
    static constexpr uintmax_t kMaxBytes = 512 * 1024;

    explicit ReportFile(std::filesystem::path path) : _path(std::move(path)) {}

    void Append(std::string_view event, const ReportParams& params) const;

private:
    bool MakeRoom(size_t bytes) const;

    std::filesystem::path _path;
};

}  // namespace hop
