#pragma once

#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/net/web_request.h"

#include <string>

namespace dravelund {

struct Response {
    // Only 200, not the other successes.
    bool IsOk() const { return StatusCode == 200; }
    void ThrowIfNotOk(bool verbose = true) const;

    int StatusCode = 0;
    HttpFields Headers;
    std::string Body;
};

// A response whose body is read as a T as soon as it is made, whatever the status. A T is any type with a field list.
// With a request address, a conversion error names it; a quiet one says only the body.
template <class T>
struct TypedResponse : Response {
    explicit TypedResponse(Response response, const std::string& requestUri = "", bool verbose = true)
        : Response(std::move(response)), _verbose(verbose) {
        try {
            Data = FromJson<T>(Body);
        } catch (const Error& error) {
            if (!_verbose) throw Error("{0}", Body);
            const std::string request = requestUri.empty() ? "" : "Request " + requestUri + " : ";
            throw Error("{0}Could not convert [{1}] to [{2}] \n {3}", request, Body, TypeName<T>(), error.what());
        }
    }

    T Data{};

private:
    bool _verbose = true;
};

class ResponseException : public Error {
public:
    explicit ResponseException(const Response& response, bool verbose = true);

    const Response& GetResponse() const { return _response; }

private:
    Response _response;
    bool _verbose = true;
};

// Talks JSON with one HTTP service. Every request is logged, and so is a failure before it is passed on.
// A T is any type with a field list. To a GET or a POST any status is an answer; a form needs a successful one.
class IApiClient {
public:
    virtual ~IApiClient() = default;

    // The service's address and prefix, then the segments.
    virtual std::string GetUriBuilder(const std::vector<std::string>& segments) const = 0;

    virtual Task<Response> GetAsync(std::string uri) = 0;
    // Without a text, it has no body.
    virtual Task<Response> PostAsync(std::string uri, std::optional<std::string> json = std::nullopt) = 0;
    // Gives the body.
    virtual Task<std::string> PostFormAsync(std::string uri, HttpFields form, bool verboseException = true) = 0;

    template <Described T>
    Task<Response> PostAsync(std::string uri, const T& data) {
        return PostAsync(std::move(uri), ToJson(data));
    }

    // These read the body as a T, whatever the status. A GET's conversion error does not name the address.
    template <class T>
    Task<TypedResponse<T>> GetAs(std::string uri) {
        co_return TypedResponse<T>(co_await GetAsync(uri));
    }
    template <class T, class Data>
    Task<TypedResponse<T>> PostAs(std::string uri, Data data, bool verbose = true) {
        co_return TypedResponse<T>(co_await PostAsync(uri, data), uri, verbose);
    }
    template <class T>
    Task<T> PostFormAs(std::string uri, HttpFields form, bool verboseException = true) {
        co_return FromJson<T>(co_await PostFormAsync(uri, form, verboseException));
    }
};

class ApiClient : public IApiClient {
public:
    ApiClient(std::string scheme, std::string host, int port, std::string apiPrefix = "");

    using IApiClient::PostAsync;
    std::string GetUriBuilder(const std::vector<std::string>& segments) const override;
    Task<Response> GetAsync(std::string uri) override;
    Task<Response> PostAsync(std::string uri, std::optional<std::string> json = std::nullopt) override;
    Task<std::string> PostFormAsync(std::string uri, HttpFields form, bool verboseException = true) override;

private:
    // Sends through the engine's requests, asking every answer for JSON.
    class HttpClient {
    public:
        Future<HttpResponse> Send(HttpRequest request) const;

    private:
        HttpFields _defaultHeaders{{"accept", "application/json"}};
    };

    // One engine form field for each pair, in order.
    static HttpFields GetForm(const HttpFields& form);
    Task<Response> Send(HttpRequest request) const;

    std::string _scheme, _host;
    int _port;
    HttpClient _client;
    std::string _apiPrefix;
};

} // namespace dravelund
