#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Report.h"

namespace hop {

/// A file of events, one JSON object a line. When it is full it becomes `NAME.old`, in place of the one before.
/// Events that cannot be written are dropped whole, and said so once until one can be written again.
class ReportFile {
public:
    static constexpr uintmax_t kMaxBytes = 512 * 1024;

    explicit ReportFile(std::filesystem::path path) : _path(std::move(path)) {}

    void Append(std::string_view event, const ReportParams& params) const;

private:
    /// Each answers why the line could not be written, if it could not.
    std::optional<std::string> Write(std::string_view line) const;
    std::optional<std::string> MakeRoom(size_t bytes) const;

    std::filesystem::path _path;
    mutable bool _isRefusing = false;
};

}  // namespace hop
