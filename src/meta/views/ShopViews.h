#pragma once

#include <string>
#include <string_view>

#include "platform/kit/Kit.h"

namespace brisk {

struct ShopView {
    enum Tab { bankTab, itemsTab, creaturesTab };

    kit::Page page;
    kit::Tabs tabs;
    Ref<Object> bankPanel, shopWaitingText;
    Ref<ScrollList> bankList, itemList, creatureList;
    Ref<Object> itemsBadge, creaturesBadge;
};

struct CollectionView {
    kit::Page page;
    Ref<ScrollList> list;
};

/// A good of the shop, or a level of a collection.
struct ShopCardView {
    /// Turns the secret into a good with a name and a picture.
    void Reveal(const std::string& name, std::string_view picture, bool isNew) const;
    void ShowPrice(int price, std::string_view currencyPicture) const;

    Ref<Object> root;
    Ref<Animator> animator;  ///< with the states "bought" and "touched"
    Ref<Button> cardButton;  ///< the whole card
    Ref<Image> backdrop;
    Ref<Image> face, itemInstanceImage;
    Ref<Text> itemInstanceName, itemInstanceLevel, description;
    kit::Counter score;
    kit::TextButton buyButton;  ///< its label and icon are the price
    Ref<Button> infoButton;
    Ref<Object> badge, sunRays, discountImage;
    Ref<Text> discountText;
    Vec2 pictureSize{};  ///< once revealed
    float detailsY = 0;
};
enum class CardUse { selling, showing };

ShopView BuildShopView(Object& parent, float topMargin);
CollectionView BuildCollectionView(Object& parent, float topMargin);
/// A card for selling has the buttons "ShopBuy_<tag>" and "ShopInfo_<tag>". Every optional part starts hidden.
ShopCardView BuildShopCard(Object& parent, const std::string& tag, CardUse use);

}  // namespace brisk
