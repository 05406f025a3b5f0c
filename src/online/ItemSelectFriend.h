#pragma once
// One row of the friend picker: picture, name and a check box. A friend who plays the game shows the cached
// picture of the id; one who does not, the picture downloaded from the record's web address.

#include <nlohmann/json.hpp>

#include <string>

#include "online/RowCulling.h"

namespace qm {
class Toggle;
}

class ItemSelectFriend : public RowCulling {
  public:
    std::string UserId;
    std::string UserName = "Me";
    bool hide = false;

    void SetDataAPI(const nlohmann::json& record, qm::Component* runner, bool isAppUser);
    bool ticked() const;
    void setTicked(bool on);
    void Hide();
    void Show();
    void update() override { cull(); }

  private:
    void setWidgets(bool enabled);
};
