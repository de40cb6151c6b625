/* Preloaded into the game to play a failing disk. Every write, sync, rename and unlink that touches the data folder is
 * a step; each is counted and named in a log, and one of them can end the process just before it happens or fail as a
 * full or broken disk would.
 *
 *   BRISKLOWE_FAULT_FOLDER  the data folder, as an absolute path without links; nothing happens without it
 *   BRISKLOWE_FAULT_LOG     a file outside the folder, to which one line a step is added: "STEP CALL FILE [FILE]"
 *   BRISKLOWE_FAULT_STEP    the step, counted from 1, that is attacked; none when it is unset
 *   BRISKLOWE_FAULT         "kill" for SIGKILL before the step, "refuse" to fail it: ENOSPC for a write, EIO for the
 *                           rest; "refuse-then-kill" fails it and kills the process before the same call on the same
 *                           file comes again, as when a disk refuses one write and the battery dies before the next
 *
 * It stands between the game and the C library, so it sees what the game and the C++ library call by name; the C
 * library's own buffered streams would pass it by, and the game writes its data folder with none. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define EXPORTED __attribute__((visibility("default")))

static char folder[PATH_MAX];
static size_t folderLength;
static long attackedStep = -1;
static int refuses, killsAtTheRetry;
static char refusedStep[2 * PATH_MAX + 32];
static int logDescriptor = -1;
static atomic_long stepsTaken;

__attribute__((constructor)) static void ReadOrders(void) {
    const char* asked = getenv("BRISKLOWE_FAULT_FOLDER");
    if (!asked || !*asked || strlen(asked) >= sizeof folder) return;
    strcpy(folder, asked);
    folderLength = strlen(folder);
    while (folderLength > 1 && folder[folderLength - 1] == '/') folder[--folderLength] = 0;

    const char* log = getenv("BRISKLOWE_FAULT_LOG");
    if (log) logDescriptor = (int)syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const char* step = getenv("BRISKLOWE_FAULT_STEP");
    if (step && *step) attackedStep = strtol(step, NULL, 10);
    const char* how = getenv("BRISKLOWE_FAULT");
    killsAtTheRetry = how && strcmp(how, "refuse-then-kill") == 0;
    refuses = killsAtTheRetry || (how && strcmp(how, "refuse") == 0);
}

/* The name within the folder, or NULL for a path outside it. The folder itself is "." */
static const char* InFolder(const char* path) {
    if (!folderLength || !path || strncmp(path, folder, folderLength) != 0) return NULL;
    if (path[folderLength] == 0) return ".";
    return path[folderLength] == '/' ? path + folderLength + 1 : NULL;
}

/* A relative path is taken from the working folder, as the system would. */
static const char* Absolute(const char* path, char* room, size_t size) {
    if (!path || path[0] == '/') return path;
    if (!getcwd(room, size) || strlen(room) + strlen(path) + 2 > size) return path;
    strcat(room, "/");
    strcat(room, path);
    return room;
}

/* The path of a descriptor, or of a name relative to one. */
static const char* PathAt(int descriptor, const char* name, char* room, size_t size) {
    if (name && (name[0] == '/' || descriptor == AT_FDCWD)) return Absolute(name, room, size);
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, room, size - 1);
    if (length < 0) return NULL;
    room[length] = 0;
    if (name && (size_t)length + strlen(name) + 2 <= size) {
        strcat(room, "/");
        strcat(room, name);
    }
    return room;
}

