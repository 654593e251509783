#include "wheelstudio/app/session.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/ticketprices.h"
#include "wheelstudio/output/filewrite.h"
#include "wheelstudio/model/texts.h"

#include "wheels/core/numbertext.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/money/money.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

const QByteArray sessionHeader = QByteArrayLiteral("sesiune lotosuite 1");

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// Where older versions kept the wheel alone, its document and state in the
// settings; read when there is no session file, then removed.
QString legacyWheelFile() { return dataFolder() + QStringLiteral("/sesiune.roata"); }

// A game's key in the settings: "price/6-49".
QString gameSetting(const char* group, const wheel::Game& game) {
    return QString::fromLatin1(group) + u'/' + qText(game.key).replace(u'/', u'-');
}

} // namespace

// On the writer's job: the session, or no session file when there is no
// wheel. On failure the earlier session stays whole, and the player's own
// files are untouched.
bool StudioSession::writeOnTheJob(const Write& write) {
    // Only what is there is removed: a removal that fails makes an error
    // text of Qt's, looked up for translation on this thread meanwhile.
    const auto remove = [](const QString& path) {
        if (QFileInfo::exists(path)) {
            QFile::remove(path);
        }
    };
    if (write.session.wheel.tickets.empty()) {
        remove(write.path);
        remove(write.legacy);
        return true;
    }
    QDir().mkpath(QFileInfo(write.path).path());
    QString failure;
    if (!writeWhole(write.path, sessionText(write.session), failure)) {
        return false;
    }
    remove(write.legacy);
    return true;
}

// Three lines of the session's own, then the wheel as a document:
//   sesiune lotosuite 1
//   document /home/ana/mea.roata   (percent-encoded; the line is left out without a document)
//   nesalvata 0                    (1: no file holds the wheel)
//   desfasurata lotosuite 1
//   ...
QByteArray sessionText(const SessionWheel& session) {
    QByteArray text = sessionHeader + '\n';
    if (!session.filePath.isEmpty()) {
        text += "document " + QUrl::toPercentEncoding(session.filePath, "/") + '\n';
    }
    text += session.modified ? "nesalvata 1\n" : "nesalvata 0\n";
    return text + QByteArray::fromStdString(wheel::documentText(session.wheel));
}

std::optional<SessionWheel> parseSession(const QByteArray& text, const std::string& fileName) {
    qsizetype at = 0;
    const auto nextLine = [&] {
        const qsizetype end = text.indexOf('\n', at);
        const QByteArray line = text.mid(at, end < 0 ? -1 : end - at);
        at = end < 0 ? text.size() : end + 1;
        return line;
    };
    if (nextLine() != sessionHeader) {
        return std::nullopt;
    }
    SessionWheel session;
    QByteArray line = nextLine();
    if (line.startsWith("document ")) {
        session.filePath = QUrl::fromPercentEncoding(line.mid(9));
        line = nextLine();
    }
    if (line != "nesalvata 0" && line != "nesalvata 1") {
        return std::nullopt;
    }
    session.modified = line.endsWith('1');
    try {
        session.wheel = wheel::parseDocument(std::string_view(text.constData() + at, static_cast<std::size_t>(text.size() - at)),
                                             fileName);
    } catch (const wheel::WheelReadError&) {
        return std::nullopt;
    }
    if (session.wheel.tickets.empty()) {
        return std::nullopt;
    }
    return session;
}

StudioSession::StudioSession(QObject* parent)
    : QObject(parent),
      writer_([](const Write& write, const JobRun&, const std::function<void(int)>&) { return writeOnTheJob(write); }) {}

StudioSession::~StudioSession() { finish(); }

QString StudioSession::wheelFile() { return dataFolder() + QStringLiteral("/sesiune.txt"); }

studio::Choices StudioSession::loadChoices() {
    QSettings settings;
    studio::Choices choices;
    const auto& games = wheel::games();
    const wheel::Game* game = wheel::gameByKey(settings.value(QStringLiteral("game")).toString().toStdString());
    if (game == nullptr) { // older settings: the game's index
        game = &games[settings.value(QStringLiteral("game"), 0).toInt() == 1 ? 1 : 0];
    }
    studio::selectGame(choices, *game);
    for (const QString& part : settings.value(QStringLiteral("numbers")).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (ok) {
            studio::addNumber(choices, number); // out of range left out; a repeat is one number
        }
    }
    choices.condition =
        std::clamp(settings.value(QStringLiteral("condition"), choices.game->drawn).toInt(), 1, choices.game->drawn);
    choices.prize = std::clamp(settings.value(QStringLiteral("prize"), 4).toInt(), 1,
                               std::min(choices.condition, choices.game->ticketSize));
    for (const QString& part : settings.value(QStringLiteral("also")).toString().split(u',', Qt::SkipEmptyParts)) {
        const QStringList pair = part.split(u':');
        if (pair.size() == 2) {
            studio::addGuarantee(choices, {pair[0].toInt(), pair[1].toInt()}); // one the game does not allow: left out
        }
    }
    // The Joker numbers as one list, checked as the player's field checks them.
    if (const QString jokers = settings.value(QStringLiteral("jokers")).toString(); !jokers.isEmpty()) {
        std::string error;
        if (const auto read = wheel::parseJokers(jokers.toStdString(), *wheel::gameByKey("joker"), error)) {
            choices.jokers = *read;
        }
    }
    for (const QString& part : settings.value(QStringLiteral("keys")).toString().split(u',', Qt::SkipEmptyParts)) {
        if (const int key = part.toInt(); !std::binary_search(choices.keys.begin(), choices.keys.end(), key)) {
            studio::toggleKey(choices, key); // not chosen, or too many: left out
        }
    }
    return choices;
}

