#pragma once

// What the player's window keeps between runs. The settings
// (~/.config/lotosuite/ro.lotosuite.wheelstudio.conf) hold the choices and
// the window's own preferences; the session file (sesiune.txt in the
// player's data folder) holds the shown wheel together with the document it
// belongs to and whether it was saved, in one file replaced in one step: a
// program ended at any moment leaves the earlier session or the new one,
// never a document's name with another wheel.

#include "wheelstudio/model/backgroundjob.h"
#include "wheelstudio/model/choices.h"

#include "wheels/player/document/document.h"
#include "wheels/player/money/money.h"

#include <QObject>
#include <QString>

#include <optional>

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
    // What the writer is handed: the session, and where it goes (the
    // player's data folder as it is when the session is kept).
    struct Write {
        SessionWheel session;
        QString path;
        QString legacy;
    };
    static bool writeOnTheJob(const Write& write);
    void write();

    std::optional<SessionWheel> pending_; // kept, not yet handed to the writer
    // One write at a time, the newest waiting; a session without a wheel
    // is written as no file, in turn with the others.
    Job<Write, bool> writer_;
};
