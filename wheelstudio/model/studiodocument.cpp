/*
 * Keeps the player's choices, the shown wheel, its file and the money and draws of each game in
 * step, and reports changes by signals. An edit of the choices ends in choicesEdited(), which lets
 * the wheel take over the new numbers; a change of game then goes on to switchedFrom(). A new
 * wheel enters through setWheel(), which also settles whether its amounts and price or the game's
 * count; adopt() and clear() lead there, while restore() puts a whole earlier state back by
 * itself. A path or a modified state that stays the same is not signalled.
 */
#include "wheelstudio/model/studiodocument.h"

#include "wheelstudio/model/texts.h"

#include "wheels/files/atomicfile.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/games/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

StudioDocument::StudioDocument(QObject* parent) : QObject(parent) {}

// Relabelling comes before choicesChanged, so its listeners already find the new numbers in the
// wheel. A wheel that took new numbers no longer matches its file and counts as modified; the
// empty note says it has no new origin.
void StudioDocument::choicesEdited() {
    const bool relabelled = studio::relabel(wheel_, choices_);
    emit choicesChanged();
    if (relabelled) {
        setModified(true);
        emit wheelChanged({});
    }
}

void StudioDocument::setChoices(studio::Choices choices) {
    // Taken before the old choices are overwritten. It points at the game itself, not into
    // choices_, so it still names the game left afterwards.
    const wheel::Game* before = choices_.game;
    choices_ = std::move(choices);
    choicesEdited();
    if (choices_.game != before) {
        switchedFrom(*before);
    }
}

bool StudioDocument::toggleNumber(int number) {
    if (!studio::toggleNumber(choices_, number)) {
        return false;
    }
    choicesEdited();
    return true;
}

bool StudioDocument::toggleKey(int number) {
    if (!studio::toggleKey(choices_, number)) {
        return false;
    }
    choicesEdited();
    return true;
}

// What the player clears stays cleared: the numbers a game switch set
// aside go too, or a switch back would bring them again.
void StudioDocument::clearNumbers() {
    choices_.numbers.clear();
    choices_.keys.clear();
    choices_.setAside.clear();
    choicesEdited();
}

void StudioDocument::forgetSetAside() {
    if (!choices_.setAside.empty()) {
        choices_.setAside.clear();
        choicesEdited();
    }
}

void StudioDocument::selectGame(const wheel::Game& game) {
    const wheel::Game& before = *choices_.game;
    studio::selectGame(choices_, game);
    choicesEdited();
    if (&game != &before) {
        switchedFrom(before);
    }
}

void StudioDocument::switchedFrom(const wheel::Game& left) {
    // Stored before the signal, because its listeners may ask for setAsideNote(), which reads it.
    // Only the pointer is kept, so the game must outlive its use here.
    leftGame_ = &left;
    emit gameSwitched();
}

void StudioDocument::setCondition(int condition) {
    choices_.condition = condition;
    // The prize can exceed neither the condition nor the ticket. Prize 4 with the condition
    // lowered to 3 becomes 3; raising the condition to 5 afterwards leaves it at 3.
    choices_.prize = std::min({choices_.prize, condition, choices_.game->ticketSize});
    choicesEdited();
}

void StudioDocument::setPrize(int prize) {
    choices_.prize = prize;
    choicesEdited();
}

bool StudioDocument::addGuarantee(wheel::Guarantee guarantee) {
    if (!studio::addGuarantee(choices_, guarantee)) {
        return false;
    }
    choicesEdited();
    return true;
}

void StudioDocument::setJokers(std::vector<int> jokers) {
    if (jokers != choices_.jokers) {
        choices_.jokers = std::move(jokers);
        choicesEdited();
    }
}

void StudioDocument::removeGuarantee(std::size_t index) {
    if (index < choices_.also.size()) {
        studio::removeGuarantee(choices_, index);
        choicesEdited();
    }
}

const wheel::PrizeAmounts& StudioDocument::amounts(const wheel::Game& game) const {
    static const wheel::PrizeAmounts none;
    const auto found = amounts_.find(game.key);
    return found == amounts_.end() ? none : found->second;
}

void StudioDocument::setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    Q_ASSERT(wheel::amountsFit(game, amounts));
    // Amounts with nothing said become the default value, so that clearing a game that had none
    // compares equal below and signals nothing. `this->` is needed there because the parameter
    // hides the function.
    const wheel::PrizeAmounts kept = amounts.any() ? amounts : wheel::PrizeAmounts{};
    if (kept == this->amounts(game)) {
        return;
    }
    // The map holds only views of the keys: the game's key text must live as long as the document.
    amounts_[game.key] = kept;
    if (wheel_.game == &game && wheel_.amounts != kept) {
        wheel_.amounts = kept;
        // An empty wheel takes the amounts too, but there is nothing to save, so it stays
        // unmodified.
        setModified(hasWheel());
    }
    emit amountsChanged(game);
}

