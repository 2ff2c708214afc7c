#include "engine/audio/audio_clip.h"

#include "engine/audio/decoding.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "platform/files.h"

#include <unordered_map>

namespace dravelund::engine {
namespace {

class CookedIndex {
public:
    explicit CookedIndex(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::unique_ptr<Asset> operator()(const std::string& address) {
        if (_entries.empty()) Read();
        const auto found = _entries.find(address);
        if (found == _entries.end()) return nullptr;
        return std::make_unique<AudioClip>(_folder / found->second.File, found->second.Seconds);
    }

private:
    struct Entry {
        std::string File;
        float Seconds;
    };

    void Read() {
        const std::string text = platform::ReadFile(_folder / "audio.index").value_or("");
        for (const std::string_view line : Split(text, '\n')) {
            if (line.empty()) continue;
            const auto fields = Split(line, ' ');
            const auto seconds = fields.size() == 4 ? ParseNumber<float>(fields[3]) : std::nullopt;
            if (!seconds) throw Error("audio.index: cannot read \"{0}\"", line);
            _entries[std::string(fields[1])] = {std::string(fields[2]), *seconds};
        }
    }

    std::filesystem::path _folder;
    std::unordered_map<std::string, Entry> _entries;
};

} // namespace

void AudioClip::MountCooked(const std::filesystem::path& folder) {
    Content::Mount("sound/", CookedIndex(folder));
    Content::Mount("music/", CookedIndex(folder));
}

AssetRef<AudioClip> AudioClip::FromWav(const std::filesystem::path& file) {
    const platform::Samples samples = ReadWav(file);
    const float seconds = static_cast<float>(samples.Values.size()) / samples.Channels / samples.Rate;
    return Content::Create<AudioClip>(file.stem().string(), file, seconds);
}

} // namespace dravelund::engine
