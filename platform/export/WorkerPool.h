#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace exporter {

// Runs jobs on worker threads, started in the order they were handed in. A job's result, or the
// exception it threw, comes back through the future Submit returns. With one worker there are
// no threads: Submit runs the job at once. The caller bounds how many jobs wait; the destructor
// lets every job handed in run to its end.
class WorkerPool {
 public:
  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  template <typename Job>
  std::future<std::invoke_result_t<Job&>> Submit(Job job) {
    using Result = std::invoke_result_t<Job&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    Hand([task] { (*task)(); });
    return result;
  }

  // The workers an export uses by default: one a core the process may run on, at least 2.
  static int DefaultWorkers();

 private:
  void Hand(std::function<void()> job);
  void Work();

  std::mutex mutex_;
  std::condition_variable jobWaiting_;
  std::deque<std::function<void()>> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace exporter
