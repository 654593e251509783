/*
 * Takes flock on the descriptor of an opened lock file and ties it to an object: the FileLock owns
 * the descriptor, and closing that gives the lock up. Both ways of taking a lock share the open
 * and the retry loop; one blocks, the other answers at once. Nothing here removes the lock file.
 */
#include "wheels/files/filelock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace wheel {
namespace {

int openLockFile(const std::string& fileName) {
    return ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
}

} // namespace

bool flockRetrying(int descriptor, int operation) {
    while (::flock(descriptor, operation) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

FileLock FileLock::wait(const std::string& fileName) {
    const int descriptor = openLockFile(fileName);
    // A failed open skips the lock and passes its negative descriptor on, so either failure ends
    // as held() false.
    if (descriptor >= 0 && !flockRetrying(descriptor, LOCK_EX)) {
        ::close(descriptor);
        return FileLock(-1);
    }
    return FileLock(descriptor);
}

std::optional<FileLock> FileLock::tryTake(const std::string& fileName) {
    const int descriptor = openLockFile(fileName);
    if (descriptor < 0) {
        return std::nullopt;
    }
    if (!flockRetrying(descriptor, LOCK_EX | LOCK_NB)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return FileLock(descriptor);
}

// The source is left at -1, so that only one destructor closes the descriptor.
FileLock::FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace wheel
