#pragma once

// What the buttons Genereaza, Optimizeaza, Opreste and Verifica do, and the
// reading of a file: each job runs on the worker, one at a time, with the
// document's choices locked meanwhile (they are its parameters); its result
// goes into the document. The controller asks nothing: the window asks
// about unsaved work before it starts a job that replaces the wheel.

#include "wheelstudio/model/wheelworker.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class StudioDocument;

class StudioController final : public QObject {
    Q_OBJECT

public:
    StudioController(StudioDocument& document, QObject* parent = nullptr);

    // A wheel is being made, searched or read.
    bool busy() const { return worker_->busy(); }
    // Optimizeaza starts from the shown wheel, which is made for the choices:
    // the search improves it, so nothing is lost.
    bool optimizeKeepsWheel() const;

    // Each starts a job unless one runs; the choices must be valid.
    void generate();
    void optimize(int seconds, bool stopAtKnown);
    void open(const QString& path);
    // Ends the search; its best wheel is kept.
    void stop();
    // Checks the shown wheel against each of its guarantees.
    void verify();

    // Counts the shown wheel against the past draws of the chosen game (the
    // document's drawsFile()), on the worker; what a count running had begun
    // is dropped. drawsShown() follows, also when there is nothing to count
    // (no file, no wheel, no numbers, a wheel of another game); `quiet` is
    // handed back with it.
    void countDraws(bool quiet);
    bool countingDraws() const { return worker_->countingDraws(); }

signals:
    void busyChanged(bool busy);
    // What the job is doing, for the line under the buttons; empty clears it.
    void jobText(const QString& text);
    // An optimisation of `seconds` started; then how far it is.
    void optimizing(int seconds);
    void progressed(const QString& text, int elapsedSeconds);
    void statusMessage(const QString& text);
    // Something went wrong, for a message box.
    void problem(const QString& message);
    // Verifica's report, and the main guarantee's best matches for the chart.
    void verified(const QString& text, const std::vector<std::int64_t>& bestMatches, int prize);
    // A job's result is in the document.
    void jobDone();
    // The latest count of the draws: how far it is, and its outcome.
    void drawsProgressed(const QString& text, int percent);
    void drawsShown(const WheelWorker::DrawsResult& result, bool quiet);

private:
    void setBusy(bool busy);
    void showProgress(const wheel::ImproveProgress& progress);
    void finished(const WheelWorker::Result& result);
    void opened(const WheelWorker::Result& result);
    void optimized(const WheelWorker::Result& result, wheel::WheelDocument made);

    StudioDocument& document_;
    WheelWorker* worker_; // a child named "worker": destroyed with the controller, its jobs stopped and waited for
    int seconds_ = 0;     // of the optimisation running
    bool drawsQuiet_ = false; // of the latest count asked for
};
