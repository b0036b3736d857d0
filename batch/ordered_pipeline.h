// Runs catchment tasks on worker threads and hands their rows back in the
// order the tasks came, on the thread that submits them. What is in flight
// (submitted, not yet handed back) is bounded: at most a few tasks per
// worker and, beyond the first, a budget of vertices, so that memory stays
// bounded whatever the size of the input; a slow task holds back only the
// rows behind it.
//
// Each worker starts by setting the floating-point environment, since a new
// thread need not inherit it. A task that ends cancelled (a cancellation
// request, grid/cancellation.h, stops the computation under way) leaves no
// row: its place is simply passed over.
#ifndef VODOSBOR_BATCH_ORDERED_PIPELINE_H_
#define VODOSBOR_BATCH_ORDERED_PIPELINE_H_

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "batch/batch_row.h"
#include "batch/catchment_source.h"

namespace vodosbor {

class OrderedPipeline {
 public:
  using Consumer = std::function<void(BatchRow&&)>;
  // Polled while the submitting thread waits; true stops the waiting.
  using Interrupted = std::function<bool()>;

  OrderedPipeline(int workers, Consumer consume, Interrupted interrupted);
  // Stops the workers; tasks not yet begun are dropped, running ones finish
  // (at once, when cancellation is requested).
  ~OrderedPipeline();
  OrderedPipeline(const OrderedPipeline&) = delete;
  OrderedPipeline& operator=(const OrderedPipeline&) = delete;

  // Queues the task, first waiting while too much is in flight and handing
  // back the rows that are ready meanwhile. False when interrupted; a
  // failure of the consumer passes through.
  bool Submit(std::unique_ptr<CatchmentTask> task);
  // Waits for every task, handing back the remaining rows. False when
  // interrupted, or when a cancelled task left its row out.
  bool Drain();

 private:
  struct Slot {
    std::unique_ptr<CatchmentTask> task;
    size_t weight;
    std::optional<BatchRow> row;
    bool cancelled = false;  // done, and no row to hand back
  };

  void Work();
  // Hands back the rows at the front that are ready, passing over the places
  // of cancelled tasks; `lock` is held on entry and exit, released while the
  // consumer runs.
  void HandBackReady(std::unique_lock<std::mutex>& lock);

  Consumer consume_;
  Interrupted interrupted_;
  size_t most_tasks_;
  std::mutex mutex_;
  std::condition_variable work_ready_, row_ready_;
  std::deque<Slot> slots_;       // in flight, slot k holding task first_ + k
  std::deque<int64_t> waiting_;  // tasks not yet begun
  int64_t first_ = 0;
  size_t weight_ = 0;
  bool stopping_ = false;
  bool passed_over_ = false;  // a cancelled task's place, with no row
  std::vector<std::thread> workers_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_ORDERED_PIPELINE_H_
