#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace brisk {
namespace {

namespace fs = std::filesystem;

FileResult Failure(std::string_view action, const std::string& path) {
    return {fmt::format("cannot {} {}: {}", action, path, std::strerror(errno))};
}

/// Opens a file for writing, making it and its folders as needed. Negative on failure.
int OpenForWriting(const fs::path& path, int flags) {
    const auto attempt = [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644); };
    if (const int descriptor = attempt(); descriptor >= 0 || errno != ENOENT) return descriptor;
    std::error_code ignored;  // the second attempt will tell
    fs::create_directories(path.parent_path(), ignored);
    return attempt();
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// A refused step fails as the disk would have failed it.
bool Refused(int error) {
    errno = error;
    return error != 0;
}

constexpr std::string_view journalHeading = "Brisklowe: these files were written together\n";
constexpr std::string_view journalEnd = "end\n";

/// The files that a journal names, or nothing when the text is not a whole journal.
std::optional<std::vector<std::string>> NamesInJournal(std::string_view text, const std::string& directory) {
    if (!text.starts_with(journalHeading) || !text.ends_with(journalEnd)) return {};
    text = text.substr(journalHeading.size(), text.size() - journalHeading.size() - journalEnd.size());
    std::vector<std::string> paths;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == 0 || end == std::string_view::npos) return {};
        const std::string_view name = text.substr(0, end);
        paths.push_back(name.starts_with('/') ? std::string(name) : directory + "/" + std::string(name));
        text.remove_prefix(end + 1);
    }
    return paths;
}

/// Nothing, too, for a file longer than `mostBytes`, which is not read at all.
std::optional<std::string> ReadFile(const fs::path& path,
                                    std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max()) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > mostBytes) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

