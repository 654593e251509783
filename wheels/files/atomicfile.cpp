#include "wheels/files/atomicfile.h"

#include "wheels/core/text.h"
#include "wheels/files/pendingfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace wheel {

namespace {

const char* stepWords(FileWriteError::Step step) {
    switch (step) {
    case FileWriteError::Step::noName: return "No file name given";
    case FileWriteError::Step::open: return "Cannot open";
    case FileWriteError::Step::create: return "Cannot create";
    case FileWriteError::Step::write: return "Cannot write";
    case FileWriteError::Step::flush: return "Cannot flush";
    case FileWriteError::Step::close: return "Cannot close";
    case FileWriteError::Step::replace: return "Cannot replace";
    case FileWriteError::Step::permissions: return "Cannot set permissions of";
    }
    return "Cannot write";
}

std::string developerText(FileWriteError::Step step, const std::string& fileName, int error,
                          const std::string& keptCopy) {
    if (step == FileWriteError::Step::noName) {
        return stepWords(step);
    }
    std::string text = std::string(stepWords(step)) + " " + fileName + ": " + std::strerror(error);
    if (!keptCopy.empty()) {
        text += " (left incomplete; the new content is in " + keptCopy + ")";
    }
    return text;
}

} // namespace

FileWriteError::FileWriteError(Step step, std::string fileName, int systemError, std::string keptCopy)
    : std::runtime_error(developerText(step, fileName, systemError, keptCopy)), step_(step),
      fileName_(std::move(fileName)), systemError_(systemError), keptCopy_(std::move(keptCopy)) {}

namespace {

using namespace writer;

off_t sizeOf(const ByteSource& content) {
    off_t size = 0;
    content([&](const char*, std::size_t piece) { size += static_cast<off_t>(piece); });
    return size;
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

// Writes the content beside the target and puts it in the target's place once
// complete (a new target is linked directly). Returns false, having changed
// nothing, when an existing target's group cannot be kept; the caller then
// writes in place.
bool replaceByRename(const ByteSource& content, const std::string& target, const std::string& fileName,
                     const struct stat* existing) {
    return writePlaced(
        folderOf(target), 0666, content, fileName,
        [&](PendingFile& file) { return takeOver(file.descriptor(), existing, fileName); },
        [&](PendingFile& file) {
            const Naming naming = existing == nullptr ? file.linkAs(target) : Naming::taken;
            return naming == Naming::taken ? file.renameOver(target) : naming;
        });
}

// Writes a FIFO or device where it stands. It is opened without waiting: one
// that nobody reads fails at once instead of blocking the caller for good.
void writeSpecialFile(const ByteSource& content, const std::string& fileName) {
    FileHandle file(::open(fileName.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        fail(Step::open, fileName, errno);
    }
    // Opened; from here a full pipe makes the writer wait for its reader.
    const int current = ::fcntl(file.get(), F_GETFL);
    if (current < 0 || ::fcntl(file.get(), F_SETFL, current & ~O_NONBLOCK) < 0) {
        fail(Step::open, fileName, errno);
    }
    PipeSignalGuard guard;
    writeContent(content, file.get(), fileName);
    if (file.close() != 0) {
        fail(Step::close, fileName, errno);
    }
}

// The room for `size` bytes in a file rewritten in place, taken before its
// old content is touched: blocks reserved past its end without changing its
// size (given back unless kept), or, where the file system reserves nothing,
// the free space it reports. Either way the file-size limit is checked too.
class Reservation {
public:
    Reservation(int descriptor, const struct stat& status, off_t size, const std::string& fileName)
        : descriptor_(descriptor), from_(status.st_size), to_(size) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(size) > limit.rlim_cur) {
            fail(Step::write, fileName, EFBIG);
        }
        int result = size > 0 ? -1 : 0;
        while (result != 0) {
            result = ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, size);
            if (result == 0 || errno != EINTR) {
                break;
            }
        }
        if (result == 0) {
            return;
        }
        from_ = to_; // nothing to give back
        if (errno != EOPNOTSUPP && errno != ENOSYS) {
            fail(Step::write, fileName, errno); // ENOSPC, EDQUOT, EFBIG
        }
        struct statvfs disk {};
        if (::fstatvfs(descriptor, &disk) == 0) {
            const unsigned long long held = static_cast<unsigned long long>(status.st_blocks) * 512;
            const unsigned long long free =
                static_cast<unsigned long long>(::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) * disk.f_frsize;
            const auto wanted = static_cast<unsigned long long>(size);
            if (wanted > held && wanted - held > free) {
                fail(Step::write, fileName, ENOSPC);
            }
        }
    }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    ~Reservation() {
        if (from_ < to_) {
            // The blocks past the old end go back; where the file system keeps
            // them (ext4 past the end), they go at the file's next truncation.
            ::fallocate(descriptor_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, from_, to_ - from_);
        }
    }
    void keep() { from_ = to_; }

private:
    int descriptor_;
    off_t from_;
    off_t to_;
};

