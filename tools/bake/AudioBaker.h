#pragma once
// Turns the music scores and the sound-effect recipes under assets/audio into OGG clips under audio/ in the
// baked folder, one clip per source, named by the source's file name without its extension.

#include "BakeContext.h"

namespace bake {

// Bakes every audio source that changed since the last run. Throws BakeError for a source that fails.
void bakeAudio(const BakeContext& context);

}  // namespace bake
