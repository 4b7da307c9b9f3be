/*
 * Queues received bytes in one vector, with head_ marking the first byte not yet taken; a view
 * from Buffered does not outlast the next Append.
 */
#include "exchange/internet/receive_buffer.h"

#include <cstring>

#include "exchange/internet/message_tags.h"

namespace zephra::exchange {

ReceiveBuffer::ReceiveBuffer() { bytes_.reserve(2 * kLongestMessage); }

void ReceiveBuffer::Append(std::span<const char> bytes) {
  if (bytes.empty()) return;
  // Taken bytes make room at the front before the buffer grows.
  if (head_ > 0 && bytes_.size() + bytes.size() > bytes_.capacity()) {
    const std::size_t kept = bytes_.size() - head_;
    std::memmove(bytes_.data(), bytes_.data() + head_, kept);
    bytes_.resize(kept);
    head_ = 0;
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ReceiveBuffer::Drop(std::size_t count) {
  // Limits the count to what is left, so head_ never passes the end: dropping 50 of 30 empties the
  // buffer.
  head_ += count < bytes_.size() - head_ ? count : bytes_.size() - head_;
  if (head_ == bytes_.size()) Clear();
}

void ReceiveBuffer::Clear() {
  bytes_.clear();
  head_ = 0;
}

}  // namespace zephra::exchange
