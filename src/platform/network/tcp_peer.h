#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

// One end of the internet game's TCP connection: the host listens and takes
// one call, the remote connects. Bytes pass unchanged both ways; every event
// arrives on the window event loop through the peer's `TcpEvents`.
namespace zephra::platform {

class TcpEvents {
 public:
  virtual ~TcpEvents() = default;
  // Host: a call waits; the handler takes it (`AcceptCall`) or refuses it.
  virtual void ConnectionRequested() = 0;
  // Remote: the host took the connection.
  virtual void Connected() = 0;
  // Bytes that arrived, in order, readable until the handler lets the event
  // loop run; an empty span is a pass asked for with `RaiseDataArrivalSoon`.
  virtual void DataArrived(std::span<const char> bytes) = 0;
  // Everything handed to `Send` so far has left this machine.
  virtual void SendCompleted() = 0;
  // The connection ended from the other side or was lost; not raised by `Close`.
  virtual void Closed() = 0;
};

class TcpPeer {
 public:
  virtual ~TcpPeer() = default;
  virtual void SetEvents(TcpEvents* events) = 0;
  // Host: starts listening on all addresses; port 0 takes a free one.
  virtual bool Listen(int port) = 0;
  // The port being listened on, 0 when not listening.
  virtual int ListeningPort() const = 0;
  // Host: the address of the call waiting to be taken, empty when none.
  virtual std::string CallerAddress() const = 0;
  // Host: takes the waiting call, closing the connection held before.
  virtual bool AcceptCall() = 0;
  // Host: closes the waiting call and keeps the connection held; listening goes on.
  virtual void RefuseCall() = 0;
  // Remote: starts connecting; false when the address cannot be used at all.
  virtual bool Connect(std::string_view address, int port) = 0;
  virtual bool IsConnected() const = 0;
  // Queues the bytes as they are; false when no connection is held.
  virtual bool Send(std::span<const char> bytes) = 0;
  // Raises `DataArrived` with no bytes from the event loop, once this call
  // and its callers have returned.
  virtual void RaiseDataArrivalSoon() = 0;
  // Ends the held connection and any waiting call; listening goes on.
  virtual void Close() = 0;
  // Stops listening too.
  virtual void StopListening() = 0;
};

// The factory start-up installs; until then (and in tests that install
// none) every peer made is one that never connects.
using TcpPeerFactory = std::unique_ptr<TcpPeer> (*)();
std::unique_ptr<TcpPeer> MakeTcpPeer();
void InstallTcpPeerFactory(TcpPeerFactory factory);

}  // namespace zephra::platform
