/*
 * Formats each message into one buffer and hands it to the current sink, or prints it to standard
 * error when the sink is empty.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

namespace hop::Log {
namespace {

Sink currentSink;

void Print(std::string_view label, std::string_view text) {
    // A string_view need not end in a zero byte, so the precision carries its length.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(label.size()), label.data(), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace

std::string_view Label(Level level) {
    return level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Write(Level level, fmt::string_view pattern, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), pattern, args);
    const std::string_view text(buffer.data(), buffer.size());
    if (currentSink) return currentSink(level, text);
    Print(Label(level), text);
}

// Goes past the sink, so the reason reaches standard error whatever sink is set.
void Fatal(std::string_view reason) {
    Print("fatal", reason);
    std::abort();
}

}  // namespace hop::Log