bool StudioSession::saveChoices(const studio::Choices& choices) {
    QSettings settings;
    settings.setValue(QStringLiteral("game"),
                      qText(choices.game->key));
    settings.setValue(QStringLiteral("numbers"), qText(wheel::joinNumbers(choices.numbers, ",")));
    settings.setValue(QStringLiteral("condition"), choices.condition);
    settings.setValue(QStringLiteral("prize"), choices.prize);
    settings.setValue(QStringLiteral("keys"), qText(wheel::joinNumbers(choices.keys, ",")));
    settings.setValue(QStringLiteral("jokers"), qText(wheel::joinNumbers(choices.jokers, ",")));
    QStringList also;
    for (const wheel::Guarantee g : choices.also) {
        also << QStringLiteral("%1:%2").arg(g.condition).arg(g.prize);
    }
    settings.setValue(QStringLiteral("also"), also.join(u','));
    settings.sync();
    // QSettings reports an access error now and then while the file is
    // fine (another QSettings of this program wrote it); what counts is
    // whether the file or its folder can be written at all.
    const QFileInfo file(settings.fileName());
    const bool writable = file.exists() ? file.isWritable() : QFileInfo(file.path()).isWritable();
    return settings.status() != QSettings::AccessError || writable;
}

bool StudioSession::stopAtKnown() { return QSettings().value(QStringLiteral("stopAtKnown"), true).toBool(); }
void StudioSession::setStopAtKnown(bool stop) { QSettings().setValue(QStringLiteral("stopAtKnown"), stop); }
// A price read as the player types money ("7,50"; older versions wrote
// "7.5"), within what a document takes.
wheel::Bani StudioSession::price(const wheel::Game& game) {
    const QSettings settings;
    for (const QString& key : {gameSetting("price", game), QStringLiteral("price")}) {
        if (const auto price = wheel::parseMoney(settings.value(key).toString().toStdString());
            price && *price <= wheel::maxTicketPrice) {
            return *price;
        }
    }
    return studio::defaultTicketPrice;
}

void StudioSession::setPrice(const wheel::Game& game, wheel::Bani price) {
    QSettings().setValue(gameSetting("price", game), qText(wheel::decimalCommaText(price, 2, false)));
}

QString StudioSession::drawsFile(const wheel::Game& game) {
    const QSettings settings;
    if (settings.contains(gameSetting("draws", game))) {
        return settings.value(gameSetting("draws", game)).toString();
    }
    // An older version's one file, for the game it was read for (or, older
    // still, the game it had).
    const QString older = settings.value(QStringLiteral("historyGame"), settings.value(QStringLiteral("game"))).toString();
    return older == qText(game.key)
               ? settings.value(QStringLiteral("historyFile")).toString()
               : QString();
}

void StudioSession::setDrawsFile(const wheel::Game& game, const QString& path) {
    QSettings().setValue(gameSetting("draws", game), path);
}

wheel::PrizeAmounts StudioSession::amounts(const wheel::Game& game) {
    const QString text = QSettings().value(gameSetting("premii", game)).toString();
    wheel::AmountsReading reading = wheel::readAmounts(game, text.toStdString());
    return reading.error.empty() ? std::move(reading.amounts) : wheel::PrizeAmounts{};
}
void StudioSession::setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    QSettings().setValue(gameSetting("premii", game), qText(wheel::amountsText(game, amounts)));
}
QByteArray StudioSession::geometry() { return QSettings().value(QStringLiteral("geometry")).toByteArray(); }
void StudioSession::setGeometry(const QByteArray& geometry) { QSettings().setValue(QStringLiteral("geometry"), geometry); }

std::optional<SessionWheel> StudioSession::loadWheel() {
    // Older versions named the document in the settings, written apart
    // from the wheel: never trusted, so that no document can be paired with
    // another wheel. Their wheel comes back as no document's, unsaved.
    QSettings().remove(QStringLiteral("session"));
    QFile file(wheelFile());
    if (file.open(QIODevice::ReadOnly)) {
        return parseSession(file.readAll(), QFile::encodeName(file.fileName()).toStdString());
    }
    if (QFileInfo::exists(legacyWheelFile())) {
        try {
            return SessionWheel{wheel::readWheelDocument(QFile::encodeName(legacyWheelFile()).toStdString(),
                                                         wheel::FileKinds::regularOnly),
                                {}, true};
        } catch (const wheel::WheelReadError&) {
        }
    }
    return std::nullopt; // none, or damaged: a start without a wheel
}

void StudioSession::keep(const StudioDocument& document) {
    if (!pending_) {
        QTimer::singleShot(0, this, &StudioSession::write);
    }
    pending_ = SessionWheel{document.wheel(), document.filePath(), document.isModified()};
}

void StudioSession::finish() {
    write();
    writer_.waitUntilIdle();
}

// A large wheel takes a while to write: off the window's thread, one write
// at a time, the last one waited for when the window goes.
void StudioSession::write() {
    if (pending_) {
        writer_.request({std::move(*pending_), wheelFile(), legacyWheelFile()});
        pending_.reset();
    }
}
