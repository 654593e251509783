#pragma once

// The window's background job: making a wheel, searching a smaller one or
// reading a file, on a thread of its own, so that the window always answers. One job at a
// time; the worker owns the thread and its stop flag, reports in the
// window's thread, and stops and waits for the job when destroyed.

#include "wheels/cover/cover.h"
#include "wheels/player/document.h"
#include "wheels/search/improve.h"
#include "wheels/cover/keys.h"
#include "wheels/player/wheelstore.h"

#include <QObject>
#include <QString>

#include <atomic>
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

signals:
    void progressed(const wheel::ImproveProgress& progress);
    void finished(const WheelWorker::Result& result);

private:
    template <typename Work>
    void start(Work work);

    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
};
