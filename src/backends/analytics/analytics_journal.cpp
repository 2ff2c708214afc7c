#include "backends/analytics/analytics_journal.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/node.h"
#include "platform/appended_file.h"
#include "platform/files.h"

namespace dravelund {

namespace {

constexpr const char* FileName = "analytics.jsonl";

// Only a file of our own is trimmed: a link in its place is replaced as the line is appended.
void MakeRoom(const std::filesystem::path& file, std::size_t bytes) {
    std::error_code none;
    if (!is_regular_file(symlink_status(file, none)) || file_size(file) + bytes <= AnalyticsJournal::MaxBytes) return;
    // One far beyond the journal's size is damage: it starts anew, unread.
    if (file_size(file) > platform::LargestReadFile) return platform::WriteFileSafely(file, "");
    const std::string text = platform::ReadFile(file, platform::LinkInPlace::TakenAsNoFile).value_or("");
    const std::size_t kept = std::min(text.size(), AnalyticsJournal::MaxBytes / 2);
    platform::WriteFileSafely(file, SplitOnce(std::string_view(text).substr(text.size() - kept), '\n').second);
}

} // namespace

void AnalyticsJournal::Append(AnalyticsBackend backend, const std::string& event,
                              const AnalyticsProperties& properties) {
    const std::string line = AsJson(
        {{"time", DateTime::UtcNow().ToString()}, {"backend", backend}, {"event", event}, {"properties", properties}});
    const std::filesystem::path file = Application::DataFolder() / FileName;
    try {
        MakeRoom(file, line.size() + 1);
        platform::AppendedFile(file).AppendLine(line);
    } catch (const std::system_error& error) {
        Log::Warning("The analytics event {0} is lost: {1}", event, error.what());
    }
}

std::vector<Node> AnalyticsJournal::Read(const std::filesystem::path& dataFolder) {
    const std::string text =
        platform::ReadFile(dataFolder / FileName, platform::LinkInPlace::TakenAsNoFile).value_or("");
    std::vector<Node> records;
    int skipped = 0;
    std::string firstFault;
    for (const std::string_view line : Split(text, '\n')) {
        try {
            if (!line.empty()) records.push_back(ParseJson(line));
        } catch (const std::exception& error) {
            if (skipped++ == 0) firstFault = error.what();
        }
    }
    // A crash cuts a line short now and then: one warning for the whole file is enough.
    if (skipped > 0)
        Log::Warning("Skipped {0} of the lines of {1}, which are not records; the first: {2}", skipped, FileName,
                     firstFault);
    return records;
}

} // namespace dravelund
