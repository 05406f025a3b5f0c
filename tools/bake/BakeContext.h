#pragma once
// What every baker is given: where the sources are, where the baked files go, and the manifest that remembers
// which sources each output was made from, so that only what changed is baked again.

#include <filesystem>
#include <string>

namespace bake {

class Manifest;

struct BakeContext {
    std::filesystem::path source;  // the assets/ folder
    std::filesystem::path out;     // the baked assets folder, ${build}/assets
    Manifest* manifest = nullptr;
};

// A source that cannot be baked. The message names the file and the cause; the build fails with it.
struct BakeError {
    std::string message;
};

}  // namespace bake
