/*
 * Finds cooked sounds through the text file audio.index, which gives a file and a length for each
 * address. Mounting hands Content a loader that reads this index on demand and makes clips without
 * opening their files. CheckCooked goes through the same index but opens the tunes, to prove them
 * against it. FromWav bypasses the index and measures the file itself.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/decoding.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/jobs/parallel_for.h"
#include "platform/files.h"

#include <unordered_map>

namespace dravelund::engine {
namespace {

struct Entry {
    std::string File;
    float Seconds;
};

using Entries = std::unordered_map<std::string, Entry>;

Entries ReadIndex(const std::filesystem::path& folder) {
    Entries entries;
    // A missing index counts as an empty one.
    const std::string text = platform::ReadFile(folder / "audio.index").value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        const auto fields = Split(line, ' ');
        // A line has four fields parted by single spaces, so names can't contain any. From "a b
        // c.ogg 12.5" come the address b, the file c.ogg and 12.5 seconds; the first field is not
        // used. If an address is repeated, its last line counts.
        const auto seconds = fields.size() == 4 ? ParseNumber<float>(fields[3]) : std::nullopt;
        if (!seconds) throw Error("audio.index: cannot read \"{0}\"", line);
        entries[std::string(fields[1])] = {std::string(fields[2]), *seconds};
    }
    return entries;
}

class CookedIndex {
public:
    explicit CookedIndex(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::unique_ptr<Asset> operator()(const std::string& address) {
        if (_entries.empty()) _entries = ReadIndex(_folder);
        const auto found = _entries.find(address);
        if (found == _entries.end()) return nullptr;
        return std::make_unique<AudioClip>(_folder / found->second.File, found->second.Seconds);
    }

private:
    std::filesystem::path _folder;
    Entries _entries;
};

// A tune's length may differ from the index by the last of its packets.
constexpr double LengthTolerance = 0.05;

// From the cheap checks to the thorough one. With 12.50 s in the index, a tune of 12.53 s passes
// and one of 12.56 s fails.
void CheckTune(const std::filesystem::path& file, float seconds) {
    VorbisStream stream(file);
    if (const double lasts = stream.Seconds(); std::abs(lasts - seconds) > LengthTolerance)
        throw Error("Cannot read {0}: it lasts {1:0.00} s, where the index says {2:0.00} s", file.string(), lasts,
                    seconds);
    // A file can open and state its length although its sound can't be decoded, so a first piece
    // is read as well.
    if (stream.Read(4096, false).Values.empty()) throw Error("Cannot read {0}: it does not decode", file.string());
    // Damage past the pages read so far would only show as a gap in the tune.
    CheckOggPages(file);
}

} // namespace

void AudioClip::MountCooked(const std::filesystem::path& folder) {
    Content::Mount("sound/", CookedIndex(folder));
    Content::Mount("music/", CookedIndex(folder));
}

void AudioClip::CheckCooked(const std::filesystem::path& folder) {
    std::vector<Entry> tunes;
    for (const auto& [address, entry] : ReadIndex(folder)) {
        const std::filesystem::path file = folder / entry.File;
        if (!std::filesystem::is_regular_file(file))
            throw Error("Cannot read {0}: there is no such file", file.string());
        // Other files are checked for being there and no further.
        if (file.extension() == ".ogg") tunes.push_back(entry);
    }
    // The jobs refer to `tunes` and `folder`, so neither may change or go away before Complete
    // returns.
    ParallelFor check([&](int index) { CheckTune(folder / tunes[index].File, tunes[index].Seconds); });
    check.Schedule(static_cast<int>(tunes.size()));
    check.Complete();
}

AssetRef<AudioClip> AudioClip::FromWav(const std::filesystem::path& file) {
    const platform::Samples samples = ReadWav(file);
    // Values counts the samples of all channels together: 88,200 of them in 2 channels at 44,100 a
    // second last 1 s. The cast comes first to keep the fraction.
    const float seconds = static_cast<float>(samples.Values.size()) / samples.Channels / samples.Rate;
    return Content::Create<AudioClip>(file.stem().string(), file, seconds);
}

} // namespace dravelund::engine
