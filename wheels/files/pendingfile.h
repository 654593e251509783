#pragma once

// The parts of the atomic writer (atomicfile.h) below its plans: files it
// writes before they have their names, the temporary names it gives them and
// the leftovers of killed writers. Nothing but the writer uses them.

#include "wheels/files/atomicfile.h"

#include <functional>
#include <random>
#include <string>
#include <string_view>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace wheel::writer {

using Step = FileWriteError::Step;

[[noreturn]] void fail(Step step, const std::string& fileName, int error, const std::string& keptCopy = {});

// Owns a file descriptor; closes it on every way out.
class FileHandle {
public:
    explicit FileHandle(int descriptor = -1) : descriptor_(descriptor) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { reset(-1); }
    int get() const { return descriptor_; }
    void reset(int descriptor) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = descriptor;
    }
    // Closes now and reports the result, since a deferred write error may show here.
    int close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }

private:
    int descriptor_;
};

// Writes all of `data`, again where the system takes part of it.
void writeAll(int descriptor, const char* data, std::size_t size, const std::string& fileName);
void writeContent(const ByteSource& content, int descriptor, const std::string& fileName);
// Writes the content and makes sure it is on disk.
void writeComplete(const ByteSource& content, int descriptor, const std::string& fileName);

// "." for a bare name.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);
// `name` in `folder`; the name alone for an empty folder (the current one).
std::string inFolder(const std::string& folder, const std::string& name);

// Holds back the signals that end a program from a terminal or a session
// (Ctrl-C, kill, a closed terminal, Ctrl-\) in this thread while a file is
// given its name or rewritten in place, so that one arriving then ends the
// program only afterwards, with no temporary name and no cut file left.
class TerminationSignalGuard {
public:
    TerminationSignalGuard();
    TerminationSignalGuard(const TerminationSignalGuard&) = delete;
    TerminationSignalGuard& operator=(const TerminationSignalGuard&) = delete;
    ~TerminationSignalGuard();

private:
    sigset_t previous_{};
};

// Eight hex digits.
std::string hexWord(std::random_device& entropy);

// Removes the leftovers of killed writers from `folder`: files of the
// temporary pattern (".wheel-" eight hex digits ".tmp"), owned by this user,
// that no writer holds, or, where the file system has no locks, that nobody
// has written for a minute. Nothing else is touched, and a failure only
// leaves a leftover where it was.
void removeStaleTemporaries(const std::string& folder);

// Whether unnamed files can be linked into place (through /proc/self/fd).
bool unnamedFilesLinkable();

enum class Naming { done, taken, unsupported };

// A new file in a folder, written before it has the name it is meant for:
// unnamed where the file system has such files, else under a locked
// temporary name that it loses again unless it is given its own. Failures
// throw FileWriteError about `fileName`, the file the caller writes.
class PendingFile {
public:
    // Not created() when `unnamed` and the folder's file system has no unnamed files.
    PendingFile(const std::string& folder, bool unnamed, mode_t mode, const std::string& fileName);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    bool created() const { return file_.get() >= 0; }
    int descriptor() const { return file_.get(); }

    // Closes the complete file, reporting a deferred write error; a copy of
    // the descriptor keeps the file (an unnamed one would go) and its lock
    // until it is named.
    void close();
    // Gives the file the name `path` if no file has it. Naming::unsupported:
    // an unnamed file that cannot be linked here (no /proc, a file system
    // that will not); the caller writes it again, named.
    Naming linkAs(const std::string& path);
    // Puts the file in the place of `path`, replacing what is there.
    Naming renameOver(const std::string& path);

private:
    std::string self() const { return "/proc/self/fd/" + std::to_string(file_.get()); }

    std::string folder_;
    std::string fileName_;
    FileHandle file_;
    std::string temporary_; // the name it has while written; empty when unnamed or named for good
};

// Writes `content` into a new PendingFile in `folder`, complete, synced and
// closed, and hands it to `place`, which names it. When `place` answers
// Naming::unsupported, the content is written again under a temporary name.
// `prepare` runs on the new file before the content; false from it gives up,
// having changed nothing, and is returned. The folder's leftovers go first.
// The signals that end a program are held from the naming on, and under a
// temporary name for the whole write, so that the name is gone before one
// takes effect.
bool writePlaced(const std::string& folder, mode_t mode, const ByteSource& content, const std::string& fileName,
                 const std::function<bool(PendingFile&)>& prepare, const std::function<Naming(PendingFile&)>& place);

} // namespace wheel::writer
