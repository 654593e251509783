#pragma once

// The window's background job: making a wheel, searching a smaller one or
// reading a file, on a thread of its own, so that the window always answers. One job at a
// time; the worker owns the thread and its stop flag, reports in the
// window's thread, and stops and waits for the job when destroyed.
//
// Beside it, on a second thread, the past draws: a file of draws read and
// the shown wheel counted against them. A new count replaces the one
// running (which is told to stop and is followed by the new one), and never
// waits for a wheel job nor holds one up: the choices stay free meanwhile.

#include "wheels/cover/cover.h"
#include "wheels/cover/keys.h"
#include "wheels/player/document/document.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/improve.h"

#include "drawscount.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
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
    };

    // A count of the draws of a file against a wheel.
    struct DrawsJob {
        std::uint64_t generation = 0; // told back with its progress and result
        QString path;
        const wheel::Game* game = nullptr;
        std::vector<wheel::TicketMask> tickets;
        std::vector<int> numbers;                // the player's, position i the i-th
        std::vector<int> jokers;                 // the Joker numbers the tickets play in turn; empty: none
        std::shared_ptr<const DrawsTable> known; // the draws read last: used again when still current
    };
    struct DrawsResult {
        std::uint64_t generation = 0;
        QString path;
        std::shared_ptr<const DrawsTable> draws; // when read (also when the count was stopped)
        std::shared_ptr<const DrawsCount> count; // when counted to the end
        QString failure;                         // why the file could not be read, in the player's words
    };

    explicit WheelWorker(QObject* parent = nullptr);
    ~WheelWorker() override;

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
    bool busy() const { return thread_.joinable(); }

    // Reads the draws (unless job.known is current) and counts the wheel
    // against them; a count running is stopped first.
    void countDraws(DrawsJob job);
    bool countingDraws() const { return drawsThread_.joinable(); }
    // Ends the count running, and the one waiting for it; the count
    // running still reports, with what it read.
    void stopDraws();

signals:
    void progressed(const wheel::ImproveProgress& progress);
    void finished(const WheelWorker::Result& result);
    // What the count is doing, and the share done (0..100; -1 while unknown).
    void drawsProgressed(std::uint64_t generation, const QString& text, int percent);
    void drawsCounted(const WheelWorker::DrawsResult& result);

private:
    template <typename Work>
    void start(Work work);
    void startDraws(DrawsJob job);
    DrawsResult runDraws(const DrawsJob& job);

    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
    std::atomic<bool> drawsStop_{false};
    std::thread drawsThread_;
    std::optional<DrawsJob> nextDraws_; // waits for the count being stopped
};
