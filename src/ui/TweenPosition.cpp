/*
 * Places the object on the line between two points; an eased value above 1 overshoots `to`.
 */
#include "ui/TweenPosition.h"

#include "engine/Object.h"

namespace qm {

void TweenPosition::apply(float eased) {
    object().setLocalPosition(from + (to - from) * eased);
}

}  // namespace qm
