/*
 * Loads the merge chains, drop lists, item templates and prisoners from one data file and looks
 * tags up in them. Read first fills the lists that have a member of their own, then walks the
 * whole "families" section, where a name found in neither table of families becomes a plain chain.
 * The lookups return pointers into the Families object, so these must not outlive it.
 */
#include "castle/rules/Families.h"

#include <algorithm>

#include "platform/services/Json.h"

namespace brisk {
namespace {

// Ties a name in the data to the member that receives its list, so one loop can fill them all.
struct NamedList {
    std::string_view name;
    Tags Families::*tags;
};

// Besides filling members, this table keeps its names out of plainFamilies; a chain missing here
// would be merged as one that simply ends at its top.
constexpr NamedList specialFamilies[] = {
    {"essenceDarkTags", &Families::essenceDarkTags},
    {"garbBoxTags", &Families::garbBoxTags},
    {"garbPlankTags", &Families::garbPlankTags},
    {"garbPotTags", &Families::garbPotTags},
    {"eventMergeTags", &Families::eventMergeTags},
    {"eventWinTags", &Families::eventWinTags},
    {"ruinTags", &Families::ruinTags},
    {"eggShellTags", &Families::eggShellTags},
    {"superEggTags", &Families::superEggTags},
    {"basketTags", &Families::basketTags},
    {"chestRoyaleTags", &Families::chestRoyaleTags},
    {"cagesTags", &Families::cagesTags},
    {"prisonTags", &Families::prisonTags},
};

constexpr NamedList dropLists[] = {
    {"essenceSmallTags", &Families::essenceSmallTags},
    {"garbPlankDropTags", &Families::garbPlankDropTags},
    {"garbPotDropTags", &Families::garbPotDropTags},
    {"garbageTags", &Families::garbageTags},
    {"eggShellMergeTags", &Families::eggShellMergeTags},
    {"luckyEggDropTags", &Families::luckyEggDropTags},
    {"basket01DropTags", &Families::basket01DropTags},
    {"basket02DropTags", &Families::basket02DropTags},
    {"defaultCollectionTags", &Families::defaultCollectionTags},
};

constexpr std::string_view creatureFamilyNames[] = {
    "griffinTags", "mage01Tags", "mage02Tags", "centaur01Tags", "centaur02Tags", "dragon01Tags",
    "elfTags",     "jinnTags",   "naiadTags",  "pirateTags",    "sylphTags",
};

Tags ReadTags(const Json& list) {
    Tags tags = list.Texts();
    if (tags.empty()) list.Fail("needs at least one tag");
    return tags;
}

}  // namespace

bool Contains(const Tags& tags, std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); }

Families Families::Read(const Json& file) {
    Families families;
    for (const NamedList& list : specialFamilies) families.*list.tags = ReadTags(file["families"][list.name]);
    for (const NamedList& list : dropLists) families.*list.tags = ReadTags(file["drops"][list.name]);
    for (std::string_view name : creatureFamilyNames) {
        families.creatureFamilies.push_back(ReadTags(file["families"][name]));
    }
    // MergeResultsOf uses a shell's position as the index into the other list, so unequal lengths
    // could read past its end.
    if (families.eggShellMergeTags.size() != families.eggShellTags.size()) {
        file["drops"]["eggShellMergeTags"].Fail("needs one tag for each egg shell");
    }

    for (const auto& [name, list] : file["families"].Members()) {
        // Creature chains get no templates here, so TemplateOf knows one of their tags only if
        // another family lists it as well.
        if (std::ranges::count(creatureFamilyNames, name) > 0) continue;
        const Tags tags = ReadTags(list);
        if (std::ranges::count(specialFamilies, name, &NamedList::name) == 0) families.plainFamilies.push_back(tags);
        for (const std::string& tag : tags) {
            const Json settings = file["templates"][tag];
            const ItemTemplate item{settings["canMove"].Bool(true), settings["twoPictures"].Bool(false)};
            // emplace refuses a tag that is already there, so a tag repeated within one list fails
            // too.
            if (!families.templates.emplace(tag, item).second) list.Fail(tag + " stands in another family too");
        }
    }
    for (const auto& [cage, prisoner] : file["prisoners"].Members()) {
        families.prisoners[cage] = {prisoner["creature"].Text(), prisoner["noDelay"].Bool(false)};
    }
    return families;
}

const ItemTemplate* Families::TemplateOf(std::string_view tag) const {
    const auto found = templates.find(tag);
    return found == templates.end() ? nullptr : &found->second;
}

// The first chain that holds the tag wins.
const Tags* Families::CreatureFamilyOf(std::string_view tag) const {
    const auto found = std::ranges::find_if(creatureFamilies, [&](const Tags& tags) { return Contains(tags, tag); });
    return found == creatureFamilies.end() ? nullptr : &*found;
}

}  // namespace brisk
