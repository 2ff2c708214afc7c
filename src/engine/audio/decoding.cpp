#include "engine/audio/decoding.h"

#include "engine/base/error.h"
#include "platform/files.h"

#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace dravelund::engine {
namespace {

// Zero when the bytes end too soon.
template <class T>
T NumberAt(std::string_view bytes, std::size_t offset) {
    T value = 0;
    if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Empty when the file has no such chunk.
std::string_view FindChunk(std::string_view wav, std::string_view name) {
    constexpr std::size_t FileHeader = 12, ChunkHeader = 8;
    for (std::size_t at = FileHeader; at + ChunkHeader <= wav.size();) {
        const std::size_t size = NumberAt<std::uint32_t>(wav, at + 4);
        if (wav.substr(at, 4) == name) return wav.substr(at + ChunkHeader, size);
        at += ChunkHeader + size + size % 2;
    }
    return {};
}

} // namespace

platform::Samples ReadWav(const std::filesystem::path& file) {
    const std::optional<std::string> wav = platform::ReadFile(file);
    if (!wav) throw Error("Cannot read {0}", file.string());

    const std::string_view format = FindChunk(*wav, "fmt "), data = FindChunk(*wav, "data");
    platform::Samples samples{.Channels = NumberAt<std::uint16_t>(format, 2), .Rate = NumberAt<int>(format, 4)};
    const bool isPcm16 = NumberAt<std::uint16_t>(format, 0) == 1 && NumberAt<std::uint16_t>(format, 14) == 16;
    if (!isPcm16 || samples.Channels < 1 || samples.Channels > 2 || samples.Rate <= 0 || data.size() < 4)
        throw Error("{0} is not a 16-bit mono or stereo WAV file", file.string());

    samples.Values.resize(data.size() / 2 / samples.Channels * samples.Channels);
    std::memcpy(samples.Values.data(), data.data(), samples.Values.size() * 2);
    return samples;
}

VorbisStream::VorbisStream(const std::filesystem::path& file) {
    int error = VORBIS__no_error;
    _decoder = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!_decoder && error == VORBIS_file_open_failure)
        throw Error("Cannot read {0}: there is no such file", file.string());
    if (!_decoder) throw Error("Cannot read {0}: it is not a tune that decodes (fault {1})", file.string(), error);
}

double VorbisStream::Seconds() const {
    return stb_vorbis_stream_length_in_seconds(_decoder);
}

VorbisStream::~VorbisStream() {
    stb_vorbis_close(_decoder);
}

platform::Samples VorbisStream::Read(int frames, bool loop) {
    platform::Samples piece{.Channels = 2, .Rate = static_cast<int>(stb_vorbis_get_info(_decoder).sample_rate)};
    piece.Values.resize(2 * static_cast<std::size_t>(frames));
    const auto decode = [&] {
        return stb_vorbis_get_samples_short_interleaved(_decoder, 2, piece.Values.data(), 2 * frames);
    };
    int decoded = decode();
    if (decoded == 0 && loop && stb_vorbis_seek_start(_decoder)) decoded = decode();
    piece.Values.resize(2 * static_cast<std::size_t>(decoded));
    return piece;
}

} // namespace dravelund::engine
