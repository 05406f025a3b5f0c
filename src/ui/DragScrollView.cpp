/*
 * The search starts at the parent, so a scroll view on this same object is passed over.
 */
#include "ui/DragScrollView.h"

#include "engine/Object.h"
#include "ui/ScrollView.h"

namespace qm {

void DragScrollView::onPointerDown() {
    Object* above = object().parent().get();
    if (!above) return;
    if (Handle<ScrollView> list = above->getInParent<ScrollView>()) list->press();
}

}  // namespace qm
