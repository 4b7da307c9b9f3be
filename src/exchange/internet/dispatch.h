#pragma once

#include <span>

#include "exchange/internet/message_tags.h"

// The two tables of what a received message does, one per role. A handler
// gets the whole message, tag and payload, already out of the receive
// buffer.
namespace zephra::exchange {

// Whether the pass goes on with the next message after a handler.
enum class PassStep { Next, EndPass };

using MessageHandler = PassStep (*)(std::span<const char> message);

// The handler of a tag the role takes in; the tag table decides which.
MessageHandler HostHandler(Tag tag);
MessageHandler RemoteHandler(Tag tag);

}  // namespace zephra::exchange
