#pragma once

#include "backends/analytics/analytics_clients.h"

namespace dravelund {

// Where every analytics stand-in writes: analytics.jsonl in the data folder, with a line for each event:
// {"time": ..., "backend": ..., "event": ..., "properties": {...}}
class AnalyticsJournal {
public:
    // A file that would outgrow this loses its older half.
    static constexpr std::size_t MaxBytes = std::size_t{512} * 1024;

    // A failure to write costs the event and a warning, and never reaches the game.
    static void Append(AnalyticsBackend backend, const std::string& event, const AnalyticsProperties& properties);
    // Oldest first, without lines that a crash has cut short (one warning counts them).
    static std::vector<Node> Read(const std::filesystem::path& dataFolder);
};

} // namespace dravelund
