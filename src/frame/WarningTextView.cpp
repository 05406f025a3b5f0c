/*
 * Keeps warnings in a queue and timer that all instances share and shows them one after another.
 * post and remove change the queue from outside; update counts the time, has SetViewText pick the
 * entry to show, and erases that entry when its time is up. countAtView must go on naming the
 * shown entry while the queue changes, because that erase relies on it.
 */
#include "frame/WarningTextView.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "ui/Label.h"

#include <fmt/format.h>
#include <algorithm>

WarningTextView::WarningTextView(std::string text, int type) {
    post(text, type);
    // post has just rewritten isDenyAdd, so it speaks of this very warning. A refused handle keeps
    // its default text and type.
    if (!isDenyAdd) {
        textWarning = std::move(text);
        typeWarning = type;
    }
}

void WarningTextView::post(const std::string& text, int type) {
    const bool queued = std::any_of(queueWarning.begin(), queueWarning.end(),
                                    [type](const WarningTextClass& entry) { return entry.type() == type; });
    isDenyAdd = queued;
    if (!queued) queueWarning.emplace_back(text, type);
}

void WarningTextView::RemoveWarning(int Type) {
    remove(Type);
}

void WarningTextView::remove(int type) {
    if (queueWarning.empty()) return;
    if (countAtView < static_cast<int>(queueWarning.size()) && queueWarning[countAtView].type() == type) {
        // A full timer sends the next update past its showing branch to the erase: at 1.5 of 4
        // seconds the count jumps to 4, and 4 < 4 fails.
        timeViewCount = timeView;
        return;
    }
    // Backwards, so that an erase shifts only entries already checked.
    for (int i = static_cast<int>(queueWarning.size()) - 1; i >= 0; --i) {
        if (queueWarning[i].type() != type) continue;
        queueWarning.erase(queueWarning.begin() + i);
        // Erasing an earlier entry moves the shown one down a place, say from index 2 to 1.
        if (i < countAtView) --countAtView;
    }
}

void WarningTextView::clearQueue() {
    queueWarning.clear();
    timeViewCount = 0.0f;
    countAtView = 0;
    isDenyAdd = false;
}

void WarningTextView::start() {
    isUpdate = true;
    timeView = kViewSeconds;
}

void WarningTextView::update() {
    if (queueWarning.empty()) {
        if (LBWarningText) LBWarningText->setText("");
        SetStatus(false);
        return;
    }
    SetStatus(true);
    if (timeViewCount < timeView) {
        timeViewCount += qm::Time::delta();
        SetViewText();
        return;
    }
    if (countAtView < static_cast<int>(queueWarning.size()))
        queueWarning.erase(queueWarning.begin() + countAtView);
    // Lets SetViewText choose again; until then it leaves the label alone.
    isUpdate = true;
    timeViewCount = 0.0f;
    countAtView = 0;
}

void WarningTextView::SetStatus(bool status) {
    if (anchorControl && anchorControl->activeSelf() != status) anchorControl->setActive(status);
}

void WarningTextView::SetViewText() {
    if (!isUpdate) return;
    countAtView = 0;
    // Types 5, 3 and 7 in the queue give index 1.
    for (int i = 1; i < static_cast<int>(queueWarning.size()); ++i)
        if (queueWarning[i].type() < queueWarning[countAtView].type()) countAtView = i;
    const WarningTextClass& chosen = queueWarning[countAtView];
    const std::string shown =
        chosen.type() == kDaysLeftType
            ? fmt::format("Bạn chỉ còn {} ngày.", static_cast<int>(CommonObjectScript::maxTimeOfMission))
            : chosen.text();
    if (LBWarningText) LBWarningText->setText(shown);
    isUpdate = false;
}
