#pragma once

#include <cstddef>
#include <cstring>

namespace kernel {

// The last of the first `length` bytes at `bytes` that equals `value`, else nullptr: the C
// library's memrchr where it has one, a plain backward search where it has not (Windows).
inline const void* FindLastByte(const void* bytes, int value, std::size_t length) {
#ifdef _WIN32
  const auto* p = static_cast<const unsigned char*>(bytes);
  while (length > 0) {
    if (p[--length] == static_cast<unsigned char>(value)) return p + length;
  }
  return nullptr;
#else
  return memrchr(bytes, value, length);
#endif
}

}  // namespace kernel
