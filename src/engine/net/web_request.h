#pragma once

#include "engine/routines/future.h"
#include "platform/http.h"

namespace dravelund::engine {

using platform::HttpError;
using platform::HttpFields;
using platform::HttpRequest;
using platform::HttpResponse;

// HTTP that does not hold up the frame. Each request runs on a thread of its own, and is answered on the main thread
// in a later frame. Any status is an answer; when none comes, awaiting throws HttpError. Quitting abandons them all.
class WebRequest {
public:
    static Future<HttpResponse> Send(HttpRequest request);
    static Future<HttpResponse> PostForm(std::string url, const HttpFields& form);
};

} // namespace dravelund::engine
