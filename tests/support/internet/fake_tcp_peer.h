#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/internet/internet_link.h"
#include "platform/network/tcp_peer.h"

namespace zephra::test {

// A connection with nobody on the other end: it keeps what was sent, hands
// the test's bytes to the link, and holds the passes the link asked for
// until the test runs them.
class FakeTcpPeer : public platform::TcpPeer {
 public:
  void SetEvents(platform::TcpEvents* events) override { events_ = events; }
  bool Listen(int) override { return listening = true; }
  int ListeningPort() const override { return listening ? 1452 : 0; }
  std::string CallerAddress() const override { return calling ? "10.0.0.7" : ""; }
  bool AcceptCall() override {
    if (!calling) return false;
    calling = false;
    connected = true;
    ++accepted;
    return true;
  }
  void RefuseCall() override {
    calling = false;
    ++refused;
  }
  bool Connect(std::string_view, int) override { return connected = true; }
  bool IsConnected() const override { return connected; }
  bool Send(std::span<const char> bytes) override {
    if (!connected) return false;
    if (keepSent) sent.emplace_back(bytes.data(), bytes.size());
    return true;
  }
  void RaiseDataArrivalSoon() override { ++queuedPasses; }
  void Close() override {
    connected = false;
    ++closes;
  }
  void StopListening() override {
    Close();
    listening = false;
  }

  void Deliver(std::string_view bytes) { events_->DataArrived(std::span<const char>(bytes.data(), bytes.size())); }
  void Call() {
    calling = true;
    events_->ConnectionRequested();
  }
  void RunQueuedPass() {
    --queuedPasses;
    events_->DataArrived({});
  }

  std::vector<std::string> sent;
  bool keepSent = true;  // false: sends succeed and nothing is kept
  bool connected = true;
  bool listening = false;
  bool calling = false;
  int accepted = 0;
  int refused = 0;
  int closes = 0;
  int queuedPasses = 0;

 private:
  platform::TcpEvents* events_ = nullptr;
};

// Puts a fake peer on `link` and returns it; the link owns it.
inline FakeTcpPeer& UseFakePeer(exchange::InternetLink& link) {
  auto peer = std::make_unique<FakeTcpPeer>();
  FakeTcpPeer& kept = *peer;
  link.UsePeer(std::move(peer));
  return kept;
}

// A message as the wire carries it: the tag padded to 20, the payload, and
// blanks up to the tag's length.
inline std::string WireMessage(std::string_view tag, std::string_view payload, std::size_t length) {
  std::string m(tag);
  m.resize(20, ' ');
  m += payload;
  m.resize(length, ' ');
  return m;
}

}  // namespace zephra::test