// The new content of a file rewritten in place, written whole and synced in
// a file of its own, then given a name of its own (NAME.nou) before the old
// content is touched: beside the file where its folder allows, else in the
// first of the user's scratch folders that takes it.
class StagedCopy {
public:
    StagedCopy(const ByteSource& content, const std::string& target, const std::string& fileName) {
        std::vector<std::string> folders;
        if (::access(folderOf(target).c_str(), W_OK | X_OK) == 0) {
            folders.push_back(folderOf(target));
        }
        for (const std::string& folder : userScratchFolders()) {
            folders.push_back(folder);
        }
        std::optional<FileWriteError> firstError;
        for (const std::string& folder : folders) {
            try {
                if (stageIn(folder, content, nameOf(target), fileName)) {
                    return;
                }
            } catch (const FileWriteError& error) {
                if (!firstError) {
                    firstError = error;
                }
            }
        }
        throw firstError ? *firstError : FileWriteError(Step::create, fileName, EACCES);
    }
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;
    // Left under its name when the target was not completed.
    ~StagedCopy() = default;

    int descriptor() const { return copy_.get(); }
    const std::string& path() const { return path_; }
    // The target is complete: the copy goes.
    void remove() {
        ::unlink(path_.c_str());
        path_.clear();
    }

private:
    bool stageIn(const std::string& folder, const ByteSource& content, const std::string& name,
                 const std::string& fileName) {
        // Long names are cut so that the suffix fits the folder's limit.
        const std::string stem = name.size() > NAME_MAX - 16 ? name.substr(0, NAME_MAX - 16) : name;
        return writePlaced(folder, 0600, content, fileName, [](PendingFile&) { return true; }, [&](PendingFile& file) {
            copy_.reset(::dup(file.descriptor()));
            if (copy_.get() < 0) {
                fail(Step::open, fileName, errno);
            }
            std::random_device entropy;
            Naming naming = Naming::taken;
            for (int attempt = 0; attempt < 20 && naming == Naming::taken; ++attempt) {
                path_ = inFolder(folder, stem + ".nou" + (attempt == 0 ? "" : "-" + hexWord(entropy)));
                naming = file.linkAs(path_);
            }
            if (naming != Naming::done) {
                path_.clear();
                if (naming == Naming::taken) {
                    fail(Step::create, fileName, EEXIST);
                }
                return naming;
            }
            syncFolder(folder);
            return naming;
        });
    }

    // The copy's name on disk before the old content is touched.
    static void syncFolder(const std::string& folder) {
        const FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (handle.get() >= 0) {
            ::fsync(handle.get());
        }
    }

    FileHandle copy_; // the copy, open for reading
    std::string path_;
};

// Copies the staged copy over the old content, cuts the file to the new
// size and syncs it; any failure names the copy, which stays.
void copyOver(const StagedCopy& copy, int target, off_t size, const std::string& fileName) {
    std::vector<char> buffer(std::size_t{1} << 20);
    for (off_t at = 0; at < size;) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - at, static_cast<off_t>(buffer.size())));
        const ssize_t got = ::pread(copy.descriptor(), buffer.data(), wanted, at);
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            fail(Step::write, fileName, got < 0 ? errno : EIO, copy.path());
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(target, buffer.data() + done, static_cast<std::size_t>(got - done), at + done);
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fail(Step::write, fileName, errno, copy.path());
            }
            done += put;
        }
        at += got;
    }
    if (::ftruncate(target, size) != 0) {
        fail(Step::write, fileName, errno, copy.path());
    }
    if (::fsync(target) != 0) {
        fail(Step::flush, fileName, errno, copy.path());
    }
}

// Rewrites an existing regular file where it stands, keeping its inode and
// so its other names, owner and permissions (see writeFileAtomically).
void rewriteInPlace(const ByteSource& content, const std::string& target, const std::string& fileName) {
    const TerminationSignalGuard holdSignals;
    FileHandle file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        fail(Step::open, fileName, errno);
    }
    const off_t size = sizeOf(content);
    Reservation reservation(file.get(), status, size, fileName);
    StagedCopy copy(content, target, fileName);
    // From here to the end the old content is being replaced: the copy has its name.
    reservation.keep();
    copyOver(copy, file.get(), size, fileName);
    if (file.close() != 0) {
        fail(Step::close, fileName, errno, copy.path());
    }
    copy.remove();
}

