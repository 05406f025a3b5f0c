#pragma once
// The game's single entry to the social network. The game has no social login, so its social operations do
// nothing; what it does carry out is a picture download and a one-frame wait.

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace qm {
class HttpRequest;
}

class DFB {
  public:
    // Gets the finished download; its body holds the picture's bytes, empty when the download failed.
    using LoadPictureCallback = std::function<void(const qm::HttpRequest* picture)>;

    static void FBInit() {}
    static void FBLogin() {}
    static void FBLogout() {}
    static void FBRequestSelector() {}
    static void FBRequestDirect() {}
    static void FBFeed() {}
    static void FBGetScore() {}
    static void FBSubmitScore() {}
    static void FBGetInviteFriend() {}
    static void FBGetUserFriend() {}
    static void FBGetDeepLink() {}
    static void FBScreenShot() {}
    static void FBDeleteRequest() {}
    static void FBLoadAvatar() {}
    static void FBLoadAndSaveAvatar() {}
    static void FBSendLife() {}
    static void FBAskForLife() {}

    // Waits to the end of the frame once; captures nothing.
    static qm::Routine TakeScreenshot();
    // Downloads a picture over http or https only (redirects included) within the picture size limit, and
    // calls back once when done. An address of any other kind fetches nothing and calls back with null.
    static qm::Routine LoadPictureEnumerator(std::string url, LoadPictureCallback callback);
};
