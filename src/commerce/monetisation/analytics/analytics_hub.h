#pragma once

#include "engine/base/namespaces.h"
#include "engine/base/ordered_map.h"
#include "engine/routines/routine.h"

namespace dravelund {

namespace engine {
class Fields;
}

// Where the player was.
using LogDetails = OrderedMap<std::string, std::string>;

// All the errors from one place in the source, with the first one's message and details.
struct LogReport {
    void Describe(Fields& fields);

    int Count = 1;
    std::string Message, Stacktrace;
    LogDetails Details;
};

// The queue of error reports, and their posting to the developer's collector. Without a host it keeps nothing.
class AnalyticsHub {
public:
    struct Configuration {
        void Describe(Fields& fields);

        std::string ProjectId, Host;
        int Port = 80;
        int MessageLengthLimit = 512, StacktraceLengthLimit = 2048;
    };

    explicit AnalyticsHub(Configuration configuration) : _configuration(std::move(configuration)) {}

    void EnqueueLogEvent(std::string message, std::string stacktrace, const LogDetails& details);
    // One at a time. When a post fails this throws and the queue stays whole, so a report can arrive twice.
    Routine FlushEvents();

    std::string GetUri(const std::string& path) const;
    std::string GetProjectId() const;

private:
    Configuration _configuration;
    std::vector<LogReport> _enqueuedLogs;
};

} // namespace dravelund
