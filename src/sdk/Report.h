#pragma once

#include <string>
#include <variant>
#include <vector>

namespace hop {

/// One parameter of an analytics or attribution event.
struct ReportParam {
    std::string Name;
    std::variant<std::string, double> Value;
};

/// In the order in which they are sent.
using ReportParams = std::vector<ReportParam>;

}  // namespace hop
