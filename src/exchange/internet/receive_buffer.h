#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The bytes a connection has received and not yet taken as messages. It
// keeps room for the longest message and what follows it, so steady play
// allocates nothing; taken bytes leave from the front.
namespace zephra::exchange {

class ReceiveBuffer {
 public:
  ReceiveBuffer();
  void Append(std::span<const char> bytes);
  std::span<const char> Buffered() const { return {bytes_.data() + head_, bytes_.size() - head_}; }
  // Removes the first `count` bytes.
  void Drop(std::size_t count);
  void Clear();

 private:
  std::vector<char> bytes_;
  std::size_t head_ = 0;
};

}  // namespace zephra::exchange
