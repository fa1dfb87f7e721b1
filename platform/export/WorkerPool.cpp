#include "platform/export/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace exporter {

WorkerPool::WorkerPool(int workers, std::size_t maxWaiting)
    : maxWaiting_(std::max<std::size_t>(1, maxWaiting)) {
  if (workers < 2) return;
  threads_.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  jobWaiting_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int WorkerPool::DefaultWorkers() {
  return std::max(2, static_cast<int>(std::thread::hardware_concurrency()));
}

void WorkerPool::Record(std::size_t index, std::exception_ptr error) {
  if (!firstError_ || index < firstFailed_) {
    firstError_ = std::move(error);
    firstFailed_ = index;
  }
}

void WorkerPool::Submit(std::function<void()> job) {
  if (threads_.empty()) {
    const std::size_t index = submitted_++;
    try {
      job();
    } catch (...) {
      Record(index, std::current_exception());
    }
    ++finished_;
    return;
  }
  std::unique_lock lock(mutex_);
  roomOrDone_.wait(lock, [this] { return waiting_.size() < maxWaiting_; });
  waiting_.push_back({submitted_++, std::move(job)});
  lock.unlock();
  jobWaiting_.notify_one();
}

void WorkerPool::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    jobWaiting_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, nothing left
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    roomOrDone_.notify_all();
    std::exception_ptr error;
    try {
      job.run();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    if (error) Record(job.index, std::move(error));
    ++finished_;
    lock.unlock();
    roomOrDone_.notify_all();
  }
}

bool WorkerPool::Failed() {
  const std::lock_guard lock(mutex_);
  return firstError_ != nullptr;
}

void WorkerPool::Finish() {
  std::unique_lock lock(mutex_);
  roomOrDone_.wait(lock, [this] { return finished_ == submitted_; });
  if (firstError_) {
    std::exception_ptr error = std::exchange(firstError_, nullptr);
    std::rethrow_exception(error);
  }
}

}  // namespace exporter
