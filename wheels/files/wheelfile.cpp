#include "wheels/files/wheelfile.h"

#include "wheels/core/text.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <ostream>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wheel {

namespace {

const char* stepWords(WheelFileError::Step step) {
    switch (step) {
    case WheelFileError::Step::noName: return "No file name given";
    case WheelFileError::Step::open: return "Cannot open";
    case WheelFileError::Step::create: return "Cannot create";
    case WheelFileError::Step::write: return "Cannot write";
    case WheelFileError::Step::flush: return "Cannot flush";
    case WheelFileError::Step::close: return "Cannot close";
    case WheelFileError::Step::replace: return "Cannot replace";
    case WheelFileError::Step::permissions: return "Cannot set permissions of";
    }
    return "Cannot write";
}

std::string developerText(WheelFileError::Step step, const std::string& fileName, int error) {
    if (step == WheelFileError::Step::noName) {
        return stepWords(step);
    }
    return std::string(stepWords(step)) + " " + fileName + ": " + std::strerror(error);
}

} // namespace

WheelFileError::WheelFileError(Step step, std::string fileName, int systemError)
    : std::runtime_error(developerText(step, fileName, systemError)), step_(step), fileName_(std::move(fileName)),
      systemError_(systemError) {}

std::string wheelHeader(const WheelState& state) {
    return decimalText(state.played) + " numere la " + decimalText(state.prize) + "/" +
           decimalText(state.condition) + " pentru extragerea cu " + decimalText(state.drawn) +
           " numere in " + decimalText(state.ticketCount) + " variante simple.\r\n";
}

namespace {

using Step = WheelFileError::Step;

[[noreturn]] void fail(Step step, const std::string& fileName, int error) {
    throw WheelFileError(step, fileName, error);
}

// Owns a file descriptor; closes it on every way out.
class FileHandle {
public:
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }
    // Closes now and reports the result, since a deferred write error may show here.
    int close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }

private:
    int descriptor_;
};

// Removes the temporary file unless the rename has taken it over.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    const std::string& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::string path_;
};

void writeAll(int descriptor, const char* data, std::size_t size, const std::string& fileName) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(Step::write, fileName, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Streams the wheel through a fixed buffer so a large wheel never sits in
// memory as text; `flush(data, size)` takes each full buffer.
template <typename Flush>
void streamContent(const WheelState& state, Flush flush) {
    constexpr std::size_t bufferSize = 1 << 16;
    std::string buffer = wheelHeader(state);
    buffer.reserve(bufferSize + 64);
    const std::int32_t count = state.ticketCount;
    for (std::int32_t i = 1; i <= count; ++i) {
        buffer += ticketText(state.tickets[i]);
        buffer += "\r\n";
        if (buffer.size() >= bufferSize) {
            flush(buffer.data(), buffer.size());
            buffer.clear();
        }
    }
    flush(buffer.data(), buffer.size());
}

// What a file receives: the bytes, handed over in pieces.
using Sink = std::function<void(const char* data, std::size_t size)>;
using Content = std::function<void(const Sink& sink)>;

void writeContent(const Content& content, int descriptor, const std::string& fileName) {
    content([&](const char* data, std::size_t size) {
        writeAll(descriptor, data, size, fileName);
    });
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links so that replacing the file keeps the link.
std::string resolveLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) {
            return current;
        }
        target.resize(static_cast<std::size_t>(length));
        current = target.starts_with('/') ? target : folderOf(current) + "/" + target;
    }
    return current;
}

