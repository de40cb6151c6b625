/*
 * Tests the binary save format from both sides: sample files and hand-built streams are decoded,
 * and saves are encoded and read back. The small helpers join records, numbers and names into a
 * stream with one member, so a test can put a value of any shape, valid or not, in that member's
 * place. The last tests cover what is done with a save in memory: the version steps, the filling
 * up of short arrays, and setting fields from JSON text.
 */
#include <gmock/gmock.h>

#include "state/save/Nrbf.h"
#include "state/save/SaveJson.h"
#include "state/save/SaveStream.h"
#include "state/save/SaveUpgrade.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;
using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

std::string Sample(const std::string& name) {
    return fixtures::BytesOf(BRISKLOWE_SOURCE_DIR "/tests/state/saves/" + name + ".dat");
}

SaveData Decoded(const std::string& stream) {
    const DecodedSave decoded = DecodeSave(stream);
    EXPECT_EQ(decoded.error, "");
    // A failed decoding is reported, and the test goes on with a default save instead of stopping.
    return decoded.save.value_or(SaveData{});
}

std::string Encoded(const SaveData& save) {
    // The string is not empty, so an encoder that appended instead of replacing would be noticed.
    std::string stream = "left over from an earlier write";
    EncodeSave(save, stream);
    return stream;
}

