/*
 * Sends one request and judges it by its status code alone; an HttpError becomes false, while
 * other exceptions reach the caller.
 */
#include "core/utils/internet_extensions.h"

#include "platform/http.h"

namespace dravelund::InternetExtensions {

bool HasConnection(const std::string& resource) {
    try {
        const int status = platform::SendHttp({.Url = resource}).StatusCode;
        return status >= 200 && status < 299;
    } catch (const platform::HttpError&) {
        return false;
    }
}

} // namespace dravelund::InternetExtensions