bool FileExists(const fs::path& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace

DiskFiles::DiskFiles(std::string directory, Durability durability, StepWatch watch)
    : beforeStep(std::move(watch)), directory(std::move(directory)), durability(durability) {
    // Whatever a kill left half renamed is finished before anything is read; until it can be, reads see it finished.
    static_cast<void>(FinishJournal());
}

std::string DiskFiles::Current(const std::string& path) const {
    // Another reader of the folder may have finished the journal since, and then the file is in its place.
    const std::string beside = path + ".new";
    return journalled.contains(path) && FileExists(beside) ? beside : path;
}

bool DiskFiles::Exists(const std::string& path) const { return FileExists(Current(path)); }

std::optional<std::uintmax_t> DiskFiles::Size(const std::string& path) const {
    std::error_code error;
    const auto size = fs::file_size(Current(path), error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> DiskFiles::Read(const std::string& path) const { return ReadFile(Current(path)); }

FileResult DiskFiles::WriteFile(const std::string& path, int flags, std::string_view bytes, Durability wanted) {
    if (Refused(Refusal(DiskStep::write, path))) return Failure("write", path);
    const int descriptor = OpenForWriting(path, flags);
    if (descriptor < 0) return Failure("open", path);
    bool written = WriteAll(descriptor, bytes);
    if (written &&
        (Refused(Refusal(DiskStep::sync, path)) || (wanted == Durability::powerCut && fsync(descriptor) != 0))) {
        written = false;
    }
    const FileResult result = written ? FileResult{} : Failure("write", path);
    return close(descriptor) != 0 && result ? Failure("close", path) : result;
}

FileResult DiskFiles::RenameFile(const std::string& from, const std::string& to) {
    if (Refused(Refusal(DiskStep::rename, from)) || std::rename(from.c_str(), to.c_str()) != 0) {
        return Failure("rename", from);
    }
    // A new name is only safe from a power cut once its folder is on the disk too. The rename stands whether or
    // not that wait succeeds, and a kill cannot take it back, so the write is not called failed for it.
    if (Refused(Refusal(DiskStep::sync, to)) || durability == Durability::kill) return {};
    const int descriptor = open(fs::path(to).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return {};
    fsync(descriptor);
    close(descriptor);
    return {};
}

FileResult DiskFiles::RemoveFile(const std::string& path) {
    if (Refused(Refusal(DiskStep::remove, path))) return Failure("remove", path);
    return unlink(path.c_str()) == 0 || errno == ENOENT ? FileResult{} : Failure("remove", path);
}

FileResult DiskFiles::FinishJournal() {
    if (journalled.empty()) {
        const auto text = ReadFile(JournalPath());
        // A journal that is there but cannot be read may hold the last change: nothing is written until it can be.
        if (!text) return FileExists(JournalPath()) ? Failure("read", JournalPath()) : FileResult{};
        const auto paths = NamesInJournal(*text, directory);
        // Only a rename puts a journal in place, so one that is not whole was never ours to finish: the files
        // that it might name were never touched.
        for (const std::string& path : paths.value_or(std::vector<std::string>())) {
            if (FileExists(path + ".new")) journalled.insert(path);
        }
    }
    while (!journalled.empty()) {
        // Another reader of the folder may have finished it already.
        const std::string& path = *journalled.begin();
        if (FileExists(path + ".new")) {
            if (FileResult renamed = RenameFile(path + ".new", path); !renamed) return renamed;
        }
        journalled.erase(journalled.begin());
    }
    return RemoveFile(JournalPath());
}

FileResult DiskFiles::Write(const std::string& path, std::string_view bytes) {
    if (FileResult finished = FinishJournal(); !finished) return finished;
    const std::string beside = path + ".new";
    FileResult result = WriteFile(beside, O_TRUNC, bytes, durability);
    if (result) result = RenameFile(beside, path);
    if (!result) unlink(beside.c_str());
    return result;
}

FileResult DiskFiles::WriteTogether(std::span<const FileChange> changes) {
    if (changes.size() <= 1) return changes.empty() ? FileResult{} : Write(changes[0].path, changes[0].bytes);
    if (FileResult finished = FinishJournal(); !finished) return finished;

    std::string journal(journalHeading);
    FileResult result;
    for (const FileChange& change : changes) {
        if (result) result = WriteFile(change.path + ".new", O_TRUNC, change.bytes, durability);
        const bool isInside = change.path.starts_with(directory + "/");
        journal += (isInside ? change.path.substr(directory.size() + 1) : change.path) + "\n";
    }
    journal += journalEnd;
    const std::string journalBeside = JournalPath() + ".new";
    if (result) result = WriteFile(journalBeside, O_TRUNC, journal, durability);
    if (result) result = RenameFile(journalBeside, JournalPath());
    if (!result && !FileExists(JournalPath())) {
        for (const FileChange& change : changes) unlink((change.path + ".new").c_str());
        unlink(journalBeside.c_str());
        return result;
    }

    // The journal's rename was the moment of the change, but it is not written until every file is in its place:
    // what is left is finished by the next write or start.
    for (const FileChange& change : changes) journalled.insert(change.path);
    return result ? FinishJournal() : result;
}

FileResult DiskFiles::Append(const std::string& path, std::string_view bytes) {
    return WriteFile(path, O_APPEND, bytes, Durability::kill);
}

FileResult DiskFiles::Rename(const std::string& from, const std::string& to) {
    const FileResult finished = FinishJournal();
    return finished ? RenameFile(from, to) : finished;
}

FileResult DiskFiles::Remove(const std::string& path) {
    const FileResult finished = FinishJournal();
    return finished ? RemoveFile(path) : finished;
}

std::optional<std::string> DiskAssets::Read(std::string_view path) {
    return ReadFile(fs::path(directory) / path, mostBytes);
}

bool DiskAssets::Exists(std::string_view path) { return FileExists(fs::path(directory) / path); }

DataFolderLock::DataFolderLock(const std::string& directory) : descriptor(OpenForWriting(directory + "/lock", 0)) {
    if (descriptor < 0) throw DataFolderError(Failure("use the data folder", directory).error);
    // A file system without locks fails in another way, and is no reason to keep the player out.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw DataFolderError("Brisklowe is already running with the data folder " + directory);
    }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace brisk
