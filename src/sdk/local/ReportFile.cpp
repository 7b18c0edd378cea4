#include "sdk/local/ReportFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace hop {

void ReportFile::Append(std::string_view event, const ReportParams& params) const {
    using Json = nlohmann::ordered_json;
    Json report{{"event", event}, {"params", Json::object()}};
    for (const ReportParam& param : params) {
        std::visit([&](const auto& value) { report["params"][param.Name] = value; }, param.Value);
    }
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (MakeRoom(line.size())) std::ofstream(_path, std::ios::app) << line;
}

bool ReportFile::MakeRoom(size_t bytes) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_path, error);
    if (error || size + bytes <= kMaxBytes) return true;
    std::filesystem::rename(_path, _path.string() + ".old", error);
    return !error;
}

}  // namespace hop
