#pragma once
// The warning ticker. The scene simulations post warnings into one queue, at most one of each type, and
// withdraw them when their cause is gone; the view in the HUD shows the waiting warning of the lowest type
// for 4 seconds of play, drops it and goes on with the next. A WarningTextView made by a poster is only a
// handle on the queue; the view proper sits in the HUD with its label and its frame.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "frame/WarningTextClass.h"

#include <string>
#include <vector>

namespace qm {
class Label;
}

class WarningTextView : public qm::Component {
  public:
    static constexpr float kViewSeconds = 4.0f;
    // Type 1 always reads the days left, whatever text it was posted with.
    static constexpr int kDaysLeftType = 1;

    static inline std::vector<WarningTextClass> queueWarning;
    static inline float timeView = 0.0f;
    static inline float timeViewCount = 0.0f;
    static inline int countAtView = 0;
    static inline bool isDenyAdd = false;

    std::string textWarning;
    int typeWarning = 0;
    bool isUpdate = false;
    qm::Handle<qm::Label> LBWarningText;
    qm::Handle<qm::Object> anchorControl;

    // A handle for withdrawing only.
    WarningTextView() = default;
    // Posts a warning, refused (isDenyAdd) when one of its type is queued already.
    WarningTextView(std::string text, int type);
    static void post(const std::string& text, int type);

    // Withdraws the warnings of this type: the one on view leaves on the next frame, queued ones at once.
    void RemoveWarning(int Type);
    static void remove(int type);
    // Empties the queue, as a new mission starts.
    static void clearQueue();

    void SetStatus(bool status);
    void SetViewText();

    void start() override;
    void update() override;
};
