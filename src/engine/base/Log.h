#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Text.h"

namespace hop::Log {

enum class Level { Info, Warning, Error };

/// "info", "warning" or "error".
std::string_view Label(Level level);

/// Receives every line in place of standard error. An empty sink brings standard error back.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

void Write(Level level, fmt::string_view pattern, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, pattern, fmt::make_format_args(args...));
}

/// Stops the program over a mistake in its own code. Never for bad input.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace hop::Log
