#pragma once
// The scene frame of the mission scenes: the HUD template with its popups, the new-items and effect
// templates, the call every mission scene builder makes for its cameras and the HUD, and the frame's own
// stand-in mission scenes.

#include <string>

#include "scenes/common/Cameras.h"

namespace qm::scenes::frame {

inline constexpr const char* kHudTemplate = "Common/CommonObject";
inline constexpr const char* kDiamondLabelTemplate = "Frame/DiamondLabel";
inline constexpr const char* kDiamondFallTemplate = "Frame/DiamondFall";
inline constexpr const char* kFlyingIconTemplate = "Frame/FlyingIcon";
inline constexpr const char* kAddValueTemplate = "Frame/AddValue";
inline constexpr const char* kPanelHelpTemplate = "Common/PanelHelp";
inline constexpr const char* kCircleHelpTemplate = "Help/CircleHelp";
inline constexpr const char* kHandHelpTemplate = "Help/HandHelp";
inline constexpr const char* kHandTapHelpTemplate = "Help/HandTapHelp";

// Registers the frame's templates (once) and its stand-in scenes "Farm", "Factory", "Store", "Town" and
// "VilageResearch".
void registerFrameScenes();
// The stand-ins in place of every mission scene, whichever builder was registered before: a scene's
// builder outlives the run that registered it.
void replaceWithStandIns();
// Registers the templates only, for the area scenes that replace the stand-ins.
void registerFrameTemplates();

// The cameras of the scene `sceneName`, and the HUD: made when no mission HUD exists yet, else the one of the
// earlier scene carries on.
SceneCameras buildMissionFrame(const std::string& sceneName);

// Parts of the HUD template, built by their own files.
void buildHud(Object& root);
void buildStoragePanel(Handle<Object> hud);
void buildExchangePanel(Handle<Object> hud);
void buildPausePanel(Handle<Object> hud);
void buildNewItems(Object& root);
void registerEffectTemplates();
// The speech panel and the tutorial pointers.
void registerHelpTemplates();
// The text of a mission-scene key in the current language.
std::string caption(const char* key);

}  // namespace qm::scenes::frame