void StudioDocument::setPrice(const wheel::Game& game, wheel::Bani price) {
    Q_ASSERT(price >= 0 && price <= wheel::maxTicketPrice);
    if (!prices_.set(game, price)) {
        return;
    }
    if (wheel_.game == &game && hasWheel() && wheel_.price != price) {
        wheel_.price = price;
        setModified(true);
    }
    emit priceChanged(game);
}

const QString& StudioDocument::drawsFile(const wheel::Game& game) const {
    static const QString none;
    const auto found = drawsFiles_.find(game.key);
    return found == drawsFiles_.end() ? none : found->second;
}

void StudioDocument::setDrawsFile(const wheel::Game& game, const QString& path) {
    if (path != drawsFile(game)) {
        drawsFiles_[game.key] = path;
        emit drawsFileChanged(game);
    }
}

// "44, 45 nu sunt in Loto 5/40: le tin deoparte si revin cand alegi Loto
// 6/49 sau Loto Joker. Extragerile din istoric.csv sunt de la Loto 6/49: le
// tin deoparte si revin cand alegi din nou Loto 6/49."
QString StudioDocument::setAsideNote() const {
    QStringList sentences;
    const wheel::Game& game = *choices_.game;
    // Those beyond the game; others wait only for room among 30 chosen.
    std::vector<int> aside;
    std::copy_if(choices_.setAside.begin(), choices_.setAside.end(), std::back_inserter(aside),
                 [&](int number) { return number > game.highest; });
    if (!aside.empty()) {
        // Where every one of them fits again.
        QStringList fitting;
        // Looking at back() alone relies on the set-aside numbers being in ascending order: for 44
        // and 45, a highest of 45 or 49 is enough and 40 is not.
        for (const wheel::Game& other : wheel::games()) {
            if (&other != &game && other.highest >= aside.back()) {
                fitting << gameName(other);
            }
        }
        sentences << QStringLiteral("%1 nu %2 in %3: %4 deoparte si %5 cand alegi %6.")
                         .arg(qText(wheel::joinNumbers(aside, ", ")),
                              aside.size() == 1 ? QStringLiteral("este") : QStringLiteral("sunt"), gameName(game),
                              aside.size() == 1 ? QStringLiteral("il tin") : QStringLiteral("le tin"),
                              aside.size() == 1 ? QStringLiteral("revine") : QStringLiteral("revin"),
                              fitting.join(QStringLiteral(" sau ")));
    }
    // Null until a first switch. After a switch away and back, the game left is the other one, and
    // its file is the one mentioned.
    if (leftGame_ != nullptr && leftGame_ != &game && !drawsFile(*leftGame_).isEmpty()) {
        sentences << QStringLiteral("Extragerile din %1 sunt de la %2: le tin deoparte si revin cand alegi din nou %2.")
                         .arg(QFileInfo(drawsFile(*leftGame_)).fileName(), gameName(*leftGame_));
    }
    return sentences.join(u' ');
}

void StudioDocument::setWheel(wheel::WheelDocument wheel, const QString& filePath, bool modified, const QString& note,
                              const FileStamp& stamp) {
    // The wheel must name a game even when it has no tickets, as the pointer is dereferenced
    // below; clear() counts on a default document having one.
    wheel_ = std::move(wheel);
    // A wheel read with amounts or a price brings them; any other takes its game's.
    const wheel::Game& game = *wheel_.game;
    // Compared before anything is stored, since afterwards both sides are equal. The money signals
    // wait until the wheel, path and modified state are set.
    const bool amountsBrought = wheel_.amounts.any() && wheel_.amounts != amounts(game);
    if (amountsBrought) {
        amounts_[game.key] = wheel_.amounts;
    } else {
        wheel_.amounts = amounts(game);
    }
    const bool priceBrought = wheel_.price && prices_.set(game, *wheel_.price);
    wheel_.price = hasWheel() ? std::optional<wheel::Bani>(price(game)) : std::nullopt;
    studio::relabel(wheel_, choices_);
    // Set before the path, so that a listener of filePathChanged who asks for fileState() has the
    // matching stamp.
    stamp_ = hasWheel() && !filePath.isEmpty() ? stamp : FileStamp{};
    setFilePath(hasWheel() ? filePath : QString());
    setModified(modified && hasWheel());
    if (amountsBrought) {
        emit amountsChanged(game);
    }
    if (priceBrought) {
        emit priceChanged(game);
    }
    emit wheelChanged(note);
}

