#pragma once

// The player's document: the choices (game, numbers, guarantees, keys), the
// shown wheel, the file it belongs to and whether no file holds it yet. The
// window's panels show it and change it only through it; it says every
// change by a signal, after its state is whole again, so that whoever
// listens (the panels, the title, the session) sees one consistent state.

#include "studio.h"

#include "wheels/player/document/document.h"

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
    // The document the wheel was opened from or saved to; empty if none.
    const QString& filePath() const { return filePath_; }
    // The wheel has changes no file holds.
    bool isModified() const { return modified_; }

    // Changes to the choices. Each says false (and changes nothing) when the
    // change is not allowed; the wheel then follows as `studio::relabel` says.
    void setChoices(studio::Choices choices); // as they were last time, at the start
    bool toggleNumber(int number);
    bool toggleKey(int number);
    void clearNumbers(); // and those set aside by a game switch
    // A new start (Nou): the numbers set aside by a game switch are no
    // longer brought back. Nothing shown changes.
    void forgetSetAside();
    // Returns the numbers the game leaves out (kept for a switch back).
    std::vector<int> selectGame(const wheel::Game& game);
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

    // Replaces the wheel (made here, or the last session's): `modified` when
    // no file holds it; `filePath` the document holding it, if any.
    void setWheel(wheel::WheelDocument wheel, const QString& filePath, bool modified, const QString& note = {});
    // A file read: its wheel replaces the shown one, and its game, guarantee
    // and numbers become the choices. A calculator's file has no numbers:
    // the player's stay, and the wheel is then no document's. Returns the
    // numbers the file's game leaves out.
    std::vector<int> adopt(const wheel::WheelDocument& document, const QString& path);
    // Drops the wheel and the document (Nou, or work discarded).
    void clear(const QString& note = {});

    // The wheel is unchanged since it was read from or written to `path`,
    // which is still there.
    bool isSavedIn(const QString& path) const;
    // Writes the wheel as a document at `path`, which it then belongs to;
    // writes nothing when it is saved there already.
    bool save(const QString& path);
    // The document's name without its extension ("mea15"), "desfasurata"
    // while no file holds it: what printing names its job.
    QString baseName() const;
    // The file an export proposes: the document's name with `extension`
    // (".pdf") in the document's folder, or baseName() alone.
    QString exportName(const QString& extension) const;
    // The calculator's format (positions only), a CSV of the numbers (one
    // ticket a line, ";" between numbers, as spreadsheets set for Romanian
    // read CSV), the play slips as a PDF; the document is not these files.
    bool exportWheelFile(const QString& path);
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);
    // Why the last save or export failed, in the player's words.
    const QString& errorString() const { return error_; }

signals:
    void choicesChanged();
    // The wheel was replaced, or took new numbers: what was shown about it
    // (checks, a draw, past draws) is stale. `note` says where it came from.
    void wheelChanged(const QString& note);
    void filePathChanged(const QString& path);
    void modificationChanged(bool modified);
    // A game's amounts changed (typed, or brought by a wheel read).
    void amountsChanged(const wheel::Game& game);

private:
    // After a change of the choices: the wheel takes the new numbers when it
    // can, and is otherwise kept as made for the earlier choice.
    void choicesEdited();
    void setFilePath(const QString& path);
    void setModified(bool modified);

    studio::Choices choices_;
    std::map<std::string_view, wheel::PrizeAmounts> amounts_; // by game key; none when missing
    wheel::WheelDocument wheel_;
    QString filePath_;
    bool modified_ = false;
    QString error_;
};
