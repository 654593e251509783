/*
 * Runs wheel work and the counting of past draws on two separate background jobs, and passes their
 * progress and results on as signals. A request to the wheel job is itself a function: generate,
 * optimize and open each hand over one that fills a Result. A request to the draws job is plain
 * data, worked through by countOnTheJob, which keeps the last table read for the next count.
 */
#include "wheelstudio/model/wheelworker.h"
#include "wheelstudio/model/texts.h"

#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/keysearch.h"

#include <QFile>
#include <QFileInfo>

WheelWorker::WheelWorker(QObject* parent)
    : QObject(parent),
      wheels_([](const WheelWork& work, const JobRun& run, const Report& report) { return work(run, report); }),
      draws_([this](const DrawsJob& job, const JobRun& run, const std::function<void(DrawsProgress)>& report) {
          return countOnTheJob(job, run, report);
      }) {
    // The job's signals are used without arguments, so each lambda fetches the progress or result
    // from the job. With this as the context object, they run in the worker's thread.
    connect(&wheels_, &BackgroundJob::progressed, this, [this] { emit progressed(wheels_.progress()); });
    connect(&wheels_, &BackgroundJob::finished, this, [this] { emit finished(wheels_.result()); });
    connect(&draws_, &BackgroundJob::progressed, this,
            [this] { emit drawsProgressed(draws_.progress().text, draws_.progress().percent); });
    connect(&draws_, &BackgroundJob::finished, this, [this] { emit drawsCounted(draws_.result()); });
}

void WheelWorker::generate(const wheel::CoverParameters& parameters, wheel::TicketMask keys) {
    // The parameters are captured by value, since the work runs after this call may have returned
    // and the caller's references may be gone.
    wheels_.request([parameters, keys](const JobRun&, const Report&) {
        // Without keys, the smallest of the greedy's, the library's and the player's own.
        wheel::BestWheel best = keys == 0 ? wheel::bestWheel(wheel::playerWheelFolder(), parameters)
                                          : wheel::BestWheel{wheel::makeKeyWheel(parameters, keys), wheel::WheelSource::greedy};
        Result result{Job::generate, parameters, keys, {}, std::move(best.tickets), {}, {}, {}};
        result.source = best.source;
        return result;
    });
}

void WheelWorker::optimize(const wheel::CoverParameters& parameters, wheel::TicketMask keys,
                           std::vector<wheel::TicketMask> start, const wheel::ImproveOptions& options) {
    // The captured start is const inside the lambda, so it is copied into `from`, which may be
    // replaced below and goes out in the result as the wheel the search began with.
    wheels_.request([parameters, keys, start = std::move(start), options](const JobRun& run, const Report& report) {
        std::vector<wheel::TicketMask> from = start;
        if (from.empty()) {
            from = keys == 0 ? wheel::bestWheel(wheel::playerWheelFolder(), parameters).tickets
                             : wheel::makeKeyWheel(parameters, keys);
        }
        std::size_t built = 0;
        bool fromCircles = false;
        // The callback notes the latest built and circles values besides reporting them, because
        // the returned wheel does not carry them and the Result needs them.
        auto best = wheel::improveKeyWheel(parameters, keys, from, options, run.stopFlag(),
                                           [&](const wheel::ImproveProgress& now) {
                                               built = now.built;
                                               fromCircles = now.circles;
                                               report(now);
                                           });
        // Only wheels without keys are stored, as the folder is consulted only when keys is 0. The
        // guarantee is checked first, because the start may come from the caller and a stored
        // wheel can be offered later by bestWheel.
        if (keys == 0 && wheel::meetsEveryGuarantee(parameters, best)) {
            wheel::storeWheel(wheel::playerWheelFolder(), parameters, best); // kept when smaller than the player's
        }
        Result result{Job::optimize, parameters, keys, std::move(from), std::move(best), {}, {}, {}};
        result.built = built;
        result.builtFromCircles = fromCircles;
        return result;
    });
}

void WheelWorker::open(const QString& path) {
    wheels_.request([path](const JobRun&, const Report&) {
        Result result{Job::open, {}, 0, {}, {}, path, {}, {}};
        // A read error becomes text in `failure`, with the document left empty, so the job still
        // ends with a result to show.
        try {
            StampedDocument read = readStampedDocument(path);
            result.document = std::move(read.document);
            result.stamp = read.stamp;
        } catch (const wheel::WheelReadError& error) {
            result.failure = qText(error.what());
        }
        return result;
    });
}

void WheelWorker::stop() { wheels_.stop(); }

void WheelWorker::countDraws(DrawsJob job) { draws_.request(std::move(job)); }

void WheelWorker::stopDraws() { draws_.cancel(); }

// On the draws job's thread.
WheelWorker::DrawsResult WheelWorker::countOnTheJob(const DrawsJob& job, const JobRun& run,
                                                    const std::function<void(DrawsProgress)>& report) {
    DrawsResult result{job.path, {}, {}, {}};
    // Told when the share changes, not at every piece.
    int said = -2;
    const auto say = [&](const QString& text, double done) {
        // The share is cut to a whole percent: 0.25 and 0.257 both give 25 and are told once. A
        // negative share means unknown and becomes -1.
        const int percent = done < 0 ? -1 : static_cast<int>(done * 100);
        if (percent != said) {
            said = percent;
            report({text, percent});
        }
    };
    // The kept table serves again only if it is current for both this path and this game;
    // otherwise the file is read anew.
    if (!lastDraws_ || !lastDraws_->isCurrent(job.path, *job.game)) {
        const QString reading = QStringLiteral("Citesc extragerile din %1...").arg(QFileInfo(job.path).fileName());
        say(reading, 0);
        try {
            auto table = std::make_shared<DrawsTable>(
                readDraws(job.path, *job.game, run.stopFlag(), [&](double done) { say(reading, done); }));
            if (table->draws.stopped) {
                return result; // a part of the file: a newer request reads it again
            }
            // Reached only after a complete read, so a stopped or failed one never replaces the
            // kept table.
            lastDraws_ = std::move(table);
        } catch (const wheel::WheelReadError& error) {
            result.failure = qText(error.what());
            return result;
        }
    }
    // The result shares ownership of the table, which therefore lives on when a later count
    // replaces lastDraws_.
    result.draws = lastDraws_;
    const DrawsTable& draws = *lastDraws_;
    const QString counting = QStringLiteral("Numar castigurile la %1 extrageri...").arg(draws.count());
    // No share ever equals -2, so the new text is told at once, even if the last percent told was
    // also 0.
    said = -2;
    say(counting, 0);
    auto count = std::make_shared<DrawsCount>();
    // The leading :: picks the free function, which the member of the same name would hide. The
    // count is filled along the way, so it is handed over only on true; otherwise result.count
    // stays null.
    if (::countDraws(draws, job.tickets, job.numbers, *count, run.stopFlag(), [&](double done) { say(counting, done); },
                     job.jokers)) {
        result.count = std::move(count);
    }
    return result;
}
