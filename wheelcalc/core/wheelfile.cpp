/*
 * Writes a wheel as text to a path, choosing the route by what already stands there. The path is
 * first followed through symbolic links. A regular file or a new name gets its content through a
 * temporary file in the same folder, which is flushed, closed and then renamed over the target;
 * other existing targets, except directories, are opened and written directly. Both routes meet in
 * the same buffered writer, failures become exceptions carrying the system's error text, and two
 * guard objects close the descriptor and unlink the temporary file while an exception unwinds.
 */
#include "wheelfile.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wheel {

// With 12 played, prize 4, condition 6, 6 drawn and 50 tickets this gives "12 numere la 4/6 pentru
// extragerea cu 6 numere in 50 variante simple." and CR LF.
std::string wheelHeader(const WheelState& state) {
    return decimalText(state.played) + " numere la " + decimalText(state.prize) + "/" +
           decimalText(state.condition) + " pentru extragerea cu " + decimalText(state.drawn) +
           " numere in " + decimalText(state.ticketCount) + " variante simple.\r\n";
}

namespace {

// Takes the error number by value, so building the message cannot disturb it through errno.
[[noreturn]] void fail(const std::string& what, const std::string& fileName, int error) {
    throw WheelFileError(what + " " + fileName + ": " + std::strerror(error));
}

// Owns a file descriptor; closes it on every way out.
class FileHandle {
public:
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused.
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
        // Cleared even when closing failed, so the destructor does not close the number again.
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
    // An empty path tells the destructor that there is nothing left to unlink.
    void release() { path_.clear(); }

private:
    std::string path_;
};

// Loops because write may accept only part of the data: if 40,000 of 65,540 bytes go out, the next
// round starts at the remaining 25,540. The file name serves only the error text.
void writeAll(int descriptor, const char* data, std::size_t size, const std::string& fileName) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same data is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            fail("Cannot write", fileName, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Streams the wheel through a fixed buffer so a large wheel never sits in
// memory as text.
void writeContent(const WheelState& state, int descriptor, const std::string& fileName) {
    constexpr std::size_t bufferSize = 1 << 16;
    std::string buffer = wheelHeader(state);
    // The size is tested after a line is appended, so the buffer can pass the mark by one line;
    // the extra 64 bytes leave room for that without reallocating.
    buffer.reserve(bufferSize + 64);
    const std::int32_t count = state.ticketCount;
    // Tickets are numbered from 1, so entry 0 is not written.
    for (std::int32_t i = 1; i <= count; ++i) {
        buffer += ticketText(state.tickets[i]);
        buffer += "\r\n";
        if (buffer.size() >= bufferSize) {
            writeAll(descriptor, buffer.data(), buffer.size(), fileName);
            buffer.clear();
        }
    }
    // Writes what is left below the mark; with no tickets that is the header alone.
    writeAll(descriptor, buffer.data(), buffer.size(), fileName);
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", where cutting at the slash would
// leave an empty string.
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
    // The limit ends a chain of links that points back to itself.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        // A path that does not exist ends the walk too, so a link to a missing file yields the
        // name of that file, which can then be created.
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) {
            return current;
        }
        target.resize(static_cast<std::size_t>(length));
        // A relative target counts from the folder of the link: "/a/link" pointing to "b/c"
        // becomes "/a/b/c".
        current = target.starts_with('/') ? target : folderOf(current) + "/" + target;
    }
    return current;
}

void writeInPlace(const WheelState& state, const std::string& fileName) {
    // There is no O_CREAT, as the target was already found to exist. O_NOCTTY keeps a terminal
    // opened here from becoming the controlling one.
    FileHandle file(::open(fileName.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        fail("Cannot open", fileName, errno);
    }
    writeContent(state, file.get(), fileName);
    if (file.close() != 0) {
        fail("Cannot close", fileName, errno);
    }
}

} // namespace

void writeWheelFile(const WheelState& state, const std::string& fileName) {
    if (fileName.empty()) {
        throw WheelFileError("No file name given");
    }
    // Work continues on the resolved name, while most messages keep the name the caller gave.
    const std::string target = resolveLinks(fileName);

    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    mode_t mode = 0666;
    if (exists) {
        if (S_ISDIR(status.st_mode)) {
            fail("Cannot replace", fileName, EISDIR);
        }
        if (!S_ISREG(status.st_mode)) {
            writeInPlace(state, target);
            return;
        }
        // A file that nobody may write is read-only, for root as well.
        if (::access(target.c_str(), W_OK) != 0 ||
            (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail("Cannot replace", fileName, EACCES);
        }
        // Keeps the permission, set-id and sticky bits and drops the file type.
        mode = status.st_mode & 07777;
    }

    std::random_device entropy;
    const std::string folder = folderOf(target);
    const auto slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    int descriptor = -1;
    std::string temporaryPath;
    // O_EXCL makes open fail on a name already taken instead of reusing that file. Only this
    // failure leads to another random name; other errors end the attempt at once. For "/x/w.txt" a
    // name could be "/x/.w.txt.1234.tmp".
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporaryPath = folder + "/." + base + "." + std::to_string(entropy() % 1000000) + ".tmp";
        descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            fail("Cannot create", fileName, errno);
        }
    }
    if (descriptor < 0) {
        fail("Cannot create", fileName, EEXIST);
    }
    // Declared before the file handle, so on an exception the descriptor is closed first and the
    // file unlinked after.
    TemporaryFile temporary(temporaryPath);
    FileHandle file(descriptor);
    // An existing file keeps its permissions; a new one gets 0666 less the umask.
    if (exists && ::fchmod(file.get(), mode) != 0) {
        fail("Cannot set permissions of", fileName, errno);
    }
    writeContent(state, file.get(), fileName);
    // The data must reach the disk before the rename, or a crash could leave the target name on
    // incomplete content.
    if (::fsync(file.get()) != 0) {
        fail("Cannot flush", fileName, errno);
    }
    if (file.close() != 0) {
        fail("Cannot close", fileName, errno);
    }
    // Both names lie in the same folder, so the rename replaces the target in one step.
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        fail("Cannot replace", fileName, errno);
    }
    temporary.release();
}

} // namespace wheel
