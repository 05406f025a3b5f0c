#pragma once
// A small content hash for change detection: the same bytes always give the same digest, so the baker can
// tell whether a source changed since the output was made.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

class Digest {
  public:
    void add(std::string_view bytes);
    // Adds the file's bytes, or a marker when it cannot be read, so that a missing input differs from any
    // content.
    void addFile(const std::filesystem::path& file);
    std::string hex() const;

  private:
    std::uint64_t a_ = 0xcbf29ce484222325ull;  // two independent running hashes: 128 bits against collisions
    std::uint64_t b_ = 0x84222325cbf29ce4ull;
};

// Digest of the running baker program itself, so that a changed baker bakes its outputs again.
std::string bakerDigest();

}  // namespace bake
