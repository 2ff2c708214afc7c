#pragma once

#include <string>

namespace dravelund::InternetExtensions {

// Whether that web address answers with success. It blocks until then, so keep it off the main thread.
bool HasConnection(const std::string& resource);

} // namespace dravelund::InternetExtensions
