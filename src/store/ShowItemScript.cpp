/*
 * Redraws the shelf from the shared stock array on each lateUpdate, so whatever changes the stock
 * need not tell the shelf.
 */
#include "store/ShowItemScript.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

void ShowItemScript::lateUpdate() {
    for (int index = 0; index < kProducts; ++index) {
        const int stock = CommonObjectScript::arrayProducts[static_cast<std::size_t>(index)];
        if (!cakes[index]) continue;
        cakes[index]->setActive(stock > 0);
        // The number and goods of a hidden place stay as they were and are refreshed when stock
        // returns.
        if (stock <= 0) continue;
        const std::string text = std::to_string(stock);
        if (couters[index] && couters[index]->text() != text) couters[index]->setText(text);
        // A stock of 20 on a place for 6 shows 6 goods.
        const int shown = std::min(stock, counterImg[index]);
        for (int good = 0; good < kMostGoods; ++good)
            if (imgs[index][good]) imgs[index][good]->object().setActive(good < shown);
    }
}
