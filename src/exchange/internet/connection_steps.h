#pragma once

#include <string_view>

#include "exchange/internet/internet_link.h"

// The steps of the connection windows that are not drawing: listening,
// taking or declining a call, calling a host, cancelling and ending.
namespace zephra::exchange {

inline constexpr std::string_view kNoNetworkMessage =
    "You are either not connected to the internet or your firewall is blocking game access!";

// Host: listens for a call; the user is told when it cannot.
bool ListenForCalls(int port = kInternetPort);
// "Accept Call": this machine hosts the game; the remote is told. Only a
// caller who sent his name is accepted; with none nothing happens.
void AcceptCall();
// "Decline Call": the caller's connection ends; listening goes on.
void DeclineCall();
// The host window closed: no more listening, back to idle.
void EndHosting();

// Remote "Connect": the screen name and the address need three characters
// each; false (the user told) when refused or when the connection cannot
// start.
bool CallHost(std::string_view screenName, std::string_view address, int port = kInternetPort);
// Remote "Cancel": the call ends, back to idle.
void CancelCall();

}  // namespace zephra::exchange