// Keeps a SIGPIPE raised by writing into a pipe whose reader has gone from
// ending the process: the write then fails with EPIPE like any other write.
// The signal is blocked in this thread only, and one it raised is taken back.
class PipeSignalGuard {
public:
    PipeSignalGuard() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
    }
    PipeSignalGuard(const PipeSignalGuard&) = delete;
    PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;
    ~PipeSignalGuard() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            while (sigtimedwait(&pipeOnly_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t pipeOnly_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

// Writes an existing file where it stands, as a plain "create or replace"
// does. A FIFO or device is opened without waiting: one that nobody reads
// fails at once instead of blocking the caller for good.
void writeInPlace(const Content& content, const std::string& path, const std::string& fileName,
                  bool regular) {
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (regular ? O_TRUNC : O_NONBLOCK);
    FileHandle file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        fail(Step::open, fileName, errno);
    }
    if (!regular) {
        // Opened; from here a full pipe makes the writer wait for its reader.
        const int current = ::fcntl(file.get(), F_GETFL);
        if (current < 0 || ::fcntl(file.get(), F_SETFL, current & ~O_NONBLOCK) < 0) {
            fail(Step::open, fileName, errno);
        }
    }
    PipeSignalGuard guard;
    writeContent(content, file.get(), fileName);
    if (file.close() != 0) {
        fail(Step::close, fileName, errno);
    }
}

// Whether the file can be replaced by renaming a new one over it without the
// result differing from writing it in place: the folder takes a new name, no
// other hard link would keep the old bytes, and the owner stays the same.
// (The group is matched on the new file itself, see replaceByRename.)
bool renameKeepsFile(const struct stat& status, const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0 && status.st_nlink == 1 &&
           status.st_uid == ::geteuid();
}

// A short name of fixed length, so that any name the folder allows for the
// target leaves room for the temporary one.
std::string temporaryName(const std::string& folder, std::random_device& entropy) {
    char name[32];
    std::snprintf(name, sizeof name, "/.wheel-%08x.tmp", static_cast<unsigned>(entropy()));
    return folder + name;
}

// Whether a name is one temporaryName makes: ".wheel-" eight hex digits ".tmp".
bool isTemporaryName(std::string_view name) {
    constexpr std::string_view prefix = ".wheel-", suffix = ".tmp";
    if (name.size() != prefix.size() + 8 + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
        return false;
    }
    const std::string_view digits = name.substr(prefix.size(), 8);
    return std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// A writer holds an exclusive advisory lock on its temporary file for as long
// as the file has that name; the system drops it when the writer dies, even
// by SIGKILL. A temporary file nobody holds is the leftover of a writer that
// was killed before it could remove it.
bool lockTemporary(int descriptor) {
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false; // no locks here (some network file systems): the age decides
        }
    }
    return true;
}

// Removes the leftovers of killed writers from `folder`: files of our own
// temporary pattern, owned by this user, that no writer holds, or, where the
// file system has no locks, that nobody has written for a minute. Nothing else
// is touched, and a failure only leaves a leftover where it was.
void removeStaleTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int folderDescriptor = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name)) {
            continue;
        }
        const int descriptor =
            ::openat(folderDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0) {
            continue;
        }
        struct stat status {};
        bool stale = false;
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
                stale = true; // its writer is gone (the lock is held until the name is removed)
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                stale = ::time(nullptr) - status.st_mtime > 60;
            }
        }
        if (stale) {
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        }
        ::close(descriptor);
    }
    ::closedir(listing);
}

// Holds back the signals that end a program from a terminal or a session
// (Ctrl-C, kill, a closed terminal, Ctrl-\) in this thread while a new file
// is given its name, so that one arriving then ends the program only after
// the rename, without a temporary name left behind.
class TerminationSignalGuard {
public:
    TerminationSignalGuard() {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            sigaddset(&blocked, signal);
        }
        pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
    }
    TerminationSignalGuard(const TerminationSignalGuard&) = delete;
    TerminationSignalGuard& operator=(const TerminationSignalGuard&) = delete;
    ~TerminationSignalGuard() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_{};
};

// Gives an existing file the group and permissions of the file it replaces.
// False when the group cannot be kept (the caller then writes in place).
bool takeOver(int descriptor, const struct stat* existing, const std::string& fileName) {
    if (existing == nullptr) {
        return true; // a new file: 0666 less the umask
    }
    if (existing->st_gid != ::getegid() &&
        ::fchown(descriptor, static_cast<uid_t>(-1), existing->st_gid) != 0) {
        return false;
    }
    if (::fchmod(descriptor, existing->st_mode & 07777) != 0) {
        fail(Step::permissions, fileName, errno);
    }
    return true;
}

