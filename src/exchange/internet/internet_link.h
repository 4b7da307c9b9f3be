#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "exchange/internet/message_tags.h"
#include "exchange/internet/receive_buffer.h"
#include "platform/network/tcp_peer.h"

// One machine's end of the internet game: the host's listening socket or
// the remote's, the bytes received and the pass that takes them as
// messages. A message leaves the buffer before its handler runs, so a pass
// nested inside a handler (a modal window, a wait) takes only the messages
// after it.
namespace zephra::exchange {

inline constexpr int kInternetPort = 1452;

class InternetLink : public platform::TcpEvents {
 public:
  explicit InternetLink(Role role);
  ~InternetLink() override;

  Role Side() const { return role_; }
  // Host: listens on `port` (0 a free one, for tests); false when it cannot.
  bool Listen(int port);
  int ListeningPort() const;
  // Remote: connects to the host.
  bool Connect(std::string_view address, int port);
  bool Send(std::span<const char> message);
  bool IsConnected() const;
  // Ends the connection from this side; the host goes on listening.
  void Close();
  // Stops listening too (the host window's unloading).
  void StopListening();
  // Host: refuses or takes the waiting call.
  void RefuseCall();
  bool AcceptCall();
  // Host: the connection held is a caller's who sent his name and waits
  // for the host's answer.
  bool CallWaits() const;
  std::string CallerAddress() const;

  // Puts a peer in place of the platform's (tests); the link owns it.
  void UsePeer(std::unique_ptr<platform::TcpPeer> peer);

  // The events of the connection.
  void ConnectionRequested() override;
  void Connected() override;
  void DataArrived(std::span<const char> bytes) override;
  void SendCompleted() override;
  void Closed() override;

  std::span<const char> Buffered() const { return buffer_.Buffered(); }

 private:
  platform::TcpPeer& Peer();
  void RunPass();
  void LoseConnection();
  bool Takes(Tag tag) const;

  Role role_;
  std::unique_ptr<platform::TcpPeer> peer_;
  ReceiveBuffer buffer_;
  // One message store per depth of nested passes, kept for the next pass;
  // a deque, so a deeper pass's store leaves the outer ones in place.
  std::deque<std::vector<char>> messages_;
  int depth_ = 0;
};

InternetLink& HostLink();
InternetLink& RemoteLink();
// The link of this machine's role: the host's while `IsInternetHost` holds.
InternetLink& RoleLink();

// Sends on the host's or the remote's link; false when nothing was sent.
bool SendFromHost(std::span<const char> message);
bool SendFromRemote(std::span<const char> message);
bool SendFromRole(std::span<const char> message);

// The connection ended unexpectedly (an unknown message, a failed send):
// closed, back to idle, and the user told.
void ReportLostConnection(InternetLink& link);

}  // namespace zephra::exchange
