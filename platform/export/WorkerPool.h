#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace exporter {

// Runs jobs on worker threads in the order they were handed in, with at most `maxWaiting`
// waiting at a time (Submit blocks beyond that, so that finished pictures do not pile up in
// memory). With one worker there are no threads: Submit runs the job at once. Finish waits for
// every job and rethrows the exception of the first job, in submission order, that threw.
class WorkerPool {
 public:
  WorkerPool(int workers, std::size_t maxWaiting);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Submit(std::function<void()> job);
  void Finish();
  // Whether a job has thrown; later jobs still run.
  bool Failed();

  // The workers an export uses by default: one a core, at least 2.
  static int DefaultWorkers();

 private:
  struct Job {
    std::size_t index;
    std::function<void()> run;
  };

  void Work();
  void Record(std::size_t index, std::exception_ptr error);

  std::mutex mutex_;
  std::condition_variable jobWaiting_;
  std::condition_variable roomOrDone_;
  std::deque<Job> waiting_;
  std::size_t maxWaiting_;
  std::size_t submitted_ = 0;
  std::size_t finished_ = 0;
  bool stopping_ = false;
  std::size_t firstFailed_ = 0;
  std::exception_ptr firstError_;
  std::vector<std::thread> threads_;
};

}  // namespace exporter
