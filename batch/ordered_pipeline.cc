/*
 * Runs catchment tasks on worker threads and hands their rows back in submission order on the
 * submitting thread. Submit appends a slot to slots_ and queues its number in waiting_. A worker
 * takes the number, runs the task without the lock and stores the row, or the cancelled mark, in
 * that slot. HandBackReady, called from Submit and Drain, pops finished slots only from the front
 * and gives each row to the consumer. first_ is the number of the front slot, so task n lives at
 * slots_[n - first_].
 */
#include "batch/ordered_pipeline.h"

#include <algorithm>
#include <chrono>

#include "grid/cancellation.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

// With 4 workers, at most 32 tasks are in flight.
constexpr size_t kTasksPerWorker = 8;
// Vertices in flight beyond the first task: about 64 MB of them.
constexpr size_t kVertexBudget = size_t{4} << 20;
// Waits time out so that interrupted_ is polled even when no row arrives.
constexpr auto kPollInterval = std::chrono::milliseconds(100);

}  // namespace

OrderedPipeline::OrderedPipeline(int workers, Consumer consume, Interrupted interrupted)
    : consume_(std::move(consume)),
      interrupted_(std::move(interrupted)),
      most_tasks_(kTasksPerWorker * static_cast<size_t>(std::max(workers, 1))) {
  // A worker count of zero or less still gets one thread.
  for (int i = 0; i < std::max(workers, 1); ++i) workers_.emplace_back([this] { Work(); });
}

OrderedPipeline::~OrderedPipeline() {
  {
    std::lock_guard lock(mutex_);
    // This is set under the mutex so that a worker between its predicate check and its wait cannot
    // miss it.
    stopping_ = true;
  }
  work_ready_.notify_all();
  // Joining waits for tasks already running; numbers still in waiting_ are never started.
  for (std::thread& worker : workers_) worker.join();
}

bool OrderedPipeline::Submit(std::unique_ptr<CatchmentTask> task) {
  const size_t weight = task->Weight();
  std::unique_lock lock(mutex_);
  for (;;) {
    HandBackReady(lock);
    // The budget is waived when nothing is in flight. A lone task of 5 million vertices is
    // accepted even though the budget is 4,194,304.
    const bool room = slots_.size() < most_tasks_ &&
                      (slots_.empty() || weight_ + weight <= kVertexBudget);
    if (room) break;
    if (interrupted_()) return false;
    row_ready_.wait_for(lock, kPollInterval);
  }
  // With first_ 10 and 3 slots, the task becomes number 13 at index 3.
  waiting_.push_back(first_ + static_cast<int64_t>(slots_.size()));
  slots_.push_back({std::move(task), weight, std::nullopt});
  weight_ += weight;
  lock.unlock();
  work_ready_.notify_one();
  // The task stays queued even when this returns false.
  return !interrupted_();
}

bool OrderedPipeline::Drain() {
  std::unique_lock lock(mutex_);
  for (;;) {
    HandBackReady(lock);
    // A row passed over leaves the table short: that is no whole batch.
    if (slots_.empty()) return !passed_over_;
    if (interrupted_()) return false;
    row_ready_.wait_for(lock, kPollInterval);
  }
}

void OrderedPipeline::HandBackReady(std::unique_lock<std::mutex>& lock) {
  // This stops at the first unfinished slot, so rows finished behind it wait.
  while (!slots_.empty() && (slots_.front().row || slots_.front().cancelled)) {
    std::optional<BatchRow> ready = std::move(slots_.front().row);
    weight_ -= slots_.front().weight;
    slots_.pop_front();
    ++first_;
    if (!ready) {
      passed_over_ = true;
      continue;
    }
    BatchRow row = std::move(*ready);
    // The mutex is released while the consumer runs, so workers can store rows meanwhile.
    lock.unlock();
    try {
      consume_(std::move(row));
    } catch (...) {
      // The lock is retaken before rethrowing, so the caller's lock is held on exit as promised.
      lock.lock();
      throw;
    }
    lock.lock();
  }
}

void OrderedPipeline::Work() {
  EstablishFloatingPointEnvironment();
  std::unique_lock lock(mutex_);
  for (;;) {
    work_ready_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    const int64_t number = waiting_.front();
    waiting_.pop_front();
    // This slot cannot have been popped, since HandBackReady pops only slots with a row or the
    // cancelled mark.
    std::unique_ptr<CatchmentTask> task = std::move(slots_[number - first_].task);
    lock.unlock();
    std::optional<BatchRow> row;
    try {
      row = task->Run();
    } catch (const Cancelled&) {
      // Passed over: the batch is being stopped.
    }
    // The task's memory is freed before the mutex is retaken.
    task.reset();
    lock.lock();
    // The slot stays: the rows before it, and so it, are not handed back yet.
    Slot& slot = slots_[number - first_];
    slot.row = std::move(row);
    slot.cancelled = !slot.row;
    row_ready_.notify_one();
  }
}

}  // namespace vodosbor
