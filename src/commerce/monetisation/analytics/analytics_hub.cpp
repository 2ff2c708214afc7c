/*
 * Collects error reports in a queue and posts them one by one. Enqueueing shortens the texts and
 * merges errors whose cleaned stack traces match; flushing posts a copy of each report and then
 * takes the posted counts off the queue. Errors may be enqueued while a post is awaited, which is
 * why the flush works by index and by count.
 */
#include "commerce/monetisation/analytics/analytics_hub.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"

namespace dravelund {

namespace {

// What outside libraries pad their errors with.
constexpr std::pair<const char*, const char*> Noise[] = {
    {"(at <00000000000000000000000000000000>:0)", ""},
    {"[0x00000] in <00000000000000000000000000000000>:0", ""},
    {"Project.Runtime.", ""},
    {"System.NullReferenceException: Object reference not set to an instance of an object.", "NullRefException"}};

// The limit counts characters, so that none is cut in two.
std::string CleanUpMessage(std::string text, int limit) {
    // Noise goes before the cut, so that it does not use up the limit.
    for (const auto& [from, to] : Noise)
        text = Replace(text, from, to);
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. With a limit of
    // 2, "aéb" is cut just before the b, and a limit of 0 leaves nothing.
    const auto isBeyondLimit = [&](char byte) { return (byte & 0xc0) != 0x80 && limit-- == 0; };
    text.erase(std::ranges::find_if(text, isBeyondLimit), text.end());
    return text;
}

} // namespace

void LogReport::Describe(Fields& fields) {
    fields("Count", Count);
    fields("Message", Message);
    fields("Stacktrace", Stacktrace);
    fields("Details", Details);
}

void AnalyticsHub::Configuration::Describe(Fields& fields) {
    fields("projectId", _projectId);
    fields("host", _host);
    fields("port", _port).Between(1, 65535);
    fields("sendInEditor", _sendInEditor);
    fields("messageLengthLimit", _messageLengthLimit).AtLeast(0);
    fields("stacktraceLengthLimit", _stacktraceLengthLimit).AtLeast(0);
}

AnalyticsHub::AnalyticsHub(Configuration configuration)
    : _configuration(std::move(configuration)), _apiClient("http", _configuration.Host(), _configuration.Port()) {}

void AnalyticsHub::EnqueueLogEvent(std::string message, std::string stacktrace, const LogDetails& details) {
    if (_configuration.Host().empty()) return;
    // The queue holds cleaned traces, so the new one must be cleaned before the search. Traces
    // that differ only beyond the limit count as the same error.
    stacktrace = CleanUpMessage(std::move(stacktrace), _configuration.StacktraceLengthLimit());
    if (const auto same = std::ranges::find(_enqueuedLogs, stacktrace, &LogReport::Stacktrace);
        same != _enqueuedLogs.end())
        ++same->Count;
    else
        _enqueuedLogs.push_back(
            {1, CleanUpMessage(std::move(message), _configuration.MessageLengthLimit()), stacktrace, details});
}

Routine AnalyticsHub::FlushEvents() {
    std::vector<int> posted;
    while (posted.size() < _enqueuedLogs.size()) {
        // A copy, because an error enqueued during the post can make the vector move its elements.
        const LogReport report = _enqueuedLogs[posted.size()];
        // The answer is not looked at; a failure is logged by the client and ends the flush here.
        co_await _apiClient.PostAsync(GetUri("report/" + GetProjectId() + "/log"), report);
        posted.push_back(report.Count);
    }
    // An error that came again after its report had left waits for the next flush.
    for (std::size_t i = 0; i < posted.size(); ++i)
        _enqueuedLogs[i].Count -= posted[i];
    std::erase_if(_enqueuedLogs, [](const LogReport& report) { return report.Count == 0; });
}

std::string AnalyticsHub::GetUri(const std::string& path) const {
    return Format("http://{0}:{1}/{2}", _configuration.Host(), _configuration.Port(), path);
}

std::string AnalyticsHub::GetProjectId() const {
    return Format("{0}_{1}", _configuration.ProjectId(), Application::Version());
}

} // namespace dravelund
