#pragma once

#include <optional>

#include "exchange/internet/dispatch.h"
#include "exchange/internet/message_tags.h"

// The two tables of what a received message does, one per role, and the
// steps after each pass; internet play installs them in the link's port.
namespace zephra::exchange {

// The handler of a tag the role takes in; the tag table decides which.
MessageHandler HostHandler(Tag tag);
MessageHandler RemoteHandler(Tag tag);
MessageHandler HandlerOf(Role role, Tag tag);

// A call is carried out, and a game ended, after every pass that took one,
// also when a chat line or another message followed it.
void PassEnded(Role role, std::optional<Tag> last, bool tookGameDone);

}  // namespace zephra::exchange
