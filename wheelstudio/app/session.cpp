#include "wheelstudio/app/session.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/ticketprices.h"
#include "wheelstudio/output/filewrite.h"
#include "wheelstudio/model/texts.h"

#include "wheels/core/numbertext.h"
#include "wheels/files/atomicfile.h"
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
#include <QUuid>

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
        return true;
    }
    QDir().mkpath(QFileInfo(write.path).path());
    QString failure;
    return writeWhole(write.path, sessionText(write.session), failure);
}

// Up to four lines of the session's own, then the wheel as a document:
//   sesiune lotosuite 1
//   document /home/ana/mea.roata   (absolute, percent-encoded; the line is left out without a document)
//   fisier 1234 1767225600000 9f86d0...  (what the document held: size, time, SHA-256; left out when not known)
//   nesalvata 0                    (1: no file holds the wheel)
//   desfasurata lotosuite 1
//   ...
QByteArray sessionText(const SessionWheel& session) {
    QByteArray text = sessionHeader + '\n';
    if (!session.filePath.isEmpty()) {
        text += "document " + QUrl::toPercentEncoding(session.filePath, "/") + '\n';
        if (session.stamp.known()) {
            text += "fisier " + stampText(session.stamp) + '\n';
        }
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
        if (line.startsWith("fisier ")) {
            const std::optional<FileStamp> stamp = parseStamp(line.mid(7));
            if (!stamp) {
                return std::nullopt;
            }
            session.stamp = *stamp;
            line = nextLine();
        }
    }
    if (line != "nesalvata 0" && line != "nesalvata 1") {
        return std::nullopt;
    }
    session.modified = line.endsWith('1');
    if (!session.filePath.isEmpty() && QFileInfo(session.filePath).isRelative()) {
        // Named as typed in a folder nobody knows now: any file of that name
        // may be another document. No document's, then, and unsaved.
        session.filePath.clear();
        session.stamp = {};
        session.modified = true;
    }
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

StudioSession::~StudioSession() {
    finish();
    if (lock_ && !QFileInfo::exists(file())) {
        QFile::remove(folder() + u'/' + id_ + QStringLiteral(".lock")); // before the lock goes: nobody waits on it
    }
}

QString StudioSession::folder() { return dataFolder() + QStringLiteral("/sesiuni"); }
QString StudioSession::wheelFile() { return dataFolder() + QStringLiteral("/sesiune.txt"); }
QString StudioSession::file() const { return folder() + u'/' + id_ + QStringLiteral(".txt"); }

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

namespace {

wheel::PrizeAmounts storedAmounts(const QSettings& settings, const wheel::Game& game) {
    const QString text = settings.value(gameSetting("premii", game)).toString();
    wheel::AmountsReading reading = wheel::readAmounts(game, text.toStdString());
    return reading.error.empty() ? std::move(reading.amounts) : wheel::PrizeAmounts{};
}

// One entry per category, none where there is no amount.
std::vector<std::optional<wheel::Bani>> perCategory(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    std::vector<std::optional<wheel::Bani>> all = amounts.byCategory;
    all.resize(game.categories.size());
    return all;
}

} // namespace

wheel::PrizeAmounts StudioSession::amounts(const wheel::Game& game) {
    wheel::PrizeAmounts read = storedAmounts(QSettings(), game);
    amountsKnown_[game.key] = read;
    return read;
}

// Under the lock, no other window reads the amounts between this one's
// read and write: each window's categories go in, none is lost.
void StudioSession::setAmounts(const wheel::Game& game, const wheel::PrizeAmounts& amounts) {
    QDir().mkpath(dataFolder());
    const wheel::FileLock lock = wheel::FileLock::wait(localFileName(dataFolder() + QStringLiteral("/premii.lock")));
    QSettings settings;
    settings.sync(); // as other windows left them
    const auto mine = perCategory(game, amounts);
    const auto known = perCategory(game, amountsKnown_[game.key]);
    auto merged = perCategory(game, storedAmounts(settings, game));
    for (std::size_t c = 0; c < merged.size(); ++c) {
        if (mine[c] != known[c]) {
            merged[c] = mine[c];
        }
    }
    wheel::PrizeAmounts written;
    if (std::any_of(merged.begin(), merged.end(), [](const auto& amount) { return amount.has_value(); })) {
        written.byCategory = std::move(merged);
    }
    settings.setValue(gameSetting("premii", game), qText(wheel::amountsText(game, written)));
    settings.sync();
    amountsKnown_[game.key] = amounts;
}
QByteArray StudioSession::geometry() { return QSettings().value(QStringLiteral("geometry")).toByteArray(); }
void StudioSession::setGeometry(const QByteArray& geometry) { QSettings().setValue(QStringLiteral("geometry"), geometry); }

namespace {

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

// Under the folder's lock: two windows starting together move it once.
void StudioSession::moveOlderSession() {
    if (!QFileInfo::exists(wheelFile()) && !QFileInfo::exists(legacyWheelFile())) {
        return;
    }
    QDir().mkpath(folder());
    const wheel::FileLock lock = wheel::FileLock::wait(localFileName(folder() + QStringLiteral("/.lock")));
    const QString moved = folder() + u'/' + newId() + QStringLiteral(".txt");
    if (QFileInfo::exists(wheelFile())) {
        QFile::rename(wheelFile(), moved);
    } else if (QFileInfo::exists(legacyWheelFile())) {
        // The oldest form: the wheel alone, unsaved and no document's.
        try {
            const SessionWheel older{wheel::readWheelDocument(localFileName(legacyWheelFile()), wheel::FileKinds::regularOnly),
                                     {}, {}, true};
            QString failure;
            if (!writeWhole(moved, sessionText(older), failure)) {
                return; // kept for a start that can write it
            }
        } catch (const wheel::WheelReadError&) {
            // Damaged: nothing to bring back.
        }
    }
    QFile::remove(legacyWheelFile()); // stale beside a session file
}

std::optional<SessionWheel> StudioSession::loadWheel() {
    // Older versions named the document in the settings, written apart
    // from the wheel: never trusted, so that no document can be paired with
    // another wheel. Their wheel comes back as no document's, unsaved.
    QSettings().remove(QStringLiteral("session"));
    moveOlderSession();
    struct Waiting {
        QString id;
        bool unsaved = false;
        QDateTime time;
    };
    std::vector<Waiting> waiting;
    for (const QFileInfo& info : QDir(folder()).entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(info.filePath());
        // The session's own lines come first, a path and a stamp at most.
        const bool unsaved = file.open(QIODevice::ReadOnly) && file.read(4096).contains("\nnesalvata 1\n");
        waiting.push_back({info.completeBaseName(), unsaved, info.lastModified()});
    }
    std::sort(waiting.begin(), waiting.end(), [](const Waiting& a, const Waiting& b) {
        return a.unsaved != b.unsaved ? a.unsaved : a.time > b.time;
    });
    for (const Waiting& session : waiting) {
        std::optional<wheel::FileLock> lock =
            wheel::FileLock::tryTake(localFileName(folder() + u'/' + session.id + QStringLiteral(".lock")));
        if (!lock) {
            continue; // its window lives, or another window took it just now
        }
        QFile file(folder() + u'/' + session.id + QStringLiteral(".txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            continue; // taken and let go meanwhile, without a wheel
        }
        if (std::optional<SessionWheel> read = parseSession(file.readAll(), localFileName(file.fileName()))) {
            id_ = session.id;
            lock_ = std::move(lock);
            return read;
        }
        // Damaged: left as it is, for nobody to bring back wrongly.
    }
    startOwn();
    return std::nullopt; // none, or damaged: a start without a wheel
}

void StudioSession::startOwn() {
    id_ = newId();
    QDir().mkpath(folder());
    lock_ = wheel::FileLock::tryTake(localFileName(folder() + u'/' + id_ + QStringLiteral(".lock")));
}

void StudioSession::keep(const StudioDocument& document) {
    if (!pending_) {
        QTimer::singleShot(0, this, &StudioSession::write);
    }
    pending_ = SessionWheel{document.wheel(), document.filePath(), document.fileStamp(), document.isModified()};
}

void StudioSession::finish() {
    write();
    writer_.waitUntilIdle();
}

// A large wheel takes a while to write: off the window's thread, one write
// at a time, the last one waited for when the window goes.
void StudioSession::write() {
    if (id_.isEmpty()) {
        startOwn();
    }
    if (pending_) {
        writer_.request({std::move(*pending_), file()});
        pending_.reset();
    }
}
