#include "wheelstudio/model/backgroundjob.h"

#include <QMetaObject>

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

void JobRun::send(std::function<void()> deliver, bool final) const {
    QMetaObject::invokeMethod(
        &job_,
        [job = &job_, generation = generation_, deliver = std::move(deliver), final] { job->deliver(generation, deliver, final); },
        Qt::QueuedConnection);
}

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob() { shutdown(); }

void BackgroundJob::submit(std::function<void(const JobRun&)> run) {
    auto stop = std::make_shared<std::atomic<bool>>(false);
    {
        const std::lock_guard lock(mutex_);
        if (latestStop_) {
            latestStop_->store(true); // the run going is stale now
        }
        latestStop_ = stop;
        pending_ = Pending{++latest_, std::move(stop), std::move(run)};
        if (!thread_.joinable()) {
            thread_ = std::thread(&BackgroundJob::loop, this);
        }
    }
    awaited_ = true;
    wake_.notify_one();
}

void BackgroundJob::stop() {
    const std::lock_guard lock(mutex_);
    if (latestStop_) {
        latestStop_->store(true);
    }
}

void BackgroundJob::cancel() {
    {
        const std::lock_guard lock(mutex_);
        pending_.reset();
        if (latestStop_) {
            latestStop_->store(true);
        }
        latestStop_.reset();
        ++latest_; // what the run going hands over is dropped
    }
    awaited_ = false;
    idle_.notify_all();
}

void BackgroundJob::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !running_; });
}

void BackgroundJob::shutdown() {
    {
        const std::lock_guard lock(mutex_);
        abort_ = true;
        pending_.reset();
        if (latestStop_) {
            latestStop_->store(true);
        }
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundJob::loop() {
    yieldToTheWindow();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return abort_ || pending_.has_value(); });
        if (abort_) {
            break;
        }
        Pending next = std::move(*pending_);
        pending_.reset();
        running_ = true;
        lock.unlock();
        next.run(JobRun(*this, next.generation, next.stop));
        next = {};
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    running_ = false;
    idle_.notify_all();
}

void BackgroundJob::deliver(std::uint64_t generation, const std::function<void()>& deliver, bool final) {
    if (generation != latest_) {
        return; // a newer request, or a cancel, came since
    }
    deliver();
    if (final) {
        awaited_ = false;
        emit finished();
    }
}
