#pragma once
// The steps that the staged screens of the picture tour share: to the map, a tap on a button known by the
// tail of its path, and a mission started as the player starts it.

#include <string>
#include <string_view>

namespace qm::shots {

class Tour;

class StageSteps {
  public:
    static constexpr const char* kMap = "Mission";
    static constexpr int kOpenFrames = 90;   // a briefing's or a popup's opening motion
    static constexpr int kLoadFrames = 600;  // the loading overlay at most

    // Goes to the map, so that the next mission scene starts its mission afresh.
    static void toTheMap(Tour& tour);
    // Taps the button whose path ends with `tail`, if a tap reaches one; true when tapped.
    static bool tap(Tour& tour, std::string_view tail);
    // Starts `mission` as the player does, from its briefing on the map, so that the checklist has its rows;
    // the scene it starts in is made busy. The new-items popup is pictured as `newItems` when named. False
    // when the mission does not start.
    static bool startFromBriefing(Tour& tour, int mission, const std::string& newItems = {});
    // Waits for `scene` to show; false when it does not within the loading overlay's time.
    static bool waitFor(Tour& tour, const std::string& scene);
};

}  // namespace qm::shots
