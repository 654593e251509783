/*
 * Carries the player's requests to the worker and the worker's results into the document, with
 * texts for the window on the way. Generating, optimising and opening take one road: refuse while
 * a job runs, hand the request to the worker, announce busy, and settle the outcome in finished(),
 * which branches on the kind of job. Counting past draws runs beside them with its own signals,
 * while checking a wheel is done at once, in the call itself. The choices must not change during a
 * job, because the finished wheel takes its game and numbers from them.
 */
#include "wheelstudio/model/studiocontroller.h"

#include "wheelstudio/model/studiodocument.h"
#include "wheelstudio/model/texts.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/cover/bestknown.h"
#include "wheels/cover/bounds.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/games/numbers.h"
#include "wheels/player/games/words.h"
#include "wheels/player/sources/library.h"

#include <QFileInfo>

#include <chrono>

namespace {

QString ticketsText(std::size_t count) { return quantity(static_cast<std::int64_t>(count), "varianta", "variante"); }

// Where Genereaza's wheel came from, after its size in the status bar.
QString sourceText(wheel::WheelSource source) {
    switch (source) {
    case wheel::WheelSource::library:
        return QStringLiteral(", gata facuta din biblioteca programului (mai mica decat cea calculata pe loc)");
    case wheel::WheelSource::player:
        return QStringLiteral(", cea mai mica gasita de tine pana acum");
    case wheel::WheelSource::greedy:
        break;
    }
    return {};
}

} // namespace

StudioController::StudioController(StudioDocument& document, QObject* parent)
    : QObject(parent), document_(document), worker_(new WheelWorker(this)) {
    worker_->setObjectName(QStringLiteral("worker"));
    connect(worker_, &WheelWorker::progressed, this, &StudioController::showProgress);
    connect(worker_, &WheelWorker::finished, this, &StudioController::finished);
    connect(worker_, &WheelWorker::drawsProgressed, this, &StudioController::drawsProgressed);
    // The flag is read when a count arrives, not when it was asked for. Each countDraws()
    // overwrites it, so the result goes out with the latest request's flag.
    connect(worker_, &WheelWorker::drawsCounted, this,
            [this](const WheelWorker::DrawsResult& result) { emit drawsShown(result, drawsQuiet_); });
}

// Draws are a game's: those of another game are not counted with this
// one's prizes, so a wheel of another game (made for an earlier choice) is
// not counted against the chosen game's draws.
void StudioController::countDraws(bool quiet) {
    drawsQuiet_ = quiet;
    const wheel::WheelDocument& shown = document_.wheel();
    const QString& path = document_.drawsFile();
    if (path.isEmpty() || shown.tickets.empty() || shown.numbers.empty() || shown.game != document_.choices().game) {
        worker_->stopDraws(); // a count running is stale
        WheelWorker::DrawsResult nothing;
        // The path stays in the empty result when the wheel is of the chosen game, so a listener
        // can still name the file; for another game's wheel it is blank.
        nothing.path = shown.game == document_.choices().game ? path : QString();
        emit drawsShown(nothing, quiet);
        return;
    }
    worker_->countDraws({path, shown.game, shown.tickets, shown.numbers, shown.jokers});
}

bool StudioController::optimizeKeepsWheel() const {
    return studio::fitOf(document_.wheel(), document_.choices()) == studio::WheelFit::current;
}

void StudioController::setBusy(bool busy) { emit busyChanged(busy); }

void StudioController::generate() {
    const studio::Choices& choices = document_.choices();
    if (busy() || !studio::choicesError(choices).empty()) {
        return;
    }
    worker_->generate(studio::parametersOf(choices), studio::keyMask(choices));
    setBusy(true);
    emit jobText(QStringLiteral("Fac desfasurata..."));
}

