#pragma once

// What the player's window keeps between runs. The settings
// (~/.config/lotosuite/ro.lotosuite.wheelstudio.conf) hold the choices and
// the window's own preferences; the session file (sesiune.txt in the
// player's data folder) holds the shown wheel together with the document it
// belongs to and whether it was saved, in one file replaced in one step: a
// program ended at any moment leaves the earlier session or the new one,
// never a document's name with another wheel.

#include "studio.h"

#include "wheels/player/document/document.h"

#include <QObject>
#include <QString>

#include <optional>
#include <thread>

class StudioDocument;

// The session file's content.
struct SessionWheel {
    wheel::WheelDocument wheel;
    QString filePath;      // the document it belongs to; empty if none
    bool modified = false; // no file holds it
};

// The session file as text, and back; nothing when the text is not a
// whole session (`fileName` names the file in nothing but errors).
QByteArray sessionText(const SessionWheel& session);
std::optional<SessionWheel> parseSession(const QByteArray& text, const std::string& fileName);

class StudioSession final : public QObject {
    Q_OBJECT

public:
    explicit StudioSession(QObject* parent = nullptr);
    // Writes what is pending and waits for it.
    ~StudioSession() override;

    // The session file, in the player's data folder.
    static QString wheelFile();

    // The choices of the last run; defaults for what is missing or out of range.
    static studio::Choices loadChoices();
    // False when the settings file or its folder cannot be written.
    static bool saveChoices(const studio::Choices& choices);
    // The window's own preferences.
    static bool stopAtKnown();
    static void setStopAtKnown(bool stop);
    static double price(); // of one ticket, in lei
    static void setPrice(double price);
    static QString historyFile(); // the past draws last checked
    static void setHistoryFile(const QString& path);
    static QString historyGame(); // the game they were read for ("6/49"); empty when not known
    static void setHistoryGame(const QString& key);
    // What the player said each prize category of a game pays ("premii/6-49",
    // as amountsText writes them); none when missing or unreadable.
    static wheel::PrizeAmounts amounts(const wheel::Game& game);
    static void setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts);
    static QByteArray geometry();
    static void setGeometry(const QByteArray& geometry);

    // The last session's wheel; nothing when there is none or it is damaged.
    static std::optional<SessionWheel> loadWheel();
    // Keeps the document's wheel for the next start: written off the
    // window's thread, once for any number of changes made together.
    void keep(const StudioDocument& document);
    // Writes what `keep` left pending now and waits until it is on disk.
    void finish();

private:
    void write();

    std::optional<SessionWheel> pending_; // kept, not yet handed to the writer
    std::thread writer_;                  // one write at a time
};
