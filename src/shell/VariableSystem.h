#pragma once
// The player's state that lasts for the whole process: language, hearts, diamonds, the mission in play and
// which missions' tutorials are done. Loaded once at start-up from the preference store; every part of the
// game reads and writes the fields directly.

#include "shell/SavedText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VariableSystem {
  public:
    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kHeartKey = "heart";
    static constexpr const char* kDiamondKey = "diamond";
    static constexpr const char* kGuidedLevelsKey = "guidedLevels";

    static constexpr const char* kEnglish = "English";
    static constexpr const char* kVietnamese = "Vietnamese";
    static constexpr std::int32_t kFirstHearts = 5;
    static constexpr std::int32_t kFirstDiamonds = 8;
    // Achievement groups that count diamond spends: how many times, and how many diamonds.
    static constexpr std::int32_t kSpendCountGroup = 4;
    static constexpr std::int32_t kSpentDiamondsGroup = 5;

    static inline std::string language;
    static inline std::int32_t heart = 0;
    static inline std::int32_t diamond = 0;
    // 1-based number of the mission in play; 0 until a briefing chooses one in this run. Never stored.
    static inline std::int32_t mission = 0;
    static inline bool isNeedUpdateValueDiamond = false;
    // Element m - 1 is true once the tutorial of mission m is done.
    static inline std::vector<bool> guidedLevels;

    // Loads the state from the store, once per launch.
    static void Start();
    // Adds `value` diamonds (negative to spend); a spend beyond the balance is refused and logged.
    static void AddDiamond(std::int32_t value);
    // Stores language, hearts and diamonds.
    static void SaveData();
    // Stores the tutorial flags.
    static void SaveGuide();

    // True once Start has run. Until then nothing is stored, so that a save in the first frames cannot
    // overwrite the player's state with the empty one.
    static bool isLoaded() { return loaded_; }
    // True when the language setting selects the Vietnamese texts; any other value means English.
    static bool isVietnamese() { return language == kVietnamese; }

    // The stored form of the tutorial flags, "True;False;" and back. A piece that is not a flag reads as
    // false (not done) and is counted in `damage`.
    static std::string guidedText(const std::vector<bool>& flags);
    static std::vector<bool> parseGuided(std::string_view text, SavedText::Damage& damage);

    // Back to the state of a fresh process (tests).
    static void reset();

  private:
    static inline bool loaded_ = false;
};