// Whether the file can be replaced by renaming a new one over it without the
// result differing from writing it in place: the folder takes a new name, no
// other hard link would keep the old bytes, and the owner stays the same.
// (The group is matched on the new file itself, see takeOver.)
bool renameKeepsFile(const struct stat& status, const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0 && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

// How writeFileAtomically goes about a name: the checks it makes before
// writing, throwing their FileWriteError, and then the way it will write.
enum class Plan { newFile, special, existingRegular };

Plan planWrite(const std::string& fileName, struct stat& status) {
    if (fileName.empty()) {
        throw FileWriteError(Step::noName, fileName, 0);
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
        return Plan::special;
    }
    // A file that nobody may write is read-only, for root as well.
    if (::access(fileName.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        fail(Step::replace, fileName, EACCES);
    }
    return Plan::existingRegular;
}

} // namespace

void writeFileAtomically(const std::string& fileName, const ByteSource& content) {
    struct stat status {};
    switch (planWrite(fileName, status)) {
    case Plan::newFile:
        // A new file (or a dangling link's target): appears only once complete.
        replaceByRename(content, resolveLinks(fileName), fileName, nullptr);
        return;
    case Plan::special:
        writeSpecialFile(content, fileName);
        return;
    case Plan::existingRegular: {
        const std::string target = resolveLinks(fileName);
        if (!renameKeepsFile(status, folderOf(target)) || !replaceByRename(content, target, fileName, &status)) {
            rewriteInPlace(content, target, fileName);
        }
        return;
    }
    }
}

void writeFileAtomically(const std::string& fileName, std::string_view bytes) {
    writeFileAtomically(fileName, [bytes](const ByteSink& sink) { sink(bytes.data(), bytes.size()); });
}

void writeNewFile(const std::string& fileName, const ByteSource& content) {
    if (fileName.empty()) {
        throw FileWriteError(Step::noName, fileName, 0);
    }
    writePlaced(folderOf(fileName), 0600, content, fileName, [](PendingFile&) { return true; }, [&](PendingFile& file) {
        const Naming naming = file.linkAs(fileName);
        if (naming == Naming::taken) {
            fail(Step::create, fileName, EEXIST);
        }
        return naming;
    });
}

void checkFileWritable(const std::string& fileName) {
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

std::vector<std::string> userScratchFolders() {
    const auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
    std::vector<std::string> folders;
    const auto add = [&](const std::string& folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    };
    // The runtime folder is the user's alone (0700) by its definition: one
    // that is not is someone else's, or a mistake.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); absolute(runtime)) {
        struct stat status {};
        if (::stat(runtime, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
            (status.st_mode & 077) == 0) {
            add(runtime);
        }
    }
    if (const char* temporary = std::getenv("TMPDIR"); absolute(temporary)) {
        add(temporary);
    }
    add("/tmp");
    if (const char* home = std::getenv("HOME"); absolute(home)) {
        add(home);
    }
    return folders;
}

std::optional<std::string> keepInNewFile(const std::vector<std::string>& folders, std::string_view stem,
                                         std::string_view extension, const ByteSource& content) {
    std::random_device entropy;
    for (const std::string& folder : folders) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::string name = std::string(stem) + (attempt == 0 ? "" : "-" + hexWord(entropy)) +
                                     std::string(extension);
            const std::string path = inFolder(folder, name);
            try {
                writeNewFile(path, content);
                return path;
            } catch (const FileWriteError& error) {
                if (error.systemError() != EEXIST) {
                    break; // this folder will not take it: the next one
                }
            }
        }
    }
    return std::nullopt;
}

std::string fileErrorReason(const FileWriteError& error) {
    if (error.step() == FileWriteError::Step::noName) {
        return "nu s-a dat niciun nume de fisier";
    }
    std::string text = systemErrorText(error.systemError());
    if (!error.keptCopy().empty()) {
        text += "; fisierul a ramas incomplet, continutul nou intreg este in " + printableExcerpt(error.keptCopy(), 200);
    }
    return text;
}

std::string fileErrorText(const FileWriteError& error) {
    static constexpr const char* doing[] = {
        "nu pot scrie",          // noName: see fileErrorReason
        "nu pot deschide",       // open
        "nu pot crea",           // create
        "nu pot scrie in",       // write
        "nu pot salva pe disc",  // flush
        "nu pot inchide",        // close
        "nu pot inlocui",        // replace
        "nu pot pastra drepturile lui", // permissions
    };
    if (error.step() == FileWriteError::Step::noName) {
        return fileErrorReason(error);
    }
    return std::string(doing[static_cast<int>(error.step())]) + " " + printableExcerpt(error.fileName(), 200) +
           ": " + fileErrorReason(error);
}

} // namespace wheel
