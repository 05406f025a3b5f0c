/*
 * Feeds bytes into two 64-bit states that mix each word differently, and prints both as 32 hex
 * digits. Each add builds on the state left by the one before, so inputs must be added in a fixed
 * order to be comparable.
 */
#include "Digest.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>

namespace bake {

namespace {
constexpr std::uint64_t kPrime = 0x100000001b3ull;
constexpr std::uint64_t kMix = 0x9e3779b97f4a7c15ull;
constexpr std::size_t kChunk = 1 << 16;
}  // namespace

void Digest::add(std::string_view bytes) {
    // Length first, so that "ab"+"c" and "a"+"bc" differ. Eight bytes a step: the baker's own program is
    // hashed on every run and must cost little.
    const std::uint64_t length = bytes.size();
    a_ = (a_ ^ length) * kPrime;
    b_ = (b_ ^ (length * kMix)) * kPrime;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // memcpy reads the word at any alignment; its value follows the machine's byte order.
        std::memcpy(&word, bytes.data() + i, sizeof word);
        a_ = (a_ ^ word) * kPrime;
        // The 1 lets a zero word move the state even when b_ is zero.
        b_ = (b_ + word + 1) * kMix;
        b_ ^= b_ >> 29;
    }
    for (; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        a_ = (a_ ^ c) * kPrime;
        b_ = (b_ + c + 1) * kMix;
        b_ ^= b_ >> 29;
    }
}

void Digest::addFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        add("\x01missing\x01");
        return;
    }
    std::string bytes;
    std::array<char, kChunk> chunk;
    // The last read comes up short and fails, so gcount rescues its bytes: 70000 bytes arrive as
    // 65536 and then 4464.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    add(bytes);
}

std::string Digest::hex() const {
    return fmt::format("{:016x}{:016x}", a_, b_);
}

std::string bakerDigest() {
    // Computed on the first call and kept for the life of the process.
    static const std::string digest = [] {
        Digest d;
        d.addFile("/proc/self/exe");
        return d.hex();
    }();
    return digest;
}

}  // namespace bake
