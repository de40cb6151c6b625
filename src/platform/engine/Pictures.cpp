/*
 * Reads the text index of baked pictures into a list of pages and a map by name, then answers
 * lookups in that map. The constructor does all the reading in one pass, so a record can refer
 * only to what stands before it: a picture to its page, a part to its whole picture and to its
 * own. The first record that does not parse ends the reading with one error, and what was read
 * until then stays.
 */
#include "platform/engine/Pictures.h"

#include <sstream>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

constexpr std::string_view kIndex = "art/index.txt";

std::istream& operator>>(std::istream& in, Vec2& point) { return in >> point.x >> point.y; }
std::istream& operator>>(std::istream& in, Rect& box) { return in >> box.min >> box.max; }

}  // namespace

// The index is written by tools/bake, one record a line:
//   folder HASH (the pages of the pictures that follow count from here)
//   page PATH WIDTH HEIGHT
//   picture NAME PAGE TEXELS BOUNDS BORDER OPAQUE
//   part PICTURE NAME PARENT-OR-DASH PIVOT
Pictures::Pictures(Assets& assets, Log& log) : log(log) {
    std::istringstream index(assets.Read(kIndex).value_or(""));
    int firstPage = 0;
    bool isSound = false;
    for (std::string record; index >> record;) {
        isSound = false;
        if (record == "folder") {
            // The hash is read only to get past it.
            isSound = static_cast<bool>(index >> record);
            // With three pages already read, page 1 of this folder becomes page 4 of the whole
            // list.
            firstPage = static_cast<int>(pages.size());
        } else if (record == "page") {
            Page page;
            isSound = static_cast<bool>(index >> page.path >> page.size);
            pages.push_back(page);
        } else if (record == "picture") {
            Picture picture;
            index >> picture.name >> picture.page >> picture.texels >> picture.bounds >> picture.border >>
                picture.isOpaque;
            picture.page += firstPage;
            isSound = index && picture.page >= 0 && picture.page < static_cast<int>(pages.size());
            if (isSound) pictures[picture.name] = picture;
        } else if (record == "part") {
            std::string whole;
            Picture::Part part;
            isSound = index >> whole >> part.name >> part.parent >> part.pivot && Has(whole);
            // A part without a picture record of its own is left out, and reading goes on. The
            // pointer stays good because a map does not move its elements.
            part.picture = Find(whole + "#" + part.name);
            if (isSound && part.picture) pictures[whole].parts.push_back(part);
        }
        if (!isSound) break;
    }
    // Still false if there was no record at all, so an empty index is reported too.
    if (!isSound) log.Error(std::string(kIndex) + " is missing or damaged; delete build/assets/art and build again");
}

const Picture* Pictures::Find(std::string_view name) {
    if (const auto known = pictures.find(name); known != pictures.end()) return &known->second;
    if (!name.empty() && missing.emplace(name).second) log.Error("Missing picture: " + std::string(name));
    return nullptr;
}

}  // namespace brisk
