/*
 * Checks that files changed by one WriteTogether are found all old or all new, wherever the
 * writing stops. DiskAttack watches the steps of a write and either keeps a copy of the folder as
 * a kill before each step would leave it, or refuses one chosen step. Opening a folder with
 * DiskFiles finishes a whole journal found there, so Read, which opens the folder afresh, is
 * itself a recovery. The later tests take a journal that is blocked, one that another reader
 * finishes, and one that is cut short.
 */
#include "platform/desktop/DiskFiles.h"

#include <gmock/gmock.h>

#include "support/DiskAttack.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;
using namespace fixtures;

/// Two files that must always agree, and the ways of writing new contents into them.
struct Pair {
    std::string a, b;
    bool operator==(const Pair&) const = default;
};

Pair Read(const std::string& folder) {
    const DiskFiles files(folder, Durability::powerCut);
    // A missing file reads as "none", which is in neither pair, so a lost file fails the
    // comparison with both.
    return {files.Read(folder + "/a").value_or("none"), files.Read(folder + "/b").value_or("none")};
}

struct Change {
    const char* name;
    void (*prepare)(const std::string& folder);
};

/// The folder of each case holds the old pair, and the change writes the new one.
const Pair oldPair{"old a", "old b"}, newPair{"new a", "new b"};

FileResult WriteNew(DiskFiles& files, const std::string& folder) {
    const std::vector<FileChange> changes{{folder + "/a", newPair.a}, {folder + "/b", newPair.b}};
    return files.WriteTogether(changes);
}

void WriteOld(const std::string& folder) {
    DiskFiles files(folder, Durability::powerCut);
    const std::vector<FileChange> changes{{folder + "/a", oldPair.a}, {folder + "/b", oldPair.b}};
    // ASSERT_TRUE returns from the function it stands in and so needs one that returns nothing;
    // WriteNew hands its result back instead, since some callers expect a refusal.
    ASSERT_TRUE(files.WriteTogether(changes));
}

/// Whatever step a kill ends, or the disk refuses, the two files are both old or both new; a refusal is told, and
/// the next write puts everything right.
TEST(DiskFiles, FilesWrittenTogetherLandTogetherWhicheverStepIsKilledOrRefused) {
    const std::vector<Change> cases = {
        {"into a clean folder", [](const std::string&) {}},
        {"over what an earlier kill left beside the files",
         [](const std::string& folder) {
             PutBytes(folder + "/a.new", "stale");
             PutBytes(folder + "/brisklowe.journal.new", "stale");
         }},
    };
    for (const Change& change : cases) {
        SCOPED_TRACE(change.name);
        TemporaryFolder root;
        const std::string start = root / "start";
        WriteOld(start);
        change.prepare(start);

        // A kill before each step, and after the last.
        const std::string killed = root / "killed";
        // The write runs on a copy, because the refusals further down begin again from the
        // untouched start.
        std::filesystem::copy(start, killed, std::filesystem::copy_options::recursive);
        DiskAttack attack(killed, root / "kills");
        std::filesystem::create_directory(attack.copies);
        {
            DiskFiles files(killed, Durability::powerCut);
            // Watched only after the folder is opened, so that the steps are those of the write
            // alone.
            attack.Watch(files);
            ASSERT_TRUE(WriteNew(files, killed));
        }
        ASSERT_THAT(attack.steps, Contains(HasSubstr("rename brisklowe.journal")));
        // The finished folder joins as the state after the last step. There is thus one more kill
        // than there are steps, and kills[i] is the folder just before steps[i].
        attack.kills.push_back(killed);
        bool isMade = false;
        for (std::size_t step = 0; step < attack.kills.size(); ++step) {
            const std::string at = step < attack.steps.size() ? attack.steps[step] : "the end";
            // Turns true at the first copy taken after the journal's rename and stays so. Were
            // that rename steps[4], kills 0 to 4 might hold either pair, and from kills[5] on only
            // the new one would do.
            isMade = isMade || (step > 0 && attack.steps[step - 1] == "rename brisklowe.journal.new");
            // The start that finishes what the kill left may itself be killed at any of its steps.
            DiskAttack again(attack.kills[step], root / ("again" + std::to_string(step)));
            std::filesystem::create_directory(again.copies);
            { const DiskFiles finishing(attack.kills[step], Durability::powerCut, again.Watcher()); }
            // Besides the copies taken during the recovery, the folder in which it ran to its end
            // is checked too.
            again.kills.push_back(attack.kills[step]);
            for (const std::string& killedAgain : again.kills) {
                const Pair found = Read(killedAgain);
                EXPECT_THAT(found, AnyOf(oldPair, newPair)) << "killed before " << at;
                if (isMade) {
                    EXPECT_EQ(found, newPair) << "killed before " << at << ", once the journal was in place";
                }
            }
        }
        EXPECT_TRUE(isMade);

        // Each step refused in turn.
        for (std::size_t refused = 0; refused < attack.steps.size(); ++refused) {
            const std::string folder = root / ("refused" + std::to_string(refused));
            std::filesystem::copy(start, folder, std::filesystem::copy_options::recursive);
            DiskAttack refusal(folder, "");
            refusal.keepsKills = false;
            refusal.refused = static_cast<int>(refused);
            DiskFiles files(folder, Durability::powerCut);
            refusal.Watch(files);
            const FileResult written = WriteNew(files, folder);
            const Pair found = Read(folder);
            EXPECT_THAT(found, AnyOf(oldPair, newPair)) << attack.steps[refused] << " refused";
            // Only success is tied to the new pair. A refused write may still read as new, since
            // the journal can already be in place when a later step fails, and Read then finishes
            // it.
            if (written) {
                EXPECT_EQ(found, newPair) << attack.steps[refused] << " refused, and yet it was written";
            }

            // The same DiskFiles goes on without the refusal, so whatever state the failure left
            // in it must not spoil the next write.
            files.beforeStep = nullptr;
            EXPECT_TRUE(WriteNew(files, folder)) << "after " << attack.steps[refused] << " was refused";
            EXPECT_EQ(Read(folder), newPair);
            EXPECT_FALSE(std::filesystem::exists(folder + "/brisklowe.journal"));
        }
    }
}

