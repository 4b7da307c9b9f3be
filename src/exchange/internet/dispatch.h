#pragma once

#include <optional>
#include <span>

#include "exchange/internet/message_tags.h"

// What a received message does belongs to internet play, above the wire:
// the link hands each message it takes, tag and payload, already out of
// the receive buffer, to the handler this port names, and says when a pass
// ends. Internet play fills the port at start-up; until then a message is
// taken and does nothing.
namespace zephra::exchange {

// Whether the pass goes on with the next message after a handler.
enum class PassStep { Next, EndPass };

using MessageHandler = PassStep (*)(std::span<const char> message);

struct MessageDispatch {
  // entries: 2
  // The handler of a tag `role` takes in; the tag table decides which.
  MessageHandler (*Handler)(Role role, Tag tag) = [](Role, Tag) -> MessageHandler {
    return [](std::span<const char>) { return PassStep::Next; };
  };
  // After each pass of `role`'s link: `last` the last message it took,
  // `tookGameDone` whether one of them was "GAMEDONE".
  void (*PassEnded)(Role role, std::optional<Tag> last, bool tookGameDone) = [](Role, std::optional<Tag>, bool) {};
};

MessageDispatch& MessageDispatchTable();

}  // namespace zephra::exchange
