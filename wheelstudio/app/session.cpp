#include "session.h"

#include "filewrite.h"
#include "studiodocument.h"

#include "wheels/files/wheelread.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"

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

} // namespace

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

StudioSession::StudioSession(QObject* parent) : QObject(parent) {}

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
                      QString::fromUtf8(choices.game->key.data(), static_cast<qsizetype>(choices.game->key.size())));
    settings.setValue(QStringLiteral("numbers"), QString::fromStdString(wheel::joinNumbers(choices.numbers, ",")));
    settings.setValue(QStringLiteral("condition"), choices.condition);
    settings.setValue(QStringLiteral("prize"), choices.prize);
    settings.setValue(QStringLiteral("keys"), QString::fromStdString(wheel::joinNumbers(choices.keys, ",")));
    settings.setValue(QStringLiteral("jokers"), QString::fromStdString(wheel::joinNumbers(choices.jokers, ",")));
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
double StudioSession::price() { return QSettings().value(QStringLiteral("price"), 7.0).toDouble(); }
void StudioSession::setPrice(double price) { QSettings().setValue(QStringLiteral("price"), price); }
QString StudioSession::historyFile() { return QSettings().value(QStringLiteral("historyFile")).toString(); }
void StudioSession::setHistoryFile(const QString& path) { QSettings().setValue(QStringLiteral("historyFile"), path); }
QString StudioSession::historyGame() { return QSettings().value(QStringLiteral("historyGame")).toString(); }
void StudioSession::setHistoryGame(const QString& key) { QSettings().setValue(QStringLiteral("historyGame"), key); }
namespace {
QString amountsKey(const wheel::Game& game) {
    return QStringLiteral("premii/") +
           QString::fromUtf8(game.key.data(), static_cast<qsizetype>(game.key.size())).replace(u'/', u'-');
}
} // namespace

wheel::PrizeAmounts StudioSession::amounts(const wheel::Game& game) {
    const QString text = QSettings().value(amountsKey(game)).toString();
    wheel::AmountsReading reading = wheel::readAmounts(game, text.toStdString());
    return reading.error.empty() ? std::move(reading.amounts) : wheel::PrizeAmounts{};
}
void StudioSession::setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    QSettings().setValue(amountsKey(game), QString::fromStdString(wheel::amountsText(game, amounts)));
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
    if (writer_.joinable()) {
        writer_.join();
    }
}

// A large wheel takes a while to write: off the window's thread, one write
// at a time, the last one waited for when the window goes.
void StudioSession::write() {
    if (!pending_) {
        return;
    }
    SessionWheel session = std::move(*pending_);
    pending_.reset();
    if (writer_.joinable()) {
        writer_.join();
    }
    if (session.wheel.tickets.empty()) {
        QFile::remove(wheelFile());
        QFile::remove(legacyWheelFile());
        return;
    }
    QDir().mkpath(dataFolder());
    writer_ = std::thread([session = std::move(session), path = wheelFile(), legacy = legacyWheelFile()] {
        QString failure;
        // On failure the earlier session stays whole, and the player's own files are untouched.
        if (writeWhole(path, sessionText(session), failure)) {
            QFile::remove(legacy);
        }
    });
}