// Writes the content and makes sure it is on disk.
void writeComplete(const Content& content, int descriptor, const std::string& fileName) {
    writeContent(content, descriptor, fileName);
    if (::fsync(descriptor) != 0) {
        fail(Step::flush, fileName, errno);
    }
}

enum class Replaced { done, groupNotKept, unnamedNotSupported };

// Closes the complete temporary file and renames it over the target.
// The writer's lock on the temporary file stays until the rename (a copy of
// the descriptor shares it), so no other writer takes the file for a leftover.
void closeAndRename(FileHandle& file, TemporaryFile& temporary, const std::string& target,
                    const std::string& fileName) {
    const FileHandle lockHolder(::dup(file.get()));
    if (file.close() != 0) {
        fail(Step::close, fileName, errno);
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        fail(Step::replace, fileName, errno);
    }
    temporary.release();
}

// Writes the wheel into a file without a name in the target's folder, then
// links it under a temporary name and renames that over the target (a new
// target is linked directly). A program killed while writing leaves nothing.
Replaced replaceByUnnamedFile(const Content& content, const std::string& target, const std::string& fileName,
                              const struct stat* existing) {
    const std::string folder = folderOf(target);
    FileHandle file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            return Replaced::unnamedNotSupported;
        }
        fail(Step::create, fileName, errno);
    }
    if (!takeOver(file.get(), existing, fileName)) {
        return Replaced::groupNotKept;
    }
    writeComplete(content, file.get(), fileName);
    lockTemporary(file.get()); // held under its temporary name, if it gets one
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    const TerminationSignalGuard holdSignals;
    if (existing == nullptr && ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        if (file.close() != 0) {
            const int error = errno;
            ::unlink(target.c_str());
            fail(Step::close, fileName, error);
        }
        return Replaced::done;
    }
    std::random_device entropy;
    std::string temporaryPath;
    for (int attempt = 0; attempt < 100 && temporaryPath.empty(); ++attempt) {
        const std::string candidate = temporaryName(folder, entropy);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporaryPath = candidate;
        } else if (errno != EEXIST) {
            // No /proc, or a file system that will not link it: write it again, named.
            return Replaced::unnamedNotSupported;
        }
    }
    if (temporaryPath.empty()) {
        fail(Step::create, fileName, EEXIST);
    }
    TemporaryFile temporary(temporaryPath);
    closeAndRename(file, temporary, target, fileName);
    return Replaced::done;
}

// The same through a named temporary file, where unnamed files are not to be
// had; the signals that end a program are held back meanwhile, so that the
// temporary file is removed before one takes effect.
Replaced replaceByNamedFile(const Content& content, const std::string& target, const std::string& fileName,
                            const struct stat* existing) {
    const TerminationSignalGuard holdSignals;
    std::random_device entropy;
    const std::string folder = folderOf(target);
    int descriptor = -1;
    std::string temporaryPath;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporaryPath = temporaryName(folder, entropy);
        descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            fail(Step::create, fileName, errno);
        }
        if (descriptor >= 0 && lockTemporary(descriptor)) {
            // Another writer clearing leftovers may have taken it for one
            // between the creation and the lock: then it has no name any more.
            struct stat status {};
            if (::fstat(descriptor, &status) != 0 || status.st_nlink == 0) {
                ::close(descriptor);
                descriptor = -1;
            }
        }
    }
    if (descriptor < 0) {
        fail(Step::create, fileName, EEXIST);
    }
    TemporaryFile temporary(temporaryPath);
    FileHandle file(descriptor);
    if (!takeOver(file.get(), existing, fileName)) {
        return Replaced::groupNotKept;
    }
    writeComplete(content, file.get(), fileName);
    closeAndRename(file, temporary, target, fileName);
    return Replaced::done;
}

