#pragma once
// Templates of the achievements: the map's dialog with one row per group, the row, the notice that drops in
// over any scene (and its holder), the "+N" of a claim, and the map's achievement button with its badge.

#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace qm {
class Button;
class Object;
}  // namespace qm

namespace qm::scenes::missions {

inline constexpr const char* kAchievementDialogTemplate = "Achievement/DialogAchievement";
inline constexpr const char* kNoticeTemplate = "Achievement/Notice";
inline constexpr int kAchievementDepth = 310;
inline constexpr int kNoticeDepth = 800;  // over every dialog, under the loading overlay

void registerAchievementTemplates();

// The dialog "DialogAchievement" under the map's dialog holder (its parent must be the map controller's
// object, whose "Button"/"ButtonAchievement" carries the badge).
Handle<Object> placeAchievementDialog(Handle<Object> dialogHolder);
// The map's achievement button "ButtonAchievement" under `buttons`, with its badge "Count"/"Label". The
// caller binds its click.
Handle<Button> achievementButton(Handle<Object> buttons, glm::vec2 at);

void buildAchievementDialog(Object& root);
void buildAchievementRow(Object& root);
void buildNoticeHolder(Object& root);
void buildNotice(Object& root);
void buildRewardPop(Object& root);

}  // namespace qm::scenes::missions
