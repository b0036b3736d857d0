// The workers' rows come back in the order of the tasks, however long each
// takes; what is in flight stays within its bounds; an interruption or a
// failure of the consumer stops the pipeline without waiting for the rest.
#include "batch/ordered_pipeline.h"
#include "text/failures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "grid/cancellation.h"

namespace vodosbor {
namespace {

std::atomic<int> alive{0};
std::atomic<int> most_alive{0};
std::atomic<int> ran{0};

class SleepyTask : public CatchmentTask {
 public:
  SleepyTask(int number, std::chrono::microseconds nap, size_t weight = 1)
      : number_(number), nap_(nap), weight_(weight) {
    const int now = ++alive;
    int most = most_alive.load();
    while (now > most && !most_alive.compare_exchange_weak(most, now)) {
    }
  }
  ~SleepyTask() override { --alive; }
  size_t Weight() const override { return weight_; }

 protected:
  std::string Name() const override { return std::to_string(number_); }
  std::string Place() const override { return {}; }
  void Compute(BatchRow& row) override {
    ++ran;
    std::this_thread::sleep_for(nap_);
    if (number_ % 7 == 3) throw CatchmentInputError("seven");
    row.message = "done";
  }

 private:
  int number_;
  std::chrono::microseconds nap_;
  size_t weight_;
};

TEST(OrderedPipelineTest, RowsComeBackInTheTasksOrder) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> nap(0, 2000);
  std::vector<std::string> names;
  std::vector<std::string> messages;
  most_alive = 0;
  {
    OrderedPipeline pipeline(
        3,
        [&](BatchRow&& row) {
          names.push_back(row.name);
          messages.push_back(row.message);
        },
        [] { return false; });
    for (int i = 0; i < 300; ++i) {
      ASSERT_TRUE(pipeline.Submit(std::make_unique<SleepyTask>(i, std::chrono::microseconds(nap(random)))));
    }
    ASSERT_TRUE(pipeline.Drain());
  }
  ASSERT_EQ(names.size(), 300u);
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(names[i], std::to_string(i));
    // A task that fails still gives its row, with the failure as message.
    EXPECT_EQ(messages[i], i % 7 == 3 ? "seven" : "done") << i;
  }
  // Eight tasks per worker in flight, and the one being handed in.
  EXPECT_LE(most_alive.load(), 3 * 8 + 1);
  EXPECT_EQ(alive.load(), 0);
}

TEST(OrderedPipelineTest, HeavyTasksWaitForTheVertexBudget) {
  most_alive = 0;
  int rows = 0;
  {
    OrderedPipeline pipeline(2, [&](BatchRow&&) { ++rows; }, [] { return false; });
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(pipeline.Submit(
          std::make_unique<SleepyTask>(i, std::chrono::microseconds(500), size_t{3} << 20)));
    }
    ASSERT_TRUE(pipeline.Drain());
  }
  EXPECT_EQ(rows, 20);
  // Three million vertices each against a budget of four: one in flight and
  // the one being handed in.
  EXPECT_LE(most_alive.load(), 2);
}

TEST(OrderedPipelineTest, AnInterruptionStopsTheWaiting) {
  std::atomic<bool> interrupted{false};
  int rows = 0;
  bool submitted_all = true;
  ran = 0;
  {
    OrderedPipeline pipeline(
        2,
        [&](BatchRow&&) {
          if (++rows == 5) interrupted = true;
        },
        [&] { return interrupted.load(); });
    for (int i = 0; i < 1000 && submitted_all; ++i) {
      submitted_all = pipeline.Submit(std::make_unique<SleepyTask>(i, std::chrono::milliseconds(2)));
    }
    if (submitted_all) {
      EXPECT_FALSE(pipeline.Drain());
    }
  }
  EXPECT_FALSE(submitted_all);
  // The tasks not begun were dropped: at most those in flight ran after the
  // fifth row.
  EXPECT_LT(ran.load(), 5 + 2 * 8 + 1);
  EXPECT_EQ(alive.load(), 0);
}

// A task that is cancelled leaves no row: the rows around it come back in
// order, and the pipeline ends as ever.
class CancelledTask : public CatchmentTask {
 public:
  explicit CancelledTask(int number) : number_(number) {}

 protected:
  std::string Name() const override { return std::to_string(number_); }
  std::string Place() const override { return {}; }
  void Compute(BatchRow&) override { throw Cancelled(); }

 private:
  int number_;
};

TEST(OrderedPipelineTest, ACancelledTaskLeavesNoRow) {
  std::vector<std::string> names;
  {
    OrderedPipeline pipeline(
        2, [&](BatchRow&& row) { names.push_back(row.name); }, [] { return false; });
    for (int i = 0; i < 40; ++i) {
      std::unique_ptr<CatchmentTask> task;
      if (i % 5 == 2) {
        task = std::make_unique<CancelledTask>(i);
      } else {
        task = std::make_unique<SleepyTask>(i, std::chrono::microseconds(200));
      }
      ASSERT_TRUE(pipeline.Submit(std::move(task)));
    }
    // The rows of the others are handed back, but the batch is not whole:
    // a table without the cancelled rows is no table to keep.
    EXPECT_FALSE(pipeline.Drain());
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    if (i % 5 != 2) expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(alive.load(), 0);
}

TEST(OrderedPipelineTest, AFailingConsumerStopsThePipeline) {
  int rows = 0;
  EXPECT_THROW(
      {
        OrderedPipeline pipeline(
            2,
            [&](BatchRow&&) {
              if (++rows == 3) throw std::runtime_error("disk full");
            },
            [] { return false; });
        for (int i = 0; i < 100; ++i) pipeline.Submit(std::make_unique<SleepyTask>(i, std::chrono::microseconds(100)));
        pipeline.Drain();
      },
      std::runtime_error);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(alive.load(), 0);
}

}  // namespace
}  // namespace vodosbor