// Literal text gets its length in front as a single byte, "coins" as 5 and five letters. The
// format uses seven bits of a byte for the length, so literals must stay under 128 bytes.
std::string Piece(const char* text) { return static_cast<char>(std::string_view(text).size()) + std::string(text); }
// A `std::string` is taken as finished bytes, without a length, so pieces built earlier can be
// nested.
std::string Piece(const std::string& bytes) { return bytes; }
// Numbers and enums are copied as they lie in memory, so the argument's type sets the width: 1
// gives four bytes, '\0' gives one. The stream is right only on a little-endian machine.
std::string Piece(auto number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
std::string Bytes(auto... pieces) { return (Piece(pieces) + ...); }

/// A stream whose record has the one member, of any type; `rest` is its value and the objects after it.
std::string SaveWith(const char* member, const std::string& rest) {
    // Ids 1 and 2 are used up by the record and its library, so the objects in `rest` are numbered
    // from 3.
    return Bytes(Record::SerializationHeader, 1, -1, 1, 0, Record::ClassWithMembersAndTypes, 1, "SaveData", 1, member,
                 BinaryType::Object, 2, rest, Record::MessageEnd);
}

std::string Repeated(const std::string& bytes, int times) {
    std::string all;
    while (times-- > 0) all += bytes;
    return all;
}

std::string ListOf(int size, const std::string& items) {
    // The values follow in the order of the member names, the array first and then the size.
    // `size` is free to disagree with the array, which some tests rely on. The list itself is
    // object 5, so its array is numbered 6.
    return Bytes(Record::SystemClassWithMembersAndTypes, 5, "List", 2, "_items", "_size", BinaryType::StringArray,
                 BinaryType::Primitive, Primitive::Int32, items, size);
}

TEST(SaveStream, ANewGameIsWhatAnotherWriterMakesOfIt) {
    const std::string sample = Sample("new-game");
    EXPECT_TRUE(Decoded(sample) == NewGameSave());

    // Up to the first list's contents there is only one way to write it.
    const std::size_t fixed = sample.find("_version") + 12;
    EXPECT_EQ(Encoded(NewGameSave()).substr(0, fixed), sample.substr(0, fixed));
}

TEST(SaveStream, ReadsEveryShapeOfValue) {
    const SaveData save = Decoded(Sample("every-shape"));
    EXPECT_EQ(save.coins, 2'147'483'646);
    EXPECT_EQ(save.dailyBonusDate, "گنجینه");
    // Empty and absent texts must stay apart when read.
    EXPECT_EQ(save.campaignQuestTypeTag[0], "");
    EXPECT_EQ(save.campaignQuestTypeTag[1], std::nullopt);
    EXPECT_EQ(save.campaignQuestTypeTag[26], "🏰");
    EXPECT_EQ(save.moveableTag[9315], "");
    EXPECT_EQ(save.moveableColumn[347], -1);
    EXPECT_TRUE(save.dialogs[508] && !save.dialogs[509]);
    EXPECT_THAT(save.newShopItemTags, ElementsAre("tag3", "tag2", "tag1"));
    EXPECT_EQ(FormatDate(save.saveTime, "yyyy-MM-dd H:mm"), "2026-03-01 14:07");
    EXPECT_EQ(save.saveTime.kind, DateTimeKind::Local);
}

TEST(SaveStream, SamplesSurviveAWriteAndARead) {
    for (const char* name : {"new-game", "version-1000", "every-shape"}) {
        const SaveData save = Decoded(Sample(name));
        const SaveData again = Decoded(Encoded(save));
        EXPECT_TRUE(again == save) << name;
        EXPECT_EQ(again.saveTime.kind, save.saveTime.kind) << name;
    }
}

TEST(SaveStream, AcceptsFormsThatTheGameDoesNotWrite) {
    // The reference to object 9 comes before the object itself, so it can only be resolved later.
    const std::string forwardReference = Bytes(Record::MemberReference, 9, Record::BinaryObjectString, 9, "sale");
    EXPECT_EQ(Decoded(SaveWith("specialOfferTag", forwardReference)).specialOfferTag, "sale");
    EXPECT_EQ(Decoded(SaveWith("coins", Bytes(Record::MemberPrimitiveTyped, Primitive::Int32, 7))).coins, 7);

    const std::string generalArray =
        Bytes(Record::BinaryArray, 3, '\0', 1, 2, BinaryType::Primitive, Primitive::Int32, 1, -1);
    EXPECT_THAT(Decoded(SaveWith("roomStates", generalArray)).roomStates, ElementsAre(1, -1));

    // The array contains itself, under a member that the save does not know. It must be passed
    // over without following the circle, and the other fields keep their defaults.
    const std::string circular = Bytes(Record::ArraySingleObject, 3, 1, Record::MemberReference, 3);
    EXPECT_TRUE(Decoded(SaveWith("fromANewerVersion", circular)) == SaveData{});
}

TEST(SaveStream, RefusesHostileStreamsAndSaysWhy) {
    constexpr int huge = 2'000'000'000;
    std::string nested;
    // Each array holds the next one, nearly 100,000 deep, which would exhaust the stack of a
    // reader that recursed without a limit.
    for (int id = 3; id < 100'000; ++id) nested += Bytes(Record::ArraySingleObject, id, 1);
    // The length is written seven bits at a time, the low ones first: 127 + 127 * 128 = 16,383.
    // Referred to 1000 more times at five bytes each, this text would grow from about 21 KB to
    // over 16 million characters.
    const std::string longText = Bytes(Record::BinaryObjectString, 4) + "\xff\x7f" + std::string(16'383, 'x');

    // The huge length with no elements must fail as a stream that ends, not by first allocating
    // two billion entries. A run of nulls fails both when it is longer than the array, 3 in 2, and
    // when it is 0.
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends too early"},
        {"not a save at all", "does not begin like a save"},
        {Sample("other-class"), "something other than a saved game"},
        {SaveWith("roomStates", Bytes(Record::ArraySinglePrimitive, 3, huge, Primitive::Int32)), "ends too early"},
        {SaveWith("roomStates", Bytes(Record::ArraySinglePrimitive, 3, -1, Primitive::Int32)), "negative length"},
        {SaveWith("moveableTag", Bytes(Record::ArraySingleString, 3, 2, Record::ObjectNullMultiple, 3)),
         "does not fit"},
        {SaveWith("moveableTag", Bytes(Record::ArraySingleString, 3, 2, Record::ObjectNullMultiple, 0)),
         "does not fit"},
        {SaveWith("moveableTag", Bytes(Record::ArraySingleString, 3, 1001, longText,
                                       Repeated(Bytes(Record::MemberReference, 4), 1000))),
         "far more text"},
        {SaveWith("moveableTag", Bytes(Record::ArraySingleString, 3, 1, Record::MemberReference, 3)), "wrong type"},
        {SaveWith("moveableTag", Bytes(Record::MemberReference, 77)), "missing object 77 in moveableTag"},
        {SaveWith("moveableTag", nested), "nested too deeply"},
        {SaveWith("coins", Bytes(Record::BinaryObjectString, 3, "ten")), "wrong type in coins"},
        {SaveWith("itemsInReserve", Bytes(Record::MemberReference, 1)), "wrong type in itemsInReserve"},
        {SaveWith("itemsInReserve", ListOf(huge, Bytes(Record::ArraySingleString, 6, 0))), "longer than its array"},
    };
    for (const auto& [stream, reason] : cases) {
        const DecodedSave decoded = DecodeSave(stream);
        EXPECT_FALSE(decoded.save) << reason;
        EXPECT_THAT(decoded.error, HasSubstr(reason));
    }
}

TEST(SaveStream, ReadsLongArraysAndListsWhole) {
    constexpr int aMillion = 1'000'000;
    const std::string text = Bytes(Record::BinaryObjectString, 4, "Super_Egg");
    // One less than a million, because the text itself is the first element. The nine million
    // characters that this stands for must still be accepted.
    const std::string references = Repeated(Bytes(Record::MemberReference, 4), aMillion - 1);

    const SaveData items =
        Decoded(SaveWith("moveableTag", Bytes(Record::ArraySingleString, 3, aMillion, text, references)));
    EXPECT_EQ(items.moveableTag.size(), std::size_t{aMillion});
    EXPECT_EQ(items.moveableTag.back(), "Super_Egg");

    const SaveData reserve = Decoded(
        SaveWith("itemsInReserve", ListOf(aMillion, Bytes(Record::ArraySingleString, 6, aMillion, text, references))));
    EXPECT_EQ(reserve.itemsInReserve.size(), std::size_t{aMillion});
}

TEST(SaveStream, AFewBytesNeverStandForMoreThanAMillionNullsPastWhatAnArrayKeeps) {
    constexpr int huge = 2'000'000'000;
    const std::string text = Bytes(Record::BinaryObjectString, 4, "Super_Egg");

    const SaveData nulls = Decoded(
        SaveWith("shopItemTag", Bytes(Record::ArraySingleString, 3, huge, Record::ObjectNullMultiple, huge - 1, text)));
    // The array is cut to a bounded size, more than the usual 200 entries but under two million.
    EXPECT_GT(nulls.shopItemTag.size(), 200u);
    EXPECT_LT(nulls.shopItemTag.size(), 2'000'000u);
    // The text at the far end lies beyond the cut, so only nulls are left.
    EXPECT_THAT(nulls.shopItemTag, Each(Eq(std::nullopt)));

    // The nulls of a list take up no room at all.
    const SaveData list = Decoded(SaveWith(
        "newShopItemTags", ListOf(huge, Bytes(Record::ArraySingleString, 6, huge, text, Record::ObjectNullMultiple,
                                              huge - 2, Record::MemberReference, 4))));
    // The nulls of the list are dropped, so its first and last elements end up side by side.
    EXPECT_THAT(list.newShopItemTags, ElementsAre("Super_Egg", "Super_Egg"));
}

TEST(SaveStream, ACutStreamIsNeverTakenForASave) {
    const std::string whole = Sample("every-shape");
    // Starts one byte short, where only the end of the stream is missing, and goes down in steps
    // of 997, so that the cuts fall in different places.
    for (std::size_t length = whole.size() - 1; length > 997; length -= 997) {
        EXPECT_FALSE(DecodeSave(whole.substr(0, length)).save) << length;
    }
}

TEST(SaveUpgrade, RunsEachMissingStepOnceAndInOrder) {
    fixtures::RecordingLog log;
    SaveData save = Decoded(Sample("version-1000"));
    // True means that the save was changed. At 1600 there is nothing left to do, and a save from a
    // newer version, 1700, is not touched by any step either.
    EXPECT_TRUE(CheckGameVersion(save, log));
    EXPECT_THAT(log.lines, ElementsAre("Updating save structure to 1.0.80", EndsWith("1.2.00"), EndsWith("1.4.00"),
                                       EndsWith("1.5.20"), EndsWith("1.5.30"), EndsWith("1.6.00")));
    SaveData expected = NewGameSave();
    expected.gameVersion = 1600;
    // The steps set these two flags, so an upgraded save differs from a new game in them as well
    // as in its version.
    expected.gameVersionPrices = expected.moveablePosUpdate = true;
    EXPECT_TRUE(save == expected);
    EXPECT_FALSE(CheckGameVersion(save, log));

    save.gameVersion = 1700;
    EXPECT_FALSE(CheckGameVersion(save, log));
}

TEST(SaveData, MissingAndShortArraysAreFilledUp) {
    SaveData save;
    save.roomStates = {1};
    save.dailyQuestTypeTag = {"a", "b"};
    save.moveableTag.resize(12'000);
    CompleteArrays(save);
    EXPECT_EQ(save.roomStates.at(0), 1);
    // Entries past the given ones get the field's own default, which is -10 for rooms and not 0.
    EXPECT_EQ(save.roomStates.at(99), -10);
    // Arrays that belong together follow the length of their tags, whether that is shorter than
    // usual, as here, or longer, as with the 12,000 moveables.
    EXPECT_EQ(save.dailyQuestLevel.size(), 2u);
    EXPECT_EQ(save.moveableIsLeft.size(), 12'000u);
    EXPECT_EQ(save.creatureTag, NewGameSave().creatureTag);
}

TEST(SaveJson, SetsFieldsByNameAndRefusesWhatDoesNotFit) {
    SaveData save = NewGameSave();
    SetSaveField(save, "coins", "250");
    SetSaveField(save, "shopItemTag", R"(["a", null, ""])");
    SetSaveField(save, "saveTime", R"("2026-12-26T12:30:00")");
    // Three values were given, but the array keeps its 200 entries, and the rest are null.
    EXPECT_EQ(save.shopItemTag.size(), 200u);
    EXPECT_THAT(SaveToJson(save), AllOf(HasSubstr(R"("coins":250)"), HasSubstr(R"("shopItemTag":["a",null,"",null)"),
                                        HasSubstr(R"("saveTime":"2026-12-26T12:30:00")")));

    const SaveData before = save;
    std::string tooManyRooms = "[1";
    // With the first entry this makes 101, one more than the rooms can hold.
    for (int room = 1; room <= 100; ++room) tooManyRooms += ", 1";
    // In order: an unknown name, a fraction, a number beyond 32 bits, a number for a truth value,
    // a null among numbers, broken JSON, and too many entries.
    const std::pair<const char*, std::string> refused[] = {
        {"gold", "1"},
        {"coins", "1.5"},
        {"coins", "3000000000"},
        {"isFirstLoad", "1"},
        {"roomStates", "[1, null]"},
        {"lives", "{"},
        {"roomStates", tooManyRooms + "]"},
    };
    for (const auto& field : refused) {
        EXPECT_THAT([&] { SetSaveField(save, field.first, field.second); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(field.first)));
    }
    // A refusal must leave the save as it was, even where the first entry was valid, as in "[1,
    // null]".
    EXPECT_TRUE(save == before);
    EXPECT_THAT([&] { SetSaveField(save, "roomStates", tooManyRooms + "]"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("no more than the 100 entries")));
}

}  // namespace
}  // namespace brisk
