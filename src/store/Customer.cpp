/*
 * Sets up a newly arrived customer's look and patience.
 */
#include "store/Customer.h"

#include "engine/Random.h"
#include "missions/DialogShop.h"
#include "store/ShopCenterScript.h"

namespace {
constexpr std::int32_t kRadio = 5;
}

Customer::Customer(std::int32_t typeCus) {
    // The remainder turns the draw into a look from 0 to one below the count, which must not be 0.
    typeCustomer = typeCus != kRandomLook
                       ? typeCus
                       : qm::Random::range(0, kLookDraw) % ShopCenterScript::getNumberCustomer();
    timeWait = DialogShop::isBought(kRadio) ? kRadioPatience : kPatience;
}