void StudioController::optimize(int seconds, bool stopAtKnown) {
    const studio::Choices& choices = document_.choices();
    if (busy() || !studio::choicesError(choices).empty()) {
        return;
    }
    const wheel::CoverParameters parameters = studio::parametersOf(choices);
    const bool current = optimizeKeepsWheel();
    wheel::ImproveOptions options;
    options.seconds = seconds;
    options.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::readyWheel(cell); };
    // Every core: the searches run below the window's priority (see
    // WheelWorker), so it still answers at once.
    options.threads = wheel::maxUsefulThreads();
    options.seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Without a known size, or when the player does not want to stop there, `enough` keeps its
    // default. With 20 known, it becomes 20.
    if (const auto known = wheel::bestKnownSize(parameters); known && stopAtKnown) {
        options.enough = static_cast<std::size_t>(*known);
    }
    // Must be set before the showProgress() call below, which subtracts the elapsed time from it.
    seconds_ = seconds;
    emit optimizing(seconds);
    setBusy(true);
    const auto& tickets = document_.wheel().tickets;
    // A kept wheel gives a progress line at once: with 18 tickets and 60 seconds it says 18 now,
    // 18 at the start and 60 s left. Otherwise there is no size to show until the worker reports
    // one.
    if (current) {
        showProgress({tickets.size(), tickets.size(), 0});
    } else {
        emit jobText(QStringLiteral("Fac desfasurata de start..."));
    }
    // An empty list means there is no wheel to start from; the one the search did start from comes
    // back as result.start.
    worker_->optimize(parameters, studio::keyMask(choices), current ? tickets : std::vector<wheel::TicketMask>{},
                      options);
}

// The choices are not checked here, unlike in the other two jobs: a file brings its own
// parameters, so opening one works even when the choices are invalid.
void StudioController::open(const QString& path) {
    if (busy()) {
        return;
    }
    worker_->open(path);
    setBusy(true);
    emit jobText(QStringLiteral("Citesc %1...").arg(QFileInfo(path).fileName()));
}

// Only asks: busy ends, and the wheel reaches the document, when finished() is called.
void StudioController::stop() { worker_->stop(); }

void StudioController::showProgress(const wheel::ImproveProgress& now) {
    QString text = QStringLiteral("Acum: %1 · la start: %2").arg(ticketsText(now.best), ticketsText(now.start));
    // The choices are locked while the search runs: they are its parameters.
    if (const auto known = wheel::bestKnownSize(studio::parametersOf(document_.choices()))) {
        text += QStringLiteral(" · cea mai mica cunoscuta: %1").arg(*known);
    }
    // The fraction is cut off: 12.9 s of 60 leaves 48 s on show. A report after the limit, say 61
    // s of 60, would give a negative rest, so that is held at 0, while the elapsed time goes out
    // as it is.
    const int elapsed = static_cast<int>(now.seconds);
    emit progressed(text + QStringLiteral(" · mai sunt %1 s").arg(std::max(0, seconds_ - elapsed)), elapsed);
}

// A job's result. A wheel is checked against the parameters the job was
// started with (the choices are locked meanwhile, so they are the same).
void StudioController::finished(const WheelWorker::Result& result) {
    setBusy(false);
    // Game, numbers and Jokers come from the choices, parameters and keys from the result. An
    // opened file does without `made`: it brings a whole document.
    wheel::WheelDocument made;
    made.game = document_.choices().game;
    made.numbers = document_.choices().numbers;
    made.jokers = studio::playedJokers(document_.choices());
    made.parameters = result.parameters;
    made.keys = result.keys;
    switch (result.job) {
    case WheelWorker::Job::open:
        opened(result);
        break;
    case WheelWorker::Job::generate:
        made.tickets = result.tickets;
        // No path and modified: no file holds this wheel yet. `made` is moved away here, which is
        // why the message below takes the size from the document.
        document_.setWheel(std::move(made), {}, true);
        emit statusMessage(QStringLiteral("Desfasurata facuta: %1%2")
                               .arg(ticketsText(document_.wheel().tickets.size()), sourceText(result.source)));
        break;
    case WheelWorker::Job::optimize:
        optimized(result, std::move(made));
        break;
    }
    // Sent after a failed open as well, when the document is as it was.
    emit jobDone();
}

