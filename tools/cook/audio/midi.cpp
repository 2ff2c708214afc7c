/*
 * Works out how long a MIDI file plays, and lengthens it with silence. ReadTiming walks the chunks
 * after the header, and ReadTrack gathers the notes, tempos and meters of them all into one
 * Timing. PlayingTime turns those ticks into seconds, while WithRest needs only the last tick and
 * the length of a beat.
 */
#include "cook/audio/midi.h"

#include "cook/errors.h"

#include <algorithm>
#include <map>

namespace dravelund::cook {
namespace {

constexpr size_t HeaderSize = 14;

class Reader {
public:
    Reader(const std::string& bytes, size_t position) : Position(position), _bytes(bytes) {}

    long Fixed(int size) {
        long value = 0;
        while (size-- > 0)
            value = value << 8 | static_cast<unsigned char>(_bytes.at(Position++));
        return value;
    }

    // Seven bits a byte, highest first, with the top bit set on every byte but the last: 0x83 0x60
    // gives 3 * 128 + 96 = 480.
    long Variable() {
        long value = 0, byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    size_t Position;

private:
    const std::string& _bytes;
};

// Times are in ticks. The maps hold the changes of microseconds a beat and of ticks a bar.
struct Timing {
    long TicksPerBeat = 0, LastNote = 0, End = 0;
    std::map<long, long> Tempos{{0, 500000}}, Bars;
};

void ReadTrack(Reader reader, size_t end, Timing& timing) {
    constexpr long Meta = 0xff, SystemExclusive = 0xf0, Tempo = 0x51, Meter = 0x58;
    for (long tick = 0; reader.Position < end;) {
        tick += reader.Variable();
        timing.End = std::max(timing.End, tick);
        // abc2midi gives every event its status byte.
        const long status = reader.Fixed(1), kind = status >> 4;
        if (status < SystemExclusive) {
            // A note-on with velocity 0 ends a note, so both kinds count. Real starts do no harm,
            // as their ends come later.
            if (kind == 0x8 || kind == 0x9) timing.LastNote = std::max(timing.LastNote, tick);
            reader.Position += kind == 0xc || kind == 0xd ? 1 : 2;
            continue;
        }
        const long type = status == Meta ? reader.Fixed(1) : 0, length = reader.Variable();
        // The data is read through a copy, so the next event is found however much of this one is
        // used.
        Reader data = reader;
        reader.Position += length;
        if (type == Tempo) timing.Tempos[tick] = data.Fixed(3);
        if (type == Meter) {
            const long beats = data.Fixed(1);
            // The denominator is stored as a power of two: 6/8 at 480 ticks a beat gives 6 * 4 *
            // 480 >> 3 = 1440.
            timing.Bars[tick] = beats * 4 * timing.TicksPerBeat >> data.Fixed(1);
        }
    }
}

Timing ReadTiming(const std::string& midi) {
    Reader reader(midi, HeaderSize - 2);
    Timing timing{reader.Fixed(2)};
    timing.Bars[0] = 4 * timing.TicksPerBeat;
    while (reader.Position < midi.size()) {
        reader.Position += 4;
        const size_t length = reader.Fixed(4);
        ReadTrack(reader, reader.Position + length, timing);
        reader.Position += length;
    }
    if (timing.LastNote == 0) Fail("the score has no notes");
    return timing;
}

} // namespace

double PlayingTime(const std::string& midi) {
    const Timing timing = ReadTiming(midi);
    // The notes of a chord start and end a few ticks apart, which must not count as a further bar.
    const long lastNote = std::max(timing.LastNote - timing.TicksPerBeat / 8, 1L);
    // There is always an entry to step back to, since Bars has one at tick 0 and lastNote is at
    // least 1.
    const auto [start, bar] = *std::prev(timing.Bars.lower_bound(lastNote));
    // Rounds up to whole bars, counted from the last change of meter: with bars of 1920 ticks,
    // 3780 becomes 3840.
    long end = start + (lastNote - start + bar - 1) / bar * bar;

    double microseconds = 0;
    // Goes from the last tempo back to the first, so that each counts from its own tick up to
    // where the next takes over.
    for (auto tempo = timing.Tempos.rbegin(); tempo != timing.Tempos.rend(); ++tempo) {
        if (tempo->first >= end) continue;
        microseconds += static_cast<double>(end - tempo->first) * tempo->second / timing.TicksPerBeat;
        end = tempo->first;
    }
    return microseconds / 1e6;
}

std::string WithRest(std::string midi, int beats) {
    using namespace std::string_literals;
    const Timing timing = ReadTiming(midi);
    const long end = timing.End + beats * timing.TicksPerBeat;
    // One more track, which holds nothing but its own late end.
    midi[9] = 1;
    ++midi[11];
    // The 7 bytes are four of delta time, padded with 0x80 to a fixed size, and three of the
    // end-of-track event. The `s` suffix keeps the zero bytes in the string.
    midi += "MTrk\0\0\0\7"s;
    for (int shift : {21, 14, 7, 0})
        midi += static_cast<char>((end >> shift & 0x7f) | (shift ? 0x80 : 0));
    return midi + "\xff\x2f\0"s;
}

} // namespace dravelund::cook
