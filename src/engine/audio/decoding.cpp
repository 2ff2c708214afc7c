/*
 * Reads WAV files whole and Vorbis files piece by piece, and checks an Ogg file without decoding
 * it. ReadWav looks its chunks up by name and takes the format from fixed places in them.
 * CheckOggPages walks from page to page, using a page's fields only once its checksum has matched.
 * A VorbisStream owns its decoder, which holds the place in the tune, so each read carries on from
 * the last.
 */
#include "engine/audio/decoding.h"

#include "engine/base/error.h"
#include "platform/files.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace dravelund::engine {
namespace {

// Zero when the bytes end too soon.
template <class T>
T NumberAt(std::string_view bytes, std::size_t offset) {
    // Copied in the machine's own byte order, which must be little-endian as WAV and Ogg numbers
    // are. Zero for a missing field makes ReadWav's checks fail on a short or absent format chunk.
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
        // Chunks start at even offsets, so a padding byte follows an odd size: 5 bytes of data
        // move on by 8 + 5 + 1 = 14.
        at += ChunkHeader + size + size % 2;
    }
    return {};
}

// The checksum of an Ogg page: CRC-32 with the polynomial 0x04c11db7, most significant bit first, from zero. Eight
// bytes a step, through a table for each place, so that checking every tune at launch costs only a few milliseconds.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables OggCrcTables = [] {
    CrcTables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 0x8000'0000u) != 0 ? (remainder << 1) ^ 0x04c1'1db7u : remainder << 1;
        tables[0][byte] = remainder;
    }
    for (std::size_t place = 1; place < tables.size(); ++place)
        for (std::size_t byte = 0; byte < 256; ++byte) {
            // Each table carries the one before past one more zero byte, so tables[7] serves the
            // byte with seven more behind it in its step.
            const std::uint32_t before = tables[place - 1][byte];
            tables[place][byte] = (before << 8) ^ tables[0][before >> 24];
        }
    return tables;
}();

std::uint32_t OggCrc(std::uint32_t crc, std::string_view bytes) {
    const auto& t = OggCrcTables;
    const auto at = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    std::size_t index = 0;
    for (; index + 8 <= bytes.size(); index += 8) {
        // The running sum is 32 bits wide, so it mixes into the first four bytes alone. Of 19
        // bytes, two steps take 16 and the loop below the other three.
        const std::uint32_t first = crc ^ (std::uint32_t{at(index)} << 24 | std::uint32_t{at(index + 1)} << 16 |
                                           std::uint32_t{at(index + 2)} << 8 | at(index + 3));
        crc = t[7][first >> 24] ^ t[6][(first >> 16) & 0xff] ^ t[5][(first >> 8) & 0xff] ^ t[4][first & 0xff] ^
              t[3][at(index + 4)] ^ t[2][at(index + 5)] ^ t[1][at(index + 6)] ^ t[0][at(index + 7)];
    }
    for (; index < bytes.size(); ++index)
        crc = (crc << 8) ^ t[0][(crc >> 24) ^ at(index)];
    return crc;
}

// The page at the start of `bytes`, checked, or an empty view when it is not whole or not as its checksum says.
std::string_view CheckedPage(std::string_view bytes) {
    constexpr std::size_t Header = 27, ChecksumAt = 22;
    if (bytes.size() < Header || !bytes.starts_with("OggS") || bytes[4] != 0) return {};
    const std::size_t segments = static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < Header + segments) return {};
    std::size_t length = Header + segments;
    // The segment table gives the size of the body: segments of 255 and 10 make a page of 27 + 2 +
    // 265 = 294 bytes.
    for (std::size_t segment = 0; segment < segments; ++segment)
        length += static_cast<unsigned char>(bytes[Header + segment]);
    if (bytes.size() < length) return {};
    const std::string_view page = bytes.substr(0, length);
    // The checksum counts its own field as zeros, so four zero bytes take its place. Without the
    // explicit length that literal would make an empty view.
    std::uint32_t crc = OggCrc(0, page.substr(0, ChecksumAt));
    crc = OggCrc(crc, std::string_view("\0\0\0\0", 4));
    crc = OggCrc(crc, page.substr(ChecksumAt + 4));
    return crc == NumberAt<std::uint32_t>(page, ChecksumAt) ? page : std::string_view();
}

} // namespace

void CheckOggPages(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) throw Error("Cannot read {0}: there is no such file", file.string());
    const std::string_view all = *bytes;
    constexpr std::size_t SerialAt = 14, SequenceAt = 18, FlagsAt = 5;
    constexpr char LastPage = 0x04;
    std::uint32_t sequence = 0;
    bool ended = false;
    // Ends only when the bytes are used up and the last page has been seen, so an empty file, a
    // missing last page and bytes after it all reach the throw.
    for (std::size_t at = 0; at < all.size() || !ended;) {
        const std::string_view page = ended ? std::string_view() : CheckedPage(all.substr(at));
        // Numbers count up from 0, and the serial must be that of the first page, so a second
        // stream in the file is refused.
        const bool inOrder = !page.empty() && NumberAt<std::uint32_t>(page, SequenceAt) == sequence++ &&
                             NumberAt<std::uint32_t>(page, SerialAt) == NumberAt<std::uint32_t>(all, SerialAt);
        if (!inOrder) throw Error("Cannot read {0}: it is damaged at byte {1}", file.string(), at);
        ended = (page[FlagsAt] & LastPage) != 0;
        at += page.size();
    }
}

platform::Samples ReadWav(const std::filesystem::path& file) {
    const std::optional<std::string> wav = platform::ReadFile(file);
    if (!wav) throw Error("Cannot read {0}", file.string());

    const std::string_view format = FindChunk(*wav, "fmt "), data = FindChunk(*wav, "data");
    platform::Samples samples{.Channels = NumberAt<std::uint16_t>(format, 2), .Rate = NumberAt<int>(format, 4)};
    const bool isPcm16 = NumberAt<std::uint16_t>(format, 0) == 1 && NumberAt<std::uint16_t>(format, 14) == 16;
    if (!isPcm16 || samples.Channels < 1 || samples.Channels > 2 || samples.Rate <= 0 || data.size() < 4)
        throw Error("{0} is not a 16-bit mono or stereo WAV file", file.string());

    // Keeps whole frames only: 11 bytes of stereo hold 5 samples, of which 4 are kept.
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
    // A piece never joins the end to the start: with 20000 frames left, reads of 16384 give 16384,
    // then 3616, and the next one rewinds. Trying once more, not repeatedly, lets a tune without
    // samples give an empty piece.
    if (decoded == 0 && loop && stb_vorbis_seek_start(_decoder)) decoded = decode();
    piece.Values.resize(2 * static_cast<std::size_t>(decoded));
    return piece;
}

} // namespace dravelund::engine
