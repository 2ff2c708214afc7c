#pragma once

#include <string>

namespace dravelund::platform {

// Throws std::runtime_error when the desktop has nothing to open it with.
void OpenInBrowser(const std::string& address);

} // namespace dravelund::platform
