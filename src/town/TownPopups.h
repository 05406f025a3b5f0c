#pragma once
// What the town's popups do alike: the triggers that close an open popup (the back key, the mission's end,
// the finish-now question and the return from the background, none of them while the town tutorial runs),
// the end of a popup's closing (the popup flag and the town's hold on queued results released), payments
// through the HUD object, sounds, and the picture sheets they share.

#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace qm {
class Object;
}
class CommonObjectScript;

class TownPopups {
  public:
    static constexpr const char* kClick = "Click 1";
    static constexpr const char* kHud = "CommonObject";
    static constexpr const char* kProductSheet = "Factory/Button/Images/Product";

    // One of the closing triggers is there this frame.
    static bool closeAsked();
    // A popup's closing has ended: the popup flag is down and queued results may show again.
    static void closed();
    // The HUD object's component, or empty.
    static qm::Handle<CommonObjectScript> hud();
    // Pays (negative) or gives through the HUD object, dollars first; false when it is missing.
    static bool AddCommonObject(int dollar, int diamond);
    static void play(const std::string& sound);
    // "Factory/Button/Images/Product/" and two digits: the picture of product `id` (7 to 22).
    static std::string productPicture(int id);
    static qm::SpritePtr productSprite(int id);
    // The time text of a job: "2 days 1 hour".
    static std::string hoursText(int hours);
    // The factory text of `key`, or the key itself.
    static std::string factoryText(const char* key);
};
