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

FileResult WriteFile(const std::string& path, int flags, std::string_view bytes, Durability durability) {
    const int descriptor = OpenForWriting(path, flags);
    if (descriptor < 0) return Failure("open", path);
    const bool written = WriteAll(descriptor, bytes) && (durability == Durability::kill || fsync(descriptor) == 0);
    const FileResult result = written ? FileResult{} : Failure("write", path);
    return close(descriptor) != 0 && result ? Failure("close", path) : result;
}

/// A new name is only safe once its folder is on the disk too.
void SyncFolderOf(const fs::path& path) {
    const int descriptor = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

bool FileExists(const fs::path& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace

bool DiskFiles::Exists(const std::string& path) const { return FileExists(path); }

std::optional<std::string> DiskFiles::Read(const std::string& path) const { return ReadFile(path); }

FileResult DiskFiles::Write(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".new";
    FileResult result = WriteFile(beside, O_TRUNC, bytes, durability);
    if (result) result = Rename(beside, path);
    if (!result) unlink(beside.c_str());
    return result;
}

FileResult DiskFiles::Append(const std::string& path, std::string_view bytes) {
    return WriteFile(path, O_APPEND, bytes, Durability::kill);
}

FileResult DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Failure("rename", from);
    if (durability == Durability::powerCut) SyncFolderOf(to);
    return {};
}

FileResult DiskFiles::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT ? FileResult{} : Failure("remove", path);
}

std::optional<std::string> DiskAssets::Read(std::string_view path) { return ReadFile(fs::path(directory) / path); }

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
