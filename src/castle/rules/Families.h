#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

class Json;

using Tags = std::vector<std::string>;

bool Contains(const Tags& tags, std::string_view tag);

/// Tags that the rules know by name.
namespace itemTag {
constexpr std::string_view blank = "Blank";
constexpr std::string_view superEgg = "Super_Egg";
constexpr std::string_view randomEgg = "Random_Egg";
constexpr std::string_view firstChest = "Castle_Chest_01";
constexpr std::string_view royalChest = "Castle_Royale_01";
constexpr std::string_view firstCage = "Prison_Yellow";
constexpr std::string_view firstBasket = "Basket_Eggs";
constexpr std::string_view secondBasket = "Basket_Eggs2";
constexpr std::string_view plainChair = "Castle_Chair_01";
constexpr std::string_view firstMage = "Mage01_01";
}  // namespace itemTag

/// What is known of a kind of item beyond its row in the table.
struct ItemTemplate {
    bool canMove = true;
    bool twoPictures = false;  ///< one for each way of facing, so that it can be turned
};

/// Who sits in a cage.
struct Prisoner {
    std::string creatureTag;
    bool noDelay = false;
};

/// The merge chains, each from its lowest level up, and the lists of what things drop.
struct Families {
    /// Throws `DataError` when a list that the rules rest on is missing.
    static Families Read(const Json& file);

    /// None for a tag that is not an item.
    const ItemTemplate* TemplateOf(std::string_view tag) const;
    /// None for a tag that is neither a creature nor its egg.
    const Tags* CreatureFamilyOf(std::string_view tag) const;
    bool IsEgg(std::string_view tag) const { return tag == itemTag::superEgg || Contains(cagesTags, tag); }

    /// The chains that simply end at their top level: furniture, treasures, chests and the bright essences.
    std::vector<Tags> plainFamilies;
    /// An egg stands ahead of the creature that hatches from it.
    std::vector<Tags> creatureFamilies;
    Tags essenceDarkTags, garbBoxTags, garbPlankTags, garbPotTags;
    Tags eventMergeTags, eventWinTags;
    Tags ruinTags, eggShellTags, superEggTags, basketTags, chestRoyaleTags;
    Tags cagesTags;   ///< the eggs
    Tags prisonTags;  ///< the cages

    Tags essenceSmallTags, garbPlankDropTags, garbPotDropTags, garbageTags;
    Tags eggShellMergeTags;  ///< parallel to `eggShellTags`
    Tags luckyEggDropTags, basket01DropTags, basket02DropTags;
    Tags defaultCollectionTags;

    std::map<std::string, ItemTemplate, std::less<>> templates;
    std::map<std::string, Prisoner, std::less<>> prisoners;  ///< by the cage's tag
};

}  // namespace brisk
