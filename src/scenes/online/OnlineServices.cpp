#include "scenes/online/OnlineServices.h"

#include "engine/Object.h"
#include "online/AnalyticsManager.h"
#include "online/Applovin.h"
#include "online/GoogleAnalytics.h"

namespace qm::scenes::online {

// Each keeps itself across scene loads and ends a second copy of itself.
void placeOnlineServices() {
    auto analytics = Object::create("AnalyticsManager");
    analytics->add<AnalyticsManager>();
    analytics->add<GoogleAnalytics>();
    Object::create("Applovin")->add<Applovin>();
}

}  // namespace qm::scenes::online