// Writes the wheel beside the target and puts it in the target's place once
// complete. Returns false, having changed nothing, when an existing target's
// group cannot be kept; the caller then writes in place.
bool replaceByRename(const Content& content, const std::string& target, const std::string& fileName,
                     const struct stat* existing) {
    removeStaleTemporaries(folderOf(target));
    Replaced result = replaceByUnnamedFile(content, target, fileName, existing);
    if (result == Replaced::unnamedNotSupported) {
        result = replaceByNamedFile(content, target, fileName, existing);
    }
    return result == Replaced::done;
}

// How writeWheelFile goes about a name: the checks it makes before writing,
// throwing their WheelFileError, and then the way it will write.
enum class Plan { newFile, inPlaceSpecial, existingRegular };

Plan planWrite(const std::string& fileName, struct stat& status) {
    if (fileName.empty()) {
        throw WheelFileError(Step::noName, fileName, 0);
    }
    if (::stat(fileName.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            fail(Step::open, fileName, errno); // a link loop, a folder that is not one, ...
        }
        return Plan::newFile;
    }
    if (S_ISDIR(status.st_mode)) {
        fail(Step::replace, fileName, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return Plan::inPlaceSpecial;
    }
    // A file that nobody may write is read-only, for root as well.
    if (::access(fileName.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        fail(Step::replace, fileName, EACCES);
    }
    return Plan::existingRegular;
}

} // namespace

void writeWheel(const WheelState& state, std::ostream& out) {
    streamContent(state, [&](const char* data, std::size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
    });
}

namespace {

void writeFile(const Content& content, const std::string& fileName) {
    struct stat status {};
    switch (planWrite(fileName, status)) {
    case Plan::newFile:
        // A new file (or a dangling link's target): appears only once complete.
        replaceByRename(content, resolveLinks(fileName), fileName, nullptr);
        return;
    case Plan::inPlaceSpecial:
        writeInPlace(content, fileName, fileName, false);
        return;
    case Plan::existingRegular: {
        const std::string target = resolveLinks(fileName);
        if (!renameKeepsFile(status, folderOf(target)) || !replaceByRename(content, target, fileName, &status)) {
            writeInPlace(content, target, fileName, true);
        }
        return;
    }
    }
}

} // namespace

void writeWheelFile(const WheelState& state, const std::string& fileName) {
    writeFile([&](const Sink& sink) { streamContent(state, sink); }, fileName);
}

void writeTextFile(std::string_view text, const std::string& fileName) {
    writeFile([&](const Sink& sink) { sink(text.data(), text.size()); }, fileName);
}

void checkWheelFileWritable(const std::string& fileName) {
    struct stat status {};
    if (planWrite(fileName, status) == Plan::newFile) {
        // Created in its folder, unnamed or under a temporary name.
        const std::string folder = folderOf(resolveLinks(fileName));
        struct stat folderStatus {};
        if (::stat(folder.c_str(), &folderStatus) != 0) {
            fail(Step::create, fileName, errno);
        }
        if (!S_ISDIR(folderStatus.st_mode)) {
            fail(Step::create, fileName, ENOTDIR);
        }
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            fail(Step::create, fileName, errno);
        }
    }
}

std::string fileErrorText(const WheelFileError& error) {
    static constexpr const char* doing[] = {
        "nu pot scrie",          // noName: see below
        "nu pot deschide",       // open
        "nu pot crea",           // create
        "nu pot scrie in",       // write
        "nu pot salva pe disc",  // flush
        "nu pot inchide",        // close
        "nu pot inlocui",        // replace
        "nu pot pastra drepturile lui", // permissions
    };
    if (error.step() == WheelFileError::Step::noName) {
        return "nu s-a dat niciun nume de fisier";
    }
    return std::string(doing[static_cast<int>(error.step())]) + " " + printableExcerpt(error.fileName(), 200) +
           ": " + systemErrorText(error.systemError());
}

} // namespace wheel
