/*
 * Runs CheckContent against the game's real assets with one file damaged at a time, and expects a
 * DataError whose message holds that file's path. Two wrappers around DiskAssets do the damage in
 * memory: they alter what Read returns for the victim and pass every other path through. The last
 * test damages a copy on disk instead, so that DiskAssets itself meets the oversized file.
 */
#include "app/ContentCheck.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/Folders.h"
#include "platform/services/Json.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

/// The game's assets, with one file cut down to a share of its lines.
class CutAssets final : public Assets {
public:
    CutAssets(std::string_view victim, double share) : victim(victim), share(share) {}

    std::optional<std::string> Read(std::string_view path) override {
        std::optional<std::string> bytes = whole.Read(path);
        // The cut falls just after the last newline at or before the share, so no line is left
        // half there. With share 0 and a first byte that is no newline, rfind gives npos, and npos
        // + 1 wraps to 0: the file comes back empty.
        if (path == victim) bytes->resize(bytes->rfind('\n', static_cast<std::size_t>(bytes->size() * share)) + 1);
        return bytes;
    }
    // The victim still exists, so only its content can give the damage away.
    bool Exists(std::string_view path) override { return whole.Exists(path); }

private:
    DiskAssets whole{AssetsFolder()};
    std::string_view victim;
    double share;
};

/// The game's assets, with one file in place of another.
class SwappedAssets final : public Assets {
public:
    SwappedAssets(std::string_view victim, const std::string& bytes) : victim(victim), bytes(bytes) {}

    std::optional<std::string> Read(std::string_view path) override {
        return path == victim ? std::optional(bytes) : whole.Read(path);
    }
    bool Exists(std::string_view path) override { return whole.Exists(path); }

private:
    DiskAssets whole{AssetsFolder()};
    std::string_view victim;
    // Not a copy: the string passed in must outlive this object.
    const std::string& bytes;
};

TEST(ContentCheck, RefusesToStartOnDamagedDataAndNamesTheFile) {
    const std::pair<const char*, double> cuts[] = {
        {"tables/dataMoveables.csv", 0.5},   {"tables/dataLayoutMoveables.csv", 0},
        {"tables/dataLayoutRooms.csv", 0.5}, {"tables/dataShopItems.csv", 0},
        {"castle/castle.json", 0.5},         {"economy/offers.json", 0.5},
        {"meta/timers.json", 0.5},           {"text/Persian.json", 0.5},
        {"castle/scene.json", 0.5},
    };
    for (const auto& [path, share] : cuts) {
        CutAssets assets(path, share);
        EXPECT_THAT([&] { CheckContent(assets, "Persian"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(path)));
    }
}

TEST(ContentCheck, RefusesAnAssetNestedTooDeepOrTooLong) {
    // Both shapes are well-formed JSON: the first nests 100,000 arrays, the second is 7 bytes
    // longer than Json::kMaxBytes, nearly all of it spaces.
    const std::string shapes[] = {
        std::string(100'000, '[') + std::string(100'000, ']'),
        R"({"a":)" + std::string(Json::kMaxBytes, ' ') + "1}",
    };
    for (const char* path :
         {"settings.json", "castle/compositions.json", "text/Persian.json", "meta/bonusCodes.json"}) {
        for (const std::string& bytes : shapes) {
            SwappedAssets assets(path, bytes);
            EXPECT_THAT([&] { CheckContent(assets, "Persian"); },
                        testing::ThrowsMessage<DataError>(
                            testing::AllOf(testing::HasSubstr("assets are damaged"), testing::HasSubstr(path))));
        }
    }
}

TEST(ContentCheck, RefusesAnAssetFarLongerThanAnyAndNamesIt) {
    fixtures::TemporaryFolder build;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder())) {
        std::filesystem::create_symlink(std::filesystem::canonical(entry.path()), build / entry.path().filename());
    }
    // This removes the link and not the folder it points to. The real copy that takes its place
    // keeps the resize below from reaching the game's own timers.json.
    std::filesystem::remove(build / "meta");
    std::filesystem::copy(AssetsFolder() + "/meta", build / "meta", std::filesystem::copy_options::recursive);
    // Grows the file to 1 TiB of zeros, which takes next to no room where the file system keeps
    // sparse files.
    std::filesystem::resize_file(build / "meta/timers.json", std::uintmax_t{1} << 40);
    DiskAssets assets(build.path);
    EXPECT_THAT([&] { CheckContent(assets, "English"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("meta/timers.json")));
}

}  // namespace
}  // namespace brisk
