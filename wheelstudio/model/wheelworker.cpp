#include "wheelworker.h"

#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/keysearch.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <cassert>
#include <cerrno>

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace {

// A job yields to the window and to the player's other programs, so it may
// use every core: on Linux a thread's nice value is its own, and the
// threads a search starts inherit it. Where it cannot be lowered, the job
// runs as it is.
void yieldToTheWindow() {
#ifdef __linux__
    constexpr int background = 10;
    errno = 0;
    const int now = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0 && now < background) {
        ::setpriority(PRIO_PROCESS, 0, background);
    }
#endif
}

} // namespace

WheelWorker::WheelWorker(QObject* parent) : QObject(parent) {}

WheelWorker::~WheelWorker() {
    stop();
    drawsStop_.store(true);
    if (thread_.joinable()) {
        thread_.join();
    }
    if (drawsThread_.joinable()) {
        drawsThread_.join();
    }
}

// Runs `work` on the thread; its result is handed over in the window's
// thread, where the thread is joined before finished() is emitted. A result
// arriving after the worker is gone is dropped by Qt with the worker.
template <typename Work>
void WheelWorker::start(Work work) {
    assert(!busy());
    stopRequested_.store(false);
    thread_ = std::thread([this, work = std::move(work)]() mutable {
        yieldToTheWindow();
        Result result = work();
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                thread_.join();
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

void WheelWorker::generate(const wheel::CoverParameters& parameters, wheel::TicketMask keys) {
    start([parameters, keys] {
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
    this->start([this, parameters, keys, start = std::move(start), options]() mutable {
        if (start.empty()) {
            start = keys == 0 ? wheel::bestWheel(wheel::playerWheelFolder(), parameters).tickets
                              : wheel::makeKeyWheel(parameters, keys);
        }
        std::size_t built = 0;
        bool fromCircles = false;
        auto best = wheel::improveKeyWheel(parameters, keys, start, options, stopRequested_,
                                        [this, &built, &fromCircles](const wheel::ImproveProgress& now) {
                                            built = now.built;
                                            fromCircles = now.circles;
                                            QMetaObject::invokeMethod(
                                                this, [this, now] { emit progressed(now); }, Qt::QueuedConnection);
                                        });
        if (keys == 0 && wheel::meetsEveryGuarantee(parameters, best)) {
            wheel::storeWheel(wheel::playerWheelFolder(), parameters, best); // kept when smaller than the player's
        }
        Result result{Job::optimize, parameters, keys, std::move(start), std::move(best), {}, {}, {}};
        result.built = built;
        result.builtFromCircles = fromCircles;
        return result;
    });
}

void WheelWorker::open(const QString& path) {
    start([path] {
        Result result{Job::open, {}, 0, {}, {}, path, {}, {}};
        try {
            result.document = wheel::readWheelDocument(QFile::encodeName(path).toStdString(), wheel::FileKinds::regularOnly);
        } catch (const wheel::WheelReadError& error) {
            result.failure = QString::fromStdString(error.what());
        }
        return result;
    });
}

void WheelWorker::stop() { stopRequested_.store(true); }

void WheelWorker::countDraws(DrawsJob job) {
    if (drawsThread_.joinable()) {
        // Not joined here: the count may be inside the parser, which does
        // not look at the flag, and the window must not wait for it.
        drawsStop_.store(true);
        nextDraws_ = std::move(job);
        return;
    }
    startDraws(std::move(job));
}

void WheelWorker::stopDraws() {
    drawsStop_.store(true);
    nextDraws_.reset();
}

void WheelWorker::startDraws(DrawsJob job) {
    assert(!drawsThread_.joinable());
    drawsStop_.store(false);
    drawsThread_ = std::thread([this, job = std::move(job)] {
        yieldToTheWindow();
        DrawsResult result = runDraws(job);
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                drawsThread_.join();
                if (nextDraws_) {
                    DrawsJob next = std::move(*nextDraws_);
                    nextDraws_.reset();
                    startDraws(std::move(next));
                }
                emit drawsCounted(result);
            },
            Qt::QueuedConnection);
    });
}

// On the draws' thread.
WheelWorker::DrawsResult WheelWorker::runDraws(const DrawsJob& job) {
    DrawsResult result{job.generation, job.path, job.known, {}, {}};
    const QString name = QFileInfo(job.path).fileName();
    const auto say = [this, &job](const QString& text, int percent) {
        QMetaObject::invokeMethod(
            this, [this, generation = job.generation, text, percent] { emit drawsProgressed(generation, text, percent); },
            Qt::QueuedConnection);
    };
    if (!job.known || !job.known->isCurrent(job.path, *job.game)) {
        const QString reading = QStringLiteral("Citesc extragerile din %1...").arg(name);
        say(reading, 0);
        try {
            int said = 0;
            auto table = std::make_shared<DrawsTable>(readDraws(job.path, *job.game, drawsStop_, [&](double done) {
                const int percent = static_cast<int>(done * 100);
                if (percent != said) {
                    said = percent;
                    say(reading, percent);
                }
            }));
            if (table->draws.stopped) {
                result.draws.reset(); // a part of the file: read again by the count that follows
                return result;
            }
            result.draws = std::move(table);
        } catch (const wheel::WheelReadError& error) {
            result.draws.reset();
            result.failure = QString::fromStdString(error.what());
            return result;
        }
    }
    const DrawsTable& draws = *result.draws;
    say(QStringLiteral("Numar castigurile la %1 extrageri...").arg(draws.count()), 0);
    auto count = std::make_shared<DrawsCount>();
    int said = 0;
    if (::countDraws(draws, job.tickets, job.numbers, *count, drawsStop_, [&](double done) {
            const int percent = static_cast<int>(done * 100);
            if (percent != said) {
                said = percent;
                say(QStringLiteral("Numar castigurile la %1 extrageri...").arg(draws.count()), percent);
            }
        }, job.jokers)) {
        result.count = std::move(count);
    }
    return result;
}
