/*
 * Sends GET, JSON POST and form requests to one service, and logs them and their failures. GET and
 * JSON POST share the private Send, which hands back an answer of whatever status and leaves it to
 * the caller to call ThrowIfNotOk. Forms go straight to the engine's requests, without the default
 * headers, and a status of 400 or more becomes an error there. A caught error is logged and then
 * thrown on.
 */
#include "shell/online/api_client.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace dravelund {
namespace {

// A code outside the table comes out as its number: 404 gives "NotFound", 418 gives "418".
std::string StatusName(int code) {
    static const OrderedMap<int, std::string> names{{200, "OK"},
                                                    {201, "Created"},
                                                    {202, "Accepted"},
                                                    {204, "NoContent"},
                                                    {304, "NotModified"},
                                                    {400, "BadRequest"},
                                                    {401, "Unauthorized"},
                                                    {403, "Forbidden"},
                                                    {404, "NotFound"},
                                                    {405, "MethodNotAllowed"},
                                                    {408, "RequestTimeout"},
                                                    {409, "Conflict"},
                                                    {429, "TooManyRequests"},
                                                    {500, "InternalServerError"},
                                                    {501, "NotImplemented"},
                                                    {502, "BadGateway"},
                                                    {503, "ServiceUnavailable"},
                                                    {504, "GatewayTimeout"}};
    const std::string* name = names.Find(code);
    return name ? *name : ToText(code);
}

} // namespace

void Response::ThrowIfNotOk(bool verbose) const {
    if (!IsOk()) throw ResponseException(*this, verbose);
}

// Both formats are handed the body, but the short one has no place for it. The response is kept by
// value, so a handler can still read it after the caller's own is gone.
ResponseException::ResponseException(const Response& response, bool verbose)
    : Error(verbose ? "Response status code: {0}.\n Body: {1}" : "Response status code: {0}.",
            StatusName(response.StatusCode), response.Body),
      _response(response),
      _verbose(verbose) {}

Future<HttpResponse> ApiClient::HttpClient::Send(HttpRequest request) const {
    // The defaults go after the request's own headers and replace none of them.
    request.Headers.insert(request.Headers.end(), _defaultHeaders.begin(), _defaultHeaders.end());
    return WebRequest::Send(std::move(request));
}

// The engine's form is the fields themselves, in order.
HttpFields ApiClient::GetForm(const HttpFields& form) {
    return {form.begin(), form.end()};
}

// A failure is an error in the log, and the caller gets it too.
Task<Response> ApiClient::Send(HttpRequest request) const {
    try {
        // A copy is sent, because the handler below still needs the address and the body for its
        // log line.
        HttpResponse answer = co_await _client.Send(request);
        co_return {answer.StatusCode, std::move(answer.Headers), std::move(answer.Body)};
    } catch (const std::exception& error) {
        // The presence of a body, even an empty one, is what marks a POST here.
        Log::Error(request.Body ? "[POST] {0} failed. Exception: {1}" : "[GET] {0} failed. Exception: {1}", request.Url,
                   error.what());
        throw;
    }
}

ApiClient::ApiClient(std::string scheme, std::string host, int port, std::string apiPrefix)
    : _scheme(std::move(scheme)), _host(std::move(host)), _port(port), _apiPrefix(std::move(apiPrefix)) {}

std::string ApiClient::GetUriBuilder(const std::vector<std::string>& segments) const {
    std::string uri = Format("{0}://{1}:{2}/{3}", _scheme, _host, _port, _apiPrefix);
    // The bool counts as 0 or 1, so one leading slash is dropped: "users" and "/users" both add
    // "/users".
    for (const std::string& segment : segments)
        uri += "/" + segment.substr(segment.starts_with('/'));
    return uri;
}

Task<Response> ApiClient::GetAsync(std::string uri) {
    Log::Info("[GET]: {0}", uri);
    co_return co_await Send({.Url = uri});
}

Task<Response> ApiClient::PostAsync(std::string uri, std::optional<std::string> json) {
    // Without JSON the body is empty but present, so that Send still logs a failure as a POST. The
    // content type is then left out.
    HttpRequest request{.Url = uri, .Body = json.value_or("")};
    if (json) request.Headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    // This has to come before the request is moved away, as the body is read from it.
    Log::Info(json ? "[POST] {0} {1}" : "[POST] {0}", uri, *request.Body);
    co_return co_await Send(std::move(request));
}

Task<std::string> ApiClient::PostFormAsync(std::string uri, HttpFields form, bool verboseException) {
    try {
        // Both are declared outside the inner block because the errors below are built from them.
        // When no answer came, the body is still empty.
        HttpResponse answer;
        std::string failure;
        // No answer at all fails as a bad status does, with what went wrong in place of the status.
        try {
            answer = co_await WebRequest::PostForm(uri, GetForm(form));
            // Anything below 400 passes, so a 201 or a 304 gives its body as well.
            if (answer.StatusCode < 400) co_return answer.Body;
            failure = StatusName(answer.StatusCode);
        } catch (const HttpError& error) {
            failure = error.what();
        }
        // Thrown inside the outer block, so that it is logged like other failures before it
        // reaches the caller.
        if (!verboseException) throw Error("{0}", answer.Body);
        throw Error("Http failed with status code: {0}. Details:\n{1}", failure, answer.Body);
    } catch (const std::exception& error) {
        Log::Error("[POST] {0} failed. Exception: {1}", uri, error.what());
        throw;
    }
}

} // namespace dravelund
