#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace host {

// The keyboard buffer: code bytes in the order the keys were typed. An extended key is the
// two bytes 0 and its scan code. Nothing typed is ever dropped.
class KeyQueue {
 public:
  void Push(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  void Push(std::uint8_t byte) { bytes_.push_back(byte); }
  bool Empty() const { return bytes_.empty(); }
  std::size_t Size() const { return bytes_.size(); }
  std::uint8_t Pop() {
    const std::uint8_t byte = bytes_.front();
    bytes_.pop_front();
    return byte;
  }
  void Clear() { bytes_.clear(); }

 private:
  std::deque<std::uint8_t> bytes_;
};

}  // namespace host
