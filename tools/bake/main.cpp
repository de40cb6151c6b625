// Bakes folders of SVG drawings into atlas pages and an index. Only what has changed is rendered or packed again.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "Atlas.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same drawing would bake differently.
constexpr std::string_view kRecipe = "1";

struct Source {
    std::string name, svg, hash;
    std::vector<Piece> pieces;
};

// `index` is the text of the folder's own index file, at first from the last bake and then, if the
// folder changed, the new one.
struct Folder {
    std::string name, hash, index;
    std::vector<Source> sources;
};

// A file that cannot be opened reads as empty, which callers take to mean that nothing was baked
// or cached yet.
std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Beside the file first, since another build may be reading the same cache.
void WriteFile(const fs::path& path, const std::string& bytes) {
    // Two drawings with equal text share a cache file, so the name needs the thread as well as the
    // process.
    const fs::path draft = fmt::format("{}.{}-{}", path.string(), getpid(), gettid());
    // The flush brings a failed write to light before the rename replaces the old file.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, path);
}

std::string Hash(const std::string& text) {
    return fmt::format("{:016x}", std::hash<std::string>{}(text + std::string(kRecipe)));
}

/// Works through the jobs on every core, and says which ones failed.
template <class Job, class Work>
bool InParallel(const std::vector<Job*>& jobs, Work work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception leaving a thread would end the program. Caught here, it costs one job,
            // and the others still run and report.
            try {
                work(*jobs[i]);
            } catch (const std::exception& error) {
                fmt::print(stderr, "assets/art/{}: {}\n", jobs[i]->name, error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& thread : workers) thread = std::jthread(worker);
    // Destroying the threads joins them, so `succeeded` is final when it is read.
    workers.clear();
    return succeeded;
}

std::map<std::string, Folder> ReadFolders(const fs::path& root) {
    std::vector<fs::path> files(fs::recursive_directory_iterator(root), {});
    // Directory order is unspecified, while the folder's hash and the packing depend on the order
    // of the drawings.
    std::sort(files.begin(), files.end());
    std::map<std::string, Folder> folders;
    for (const fs::path& file : files) {
        if (file.extension() != ".svg") continue;
        const fs::path name = file.lexically_relative(root).replace_extension();
        // The first part of the path names the folder: `icons/coin.svg` and `icons/gems/red.svg`
        // both go to `icons`.
        Folder& folder = folders[name.begin()->string()];
        folder.name = name.begin()->string();
        Source& source = folder.sources.emplace_back(Source{.name = name.string(), .svg = ReadFile(file)});
        source.hash = Hash(source.svg);
        // Chained over names and contents, so that adding, renaming or removing a drawing changes
        // it too.
        folder.hash = Hash(folder.hash + "+" + source.name + source.hash);
    }
    return folders;
}

void RenderOrRecall(Source& source, const fs::path& cache) {
    source.pieces = Deserialize(ReadFile(cache / source.hash));
    // `Render` gives at least the whole drawing or throws, so an empty list means that there is no
    // usable cache file.
    if (!source.pieces.empty()) return;
    source.pieces = Render(source.svg);
    WriteFile(cache / source.hash, Serialize(source.pieces));
}

void WritePages(Folder& folder, const fs::path& out) {
    std::vector<NamedPiece> pieces;
    for (Source& source : folder.sources) {
        for (Piece& piece : source.pieces) pieces.push_back({source.name, std::move(piece)});
    }
    std::vector<Raster> pages = Pack(pieces);
    folder.index = fmt::format("folder {}\n", folder.hash);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string name = fmt::format("{}-{}", folder.name, i);
        Raster page = pages[i];
        // Each size is halved from the one before, so a page 1024 wide is written at 1024, 512 and
        // 256.
        for (int halvings = 0; halvings <= kMostHalvings; ++halvings, page = Halved(page)) {
            Bleed(page);
            WriteFile(out / fmt::format("{}-{}.qoi", name, halvings), EncodeQoi(page));
        }
        folder.index += fmt::format("page art/{} {} {}\n", name, pages[i].width, pages[i].height);
    }
    for (const NamedPiece& piece : pieces) folder.index += IndexLines(piece);
    // Written last, because its first line marks the folder as done. If the bake stops earlier,
    // the old hash stays and the folder is baked again.
    WriteFile(out / (folder.name + ".txt"), folder.index);
}

bool Bake(const fs::path& drawings, const fs::path& out, const fs::path& cache) {
    fs::create_directories(out);
    fs::create_directories(cache);
    std::map<std::string, Folder> folders = ReadFolders(drawings);
    std::vector<Folder*> changed;
    std::vector<Source*> needed;
    for (auto& [name, folder] : folders) {
        folder.index = ReadFile(out / (name + ".txt"));
        if (folder.index.starts_with("folder " + folder.hash)) continue;
        changed.push_back(&folder);
        for (Source& source : folder.sources) needed.push_back(&source);
    }
    // Packing needs all the pieces of a folder, so rendering finishes first. After a failure the
    // drawings that did render stay in the cache, and `index.txt` keeps its old text.
    if (!InParallel(needed, [&](Source& source) { RenderOrRecall(source, cache); })) return false;
    if (!InParallel(changed, [&](Folder& folder) { WritePages(folder, out); })) return false;

    std::string index;
    for (const auto& [name, folder] : folders) index += folder.index;
    WriteFile(out / "index.txt", index);
    return true;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: brisklowe-bake SVG_FOLDER OUT_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    try {
        return bake::Bake(argv[1], argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
