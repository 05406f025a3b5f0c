#pragma once
// The game's wrapper of the social network. The network's SDK is not part of this game, so its operations do
// nothing.

class DFB {
  public:
    static void FBInit() {}
};
