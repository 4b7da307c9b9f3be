/*
 * Makes TCP peers through one installed factory pointer, falling back to a peer whose every
 * operation fails.
 */
#include "platform/network/tcp_peer.h"

namespace zephra::platform {

namespace {

// Fails every operation: a build or test with no network installed.
class UnconnectedPeer : public TcpPeer {
 public:
  // The receiver is dropped, so code that waits for an event from this peer never gets one.
  void SetEvents(TcpEvents*) override {}
  bool Listen(int) override { return false; }
  int ListeningPort() const override { return 0; }
  std::string CallerAddress() const override { return {}; }
  bool AcceptCall() override { return false; }
  void RefuseCall() override {}
  bool Connect(std::string_view, int) override { return false; }
  bool IsConnected() const override { return false; }
  bool Send(std::span<const char>) override { return false; }
  void RaiseDataArrivalSoon() override {}
  void Close() override {}
  void StopListening() override {}
};

// Returned by reference, so that installing writes to the same pointer that `MakeTcpPeer` reads.
TcpPeerFactory& Installed() {
  static TcpPeerFactory factory = nullptr;
  return factory;
}

}  // namespace

// The factory is looked up at each call, so installing another leaves existing peers unchanged.
std::unique_ptr<TcpPeer> MakeTcpPeer() {
  if (Installed() != nullptr) return Installed()();
  return std::make_unique<UnconnectedPeer>();
}

void InstallTcpPeerFactory(TcpPeerFactory factory) { Installed() = factory; }

}  // namespace zephra::platform
