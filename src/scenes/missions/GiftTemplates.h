#pragma once
// Templates of the map's two gift dialogs: the twelve-day calendar with its day tiles and the weekend gift
// box, and the call by which the map puts them under its dialog holder.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::missions {

inline constexpr const char* kDailyGiftTemplate = "Gift/DialogDailyGift";
inline constexpr const char* kSpecialGiftTemplate = "Gift/DialogSpecialGift";
inline constexpr int kDailyGiftDepth = 330;
inline constexpr int kSpecialGiftDepth = 335;

void registerGiftTemplates();

// "DialogDailyGift" and "DialogSpecialGift" under the map's dialog holder (1 px a unit), both closed.
void placeGiftDialogs(Handle<Object> dialogHolder);

void buildDailyGift(Object& root);
void buildSpecialGift(Object& root);

}  // namespace qm::scenes::missions
