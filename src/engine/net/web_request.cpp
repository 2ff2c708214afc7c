/*
 * Sends each HTTP request on its own thread and carries the outcome back to the main thread, where
 * the future is settled and the exchange erased.
 */
#include "engine/net/web_request.h"

#include "engine/base/per_application.h"
#include "engine/routines/main_thread.h"

#include <list>
#include <thread>

namespace dravelund::engine {
namespace {

// The worker alone touches the response and the failure until it has said that it is done.
struct Exchange {
    Future<HttpResponse> Answer;
    HttpResponse Response;
    std::exception_ptr Failure;
    std::jthread Worker; // Last, so that it is stopped and joined first.
};

struct Exchanges : Owner {
    std::list<Exchange> UnderWay;
};

void Deliver(std::list<Exchange>::iterator exchange) {
    if (exchange->Failure)
        exchange->Answer.Fail(exchange->Failure);
    else
        exchange->Answer.Resolve(std::move(exchange->Response));
    // Comes last, since it destroys the exchange and joins its worker, which by now has nothing
    // left to do but return.
    PerApplication<Exchanges>().UnderWay.erase(exchange);
}

} // namespace

Future<HttpResponse> WebRequest::Send(HttpRequest request) {
    Exchanges& all = PerApplication<Exchanges>();
    // A list, so that this iterator stays valid while other exchanges come and go.
    const auto exchange = all.UnderWay.emplace(all.UnderWay.end());
    exchange->Worker =
        std::jthread([exchange, request = std::move(request), life = all.GetLifetime()](std::stop_token stop) {
            try {
                exchange->Response = platform::SendHttp(request, std::move(stop));
            } catch (...) {
                // An exception that left the thread's function would end the program, so it is
                // kept for the main thread to hand on.
                exchange->Failure = std::current_exception();
            }
            MainThread::Post(life, [exchange] { Deliver(exchange); });
        });
    return exchange->Answer;
}

Future<HttpResponse> WebRequest::PostForm(std::string url, const HttpFields& form) {
    return Send({.Url = std::move(url),
                 .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                 .Body = platform::EncodeForm(form)});
}

} // namespace dravelund::engine
