#pragma once
// A developer's score-server ping: `PingToServer`, when started, asks for the mission scores of mission 2
// with the ids of the setting "pingFriendIds", gives up after 2 seconds and logs what came back.

#include "engine/Component.h"
#include "engine/Routine.h"

class TestServerPing : public qm::Component {
  public:
    static constexpr int kMission = 2;
    static constexpr int kTimeOut = 2;

    qm::Routine PingToServer();
};
