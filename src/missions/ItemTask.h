#pragma once
// One row of the mission's target list, in the checklist and in the result: the target's text, its live
// value against the target in parentheses, and a tick once it is met. Every frame it reads the target record
// behind it, in the row's own mode (count or level), since one record may back two rows.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "missions/data/ItemAbstract.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace qm {
class Label;
class Toggle;
}  // namespace qm

class ItemTask : public qm::Component {
  public:
    using ItemAbstract = Assets::Scripts::Common::ItemAbstract;

    // The progress colours of a met row.
    static constexpr glm::vec4 kTaskMetColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kResultMetColor{20.0f / 255.0f, 150.0f / 255.0f, 20.0f / 255.0f, 1.0f};

    bool finish = false;
    qm::Handle<qm::Label> lbContent;
    qm::Handle<qm::Label> lbResult;
    qm::Handle<qm::Toggle> togComplete;
    std::shared_ptr<ItemAbstract> item;
    bool typeShow1 = false;
    glm::vec4 oldColor{1.0f};
    glm::vec4 newColor = kTaskMetColor;

    // A checklist row: its text, its record, and the mode the record has now (1: count, else level).
    void SetData(const std::string& content, std::shared_ptr<ItemAbstract> record);
    // A result row: the mode is set by the caller, and a row without a record shows no progress.
    void SetDataForResult(const std::string& content, std::shared_ptr<ItemAbstract> record);

    void awake() override;
    void update() override;

    // "(current/target)".
    static std::string progressText(std::int32_t current, std::int32_t target);

  private:
    void findParts();
    void refresh();
};
