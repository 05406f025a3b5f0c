/*
 * Keeps a row's text, colour and tick in step with its target record by polling. The setters store
 * the record, the mode and the met colour, and update repaints from them on the next frame. A row
 * without a record keeps what its setter wrote.
 */
#include "missions/ItemTask.h"

#include "engine/Object.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

#include <fmt/format.h>

void ItemTask::awake() {
    findParts();
}

void ItemTask::findParts() {
    // Once lbContent is found, later calls stop here, so oldColor is not taken again from a label
    // that refresh has tinted.
    if (lbContent) return;
    if (auto found = object().child("Content")) lbContent = found->get<qm::Label>();
    if (auto found = object().child("Result")) {
        lbResult = found->get<qm::Label>();
        if (lbResult) oldColor = lbResult->color();
    }
    if (auto found = object().child("Checkbox")) togComplete = found->get<qm::Toggle>();
}

std::string ItemTask::progressText(std::int32_t current, std::int32_t target) {
    return fmt::format("({}/{})", current, target);
}

void ItemTask::SetData(const std::string& content, std::shared_ptr<ItemAbstract> record) {
    findParts();
    item = std::move(record);
    typeShow1 = item && item->typeShow == 1;
    if (lbContent) lbContent->setText(content);
    if (lbResult) lbResult->setText(progressText(0, item ? item->getTarget() : 0));
    newColor = kTaskMetColor;
}

void ItemTask::SetDataForResult(const std::string& content, std::shared_ptr<ItemAbstract> record) {
    findParts();
    item = std::move(record);
    // The caller sets typeShow1 after this call, since an earlier value is overwritten here.
    typeShow1 = false;
    if (lbContent) lbContent->setText(content);
    if (lbResult) lbResult->setText(item ? progressText(0, item->getTarget()) : std::string());
    newColor = kResultMetColor;
}

void ItemTask::update() {
    if (item) refresh();
}

void ItemTask::refresh() {
    // Written before the reads, because another row may have left the shared record in its own
    // mode.
    item->typeShow = typeShow1 ? 1 : 0;
    const std::int32_t current = item->getCurrent();
    const std::int32_t target = item->getTarget();
    // At 5 of 5 the row is met; back at 4 it loses its tick and regains oldColor.
    finish = current >= target;
    if (lbResult) {
        lbResult->setText(progressText(current, target));
        lbResult->setColor(finish ? newColor : oldColor);
    }
    if (togComplete) togComplete->setValue(finish);
}
