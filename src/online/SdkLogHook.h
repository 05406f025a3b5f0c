#pragma once
// Sends what the SDK stand-ins write to the game's log.

class SdkLogHook {
  public:
    static void install();
};
