/*
 * Carries out the buttons of the connection windows on the two links, the host's and the remote's.
 * A call passes through three stages: the host listens, the link holds a caller who has sent his
 * name, and only then can accepting turn this machine into the game's host. The steps that can
 * fail tell the user themselves, so their caller needs only the returned bool.
 */
#include "exchange/internet/connection_steps.h"

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_services.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/playback/one_shot_sound.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

constexpr std::string_view kCallAccepted = "CALLACCEPTED        ";
constexpr char kDialSound[] = "zvq dial.wav";
constexpr std::size_t kShortestEntry = 3;

}  // namespace

bool ListenForCalls(int port) {
  if (HostLink().Listen(port)) return true;
  platform::Tell(kNoNetworkMessage);
  return false;
}

void AcceptCall() {
  if (!HostLink().CallWaits()) return;
  game::GameState& g = game::Game();
  // From here the host link takes every tag it knows, not just the name, and refuses further
  // callers.
  g.IsInternetHost = true;
  g.IsInternetClient = false;
  // The call is taken: its connection, still open when the game ends, is
  // no call waiting, and a new call then takes its place.
  Connection().CallerNamed = false;
  InternetServiceTable().ShowInternetHost();
  SendFromHost(kCallAccepted);
}

void DeclineCall() { HostLink().Close(); }

void EndHosting() {
  ClearConnection(true);
  HostLink().StopListening();
}

bool CallHost(std::string_view screenName, std::string_view address, int port) {
  // Measured after trimming: " ab " counts as two characters and is refused.
  if (platform::Trimmed(screenName).size() < kShortestEntry) {
    platform::Tell("Please Enter A Valid Screen Name!");
    return false;
  }
  const std::string host = platform::UpperCase(platform::Trimmed(address));
  if (host.size() < kShortestEntry) {
    platform::Tell("Please Enter A Valid Address!");
    return false;
  }
  if (!RemoteLink().Connect(host, port)) {
    platform::Tell(kNoNetworkMessage);
    return false;
  }
  platform::CurrentOneShotSound().Play((store::Folders().SoundFolder / kDialSound).string());
  return true;
}

void CancelCall() {
  RemoteLink().Close();
  ClearConnection(true);
}

}  // namespace zephra::exchange
