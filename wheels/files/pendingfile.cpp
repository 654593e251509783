#include "wheels/files/pendingfile.h"

#include "wheels/files/filelock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wheel::writer {

void fail(Step step, const std::string& fileName, int error, const std::string& keptCopy) {
    throw FileWriteError(step, fileName, error, keptCopy);
}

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

void writeContent(const ByteSource& content, int descriptor, const std::string& fileName) {
    content([&](const char* data, std::size_t size) { writeAll(descriptor, data, size, fileName); });
}

void writeComplete(const ByteSource& content, int descriptor, const std::string& fileName) {
    writeContent(content, descriptor, fileName);
    if (::fsync(descriptor) != 0) {
        fail(Step::flush, fileName, errno);
    }
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder.ends_with('/') ? folder + name : folder + "/" + name;
}

TerminationSignalGuard::TerminationSignalGuard() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&blocked, signal);
    }
    pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
}

TerminationSignalGuard::~TerminationSignalGuard() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

std::string hexWord(std::random_device& entropy) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(entropy()));
    return digits;
}

namespace {

// A short name of fixed length, so that any name the folder allows for the
// target leaves room for the temporary one.
std::string temporaryName(const std::string& folder, std::random_device& entropy) {
    return inFolder(folder, ".wheel-" + hexWord(entropy) + ".tmp");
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
// Without locks (some network file systems) the age decides.
bool lockTemporary(int descriptor) { return flockRetrying(descriptor, LOCK_EX); }

} // namespace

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

bool unnamedFilesLinkable() {
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

PendingFile::PendingFile(const std::string& folder, bool unnamed, mode_t mode, const std::string& fileName)
    : folder_(folder), fileName_(fileName) {
    if (unnamed) {
        file_.reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (file_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            fail(Step::create, fileName, errno);
        }
        return; // where the file system has none, not created()
    }
    std::random_device entropy;
    for (int attempt = 0; attempt < 100 && file_.get() < 0; ++attempt) {
        temporary_ = temporaryName(folder, entropy);
        file_.reset(::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file_.get() < 0 && errno != EEXIST) {
            temporary_.clear();
            fail(Step::create, fileName, errno);
        }
        if (file_.get() >= 0 && lockTemporary(file_.get())) {
            // Another writer clearing leftovers may have taken it for one
            // between the creation and the lock: then it has no name any more.
            struct stat status {};
            if (::fstat(file_.get(), &status) != 0 || status.st_nlink == 0) {
                file_.reset(-1);
            }
        }
    }
    if (file_.get() < 0) {
        temporary_.clear();
        fail(Step::create, fileName, EEXIST);
    }
}

PendingFile::~PendingFile() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void PendingFile::close() {
    const int copy = ::dup(file_.get());
    if (copy < 0) {
        fail(Step::close, fileName_, errno);
    }
    if (file_.close() != 0) {
        const int error = errno;
        ::close(copy);
        fail(Step::close, fileName_, error);
    }
    file_.reset(copy);
}

Naming PendingFile::linkAs(const std::string& path) {
    if (temporary_.empty()) {
        if (::linkat(AT_FDCWD, self().c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return Naming::done;
        }
        // No /proc, or a file system that will not link it: written again, named.
        return errno == EEXIST ? Naming::taken : Naming::unsupported;
    }
    // A file system without exclusive renames: a second link, then the first one dropped.
    const bool renamed = ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
    if (!renamed && (errno == EINVAL || errno == ENOSYS) && ::link(temporary_.c_str(), path.c_str()) == 0) {
        ::unlink(temporary_.c_str());
    } else if (!renamed) {
        if (errno == EEXIST) {
            return Naming::taken;
        }
        fail(Step::create, fileName_, errno);
    }
    temporary_.clear();
    return Naming::done;
}

Naming PendingFile::renameOver(const std::string& path) {
    if (temporary_.empty()) {
        // Unnamed: linked under a temporary name first, held as any.
        lockTemporary(file_.get());
        std::random_device entropy;
        for (int attempt = 0; attempt < 100 && temporary_.empty(); ++attempt) {
            const std::string candidate = temporaryName(folder_, entropy);
            if (::linkat(AT_FDCWD, self().c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temporary_ = candidate;
            } else if (errno != EEXIST) {
                return Naming::unsupported;
            }
        }
        if (temporary_.empty()) {
            fail(Step::create, fileName_, EEXIST);
        }
    }
    if (::rename(temporary_.c_str(), path.c_str()) != 0) {
        fail(Step::replace, fileName_, errno);
    }
    temporary_.clear();
    return Naming::done;
}

bool writePlaced(const std::string& folder, mode_t mode, const ByteSource& content, const std::string& fileName,
                 const std::function<bool(PendingFile&)>& prepare, const std::function<Naming(PendingFile&)>& place) {
    removeStaleTemporaries(folder);
    for (const bool unnamed : {true, false}) {
        if (unnamed && !unnamedFilesLinkable()) {
            continue;
        }
        std::optional<TerminationSignalGuard> holdSignals;
        if (!unnamed) {
            holdSignals.emplace();
        }
        PendingFile file(folder, unnamed, mode, fileName);
        if (!file.created()) {
            continue;
        }
        if (!prepare(file)) {
            return false;
        }
        writeComplete(content, file.descriptor(), fileName);
        file.close();
        if (!holdSignals) {
            holdSignals.emplace();
        }
        if (place(file) == Naming::done) {
            return true;
        }
    }
    fail(Step::create, fileName, EOPNOTSUPP); // not reached: a named file is always had or refused
}

} // namespace wheel::writer
