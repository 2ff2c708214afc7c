/*
 * Checks an address by its prefix and raises an event with it.
 */
#include "engine/net/links.h"

#include "engine/base/error.h"
#include "engine/base/per_application.h"

namespace dravelund::engine {

void Links::Open(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:"))
        throw Error("{0} is not a web or mail address", address);
    Opened().Raise(address);
}

Event<const std::string&>& Links::Opened() {
    return PerApplication<Event<const std::string&>, Links>();
}

} // namespace dravelund::engine
