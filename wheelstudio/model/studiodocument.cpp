#include "studiodocument.h"

#include "filewrite.h"
#include "slips.h"

#include "wheels/calculator/wheel.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/games/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

StudioDocument::StudioDocument(QObject* parent) : QObject(parent) {}

void StudioDocument::choicesEdited() {
    const bool relabelled = studio::relabel(wheel_, choices_);
    emit choicesChanged();
    if (relabelled) {
        setModified(true);
        emit wheelChanged({});
    }
}

void StudioDocument::setChoices(studio::Choices choices) {
    choices_ = std::move(choices);
    choicesEdited();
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

void StudioDocument::forgetSetAside() { choices_.setAside.clear(); }

std::vector<int> StudioDocument::selectGame(const wheel::Game& game) {
    std::vector<int> leftOut = studio::selectGame(choices_, game);
    choicesEdited();
    return leftOut;
}

void StudioDocument::setCondition(int condition) {
    choices_.condition = condition;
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
    const wheel::PrizeAmounts kept = amounts.any() ? amounts : wheel::PrizeAmounts{};
    if (kept == this->amounts(game)) {
        return;
    }
    amounts_[game.key] = kept;
    if (wheel_.game == &game && wheel_.amounts != kept) {
        wheel_.amounts = kept;
        setModified(hasWheel());
    }
    emit amountsChanged(game);
}

void StudioDocument::setWheel(wheel::WheelDocument wheel, const QString& filePath, bool modified, const QString& note) {
    wheel_ = std::move(wheel);
    // A wheel read with amounts brings them; any other takes its game's.
    const bool brought = wheel_.amounts.any() && wheel_.amounts != amounts(*wheel_.game);
    if (brought) {
        amounts_[wheel_.game->key] = wheel_.amounts;
    } else {
        wheel_.amounts = amounts(*wheel_.game);
    }
    studio::relabel(wheel_, choices_);
    setFilePath(wheel_.tickets.empty() ? QString() : filePath);
    setModified(modified && !wheel_.tickets.empty());
    if (brought) {
        emit amountsChanged(*wheel_.game);
    }
    emit wheelChanged(note);
}

std::vector<int> StudioDocument::adopt(const wheel::WheelDocument& document, const QString& path) {
    std::vector<int> leftOut = studio::selectGame(choices_, *document.game);
    if (!document.numbers.empty()) {
        choices_.numbers = document.numbers;
        choices_.keys.clear();
        for (std::size_t i = 0; i < document.numbers.size(); ++i) {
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
    emit choicesChanged();
    const bool ownDocument = wheel::isDocumentName(QFile::encodeName(path).toStdString()) || !document.numbers.empty();
    setWheel(document, ownDocument ? path : QString(), !ownDocument, QStringLiteral("Deschisa din %1.").arg(path));
    return leftOut;
}

void StudioDocument::clear(const QString& note) { setWheel({}, {}, false, note); }

void StudioDocument::setFilePath(const QString& path) {
    if (path != filePath_) {
        filePath_ = path;
        emit filePathChanged(path);
    }
}

void StudioDocument::setModified(bool modified) {
    if (modified != modified_) {
        modified_ = modified;
        emit modificationChanged(modified);
    }
}

bool StudioDocument::isSavedIn(const QString& path) const {
    return !modified_ && hasWheel() && path == filePath_ && QFileInfo::exists(path);
}

// A save of the document as it is on disk writes nothing: the file may hold
// a wheel this window never saw (written by another program since), and
// there is nothing of ours to add to it.
bool StudioDocument::save(const QString& path) {
    if (isSavedIn(path)) {
        return true;
    }
    try {
        wheel::writeDocumentFile(wheel_, QFile::encodeName(path).toStdString());
    } catch (const wheel::FileWriteError& error) {
        error_ = QStringLiteral("Nu am putut salva desfasurata: %1").arg(QString::fromStdString(wheel::fileErrorText(error)));
        return false;
    }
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

bool StudioDocument::exportWheelFile(const QString& path) {
    try {
        wheel::writeWheelFile(*wheel::wheelStateOf(wheel_.parameters, wheel_.tickets), QFile::encodeName(path).toStdString());
    } catch (const wheel::FileWriteError& error) {
        error_ = QStringLiteral("Nu am putut scrie desfasurata: %1").arg(QString::fromStdString(wheel::fileErrorText(error)));
        return false;
    }
    return true;
}

bool StudioDocument::exportCsv(const QString& path) {
    if (wheel_.numbers.empty()) {
        error_ = QStringLiteral("Alege intai cele %1 numere pe care le joci.").arg(wheel_.parameters.played);
        return false;
    }
    // A ticket's Joker number, when it plays one, in a column of its own.
    std::string lines = wheel::wheelInNumbers(wheel_.tickets, wheel_.numbers, ";");
    if (!wheel_.jokers.empty()) {
        std::string withJokers;
        std::size_t ticket = 0;
        for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1, ++ticket) {
            withJokers.append(lines, at, end - at);
            withJokers += ";" + std::to_string(wheel::ticketJoker(wheel_.jokers, ticket)) + "\n";
        }
        lines = std::move(withJokers);
    }
    const QByteArray text = QByteArray::fromStdString(lines);
    QString failure;
    if (!writeWhole(path, text, failure)) {
        error_ = QStringLiteral("Nu am putut scrie %1: %2").arg(path, failure);
        return false;
    }
    return true;
}

bool StudioDocument::exportPdf(const QString& path) {
    const auto pdf = slipsPdf(wheel_);
    QString failure = QStringLiteral("nu am putut desena paginile");
    if (!pdf || !writeWhole(path, *pdf, failure)) {
        error_ = QStringLiteral("Nu am putut scrie %1: %2").arg(path, failure);
        return false;
    }
    return true;
}