void StudioDocument::adopt(const wheel::WheelDocument& document, const QString& path, const FileStamp& stamp) {
    const wheel::Game& before = *choices_.game;
    studio::selectGame(choices_, *document.game);
    if (!document.numbers.empty()) {
        choices_.numbers = document.numbers;
        choices_.keys.clear();
        for (std::size_t i = 0; i < document.numbers.size(); ++i) {
            // Bit i of the mask stands for the number at index i: with 3, 8, 21 and a mask of 5
            // (binary 101), the keys are 3 and 21.
            if ((document.keys >> i) & 1u) {
                choices_.keys.push_back(document.numbers[i]);
            }
        }
    }
    choices_.condition = document.parameters.condition;
    choices_.prize = document.parameters.prize;
    choices_.also = document.parameters.also;
    if (document.game->jokerHighest > 0) {
        choices_.jokers = document.jokers;
    }
    // Signalled directly and not through choicesEdited(), which could relabel the old wheel and
    // mark it modified just before it is replaced.
    emit choicesChanged();
    if (document.game != &before) {
        switchedFrom(before);
    }
    const bool ownDocument = wheel::isDocumentName(localFileName(path)) || !document.numbers.empty();
    setWheel(document, ownDocument ? path : QString(), !ownDocument, QStringLiteral("Deschisa din %1.").arg(path), stamp);
}

// The amounts typed since are dropped with the rest: the file's are what
// the player kept.
void StudioDocument::revert(const StampedDocument& saved) {
    // The amounts go first because setWheel() takes none from a document without any and would
    // give the wheel the ones typed since. Should this mark the wheel modified, adopt() settles
    // that state afterwards.
    setAmounts(*saved.document.game, saved.document.amounts);
    adopt(saved.document, filePath_, saved.stamp);
}

StudioDocument::State StudioDocument::state() const { return {choices_, wheel_, filePath_, stamp_, modified_}; }

// Every part is put back before any signal: each listener sees the whole.
void StudioDocument::restore(const State& state, const QString& note) {
    const wheel::Game* before = choices_.game;
    const QString pathBefore = filePath_;
    const bool modifiedBefore = modified_;
    choices_ = state.choices;
    wheel_ = state.wheel;
    bool moneyChanged = false;
    if (hasWheel()) {
        const wheel::Game& game = *wheel_.game;
        // Compared with what the state held: if the price was 700 then and is 800 now, the wheel
        // comes back at 800 and counts as modified, even if it was saved when the state was taken.
        moneyChanged = wheel_.amounts != amounts(game) || wheel_.price != std::optional<wheel::Bani>(price(game));
        wheel_.amounts = amounts(game);
        wheel_.price = price(game);
    }
    filePath_ = hasWheel() ? state.filePath : QString();
    stamp_ = hasWheel() ? state.stamp : FileStamp{};
    modified_ = hasWheel() && (state.modified || moneyChanged);
    emit choicesChanged();
    if (choices_.game != before) {
        switchedFrom(*before);
    }
    if (filePath_ != pathBefore) {
        emit filePathChanged(filePath_);
    }
    if (modified_ != modifiedBefore) {
        emit modificationChanged(modified_);
    }
    emit wheelChanged(note);
}

void StudioDocument::clear(const QString& note) { setWheel({}, {}, false, note); }

void StudioDocument::setFilePath(const QString& path) {
    // Kept in the form documentPath() gives, which is also what isSavedIn() compares with.
    if (const QString kept = documentPath(path); kept != filePath_) {
        filePath_ = kept;
        emit filePathChanged(kept);
    }
}

void StudioDocument::setModified(bool modified) {
    if (modified != modified_) {
        modified_ = modified;
        emit modificationChanged(modified);
    }
}

bool StudioDocument::isSavedIn(const QString& path) const {
    return !modified_ && hasWheel() && !path.isEmpty() && documentPath(path) == filePath_ && QFileInfo::exists(path);
}

// A save of the document as it is on disk writes nothing: the file may hold
// a wheel this window never saw (written by another program since), and
// there is nothing of ours to add to it.
bool StudioDocument::save(const QString& path) {
    if (isSavedIn(path)) {
        return true;
    }
    // One text serves both the file and the stamp, so the stamp describes the bytes written here,
    // even if another program changes the file right after.
    const std::string text = wheel::documentText(wheel_);
    try {
        wheel::writeFileAtomically(localFileName(path), text);
    } catch (const wheel::FileWriteError& error) {
        // A failed write leaves path, stamp and modified state as they were.
        error_ = QStringLiteral("Nu am putut salva desfasurata: %1").arg(qText(wheel::fileErrorText(error)));
        return false;
    }
    stamp_ = stampOf(QByteArray::fromStdString(text), path);
    setFilePath(path);
    setModified(false);
    return true;
}

QString StudioDocument::baseName() const {
    return filePath_.isEmpty() ? QStringLiteral("desfasurata") : QFileInfo(filePath_).completeBaseName();
}

QString StudioDocument::exportName(const QString& extension) const {
    const QString name = baseName() + extension;
    return filePath_.isEmpty() ? name : QFileInfo(filePath_).dir().filePath(name);
}
