#pragma once

// Writing a file whole: every file a wheel program writes (wheels, documents,
// exports, sessions, rescued results) goes through here, so that a failure
// or a kill never leaves a file cut short in place of the old one.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

// A failed write, as data: the step that failed, the file name as given and
// the system's error number. Programs word it for their users (fileErrorText
// below); what() is a short English line for developers' tools.
class FileWriteError : public std::runtime_error {
public:
    enum class Step { noName, open, create, write, flush, close, replace, permissions };

    FileWriteError(Step step, std::string fileName, int systemError, std::string keptCopy = {});

    Step step() const { return step_; }
    const std::string& fileName() const { return fileName_; }
    int systemError() const { return systemError_; } // an errno value; 0 with Step::noName
    // Where the new content is, whole, when a file rewritten in place was
    // left incomplete (see writeFileAtomically); empty otherwise.
    const std::string& keptCopy() const { return keptCopy_; }

private:
    Step step_;
    std::string fileName_;
    int systemError_;
    std::string keptCopy_;
};

// What a file receives: the bytes, handed to the sink in pieces. A source may
// be asked more than once (to learn the size first) and gives the same bytes
// each time.
using ByteSink = std::function<void(const char* data, std::size_t size)>;
using ByteSource = std::function<void(const ByteSink& sink)>;

// Writes `content` to `fileName`, creating or replacing it; any failure
// throws FileWriteError and leaves the old file as it was, and no temporary
// file behind.
//
// A regular file is replaced only once the new content is complete on disk.
// Where it changes nothing else, the new content is written to a temporary
// file in the same folder, then renamed over the old one; a symbolic link is
// followed and stays, and the file keeps its permissions and group.
//
// A file that renaming would change in other ways (one in a folder the user
// cannot write to, with other hard links, or owned by another user) is
// rewritten in place instead, in this order: the room for the new content is
// reserved in the file (fallocate, or else the free space and the file-size
// limit are checked), so that a full disk is found before anything is
// touched; the new content is written whole and synced elsewhere (beside the
// file where its folder allows, else in the first of userScratchFolders that
// takes it); that copy is given a name of its own, NAME.nou (NAME.nou-XXXXXXXX
// when taken); only then is it copied over the old content, the file synced,
// and the copy removed. The signals that end a program from a terminal or a
// session are held back meanwhile. So the old content is touched only while
// a complete copy of the new one has a name: a program killed there by
// SIGKILL (or a machine that stops) leaves that copy beside the cut file, and
// a write failing there throws with the copy named in keptCopy().
//
// A FIFO or device is written in place as it is; one that nobody reads fails
// at once, and a reader that goes away is a failed write, not a SIGPIPE.
//
// The new content never has a name of its own before it is complete: where
// the file system allows, it is written to an unnamed file that is linked
// into place, so a program killed while writing leaves nothing behind.
// Elsewhere it is written under a temporary name, ".wheel-" eight hex digits
// ".tmp", which its writer holds locked (flock); a write into a folder first
// removes the files of that pattern, this user's, that no writer holds (where
// the file system has no locks: untouched for a minute), the leftovers of
// writers killed with SIGKILL.
void writeFileAtomically(const std::string& fileName, const ByteSource& content);
void writeFileAtomically(const std::string& fileName, std::string_view bytes);

// Creates `fileName` with `content`, readable and writable by this user
// only, never over an existing name (that fails with EEXIST, the file there
// untouched); like writeFileAtomically, it appears only once complete.
void writeNewFile(const std::string& fileName, const ByteSource& content);

// Throws the FileWriteError that writeFileAtomically would throw before
// writing anything (no name, a folder, a read-only file, a new file in a
// folder without write access, a link loop, ...); writes nothing. A long
// search asks this first, so that it does not find a wheel it cannot save.
void checkFileWritable(const std::string& fileName);

// The user's own folders for a file that has no room where it belongs, in
// order: $XDG_RUNTIME_DIR when usable (an absolute folder of this user's,
// closed to others), $TMPDIR when it is an absolute path, /tmp, $HOME.
std::vector<std::string> userScratchFolders();

// Keeps `content` in a new file of its own (writeNewFile) in the first of
// `folders` that takes it whole: STEM EXTENSION, or STEM-XXXXXXXX EXTENSION
// when that name is taken. An empty folder is the current one (the name
// alone is returned). The path, or nothing when no folder took it.
std::optional<std::string> keepInNewFile(const std::vector<std::string>& folders, std::string_view stem,
                                         std::string_view extension, const ByteSource& content);

// Why it failed, in the user's words, without the file's name: "discul este
// plin", and where the new content was kept if it was.
std::string fileErrorReason(const FileWriteError& error);

// The whole line: "nu pot crea roata.txt: nu ai drept de scriere".
std::string fileErrorText(const FileWriteError& error);

} // namespace wheel
