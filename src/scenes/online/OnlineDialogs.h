#pragma once
// The online dialogs of the mission map, built in the game's look: the login prompt, the busy overlay, the
// heart refill, the friend milestones, the friend picker and the inbox, with the two row templates.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::online {

inline constexpr const char* kFriendRowTemplate = "Online/ItemSelectFriend";
inline constexpr const char* kMessageRowTemplate = "Online/ItemReceive";

void registerOnlineTemplates();
// Puts the six dialogs under the map's "Dialog" holder, by their names; each starts closed.
void placeOnlineDialogs(Handle<Object> holder);
// Puts the login prompt alone under `holder`, closed: the title menu's own.
void placeLoginPrompt(Handle<Object> holder);

}  // namespace qm::scenes::online
