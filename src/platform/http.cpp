/*
 * Sends one HTTP request through libcurl and blocks the calling thread until it is answered, fails
 * or is stopped. SendHttp makes the header list and the transfer, Configure ties them to the
 * request and the response's body, and Perform runs them. The transfer only borrows the request,
 * the headers and the body, so these must stay in place while it runs.
 */
#include "platform/http.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace dravelund::platform {
namespace {

constexpr std::size_t LargestBody = 64 << 20;
constexpr long MostRedirects = 10;
constexpr int PollMilliseconds = 1000;

// The deleter is a type that converts to the function `Free`, so a handle is no larger than its
// pointer.
template <class T, auto Free>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Transfer = Handle<CURL, curl_easy_cleanup>;
using HeaderList = Handle<curl_slist, curl_slist_free_all>;

Transfer NewTransfer() {
    // Runs once, even with several threads arriving together. A failure is remembered, and every
    // later request throws as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Transfer transfer(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!transfer) throw HttpError("The network library did not start");
    return transfer;
}

// Taking less than was offered fails the transfer.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The limit is on the whole body, not on one piece.
    if (body.size() + count > LargestBody) return 0;
    body.append(bytes, count);
    return count;
}

// A name with nothing after its colon makes libcurl leave out its own header of that name.
HeaderList ListHeaders(const HttpFields& headers) {
    // Both are defaults of the library that nobody asked for.
    HeaderList list(curl_slist_append(curl_slist_append(nullptr, "Expect:"), "Content-Type:"));
    for (const auto& [name, value] : headers) {
        std::string line = name;
        line.append(": ").append(value);
        // A line break would end the header early and turn the rest into another one.
        if (line.find_first_of("\r\n") != line.npos) throw HttpError("A header holds a line break");
        curl_slist_append(list.get(), line.c_str());
    }
    return list;
}

void Configure(CURL* transfer, const HttpRequest& request, curl_slist* headers, std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, redirects included. 2.5 becomes 2500; anything that rounds down
    // to 0 means no limit to libcurl.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    if (request.Body) {
        // The explicit size lets a body contain zero bytes. The data is not copied.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.Body->data());
    }
}

// Through the multi interface, because only that can be woken from another thread.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after `multi`, so it is destroyed first, and its destructor waits for a callback in
    // progress. The wake-up thus never reaches a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

    int queued = 0;
    // No message means that the transfer did not finish. It must be read before the handle is
    // removed, which discards it.
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpFields ReceivedHeaders(CURL* transfer) {
    HttpFields headers;
    // -1 picks the last answer of a chain of redirects. Repeated headers stay separate entries.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(transfer, CURLH_HEADER, -1, header));) {
        std::string& name = headers.emplace_back(header->name, header->value).first;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    }
    return headers;
}

std::string Escaped(const std::string& text) {
    const Handle<char, curl_free> escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!escaped) throw HttpError("A form field is too long");
    return escaped.get();
}

} // namespace

HttpResponse SendHttp(const HttpRequest& request, std::stop_token stop) {
    HttpResponse response;
    const HeaderList headers = ListHeaders(request.Headers);
    const Transfer transfer = NewTransfer();
    Configure(transfer.get(), request, headers.get(), response.Body);
    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK)
        throw HttpError(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.StatusCode = static_cast<int>(status);
    response.Headers = ReceivedHeaders(transfer.get());
    return response;
}

std::string EncodeForm(const HttpFields& fields) {
    std::string body;
    // Even an empty name and value add "=", so `body` is empty only before the first field.
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
    return body;
}

} // namespace dravelund::platform
