#pragma once

#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

// Blocking HTTP and HTTPS, from any thread. The game sends through engine/net/web_request.h, which does not block.
namespace dravelund::platform {

// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string Url;
    HttpFields Headers;
    // With a body, even an empty one, the request is a POST; without, a GET.
    std::optional<std::string> Body;
    double TimeoutSeconds = 100;
};

struct HttpResponse {
    int StatusCode = 0;
    HttpFields Headers; // With names in lower case.
    std::string Body;
};

// No answer came: a bad address, no connection, a time-out. A status such as 404 is an answer.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Follows redirects. Throws HttpError, also as soon as `stop` is requested.
HttpResponse SendHttp(const HttpRequest& request, std::stop_token stop = {});

// The body of an HTML form: "name=a%20b&level=3".
std::string EncodeForm(const HttpFields& fields);

} // namespace dravelund::platform
