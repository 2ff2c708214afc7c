/*
 * Runs ApiClient over real HTTP and checks what a caller gets back: the parsed answer, the text of
 * the exception and the lines in the error log. The fixture starts a local server whose routes
 * echo JSON, answer a form or fail with a known body. Requests are awaited one at a time, ErrorOf
 * turns a thrown exception into its message, and TakeErrors hands over what was logged. The last
 * test leaves that server aside and calls a port where no answer is expected.
 */
#include "shell/online/api_client.h"

#include "engine/content/fields.h"
#include "support/app_test.h"
#include "support/local_server.h"

#include <thread>

namespace dravelund {
namespace {

using testing::HasSubstr;

// One Describe serves both directions: the form route writes a Greeting with it, and the client's
// typed calls read one back.
struct Greeting {
    void Describe(Fields& fields) { fields("name", Name); }

    std::string Name;
};

class Api : public AppTest {
protected:
    Api() {
        using httplib::Request;
        // Answers 201 only to a JSON content type, so the status also proves which header the
        // client sent. The prefix test lets a charset follow the type.
        Server.Post("/v1/echo", [](const Request& request, httplib::Response& answer) {
            answer.status = request.get_header_value("Content-Type").starts_with("application/json") ? 201 : 415;
            answer.body = request.body;
        });
        Server.Post("/v1/form", [](const Request& request, httplib::Response& answer) {
            answer.status = request.has_param("name") ? 200 : 400;
            answer.body = request.has_param("name") ? ToJson(Greeting{request.get_param_value("name")}) : "Who?";
        });
        Server.Get("/v1/teapot", [](const Request&, httplib::Response& answer) {
            answer.status = 503;
            answer.body = "Brewing";
        });
        const auto essay = [](const Request&, httplib::Response& answer) {
            answer.status = 500;
            answer.body = Essay;
        };
        Server.Get("/v1/essay", essay);
        Server.Post("/v1/essay", essay);
        // The routes are all in place before the server starts to take requests.
        Server.Start();
        // The answers take real time.
        Application::On(FramePhase::Input).Subscribe(this, [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }

    LocalServer Server;
    // Longer than any excerpt, with braces that must not be read as placeholders.
    static constexpr const char* Essay =
        "<html>{0} The kitchen is out of tea, and the kettle is somewhere else.</html>";
};

TEST_F(Api, SendsJsonAndFormsAndSaysWhatWentWrong) {
    ApiClient client("http", "127.0.0.1", Server.Port(), "v1");
    // One path has a slash in front and the other has none; both must end up under /v1, or the
    // routes would not be found.
    const std::string teapot = client.GetUriBuilder({"/teapot"}), form = client.GetUriBuilder({"form"});

    const auto echo = Await(client.PostAs<Greeting>(client.GetUriBuilder({"echo"}), Greeting{"Blot"}));
    EXPECT_EQ(echo.Data.Name, "Blot");
    // Only the status 200 would pass as OK here: 201 throws as well. The false leaves the body out
    // of the message, while the default in the next check adds it.
    EXPECT_EQ(ErrorOf([&] { echo.ThrowIfNotOk(false); }), "Response status code: Created.");
    EXPECT_EQ(ErrorOf([&] { Await(client.GetAsync(teapot)).ThrowIfNotOk(); }),
              "Response status code: ServiceUnavailable.\n Body: Brewing");
    EXPECT_THAT(ErrorOf([&] { Await(client.GetAs<Greeting>(teapot)); }), HasSubstr("Could not convert [Brewing]"));

    // The value holds the characters that separate form fields. Sent without escaping, it would
    // arrive as name=a and a second field b, and the answer would be just "a".
    EXPECT_EQ(Await(client.PostFormAs<Greeting>(form, {{"name", "a&b=c d"}})).Name, "a&b=c d");
    EXPECT_THAT(ErrorOf([&] { Await(client.PostFormAsync(form, {{"age", "9"}})); }), HasSubstr("BadRequest"));
    // With false the exception carries the body alone, without the status. Both refusals are still
    // logged, each line ending in its own exception's text.
    EXPECT_EQ(ErrorOf([&] { Await(client.PostFormAsync(form, {{"age", "9"}}, false)); }), "Who?");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("form failed. Exception: Http failed with status code"),
                                                   testing::EndsWith("form failed. Exception: Who?")));
}

TEST_F(Api, AnErrorCarriesTheWholeBody) {
    ApiClient client("http", "127.0.0.1", Server.Port(), "v1");
    const std::string essay = client.GetUriBuilder({"essay"});
    // Three ways to fail must each quote the body uncut: the check of a raw answer, a quiet typed
    // post and a conversion that finds no JSON.
    EXPECT_EQ(ErrorOf([&] { Await(client.GetAsync(essay)).ThrowIfNotOk(); }),
              std::string("Response status code: InternalServerError.\n Body: ") + Essay);
    EXPECT_EQ(ErrorOf([&] { Await(client.PostAs<Greeting>(essay, std::string("{}"), false)); }), Essay);
    EXPECT_THAT(ErrorOf([&] { Await(client.GetAs<Greeting>(essay)); }),
                HasSubstr(std::string("Could not convert [") + Essay + "] to ["));
}

TEST_F(Api, AnUnreachableServerIsLoggedAsAnErrorAndPassedOn) {
    // No version is given, and its place in the address stays as an empty segment, hence the
    // double slash in //a/b.
    ApiClient client("http", "127.0.0.1", 1);
    EXPECT_EQ(client.GetUriBuilder({"a", "b"}), "http://127.0.0.1:1//a/b");
    // A failed connection has to reach the caller as an exception and the log as an error, one for
    // each request and in the order of the calls.
    EXPECT_NE(ErrorOf([&] { Await(client.GetAsync(client.GetUriBuilder({"a"}))); }), "");
    EXPECT_NE(ErrorOf([&] { Await(client.PostAsync(client.GetUriBuilder({"p"}), std::string("{}"))); }), "");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("[GET] http://127.0.0.1:1//a failed. Exception: "),
                                     testing::StartsWith("[POST] http://127.0.0.1:1//p failed. Exception: ")));
    // A form that reaches nobody fails as a refused one does.
    EXPECT_THAT(ErrorOf([&] { Await(client.PostFormAsync(client.GetUriBuilder({"f"}), {{"a", "b"}})); }),
                testing::StartsWith("Http failed with status code: "));
    const auto quietly = [&] { Await(client.PostFormAsync(client.GetUriBuilder({"f"}), {{"a", "b"}}, false)); };
    // ErrorOf gives an empty text for a call that does not throw too, so the throw is checked
    // separately from its empty message.
    EXPECT_THROW(quietly(), std::exception);
    EXPECT_EQ(ErrorOf(quietly), "") << "a quiet failure says only the body, and there is none";
    EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("[POST] http://127.0.0.1:1//f failed. Exception: ")));
}

} // namespace
} // namespace dravelund
