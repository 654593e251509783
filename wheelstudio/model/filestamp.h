#pragma once

// What a document file held when this window last read or wrote it: its
// size, its time and a hash of its bytes. Before the window writes over the
// file again it asks whether the file is still that one: another program
// (or another window) may have changed it, replaced it or taken it away
// meanwhile, and what it holds now is then somebody's work the window never
// saw. The bytes decide: a file whose time alone changed (touched, copied
// back) holds what the window read.

#include "wheels/player/document/document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

struct FileStamp {
    std::int64_t size = -1;     // bytes; -1 while unknown
    std::int64_t modified = 0;  // milliseconds since the epoch
    QByteArray hash;            // SHA-256 of the bytes; empty while unknown

    bool known() const { return !hash.isEmpty(); }
    bool operator==(const FileStamp&) const = default;
};

// The stamp of `bytes`, just read from or written to `path`.
FileStamp stampOf(const QByteArray& bytes, const QString& path);

// How the file at `path` stands to the stamp taken of it.
enum class FileState {
    same,    // it holds the bytes stamped
    changed, // it holds others (changed, or replaced by another file)
    missing, // there is no file there any more
    unknown, // no stamp to compare with (a session of an older version)
};
FileState fileState(const FileStamp& stamp, const QString& path);

// The stamp as one line of the session ("SIZE MODIFIED HASH", the hash in
// hex), and back; nothing when the line is not one.
QByteArray stampText(const FileStamp& stamp);
std::optional<FileStamp> parseStamp(const QByteArray& text);

// Where a document is kept: the absolute path, with links and "." and ".."
// resolved where the file (or, for a new one, its folder) exists, so that
// one file has one name whatever folder the program was started in. A
// relative `path` is taken from the current folder: use it only for what
// the player named just now (the command line, a dialog).
QString documentPath(const QString& path);

// A document or a calculator's wheel file read (regular files only), with
// the stamp of the bytes read; throws wheel::WheelReadError as the
// library's reader does.
struct StampedDocument {
    wheel::WheelDocument document;
    FileStamp stamp;
};
StampedDocument readStampedDocument(const QString& path);
