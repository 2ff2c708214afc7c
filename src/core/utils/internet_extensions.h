#pragma once

#include <string>

namespace dravelund::InternetExtensions {

// Whether that web address answers with success; an address that cannot be reached is simply a no. It blocks until
// the answer, so it never belongs on the main thread while a frame is being made.
bool HasConnection(const std::string& resource);

} // namespace dravelund::InternetExtensions
