/*
 * Writes a linear mix of `from` and `to` as alpha; a panel takes precedence, and a widget beside
 * it is left alone.
 */
#include "ui/TweenAlpha.h"

#include "engine/Object.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace qm {

void TweenAlpha::apply(float eased) {
    const float alpha = from + (to - from) * eased;
    if (Handle<Panel> panel = object().get<Panel>()) return panel->setAlpha(alpha);
    if (Handle<Widget> widget = object().get<Widget>()) widget->setAlpha(alpha);
}

}  // namespace qm
