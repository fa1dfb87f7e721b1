/*
 * Jobs pass through one queue guarded by a mutex: Hand appends and wakes a thread, Work takes from
 * the front and runs the job unlocked, so other threads can go on taking jobs meanwhile.
 */
#include "platform/export/WorkerPool.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <utility>

namespace exporter {

WorkerPool::WorkerPool(int workers) {
  if (workers < 2) return;
  threads_.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex: otherwise a worker that has just found nothing to do, but does not
    // sleep yet, could miss the wake-up, and join would wait forever.
    stopping_ = true;
  }
  jobWaiting_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int WorkerPool::DefaultWorkers() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
  // The cores this process may run on (taskset, a container's CPU set).
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
  // hardware_concurrency may give 0 when the count is unknown; a pool of at least 2 also gets real
  // threads.
  return std::max(2, cores);
}

void WorkerPool::Hand(std::function<void()> job) {
  if (threads_.empty()) {
    job();
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  jobWaiting_.notify_one();
}

void WorkerPool::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    jobWaiting_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, nothing left
    std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    job();  // a packaged task: what it throws goes into its future
  }
}

}  // namespace exporter
