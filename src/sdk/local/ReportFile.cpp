#include "sdk/local/ReportFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace hop {
namespace {

bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

void ReportFile::Append(std::string_view event, const ReportParams& params) const {
    using Json = nlohmann::ordered_json;
    Json report{{"event", event}, {"params", Json::object()}};
    for (const ReportParam& param : params) {
        std::visit([&](const auto& value) { report["params"][param.Name] = value; }, param.Value);
    }
    const std::optional<std::string> refusal =
        Write(report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    // As with the saved game: once until it works again.
    if (refusal && !_isRefusing)
        Log::Warning("Cannot write {}, and drops its reports until it can: {}", _path.string(), *refusal);
    _isRefusing = refusal.has_value();
}

std::optional<std::string> ReportFile::Write(std::string_view line) const {
    if (auto refusal = MakeRoom(line.size())) return refusal;
    // Writing into a pipe that nobody reads would wait for ever.
    const int file = open(_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (file < 0) return std::strerror(errno);
    std::optional<std::string> refusal;
    struct stat before {};
    if (fstat(file, &before) != 0 || !S_ISREG(before.st_mode)) {
        refusal = "it is not a file";
    } else {
        // A line that was cut short, by a crash or by a disk that was full then, is ended before this one.
        char last = '\n';
        if (before.st_size > 0 && pread(file, &last, 1, before.st_size - 1) != 1) last = '\n';
        if (!WriteAll(file, last == '\n' ? "" : "\n") || !WriteAll(file, line)) {
            refusal = std::strerror(errno);
            // A disk that fills up halfway through keeps nothing of it. Should even that fail, the next report ends it.
            [[maybe_unused]] const int ignored = ftruncate(file, before.st_size);
        }
    }
    close(file);
    return refusal;
}

std::optional<std::string> ReportFile::MakeRoom(size_t bytes) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_path, error);
    if (error || size + bytes <= kMaxBytes) return std::nullopt;
    std::filesystem::rename(_path, _path.string() + ".old", error);
    if (!error) return std::nullopt;
    return Format("it cannot become {}.old: {}", _path.filename().string(), error.message());
}

}  // namespace hop
