#pragma once

// An advisory lock (flock) on a lock file, held for as long as the object
// lives. It goes with the open file, so a program that dies holding it, even
// by SIGKILL, releases it; two locks taken in one program through two
// objects exclude each other as two programs' do. The descriptor is closed
// on exec: a program started meanwhile never keeps it.

#include <optional>
#include <string>

namespace wheel {

// flock(descriptor, operation), again while a signal interrupts it; false
// when it fails otherwise (EWOULDBLOCK with LOCK_NB: somebody holds it; no
// locks on some network file systems).
bool flockRetrying(int descriptor, int operation);

class FileLock {
public:
    // Waits for the lock of `fileName`, creating the file when missing (mode
    // 0644). A signal only interrupts the wait, which goes on; the lock is
    // not held (held() false) when the file cannot be opened or the file
    // system has no locks.
    static FileLock wait(const std::string& fileName);
    // Takes the lock of `fileName` (created when missing) if nobody holds
    // it; nothing when somebody does, or it cannot be taken.
    static std::optional<FileLock> tryTake(const std::string& fileName);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock(); // releases the lock

    bool held() const { return descriptor_ >= 0; }

private:
    explicit FileLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace wheel