TEST(DiskFiles, AJournalThatCannotBeFinishedIsReadThroughAndBlocksEveryWriteUntilItCanBe) {
    TemporaryFolder folder;
    WriteOld(folder.path);
    DiskFiles files(folder.path, Durability::kill);
    std::filesystem::remove(folder / "b");
    // A file cannot be renamed over a directory, so the journal gets into place but b cannot.
    std::filesystem::create_directories(folder / "b/in the way");
    EXPECT_FALSE(WriteNew(files, folder.path));
    EXPECT_EQ(files.Read(folder / "b"), newPair.b) << "the change was made, though not yet in its place";
    EXPECT_FALSE(files.Write(folder / "c", "c")) << "a write must not come between";
    EXPECT_FALSE(std::filesystem::exists(folder / "c"));

    std::filesystem::remove_all(folder / "b");
    // With the way clear, this write first finishes the waiting journal and then writes c, which
    // is why both files read as new below.
    EXPECT_TRUE(files.Write(folder / "c", "c"));
    EXPECT_EQ(Read(folder.path), newPair);
}

TEST(DiskFiles, AJournalFinishedByAnotherReaderOfTheFolderIsStillReadWhereItLies) {
    TemporaryFolder folder;
    WriteOld(folder.path);
    {
        // Killed once the journal was in place and before any file was moved into its own.
        DiskFiles killed(folder.path, Durability::kill, [](DiskStep step, const std::string& path) {
            // Lets the journal's own rename through and refuses the others, which leaves a.new and
            // b.new beside a whole journal.
            return step == DiskStep::rename && !path.ends_with("journal.new") ? EIO : 0;
        });
        ASSERT_FALSE(WriteNew(killed, folder.path));
    }
    // The next start cannot finish it at first, and the folder's second reader then does.
    bool isRefused = true;
    // The hook goes in with the constructor because that is where the recovery runs. It holds
    // isRefused by reference, so clearing the flag afterwards lets later renames pass.
    DiskFiles first(folder.path, Durability::kill,
                    [&](DiskStep step, const std::string&) { return step == DiskStep::rename && isRefused ? EIO : 0; });
    isRefused = false;
    // This one moves the files into place and ends the journal, while the first reader still
    // remembers it as unfinished. The first must therefore find each file at its final path.
    const DiskFiles second(folder.path, Durability::kill);
    for (const std::string name : {"a", "b"}) {
        const std::string path = folder / name;
        EXPECT_TRUE(first.Exists(path)) << name;
        EXPECT_EQ(first.Read(path).value_or("none"), name == "a" ? newPair.a : newPair.b);
        EXPECT_TRUE(first.Size(path)) << name;
    }
}

TEST(DiskFiles, AJournalThatIsNotWholeIsNotFollowed) {
    TemporaryFolder folder;
    WriteOld(folder.path);
    PutBytes(folder / "a.new", "never written together");
    // Were this journal followed, a would read "never written together" beside the old b.
    PutBytes(folder / "brisklowe.journal", "Brisklowe: these files were written together\na\n");
    EXPECT_EQ(Read(folder.path), oldPair);
    EXPECT_FALSE(std::filesystem::exists(folder / "brisklowe.journal"));
}

}  // namespace
}  // namespace brisk
