/*
 * Works out the playing time of a MIDI file without rendering it. midiLoopSeconds checks the
 * header, then hands each track's byte range to readTrack, which decodes only as much of each
 * event as it needs to step over it. All tracks write into one tempo map keyed by tick, so the
 * ticks can be turned into seconds only after the last track is read. Reader does the bounds
 * checks for both and throws on a file that ends too early.
 */
#include "AudioMidi.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {
namespace {

constexpr std::uint32_t kDefaultMicrosPerQuarter = 500000;  // 120 beats a minute
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kSysEx = 0xF0;
constexpr std::uint8_t kSysExEscape = 0xF7;
constexpr std::uint8_t kTempo = 0x51;

// A cursor over the file's bytes that fails, rather than reads past the end, on a cut-off file.
class Reader {
  public:
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), at_(begin), end_(end) {}
    bool done() const { return at_ >= end_; }
    std::size_t at() const { return at_; }
    std::uint8_t byte() {
        if (at_ >= end_) throw std::runtime_error("the score's MIDI file is cut off");
        return bytes_[at_++];
    }
    // Reads a big-endian number of up to four bytes: 01 E0 gives 480.
    std::uint32_t fixed(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | byte();
        return value;
    }
    // Each byte carries seven bits, highest first, and a set top bit means that another byte
    // follows: 83 60 gives 3 * 128 + 96 = 480. The format allows four bytes at most.
    std::uint32_t variable() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        throw std::runtime_error("the score's MIDI file has a bad length field");
    }
    void skip(std::uint32_t count) {
        // Compares with the bytes that remain, because adding a huge count to the position first
        // could overflow.
        if (count > end_ - at_) throw std::runtime_error("the score's MIDI file is cut off");
        at_ += count;
    }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// Program change (C0) and channel pressure (D0) messages have one data byte, the other channel
// messages two.
int dataBytes(std::uint8_t status) {
    return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
}

// Walks one track; returns its end tick and adds its tempo changes to `tempos`.
std::uint64_t readTrack(Reader track, std::map<std::uint64_t, std::uint32_t>& tempos) {
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!track.done()) {
        tick += track.variable();
        std::uint8_t status = track.byte();
        if (status == kMeta) {
            std::uint8_t type = track.byte();
            std::uint32_t length = track.variable();
            if (type == kTempo && length == 3) {
                // A later tempo at the same tick replaces the earlier one, which is also how a
                // tempo at tick 0 overrides the default.
                tempos[tick] = track.fixed(3);
            } else {
                track.skip(length);
            }
        } else if (status == kSysEx || status == kSysExEscape) {
            track.skip(track.variable());
        } else {
            if (status & 0x80) {
                running = status;
            } else if (running) {  // running status: this byte was the first data byte
                // For a note-on the byte just read was the first of two data bytes, so one is left
                // to skip. For a program change none is left.
                track.skip(static_cast<std::uint32_t>(dataBytes(running) - 1));
                continue;
            } else {
                throw std::runtime_error("the score's MIDI file has an event without a status");
            }
            track.skip(static_cast<std::uint32_t>(dataBytes(running)));
        }
    }
    return tick;
}

}  // namespace

double midiLoopSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Reader header(bytes, 0, bytes.size());
    if (header.fixed(4) != 0x4D546864 || header.fixed(4) != 6) throw std::runtime_error("not a MIDI file");
    header.fixed(2);
    std::uint32_t tracks = header.fixed(2);
    std::uint32_t division = header.fixed(2);
    // A set top bit means timing in SMPTE frames, which has no ticks per quarter note to divide
    // by.
    if (division == 0 || (division & 0x8000)) throw std::runtime_error("the MIDI file has no beat timing");

    std::map<std::uint64_t, std::uint32_t> tempos{{0, kDefaultMicrosPerQuarter}};
    std::uint64_t endTick = 0;
    for (std::uint32_t i = 0; i < tracks; ++i) {
        if (header.fixed(4) != 0x4D54726B) throw std::runtime_error("the MIDI file has a damaged track");
        std::uint32_t length = header.fixed(4);
        std::size_t begin = header.at();
        // Has to come before the track is read: it proves that the whole range lies inside the
        // file.
        header.skip(length);
        endTick = std::max(endTick, readTrack(Reader(bytes, begin, begin + length), tempos));
    }
    // With 480 ticks to a quarter, an end at tick 7685 is 16.01 quarters and becomes 7680.
    endTick = static_cast<std::uint64_t>(std::llround(double(endTick) / division)) * division;

    double seconds = 0;
    // Each tempo holds until the next change or the end. At the default tempo, 7680 ticks of 480
    // are 16 quarters of 0.5 s, so 8 s.
    for (auto it = tempos.begin(); it != tempos.end() && it->first < endTick; ++it) {
        auto next = std::next(it);
        std::uint64_t until = next == tempos.end() ? endTick : std::min(endTick, next->first);
        seconds += double(until - it->first) / division * it->second / 1e6;
    }
    return seconds;
}

}  // namespace bake
