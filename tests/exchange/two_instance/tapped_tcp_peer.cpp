#include "exchange/two_instance/tapped_tcp_peer.h"

#include <string>

#include "exchange/internet/message_tags.h"

namespace zephra::test {

void TappedTcpPeer::DataArrived(std::span<const char> bytes) {
  if (!taken_ || (bytes.empty() && pending_.empty())) {
    events_->DataArrived(bytes);
    return;
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  // A handler may take further messages in a nested loop: each message
  // leaves the store before it is handed on, and what is left gets a pass
  // from the event loop, as the program's own passes do.
  while (pending_.size() >= exchange::kTagWidth) {
    const exchange::TagEntry* entry = exchange::FindReceivedTag(pending_, exchange::Role::Remote);
    const std::size_t length = entry != nullptr ? entry->Length : pending_.size();
    if (pending_.size() < length) return;
    const std::string message(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
    if (!pending_.empty()) inner_->RaiseDataArrivalSoon();
    events_->DataArrived(std::span<const char>(message.data(), message.size()));
    if (entry == nullptr) return;
    taken_(message);
  }
}

}  // namespace zephra::test
