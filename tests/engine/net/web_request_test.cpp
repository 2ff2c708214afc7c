/*
 * Runs web requests against a server inside the test process and checks what comes back, what
 * counts as a failure, and that a stalled request blocks nothing else. The server echoes,
 * redirects, answers with a chosen status or stalls until it is released. Answer keeps frames
 * running until a future is done, then returns its response or throws its error.
 */
#include "engine/net/web_request.h"

#include "core/utils/internet_extensions.h"
#include "support/app_test.h"
#include "support/local_server.h"

namespace dravelund {
namespace {

using namespace std::chrono_literals;

class WebRequests : public AppTest {
protected:
    WebRequests() {
        using httplib::Request, httplib::Response;
        Server.Post("/echo", [](const Request& request, Response& response) {
            response.set_header("X-Name", request.get_param_value("name"));
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        Server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/status/204"); });
        Server.Get(R"(/status/(\d+))",
                   [](const Request& request, Response& response) { response.status = std::stoi(request.matches[1]); });
        Server.Get("/stall", [this](const Request&, Response&) { Released.wait(false); });
        Server.Start();
    }
    // Runs before the members are destroyed, so handlers still waiting in /stall can return by the
    // time the server goes.
    ~WebRequests() override {
        Released = true;
        Released.notify_all();
    }

    // The network runs on real time.
    HttpResponse Answer(Future<HttpResponse> future) {
        RunUntil([&] { return std::this_thread::sleep_for(2ms), future.IsDone(); }, 120);
        return Await(future.operator co_await());
    }

    // Declared before the server and so destroyed after it, since the stalled handlers read it.
    std::atomic<bool> Released = false;
    LocalServer Server;
};

TEST_F(WebRequests, BodiesHeadersAndFormsArriveWhole) {
    // The length is given because the body holds a zero byte, where a plain C string would end;
    // the ñ takes two of the 11 bytes.
    const std::string body("{\"a\":\0\"ñ\"}", 11);
    const HttpResponse json = Answer(WebRequest::Send(
        {.Url = Server.Url("/echo"), .Headers = {{"Content-Type", "application/json"}}, .Body = body}));
    EXPECT_EQ(json.Body, body);
    EXPECT_THAT(json.Headers, testing::Contains(testing::Pair("content-type", "application/json")));

    const HttpResponse form = Answer(WebRequest::PostForm(Server.Url("/echo"), {{"level", ""}, {"name", "a&b =c"}}));
    EXPECT_THAT(form.Headers, testing::Contains(testing::Pair("x-name", "a&b =c")));
    EXPECT_EQ(Answer(WebRequest::Send({.Url = Server.Url("/status/404")})).StatusCode, 404);
}

TEST_F(WebRequests, NoAnswerIsAnError) {
    // An address that is not of the web, an answer later than 50 ms, and a header value whose line
    // break would begin a second header.
    for (const HttpRequest& request : {HttpRequest{.Url = "file:///etc/hostname"},
                                       {.Url = Server.Url("/stall"), .TimeoutSeconds = 0.05},
                                       {.Url = Server.Url("/moved"), .Headers = {{"A", "b\r\nC: d"}}}})
        EXPECT_THROW(Answer(WebRequest::Send(request)), HttpError) << request.Url;
}

TEST_F(WebRequests, AStalledRequestHoldsUpNeitherOthersNorQuitting) {
    // The timeout is longer than a day, so the test ends soon only if Restart does not wait for
    // the request.
    const auto stalled = WebRequest::Send({.Url = Server.Url("/stall"), .TimeoutSeconds = 1e5});
    EXPECT_EQ(Answer(WebRequest::Send({.Url = Server.Url("/moved")})).StatusCode, 204);
    Restart();
    RunFrames();
    EXPECT_FALSE(stalled.IsDone());
}

TEST_F(WebRequests, OnlySuccessCountsAsAConnection) {
    // The accepted range ends at 298: 299 is already a no, though HTTP counts it as success.
    EXPECT_TRUE(InternetExtensions::HasConnection(Server.Url("/status/298")));
    for (const std::string& url : {Server.Url("/status/299"), Server.Url("/status/500"), std::string("http://")})
        EXPECT_FALSE(InternetExtensions::HasConnection(url)) << url;
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty()) << "an address that never answers is only a no";
}

} // namespace
} // namespace dravelund
