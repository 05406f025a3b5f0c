/*
 * Passes the scene start on to the ad manager, if one exists.
 */
#include "online/InterstitialCtrl.h"

#include "online/Applovin.h"

void InterstitialCtrl::start() {
    if (Applovin::Instance) Applovin::Instance->ShowInterstitial();
}
