#pragma once

#include <string>

namespace dravelund::InternetExtensions {

// Whether that web address answers with success. It blocks until then, and logs why when it cannot be reached, so
// it belongs on the main thread only where a wait is acceptable.
bool HasConnection(const std::string& resource);

} // namespace dravelund::InternetExtensions
