#pragma once

#include <string>

// Carries out the call in `PlayCall`: the defence's pitch strategy, the
// walk or the pickoff, then the offence's play, and runs the next step of
// the game. On the remote side of an internet game the call is only
// translated and sent to the host, which carries it out.
namespace zephra::gamescreen {

void PlayCalled();

// The host carries out the remote's call as it would its own person's,
// once the field it calls for is whole. The remote's play box opens before
// the state of the step just played reaches it, so its call may answer a
// field the step has emptied (a pitcher gone with a sore arm): that call
// is dropped and the box prepared again, and the remote calls anew on the
// state it then has.
void PeersCallReceived();

// The remote's translation of a steal or pickoff call into the form the
// host decodes ("5 Steal-12", "5 PickOff-2"); empty when a choice was
// cancelled.
std::string RemoteCallText();

}  // namespace zephra::gamescreen
