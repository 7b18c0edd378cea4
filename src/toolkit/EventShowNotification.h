#pragma once

#include <string>

#include "engine/base/Event.h"

namespace hop {

/// Asks for a toast message.
struct EventShowNotification : Event<EventShowNotification> {
    std::string Message;
    static void Trigger(std::string message) { Raise({.Message = std::move(message)}); }
};

}  // namespace hop