static void Note(long step, const char* call, const char* file, const char* other) {
    if (logDescriptor < 0) return;
    char line[2 * PATH_MAX + 64];
    const int length =
        snprintf(line, sizeof line, "%ld %s %s%s%s\n", step, call, file, other ? " " : "", other ? other : "");
    if (length > 0)
        syscall(SYS_write, logDescriptor, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
}

/* Counts a step on the folder and carries out the orders for it. True when the call is to fail with `error`. */
static int Attacked(const char* call, const char* file, const char* other, int error) {
    if (!file && !other) return 0;
    const long step = atomic_fetch_add(&stepsTaken, 1) + 1;
    Note(step, call, file ? file : other, file ? other : NULL);
    char what[sizeof refusedStep];
    snprintf(what, sizeof what, "%s %s %s", call, file ? file : "", other ? other : "");
    if (killsAtTheRetry && step > attackedStep && strcmp(what, refusedStep) == 0) syscall(SYS_kill, getpid(), SIGKILL);
    if (step != attackedStep) return 0;
    if (!refuses) syscall(SYS_kill, getpid(), SIGKILL);
    strcpy(refusedStep, what);
    errno = error;
    return 1;
}

static int AttackedDescriptor(const char* call, int descriptor, int error) {
    if (!folderLength) return 0;
    const int saved = errno;
    char room[PATH_MAX];
    const int refused = Attacked(call, InFolder(PathAt(descriptor, NULL, room, sizeof room)), NULL, error);
    if (!refused) errno = saved;
    return refused;
}

static int AttackedPaths(const char* call, int fromAt, const char* from, int toAt, const char* to) {
    if (!folderLength) return 0;
    const int saved = errno;
    char fromRoom[PATH_MAX], toRoom[PATH_MAX];
    const char* fromName = InFolder(PathAt(fromAt, from, fromRoom, sizeof fromRoom));
    const char* toName = to ? InFolder(PathAt(toAt, to, toRoom, sizeof toRoom)) : NULL;
    const int refused = Attacked(call, fromName, toName, EIO);
    if (!refused) errno = saved;
    return refused;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

EXPORTED ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (AttackedDescriptor("write", descriptor, ENOSPC)) return -1;
    return NEXT(write)(descriptor, bytes, count);
}

EXPORTED ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (AttackedDescriptor("pwrite", descriptor, ENOSPC)) return -1;
    return NEXT(pwrite)(descriptor, bytes, count, offset);
}

EXPORTED ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    if (AttackedDescriptor("pwrite", descriptor, ENOSPC)) return -1;
    return NEXT(pwrite64)(descriptor, bytes, count, offset);
}

EXPORTED ssize_t writev(int descriptor, const struct iovec* pieces, int count) {
    if (AttackedDescriptor("writev", descriptor, ENOSPC)) return -1;
    return NEXT(writev)(descriptor, pieces, count);
}

EXPORTED int fsync(int descriptor) {
    if (AttackedDescriptor("fsync", descriptor, EIO)) return -1;
    return NEXT(fsync)(descriptor);
}

EXPORTED int fdatasync(int descriptor) {
    if (AttackedDescriptor("fdatasync", descriptor, EIO)) return -1;
    return NEXT(fdatasync)(descriptor);
}

EXPORTED int rename(const char* from, const char* to) {
    if (AttackedPaths("rename", AT_FDCWD, from, AT_FDCWD, to)) return -1;
    return NEXT(rename)(from, to);
}

EXPORTED int renameat(int fromAt, const char* from, int toAt, const char* to) {
    if (AttackedPaths("renameat", fromAt, from, toAt, to)) return -1;
    return NEXT(renameat)(fromAt, from, toAt, to);
}

EXPORTED int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned int flags) {
    if (AttackedPaths("renameat2", fromAt, from, toAt, to)) return -1;
    return NEXT(renameat2)(fromAt, from, toAt, to, flags);
}

EXPORTED int unlink(const char* path) {
    if (AttackedPaths("unlink", AT_FDCWD, path, AT_FDCWD, NULL)) return -1;
    return NEXT(unlink)(path);
}

EXPORTED int unlinkat(int at, const char* path, int flags) {
    if (AttackedPaths("unlinkat", at, path, AT_FDCWD, NULL)) return -1;
    return NEXT(unlinkat)(at, path, flags);
}
