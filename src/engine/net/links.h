#pragma once

#include "engine/base/event.h"

#include <string>

namespace dravelund::engine {

// Pages outside the game. The program hands them to the user's browser; a test only listens.
class Links {
public:
    // Throws unless it is a web or mail address.
    static void Open(const std::string& address);
    static Event<const std::string&>& Opened();
};

} // namespace dravelund::engine
