/*
 * Loads the economy's data, then creates its managers as components of one object below the
 * controller, while their views go into the controller's existing interface. Each manager is
 * handed its own view and, where it has one, its share of the data.
 */
#include "meta/Economy.h"

#include "meta/GameStartManager.h"
#include "meta/bonus/BonusesManager.h"
#include "meta/collection/CollectionManager.h"
#include "meta/events/EventManager.h"
#include "meta/offers/OffersManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/EconomyData.h"
#include "meta/shop/ShopManager.h"
#include "meta/store/BuyingConsumables.h"
#include "meta/videos/RewardedAds.h"
#include "platform/services/Services.h"

namespace brisk {

void BuildEconomy(GameStartManager& controller) {
    // A local copy whose parts are moved out below, so each can be handed over only once.
    EconomyData data = LoadEconomyData(controller.services().assets);
    const Hud& hud = controller.hud;
    Object& popups = *hud.popups;
    Object& sideColumn = *hud.panelSpecialButtons;

    // The managers hang below the controller, not below their panels: their routines must outlast any closing.
    Object& root = controller.object().AddChild("Economy");
    root.Add<BuyingConsumables>(std::move(data.products));
    root.Add<RewardedAds>();
    root.Add<QuestManager>(BuildQuestsView(popups), *hud.questsBadge.root);
    root.Add<ShopManager>(BuildShopView(*hud.panels, hud.pageTopMargin), *hud.shopBadge.root);
    root.Add<CollectionManager>(BuildCollectionView(*hud.panels, hud.pageTopMargin), *hud.collectionButton);
    root.Add<BonusesManager>(BuildBonusView(popups), std::move(data.dailyGifts));
    // Offers and events share the side column, and the offers' view is built into it first.
    root.Add<OffersManager>(BuildOfferView(popups, sideColumn), std::move(data.offers));
    root.Add<EventManager>(BuildEventViews(popups, sideColumn), std::move(data.events));
}

}  // namespace brisk