void StudioController::optimized(const WheelWorker::Result& result, wheel::WheelDocument made) {
    // The search's wheel is checked again before it may go in. If it misses a guarantee, the start
    // wheel takes its place under the same parameters and keys, and the player is told.
    if (!wheel::meetsKeyGuarantees(result.parameters, result.keys, result.tickets)) {
        made.tickets = result.start;
        document_.setWheel(std::move(made), {}, true);
        emit problem(QStringLiteral("Desfasurata gasita de optimizare nu respecta garantia, asa ca "
                                    "am pastrat-o pe cea de la start (%1).")
                         .arg(ticketsText(result.start.size())));
        return;
    }
    made.tickets = result.tickets;
    document_.setWheel(std::move(made), {}, true, QStringLiteral("Optimizata de la %1.").arg(ticketsText(result.start.size())));
    const std::size_t size = document_.wheel().tickets.size();
    // The proof comes first because it says more: with a lower bound of 18, a wheel of 18 cannot
    // be beaten. Only when the bound leaves room is the published size compared, and a smaller
    // wheel counts as having reached it too.
    if (wheel::wheelLowerBound(result.parameters) >= static_cast<std::int64_t>(size)) {
        emit jobText(QStringLiteral("Nu exista o desfasurata mai mica cu aceasta garantie: m-am oprit."));
    } else if (const auto known = wheel::bestKnownSize(result.parameters); known && static_cast<std::size_t>(*known) >= size) {
        emit jobText(QStringLiteral("Am ajuns la marimea celei mai mici desfasurate publicate (%1).").arg(*known));
    }
    QString built;
    if (result.built != 0) {
        built = (result.builtFromCircles
                     ? QStringLiteral(", pornind de la una construita din cercurile unui plan inversiv (%1)")
                     : QStringLiteral(", pornind de la una construita din desfasurate mai mici (%1)"))
                    .arg(ticketsText(result.built));
    }
    emit statusMessage(QStringLiteral("Optimizare gata: %1").arg(ticketsText(size)) + built);
}

void StudioController::opened(const WheelWorker::Result& result) {
    if (!result.failure.isEmpty()) {
        emit problem(QStringLiteral("Nu am putut deschide desfasurata: %1").arg(result.failure));
        return;
    }
    document_.adopt(result.document, result.path, result.stamp);
    // Asked for after adopt(), which may have switched the game: the note describes the document
    // as it stands.
    const QString note = document_.setAsideNote();
    emit statusMessage(note.isEmpty() ? QStringLiteral("Deschisa din %1").arg(result.path)
                                      : QStringLiteral("Deschisa din %1. %2").arg(result.path, note));
}

void StudioController::verify() {
    const wheel::WheelDocument& shown = document_.wheel();
    if (shown.tickets.empty()) {
        return;
    }
    // Each guarantee in turn; the chart shows the main one.
    const std::vector<wheel::Guarantee> guarantees = wheel::guaranteesOf(shown.parameters);
    QStringList texts;
    wheel::GuaranteeReport main;
    for (const wheel::Guarantee g : guarantees) {
        const wheel::CoverParameters p = wheel::withOnly(shown.parameters, g);
        const auto report = wheel::checkKeyGuarantee(p, shown.keys, shown.tickets, 5);
        QString text = guarantees.size() > 1
                           ? QStringLiteral("%1: ").arg(qText(wheel::shortGuaranteeText(g)))
                           : QString();
        text += QStringLiteral("Am verificat toate cele %1 combinatii de %2 dintre ale tale%3. ")
                    .arg(groupedNumber(static_cast<std::int64_t>(report.targets)))
                    .arg(quantity(p.condition, "numar", "numere"),
                         shown.keys != 0 ? QStringLiteral(" care au toate cheile") : QString());
        if (report.holes == 0) {
            text += QStringLiteral("Niciun gol: garantia se respecta.");
        } else {
            QStringList holes;
            // With the player's numbers known, a hole is shown in those numbers; a wheel without
            // numbers shows the mask as ticketText() writes it.
            for (const wheel::TicketMask hole : report.firstHoles) {
                holes << qText(shown.numbers.empty()
                                                    ? wheel::ticketText(hole)
                                                    : wheel::joinNumbers(wheel::ticketNumbers(hole, shown.numbers), " "))
                             .trimmed();
            }
            text += QStringLiteral("%1 (combinatii fara %2 pe nicio varianta), primele: %3.")
                        .arg(quantity(report.holes, "gol", "goluri"), quantity(p.prize, "numar", "numere"),
                             holes.join(QStringLiteral("; ")));
        }
        texts << text;
        if (texts.size() == 1) {
            main = report;
        }
    }
    const wheel::CoverParameters& p = shown.parameters;
    // More matches than the smaller of `condition` and `drawn` cannot occur, so later entries are
    // left out. The end is exclusive, hence the + 1: condition 4 with 6 drawn passes five entries,
    // for 0 to 4 matches.
    emit verified(texts.join(u'\n'),
                  {main.bestMatch.begin(), main.bestMatch.begin() + std::min(p.condition, p.drawn) + 1}, p.prize);
}
