#pragma once

// The window's wheel jobs, each on a job of its own (backgroundjob.h), so
// that the window always answers: making a wheel, searching a smaller one or
// reading a file, one at a time; and beside them the past draws, a file of
// draws read and the shown wheel counted against them. A new count
// replaces the one running (which is told to stop), and never waits for a
// wheel job nor holds one up: the choices stay free meanwhile. Results
// come in the window's thread; destroying the worker stops both jobs and
// waits for them.

#include "wheelstudio/model/backgroundjob.h"
#include "wheelstudio/model/drawscount.h"
#include "wheelstudio/model/filestamp.h"

#include "wheels/cover/cover.h"
#include "wheels/cover/keys.h"
#include "wheels/player/document/document.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/improve.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class WheelWorker final : public QObject {
    Q_OBJECT

public:
    enum class Job { generate, optimize, open };

    struct Result {
        Job job;
        wheel::CoverParameters parameters;  // what the job was started with
        wheel::TicketMask keys = 0;         // key positions, on every ticket
        std::vector<wheel::TicketMask> start; // the wheel an optimisation started from
        std::vector<wheel::TicketMask> tickets;
        QString path;                       // open: the file
        wheel::WheelDocument document;      // open: what it holds, when it could be read
        QString failure;                    // open: why it could not, in the player's words
        wheel::WheelSource source = wheel::WheelSource::greedy; // generate: where the wheel came from
        std::size_t built = 0; // optimize: tickets of the wheel built from smaller ones it went on from, 0 for none
        bool builtFromCircles = false; // ... built from the circles of an inversive plane instead
        FileStamp stamp = {};          // open: of the bytes read
    };

    // A count of the draws of a file against a wheel.
    struct DrawsJob {
        QString path;
        const wheel::Game* game = nullptr;
        std::vector<wheel::TicketMask> tickets;
        std::vector<int> numbers;                // the player's, position i the i-th
        std::vector<int> jokers;                 // the Joker numbers the tickets play in turn; empty: none
    };
    struct DrawsResult {
        QString path;
        std::shared_ptr<const DrawsTable> draws; // when read
        std::shared_ptr<const DrawsCount> count; // when counted to the end
        QString failure;                         // why the file could not be read, in the player's words
    };
    struct DrawsProgress {
        QString text;
        int percent = -1; // 0..100; -1 while unknown
    };

    explicit WheelWorker(QObject* parent = nullptr);

    // The greedy wheel for the parameters and key positions (valid ones).
    void generate(const wheel::CoverParameters& parameters, wheel::TicketMask keys);
    // A smaller wheel with the same guarantee as `start`, which must hold
    // it; an empty start is the greedy wheel, made first.
    void optimize(const wheel::CoverParameters& parameters, wheel::TicketMask keys,
                  std::vector<wheel::TicketMask> start, const wheel::ImproveOptions& options);
    // Reads a document or a calculator's wheel file (regular files only).
    void open(const QString& path);
    // Asks an optimisation to end with its best wheel; finished() follows.
    void stop();
    bool busy() const { return wheels_.busy(); }

    // Reads the draws (unless those read last are still what the file
    // holds) and counts the wheel against them; a count running is stopped
    // and its result dropped.
    void countDraws(DrawsJob job);
    bool countingDraws() const { return draws_.busy(); }
    // Ends the count running: no result comes of it.
    void stopDraws();

signals:
    void progressed(const wheel::ImproveProgress& progress);
    void finished(const WheelWorker::Result& result);
    // What the count is doing, and the share done (0..100; -1 while unknown).
    void drawsProgressed(const QString& text, int percent);
    void drawsCounted(const WheelWorker::DrawsResult& result);

private:
    using Report = std::function<void(wheel::ImproveProgress)>;
    // A wheel job is its work, handed to the job as the request.
    using WheelWork = std::function<Result(const JobRun&, const Report&)>;
    DrawsResult countOnTheJob(const DrawsJob& job, const JobRun& run,
                              const std::function<void(DrawsProgress)>& report);

    // The draws read last, used again while their file is unchanged; on the
    // draws job's thread only (declared first: the jobs end before it goes).
    std::shared_ptr<const DrawsTable> lastDraws_;
    ::Job<WheelWork, Result, wheel::ImproveProgress> wheels_;
    ::Job<DrawsJob, DrawsResult, DrawsProgress> draws_;
};
