#include "exchange/internet/internet_link.h"

#include <algorithm>
#include <array>
#include <utility>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_services.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/playback/one_shot_sound.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

constexpr std::string_view kIdRequest = "ID-REQUEST          ";
constexpr char kKnockSound[] = "zvq knock.wav";

// A lost opponent is a fault of the game, told with the error icon.
void TellOpponentLost() {
  platform::Tell("You Are No Longer Connected To Your Opponent!", "Disconnected!", platform::DialogIcon::Critical);
}

}  // namespace

InternetLink::InternetLink(Role role) : role_(role) {}

InternetLink::~InternetLink() {
  if (peer_ != nullptr) peer_->SetEvents(nullptr);
}

platform::TcpPeer& InternetLink::Peer() {
  if (peer_ == nullptr) UsePeer(platform::MakeTcpPeer());
  return *peer_;
}

void InternetLink::UsePeer(std::unique_ptr<platform::TcpPeer> peer) {
  if (peer_ != nullptr) peer_->SetEvents(nullptr);
  peer_ = std::move(peer);
  peer_->SetEvents(this);
  buffer_.Clear();
}

bool InternetLink::Listen(int port) { return Peer().Listen(port); }
int InternetLink::ListeningPort() const { return peer_ != nullptr ? peer_->ListeningPort() : 0; }

bool InternetLink::Connect(std::string_view address, int port) {
  buffer_.Clear();
  return Peer().Connect(address, port);
}

bool InternetLink::Send(std::span<const char> message) { return Peer().Send(message); }
bool InternetLink::IsConnected() const { return peer_ != nullptr && peer_->IsConnected(); }

void InternetLink::Close() {
  if (peer_ != nullptr) peer_->Close();
  buffer_.Clear();
}

void InternetLink::StopListening() {
  if (peer_ != nullptr) peer_->StopListening();
  buffer_.Clear();
}

void InternetLink::RefuseCall() { Peer().RefuseCall(); }

bool InternetLink::AcceptCall() {
  buffer_.Clear();
  return Peer().AcceptCall();
}

std::string InternetLink::CallerAddress() const { return peer_ != nullptr ? peer_->CallerAddress() : std::string(); }

bool InternetLink::CallWaits() const { return role_ == Role::Host && IsConnected() && Connection().CallerNamed; }

void InternetLink::ConnectionRequested() {
  // During a game, and while a caller who sent his name waits for the
  // host's answer, a second call is refused quietly: the connection held
  // stays, and so does the call "Accept Call" takes.
  if (game::Game().IsInternetHost || CallWaits()) {
    RefuseCall();
    return;
  }
  Connection().CallerAddress = CallerAddress();
  Connection().CallerName.clear();
  Connection().CallerNamed = false;
  if (!AcceptCall()) return;
  platform::CurrentOneShotSound().Play((store::Folders().SoundFolder / kKnockSound).string());
  Send(kIdRequest);
}

void InternetLink::Connected() {}

void InternetLink::DataArrived(std::span<const char> bytes) {
  buffer_.Append(bytes);
  RunPass();
}

void InternetLink::SendCompleted() {
  ConnectionState& c = Connection();
  if (c.PlaySendPending) c.PlaySendComplete = true;
}

// The peer's close. A remote in internet play is told it has lost its
// opponent (the host's "Disconnect", or the host leaving its game), as a
// failed send tells it, and both machines' Internet menus offer a new
// connection.
void InternetLink::Closed() {
  buffer_.Clear();
  ++Connection().ConnectionEnds;
  Connection().CallerNamed = false;
  const game::GameState& g = game::Game();
  const bool caller = role_ == Role::Host && !g.IsInternetHost;
  const bool inPlay = role_ == Role::Host ? g.IsInternetHost : g.IsInternetClient;
  ClearConnection(false);
  InternetServices& s = InternetServiceTable();
  s.ShowInternetStatus("");
  if (inPlay) s.ShowInternetIdle();
  if (role_ == Role::Remote) s.ConnectionEnded();
  if (caller) s.CallEnded();
  if (inPlay && role_ == Role::Remote) TellOpponentLost();
}

// An accepted caller's or the host's bad bytes end the game's connection;
// a caller the host has not taken is only let go, since no opponent was
// there to lose.
void InternetLink::LoseConnection() {
  if (role_ == Role::Host && !game::Game().IsInternetHost) {
    Close();
    InternetServiceTable().CallEnded();
    return;
  }
  ReportLostConnection(*this);
}

// Until the host's user accepts the call, the caller's name is all the host
// takes from it.
bool InternetLink::Takes(Tag tag) const {
  return role_ == Role::Remote || game::Game().IsInternetHost || tag == Tag::HereIsMyName;
}

void InternetLink::RunPass() {
  if (static_cast<int>(messages_.size()) <= depth_) messages_.emplace_back(kLongestMessage);
  std::vector<char>& message = messages_[static_cast<std::size_t>(depth_)];
  ++depth_;
  std::optional<Tag> last;
  bool tookGameDone = false;
  bool endedEarly = false;
  while (buffer_.Buffered().size() >= kTagWidth) {
    const std::span<const char> buffered = buffer_.Buffered();
    const TagEntry* entry = FindReceivedTag(buffered, role_);
    if (entry == nullptr) {
      --depth_;
      LoseConnection();
      return;
    }
    if (buffered.size() < entry->Length) break;
    if (!Takes(entry->Id)) {
      buffer_.Drop(entry->Length);
      continue;
    }
    std::copy_n(buffered.begin(), entry->Length, message.begin());
    buffer_.Drop(entry->Length);
    last = entry->Id;
    tookGameDone = tookGameDone || entry->Id == Tag::GameDone;
    const MessageHandler handler = MessageDispatchTable().Handler(role_, entry->Id);
    if (handler(std::span<const char>(message.data(), entry->Length)) == PassStep::EndPass) {
      endedEarly = true;
      break;
    }
  }
  --depth_;
  // What followed a message that ended the pass gets a pass of its own,
  // from the event loop, so also inside a window the steps below open.
  if (endedEarly && !buffer_.Buffered().empty() && peer_ != nullptr) peer_->RaiseDataArrivalSoon();
  MessageDispatchTable().PassEnded(role_, last, tookGameDone);
}

MessageDispatch& MessageDispatchTable() {
  static MessageDispatch dispatch;
  return dispatch;
}

InternetLink& HostLink() {
  static InternetLink link(Role::Host);
  return link;
}

InternetLink& RemoteLink() {
  static InternetLink link(Role::Remote);
  return link;
}

InternetLink& RoleLink() { return game::Game().IsInternetHost ? HostLink() : RemoteLink(); }

bool SendFromHost(std::span<const char> message) { return HostLink().Send(message); }
bool SendFromRemote(std::span<const char> message) { return RemoteLink().Send(message); }
bool SendFromRole(std::span<const char> message) { return RoleLink().Send(message); }

void ReportLostConnection(InternetLink& link) {
  link.Close();
  ++Connection().ConnectionEnds;
  ClearConnection(false);
  InternetServices& s = InternetServiceTable();
  s.ShowInternetStatus("");
  s.ShowInternetIdle();
  s.ConnectionEnded();
  TellOpponentLost();
}

}  // namespace zephra::exchange
