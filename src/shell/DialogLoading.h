#pragma once
// The dark full-screen backdrop that the mission map puts behind some of its dialogs, with an optional
// spinner (the child "Loading").

#include "engine/Component.h"

class DialogLoading : public qm::Component {
  public:
    bool isShow = false;

    void ShowLoading(bool showLoad);
    void HideLoading();
};
