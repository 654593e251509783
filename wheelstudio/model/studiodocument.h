#pragma once

// The player's document: the choices (game, numbers, guarantees, keys), the
// shown wheel, the file it belongs to and whether no file holds it yet, and
// what the player says of each game: the prize amounts, the price of a
// ticket and the file of past draws. The window's panels show it and change
// it only through it; it says every change by a signal, after its state is
// whole again, so that whoever listens (the panels, the title, the session)
// sees one consistent state. It knows no widget.

#include "wheelstudio/model/choices.h"
#include "wheelstudio/model/filestamp.h"
#include "wheelstudio/model/ticketprices.h"

#include "wheels/player/document/document.h"
#include "wheels/player/money/money.h"

#include <QObject>
#include <QString>

#include <map>
#include <string_view>
#include <vector>

class StudioDocument final : public QObject {
    Q_OBJECT

public:
    explicit StudioDocument(QObject* parent = nullptr);

    const studio::Choices& choices() const { return choices_; }
    // The shown wheel; no tickets while there is none.
    const wheel::WheelDocument& wheel() const { return wheel_; }
    bool hasWheel() const { return !wheel_.tickets.empty(); }
    // The document the wheel was opened from or saved to, as an absolute
    // path (documentPath); empty if none.
    const QString& filePath() const { return filePath_; }
    // What that file held when the wheel was last read from or written to
    // it, and whether it still holds that (filestamp.h): a save over a file
    // that no longer does asks first.
    const FileStamp& fileStamp() const { return stamp_; }
    FileState fileState() const { return ::fileState(stamp_, filePath_); }
    // The wheel has changes no file holds.
    bool isModified() const { return modified_; }

    // Changes to the choices. Each says false (and changes nothing) when the
    // change is not allowed; the wheel then follows as `studio::relabel` says.
    void setChoices(studio::Choices choices); // as they were last time, at the start
    bool toggleNumber(int number);
    bool toggleKey(int number);
    void clearNumbers(); // and those set aside by a game switch
    // A new start (Nou): the numbers set aside by a game switch are no
    // longer brought back.
    void forgetSetAside();
    // Numbers beyond the game's highest, and the draws file of the game
    // left, are set aside (setAsideNote); a switch back brings them back.
    void selectGame(const wheel::Game& game);
    void setCondition(int condition); // the prize follows down
    void setPrize(int prize);
    bool addGuarantee(wheel::Guarantee guarantee);
    // The Joker numbers, checked by the caller (wheel::parseJokers).
    void setJokers(std::vector<int> jokers);
    void removeGuarantee(std::size_t index);

    // What the player says each prize category of `game` pays (none until
    // said). The shown wheel keeps its game's amounts, so its document saves
    // them; a wheel read with amounts brings them for its game.
    const wheel::PrizeAmounts& amounts(const wheel::Game& game) const;
    // Changes a game's amounts; a shown wheel of that game takes them and is
    // then unsaved. Amounts fit the game.
    void setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts);

    // What one ticket of `game` costs. The shown wheel keeps its game's
    // price as its amounts (a document written says it on its "pret" line);
    // a wheel read with a price brings it. 0..wheel::maxTicketPrice.
    wheel::Bani price(const wheel::Game& game) const { return prices_.of(game); }
    const studio::TicketPrices& prices() const { return prices_; }
    void setPrice(const wheel::Game& game, wheel::Bani price);

    // The file of past draws of `game`; empty when none was chosen. Each
    // game keeps its own: a switch sets the one of the game left aside, and
    // a switch back brings it back.
    const QString& drawsFile(const wheel::Game& game) const;
    void setDrawsFile(const wheel::Game& game, const QString& path);
    // Of the chosen game: the draws the history counts.
    const QString& drawsFile() const { return drawsFile(*choices_.game); }

    // What the last game switch set aside and what brings it back, one line
    // in the player's words, true of the document as it is now: the numbers
    // beyond the game (until a game they fit is chosen) and the draws file
    // of the game left (until that game is chosen again). Empty when
    // nothing is set aside.
    QString setAsideNote() const;

    // Replaces the wheel (made here, or the last session's): `modified` when
    // no file holds it; `filePath` the document holding it, if any, and
    // `stamp` what that file held then (none: not known).
    void setWheel(wheel::WheelDocument wheel, const QString& filePath, bool modified, const QString& note = {},
                  const FileStamp& stamp = {});
    // A file read (`stamp`: of the bytes read): its wheel replaces the shown
    // one, and its game, guarantee and numbers become the choices. A
    // calculator's file has no numbers: the player's stay, and the wheel is
    // then no document's.
    void adopt(const wheel::WheelDocument& document, const QString& path, const FileStamp& stamp = {});
    // The unsaved changes are dropped: the document comes back as `saved`
    // (its file, read again) holds it, its amounts and price too (a file
    // without amounts has none).
    void revert(const StampedDocument& saved);

    // What a take from the budget or the library replaces, and an undo puts
    // back: the choices and the wheel with its file and state. The amounts,
    // prices and draws files are the player's own and stay as they are.
    struct State {
        studio::Choices choices;
        wheel::WheelDocument wheel;
        QString filePath;
        FileStamp stamp;
        bool modified = false;
    };
    State state() const;
    // Puts `state` back; the wheel takes its game's amounts and price as
    // they are now (and is unsaved if they differ from what it had).
    void restore(const State& state, const QString& note = {});
    // Drops the wheel and the document (Nou, or work discarded).
    void clear(const QString& note = {});

    // The wheel is unchanged since it was read from or written to `path`,
    // which is still there.
    bool isSavedIn(const QString& path) const;
    // Writes the wheel as a document at `path`, which it then belongs to;
    // writes nothing when it is saved there already. It does not ask whether
    // the file there is still this document's (fileState): the caller does.
    bool save(const QString& path);
    // The document's name without its extension ("mea15"), "desfasurata"
    // while no file holds it: what printing names its job.
    QString baseName() const;
    // The file an export proposes: the document's name with `extension`
    // (".pdf") in the document's folder, or baseName() alone.
    QString exportName(const QString& extension) const;
    // Why the last save failed, in the player's words.
    const QString& errorString() const { return error_; }

signals:
    void choicesChanged();
    // The game changed (after choicesChanged): what it set aside is in setAsideNote().
    void gameSwitched();
    // The wheel was replaced, or took new numbers: what was shown about it
    // (checks, a draw, past draws) is stale. `note` says where it came from.
    void wheelChanged(const QString& note);
    void filePathChanged(const QString& path);
    void modificationChanged(bool modified);
    // A game's amounts changed (typed, or brought by a wheel read).
    void amountsChanged(const wheel::Game& game);
    // A game's ticket price changed (typed, or brought by a wheel read).
    void priceChanged(const wheel::Game& game);
    // A game's draws file changed.
    void drawsFileChanged(const wheel::Game& game);

private:
    // After a change of the choices: the wheel takes the new numbers when it
    // can, and is otherwise kept as made for the earlier choice.
    void choicesEdited();
    // The choices' game is now `game`: what the game left had is set aside.
    void switchedFrom(const wheel::Game& left);
    void setFilePath(const QString& path);
    void setModified(bool modified);

    studio::Choices choices_;
    std::map<std::string_view, wheel::PrizeAmounts> amounts_; // by game key; none when missing
    studio::TicketPrices prices_;
    std::map<std::string_view, QString> drawsFiles_;          // by game key; none when missing
    const wheel::Game* leftGame_ = nullptr;                   // the game the last switch left
    wheel::WheelDocument wheel_;
    QString filePath_;
    FileStamp stamp_;
    bool modified_ = false;
    QString error_;
};
