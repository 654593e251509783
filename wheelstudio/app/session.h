#pragma once

// What the player's window keeps between runs. The settings
// (~/.config/lotosuite/ro.lotosuite.wheelstudio.conf) hold the choices and
// the window's own preferences; a session file holds the shown wheel
// together with the document it belongs to (its absolute path and what the
// file held) and whether it was saved, in one file replaced in one step: a
// program ended at any moment leaves the earlier session or the new one,
// never a document's name with another wheel.
//
// Each window has a session file of its own, sesiuni/ID.txt in the
// player's data folder (ID unique to the window), and holds ID.lock beside
// it locked (flock) while it lives: two windows never write each other's
// session, and a window ended at logout, by a signal or a kill leaves its
// own. A window starting takes over one session whose window is gone (its
// lock free): the unsaved ones first, the newest first; each is taken by one
// window only, since the lock decides. The single sesiune.txt of older
// versions is moved among them once, as a session of a window gone. A
// session that comes back without a wheel (the player started anew) goes,
// its lock file with it, when its window ends.
//
// The prize amounts are the player's in every window: a window writes only
// the categories the player changed in it, merged under a lock into what
// the settings hold, so two windows' amounts of one game add up.

#include "wheelstudio/model/backgroundjob.h"
#include "wheelstudio/model/choices.h"
#include "wheelstudio/model/filestamp.h"

#include "wheels/files/filelock.h"

#include "wheels/player/document/document.h"
#include "wheels/player/money/money.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>
#include <string_view>

class StudioDocument;

// The session file's content.
struct SessionWheel {
    wheel::WheelDocument wheel;
    QString filePath;      // the document it belongs to, absolute; empty if none
    FileStamp stamp;       // what that file held when last read or written; unknown from older versions
    bool modified = false; // no file holds it
};

// The session file as text, and back; nothing when the text is not a
// whole session (`fileName` names the file in nothing but errors). A
// document named by a relative path (older versions kept it as typed) is
// not looked for in any folder: the wheel comes back as no document's,
// unsaved, and a save asks where.
QByteArray sessionText(const SessionWheel& session);
std::optional<SessionWheel> parseSession(const QByteArray& text, const std::string& fileName);

class StudioSession final : public QObject {
    Q_OBJECT

public:
    explicit StudioSession(QObject* parent = nullptr);
    // Writes what is pending and waits for it; the session stays for a
    // window to come, or goes with its lock when it holds no wheel.
    ~StudioSession() override;

    // The folder of the windows' sessions, in the player's data folder.
    static QString folder();
    // The single session file of older versions (read once, moved into folder()).
    static QString wheelFile();
    // This window's session file (folder()/ID.txt); it exists while the window keeps a wheel.
    QString file() const;

    // The choices of the last run; defaults for what is missing or out of range.
    static studio::Choices loadChoices();
    // False when the settings file or its folder cannot be written.
    static bool saveChoices(const studio::Choices& choices);
    // The window's own preferences.
    static bool stopAtKnown();
    static void setStopAtKnown(bool stop);
    // What one ticket of a game costs ("price/6-49", in lei as money is
    // typed); the single price of older versions ("price") for a game
    // without one of its own, else 7,00 lei.
    static wheel::Bani price(const wheel::Game& game);
    static void setPrice(const wheel::Game& game, wheel::Bani price);
    // The past draws last checked for a game ("draws/6-49"); those of an
    // older version ("historyFile", read for "historyGame") for the game
    // they were read for.
    static QString drawsFile(const wheel::Game& game);
    static void setDrawsFile(const wheel::Game& game, const QString& path);
    // What the player said each prize category of a game pays ("premii/6-49",
    // as amountsText writes them); none when missing or unreadable. The
    // window then knows them as the settings had them.
    wheel::PrizeAmounts amounts(const wheel::Game& game);
    // Writes the categories whose amount differs from what this window
    // knew (read, or written by it), merged into the settings as they are
    // now under a lock; the other categories keep what other windows wrote.
    void setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts);
    static QByteArray geometry();
    static void setGeometry(const QByteArray& geometry);

    // Takes over the session of a window gone, once, at the window's start
    // (see the head of the file): its wheel; nothing when no session waits
    // (or those waiting are damaged). The window's own session is then that
    // one's file; without one, a new one.
    std::optional<SessionWheel> loadWheel();
    // Keeps the document's wheel for the next start: written off the
    // window's thread, once for any number of changes made together.
    void keep(const StudioDocument& document);
    // Writes what `keep` left pending now and waits until it is on disk.
    void finish();

private:
    // What the writer is handed: the session, and where it goes (the
    // player's data folder as it is when the session is kept).
    struct Write {
        SessionWheel session;
        QString path;
    };
    static bool writeOnTheJob(const Write& write);
    void write();
    // This window's own session: a new one, named by a new ID.
    void startOwn();
    // Older versions' one session (sesiune.txt, or sesiune.roata before it)
    // moved into folder() as a session of a window gone, once.
    static void moveOlderSession();

    QString id_;                      // names this window's session file and lock
    std::optional<wheel::FileLock> lock_; // held while the window lives
    std::map<std::string_view, wheel::PrizeAmounts> amountsKnown_; // by game key
    std::optional<SessionWheel> pending_; // kept, not yet handed to the writer
    // One write at a time, the newest waiting; a session without a wheel
    // is written as no file, in turn with the others.
    Job<Write, bool> writer_;
};
