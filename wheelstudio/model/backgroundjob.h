#pragma once

// The one kind of background job of the window, in the shape of Qt's
// mandelbrot example's RenderThread: a thread of its own, started at the
// first request and kept, that runs one request at a time below the
// window's priority; the newest request wins (one asked while another runs
// stops that one, whose result is then dropped, and replaces any waiting);
// restart and abort are decided under one mutex; progress and result come
// as signals in the thread that owns the job (the window's), and only for
// the latest request. Destroying the job stops the run and waits for it.
//
//   Job<Request, Result, Progress> job(work);   work(request, run) -> result
//   connect(&job, &BackgroundJob::finished, [&] { use(job.result()); });
//   job.request(r);
//
// The work runs on the job's thread. It looks at run.stopRequested() (or
// hands run.stopFlag() to the library's stop parameters) and returns soon
// once it is set; it tells how far it is with run.report(progress).

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class BackgroundJob;

// What the work of one request sees of its job.
class JobRun {
public:
    // Set when the run should end soon: a newer request, stop(), cancel(),
    // or the job's end.
    bool stopRequested() const { return stop_->load(); }
    const std::atomic<bool>& stopFlag() const { return *stop_; }
    // Hands `deliver` to the owner's thread, where it runs unless a newer
    // request or a cancel came since (then it is dropped): a progress, and
    // last the result, after which the job says finished().
    void post(std::function<void()> deliver) const { send(std::move(deliver), false); }
    void finish(std::function<void()> deliver) const { send(std::move(deliver), true); }

private:
    friend class BackgroundJob;
    void send(std::function<void()> deliver, bool final) const;
    JobRun(BackgroundJob& job, std::uint64_t generation, std::shared_ptr<std::atomic<bool>> stop)
        : job_(job), generation_(generation), stop_(std::move(stop)) {}

    BackgroundJob& job_;
    std::uint64_t generation_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

class BackgroundJob : public QObject {
    Q_OBJECT

public:
    ~BackgroundJob() override;

    // From the owner's thread. A request asked is awaited until its result
    // comes or it is cancelled.
    bool busy() const { return awaited_; }
    // Asks the run going (or about to start) to end soon with what it has:
    // its result still comes.
    void stop();
    // Ends the run going and drops the request waiting: no result comes of
    // either, and the job is idle.
    void cancel();
    // Waits until nothing runs and nothing waits (results already handed
    // over still come through the event loop).
    void waitUntilIdle();

signals:
    // The latest request's work reported progress (Job::progress()).
    void progressed();
    // The latest request's result is in (Job::result()).
    void finished();

protected:
    explicit BackgroundJob(QObject* parent);
    // A request: its run replaces the one waiting; the one going is told to stop.
    void submit(std::function<void(const JobRun&)> run);
    // Stops the run going and waits for the thread: called by the typed
    // job's destructor, before its members go.
    void shutdown();

private:
    friend class JobRun;
    struct Pending {
        std::uint64_t generation;
        std::shared_ptr<std::atomic<bool>> stop;
        std::function<void(const JobRun&)> run;
    };
    void loop();
    // In the owner's thread: runs `deliver` if `generation` is still the latest.
    void deliver(std::uint64_t generation, const std::function<void()>& deliver, bool final);

    std::mutex mutex_; // guards what follows, up to the thread
    std::condition_variable wake_;
    std::optional<Pending> pending_;
    std::shared_ptr<std::atomic<bool>> latestStop_; // of the latest request, waiting or running
    bool running_ = false;
    bool abort_ = false;
    std::condition_variable idle_;
    std::thread thread_;

    // The owner's thread only.
    std::uint64_t latest_ = 0; // of the latest request (or cancel): only its deliveries count
    bool awaited_ = false;
};

template <typename Request, typename Result, typename Progress = int>
class Job final : public BackgroundJob {
public:
    using Work = std::function<Result(const Request&, const JobRun&, const std::function<void(Progress)>& report)>;

    explicit Job(Work work, QObject* parent = nullptr) : BackgroundJob(parent), work_(std::move(work)) {}
    ~Job() override { shutdown(); }

    void request(Request request) {
        submit([this, request = std::move(request)](const JobRun& run) {
            const auto report = [this, &run](Progress progress) {
                run.post([this, progress = std::move(progress)]() mutable {
                    progress_ = std::move(progress);
                    emit progressed();
                });
            };
            Result result = work_(request, run, report);
            run.finish([this, result = std::move(result)]() mutable { result_ = std::move(result); });
        });
    }

    // The latest result, in finished() and after.
    const Result& result() const { return result_; }
    // The latest progress, in progressed() and after.
    const Progress& progress() const { return progress_; }

private:
    const Work work_; // on the job's thread; not changed after construction
    Result result_{};
    Progress progress_{};
};
