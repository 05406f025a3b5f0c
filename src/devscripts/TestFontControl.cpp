/*
 * Hands one fixed text, layer, order and left alignment to each reader, skipping empty handles.
 */
#include "devscripts/TestFontControl.h"

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/SocialFontRead.h"

void TestFontControl::start() {
    for (const auto& reader : label)
        if (reader) reader->SocialRead(kLayer, kOrder, Tolvan::BitmapFont::kLeft, kText, 0.0f, 0.0f);
}
