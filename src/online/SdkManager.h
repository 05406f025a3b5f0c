#pragma once
// What the SDK managers do alike when they are made: the SDKs' log reaches the game's, the first manager of
// its kind becomes the instance, a later copy ends its own object, and the object is kept across scene loads.

#include "engine/Object.h"
#include "online/SdkLogHook.h"

class SdkManager {
  public:
    template <class Manager>
    static void settle(Manager*& instance, Manager& self) {
        SdkLogHook::install();
        if (instance == nullptr) {
            instance = &self;
        } else if (instance != &self) {
            self.object().destroy();
        }
        self.object().keepAcrossLoads();
    }
};
