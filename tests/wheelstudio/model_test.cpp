// The window's model without a widget (the test links QtCore and the model
// room alone): the document owns the draws file and the ticket price of
// each game, sets a draws file aside with the game and brings it back, says
// only what is true of what it set aside, keeps the price in the document
// file and reads older files as before; shares are rounded on the exact
// fraction; and the one background job type
// delivers the newest request only, drops a stopped one's result, and stops
// and waits when destroyed.

#include "wheelstudio/model/backgroundjob.h"
#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"

#include "wheels/cover/cover.h"
#include "wheels/player/document/document.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

const wheel::Game& game(const char* key) { return *wheel::gameByKey(key); }

// A gate the test opens for a job's work: the work waits at it (or until
// its run is told to stop), so nothing depends on how fast threads run.
class Gate {
public:
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // True when opened, false when the run was told to stop first.
    bool pass(const JobRun& run) {
        std::unique_lock lock(mutex_);
        while (!open_) {
            if (run.stopRequested()) {
                return false;
            }
            changed_.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// What a run saw, for the test to read after the job is gone.
struct Seen {
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
};

using Echo = Job<int, int, int>;

// A job whose work waits at the gate for request 1 and passes at once for
// the others, reporting its request as progress and returning it (or -1
// when stopped).
Echo::Work gatedEcho(Gate& gate, Seen& seen) {
    return [&gate, &seen](const int& request, const JobRun& run, const std::function<void(int)>& report) {
        ++seen.started;
        report(request);
        if (request == 1 && !gate.pass(run)) {
            ++seen.stopped;
            return -1;
        }
        return request;
    };
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void switchingGameSetsTheDrawsFileAsideAndBringsItBack() {
        StudioDocument document;
        QSignalSpy files(&document, &StudioDocument::drawsFileChanged);
        document.setDrawsFile(game("6/49"), QStringLiteral("/date/istoric.csv"));
        QCOMPARE(files.size(), 1);
        QCOMPARE(document.drawsFile(), QStringLiteral("/date/istoric.csv"));
        QVERIFY(document.setAsideNote().isEmpty()); // nothing switched yet

        document.selectGame(game("5/40"));
        QVERIFY(document.drawsFile().isEmpty()); // 5/40 has none
        QCOMPARE(document.drawsFile(game("6/49")), QStringLiteral("/date/istoric.csv"));
        QCOMPARE(document.setAsideNote(), QStringLiteral("Extragerile din istoric.csv sunt de la Loto 6/49: le tin "
                                                         "deoparte si revin cand alegi din nou Loto 6/49."));
        document.setDrawsFile(game("5/40"), QStringLiteral("/date/540.txt"));
        QCOMPARE(document.drawsFile(), QStringLiteral("/date/540.txt"));

        document.selectGame(game("6/49"));
        QCOMPARE(document.drawsFile(), QStringLiteral("/date/istoric.csv"));
        // Now 5/40's file is the one aside.
        QCOMPARE(document.setAsideNote(), QStringLiteral("Extragerile din 540.txt sunt de la Loto 5/40: le tin "
                                                         "deoparte si revin cand alegi din nou Loto 5/40."));
        QCOMPARE(files.size(), 2); // switching changed no file
    }

    // Whatever the order of switches and clears, the note says exactly what
    // is set aside now and what brings it back.
    void theNoteIsTrueAfterEachChange() {
        StudioDocument document;
        QSignalSpy switched(&document, &StudioDocument::gameSwitched);
        for (const int number : {3, 8, 41, 44, 47}) {
            QVERIFY(document.toggleNumber(number));
        }
        const struct {
            const char* step;  // "game KEY", "clear", "new"
            std::vector<int> aside;
            const char* note;
        } steps[] = {
            {"game 5/40", {41, 44, 47}, "41, 44, 47 nu sunt in Loto 5/40: le tin deoparte si revin cand alegi Loto 6/49."},
            {"game joker", {47}, "47 nu este in Loto Joker: il tin deoparte si revine cand alegi Loto 6/49."},
            {"game 6/49", {}, ""},
            {"game 5/40", {41, 44, 47}, "41, 44, 47 nu sunt in Loto 5/40: le tin deoparte si revin cand alegi Loto 6/49."},
            {"clear", {}, ""},
            {"game 6/49", {}, ""},
        };
        for (const auto& s : steps) {
            const std::string step = s.step;
            if (step.starts_with("game ")) {
                document.selectGame(game(step.substr(5).c_str()));
            } else {
                document.clearNumbers();
            }
            QCOMPARE(document.choices().setAside, s.aside);
            QCOMPARE(document.setAsideNote(), QString::fromLatin1(s.note));
        }
        QCOMPARE(switched.size(), 5);
        // Nou forgets what was set aside, and the note with it.
        QVERIFY(document.toggleNumber(42));
        document.selectGame(game("5/40"));
        QVERIFY(!document.setAsideNote().isEmpty());
        document.forgetSetAside();
        QVERIFY(document.setAsideNote().isEmpty());
    }

    void thePriceIsEachGamesAndTheDocumentFileKeepsIt() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mea.roata"));
        StudioDocument document;
        QSignalSpy prices(&document, &StudioDocument::priceChanged);
        QCOMPARE(document.price(game("6/49")), studio::defaultTicketPrice);
        document.setPrice(game("5/40"), 550);
        QCOMPARE(document.price(game("5/40")), wheel::Bani{550});
        QCOMPARE(document.price(game("6/49")), studio::defaultTicketPrice);
        QCOMPARE(prices.size(), 1);
        document.setPrice(game("5/40"), 550);
        QCOMPARE(prices.size(), 1); // unchanged: not said again

        // A shown wheel keeps its game's price; changing it is unsaved work.
        document.selectGame(game("5/40"));
        for (const int number : {1, 2, 3, 4, 5, 6, 7}) {
            document.toggleNumber(number);
        }
        wheel::WheelDocument made;
        made.game = &game("5/40");
        made.parameters = {5, 7, 5, 4};
        made.tickets = wheel::makeWheel(made.parameters);
        made.numbers = document.choices().numbers;
        document.setWheel(made, {}, true);
        QCOMPARE(document.wheel().price, std::optional<wheel::Bani>{550});
        QVERIFY(document.save(path));
        QVERIFY(!document.isModified());
        document.setPrice(game("6/49"), 800); // another game's: the wheel stays saved
        QVERIFY(!document.isModified());
        document.setPrice(game("5/40"), 600);
        QVERIFY(document.isModified());
        QVERIFY(document.save(path));

        // Read back: a document brings its price to its game.
        StudioDocument other;
        other.adopt(wheel::readWheelDocument(QFile::encodeName(path).toStdString()), path);
        QCOMPARE(other.price(game("5/40")), wheel::Bani{600});
        QCOMPARE(other.price(game("6/49")), studio::defaultTicketPrice);
        QVERIFY(!other.isModified());
    }

    // A document from before the price line reads as it did: the window's
    // price stays, the document is not unsaved for it, and its amounts and
    // tickets are what the file says.
    void anOlderDocumentWithoutThePriceReadsAsBefore() {
        const std::string older = "desfasurata lotosuite 1\njoc 6/49\nnumere 1 2 3 4 5 6 7\ngarantie 4/6\n"
                                  "premii I=1000000,00\nvariante 2\n1 2 3 4 5 6\n1 2 3 4 5 7\n";
        const wheel::WheelDocument read = wheel::parseDocument(older, "veche.roata");
        QVERIFY(!read.price.has_value());
        StudioDocument document;
        document.setPrice(game("6/49"), 900);
        QSignalSpy prices(&document, &StudioDocument::priceChanged);
        document.adopt(read, QStringLiteral("/acasa/veche.roata"));
        QCOMPARE(document.price(game("6/49")), wheel::Bani{900});
        QCOMPARE(prices.size(), 0);
        QVERIFY(!document.isModified());
        QCOMPARE(document.wheel().tickets, read.tickets);
        QCOMPARE(document.amounts(game("6/49")).byCategory.front(), std::optional<wheel::Bani>{100000000});
        // Dropping changes brings back the file's amounts, none where it has none.
        document.setAmounts(game("6/49"), wheel::PrizeAmounts{{100000000, 500000, std::nullopt, 3000}});
        QVERIFY(document.isModified());
        document.revert({read, {}});
        QCOMPARE(document.amounts(game("6/49")), read.amounts);
        QVERIFY(!document.isModified());
        wheel::WheelDocument bare = read;
        bare.amounts = {};
        document.setAmounts(game("6/49"), wheel::PrizeAmounts{{100000000, 500000, std::nullopt, 3000}});
        document.revert({bare, {}});
        QCOMPARE(document.amounts(game("6/49")), wheel::PrizeAmounts{});
    }

    // The charts' shares: a half up on the exact fraction, where binary
    // floating point puts 3 of 2000 (0,15 %) below its half.
    void sharesRoundHalfUpOnTheExactFraction() {
        const struct {
            std::int64_t part, whole;
            bool tenthsBelowTen;
            const char* text;
        } cases[] = {
            {1, 400, false, "0,3%"},    {3, 2000, false, "0,2%"},  {1, 3, false, "33,3%"},  {2, 3, false, "66,7%"},
            {0, 7, false, "0,0%"},      {7, 7, false, "100,0%"},   {5, 0, false, "-"},      {3, 2000, true, "0,2%"},
            {20, 201, true, "10,0%"},   {1, 10, true, "10%"},      {25, 200, true, "13%"},  {3803, 5005, true, "76%"},
            {23, 5005, true, "0,5%"},   {5005, 5005, true, "100%"},
        };
        for (const auto& c : cases) {
            QCOMPARE(percentText(c.part, c.whole, c.tenthsBelowTen), QString::fromLatin1(c.text));
        }
    }

    void theNewestRequestWins() {
        Gate gate;
        Seen seen;
        Echo job(gatedEcho(gate, seen));
        QSignalSpy finished(&job, &BackgroundJob::finished);
        QSignalSpy progressed(&job, &BackgroundJob::progressed);
        job.request(1); // waits at the gate
        while (seen.started == 0) {
            QThread::yieldCurrentThread();
        }
        job.request(2); // stops 1; runs after it, unless 3 comes first
        job.request(3); // replaces 2 waiting, or stops it running
        QVERIFY(job.busy());
        QVERIFY(finished.wait(20000));
        QCOMPARE(job.result(), 3);
        QVERIFY(!job.busy());
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);   // neither 1's result nor 2's
        QCOMPARE(progressed.size(), 1); // nor their progress
        QCOMPARE(job.progress(), 3);
        QCOMPARE(seen.stopped.load(), 1);
    }

    void aStoppedRunStillDeliversACancelledOneDoesNot() {
        Gate gate;
        Seen seen;
        Echo job(gatedEcho(gate, seen));
        QSignalSpy finished(&job, &BackgroundJob::finished);
        // stop(): the run ends with what it has, and that is delivered.
        job.request(1);
        job.stop();
        QVERIFY(finished.wait(20000));
        QCOMPARE(job.result(), -1);
        // cancel(): nothing comes of it, and the job is idle at once.
        job.request(1);
        while (seen.started < 2) {
            QThread::yieldCurrentThread();
        }
        job.cancel();
        QVERIFY(!job.busy());
        job.waitUntilIdle();
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(seen.stopped.load(), 2);
        // A request after a cancel runs as any.
        job.request(4);
        QVERIFY(finished.wait(20000));
        QCOMPARE(job.result(), 4);
    }

    void destroyingTheJobStopsTheRunAndWaitsForIt() {
        Gate gate; // never opened: only a stop ends the run
        Seen seen;
        QSignalSpy* finished = nullptr;
        {
            Echo job(gatedEcho(gate, seen));
            finished = new QSignalSpy(&job, &BackgroundJob::finished);
            job.request(1);
            while (seen.started == 0) {
                QThread::yieldCurrentThread();
            }
        } // the run is told to stop, and waited for
        QCOMPARE(seen.stopped.load(), 1);
        QCoreApplication::processEvents(); // what it handed over went with the job
        QCOMPARE(finished->size(), 0);
        delete finished;
    }
};

QTEST_GUILESS_MAIN(ModelTest)
#include "model_test.moc"
