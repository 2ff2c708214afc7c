#pragma once

#include "engine/base/namespaces.h"
#include "engine/base/ordered_map.h"
#include "engine/routines/routine.h"
#include "shell/online/api_client.h"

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
    class Configuration {
    public:
        Configuration() = default;
        Configuration(std::string projectId, std::string host, int port)
            : _projectId(std::move(projectId)), _host(std::move(host)), _port(port) {}

        void Describe(Fields& fields);

        // The application's version is appended to it.
        const std::string& ProjectId() const { return _projectId; }
        const std::string& Host() const { return _host; }
        int Port() const { return _port; }
        // Characters kept of each.
        int MessageLengthLimit() const { return _messageLengthLimit; }
        int StacktraceLengthLimit() const { return _stacktraceLengthLimit; }

    private:
        std::string _projectId, _host;
        int _port = 80;
        // For a run inside an authoring editor, which this game has none of: read, never consulted.
        bool _sendInEditor = false;
        int _messageLengthLimit = 512, _stacktraceLengthLimit = 2048;
    };

    explicit AnalyticsHub(Configuration configuration);

    void EnqueueLogEvent(std::string message, std::string stacktrace, const LogDetails& details);
    // One at a time. When a post fails this throws and the queue stays whole, so a report can arrive twice.
    Routine FlushEvents();

    std::string GetUri(const std::string& path) const;
    std::string GetProjectId() const;

private:
    Configuration _configuration;
    ApiClient _apiClient;
    std::vector<LogReport> _enqueuedLogs;
};

} // namespace dravelund
