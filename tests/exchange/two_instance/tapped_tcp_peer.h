#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/network/tcp_peer.h"

namespace zephra::test {

// The program's own TCP peer with its messages shown to a person who keeps
// a digest: each message this machine sends, before it goes; on the remote
// each message received, after its handler has run. For that the remote's
// bytes are handed to the program one whole message at a time (as the
// network may cut them anyhow). Everything else passes unchanged.
class TappedTcpPeer : public platform::TcpPeer, public platform::TcpEvents {
 public:
  using Tap = std::function<void(std::string_view message)>;
  TappedTcpPeer(std::unique_ptr<platform::TcpPeer> inner, Tap sent, Tap taken)
      : inner_(std::move(inner)), sent_(std::move(sent)), taken_(std::move(taken)) {}

  void SetEvents(platform::TcpEvents* events) override {
    events_ = events;
    inner_->SetEvents(events != nullptr ? this : nullptr);
  }
  bool Listen(int port) override { return inner_->Listen(port); }
  int ListeningPort() const override { return inner_->ListeningPort(); }
  std::string CallerAddress() const override { return inner_->CallerAddress(); }
  bool AcceptCall() override { return inner_->AcceptCall(); }
  void RefuseCall() override { inner_->RefuseCall(); }
  bool Connect(std::string_view address, int port) override { return inner_->Connect(address, port); }
  bool IsConnected() const override { return inner_->IsConnected(); }
  bool Send(std::span<const char> bytes) override {
    if (sent_) sent_(std::string_view(bytes.data(), bytes.size()));
    return inner_->Send(bytes);
  }
  void RaiseDataArrivalSoon() override { inner_->RaiseDataArrivalSoon(); }
  void Close() override { inner_->Close(); }
  void StopListening() override { inner_->StopListening(); }

  void ConnectionRequested() override { events_->ConnectionRequested(); }
  void Connected() override { events_->Connected(); }
  void SendCompleted() override { events_->SendCompleted(); }
  void Closed() override { events_->Closed(); }
  void DataArrived(std::span<const char> bytes) override;

 private:
  std::unique_ptr<platform::TcpPeer> inner_;
  platform::TcpEvents* events_ = nullptr;
  Tap sent_;
  Tap taken_;
  std::vector<char> pending_;
};

}  // namespace zephra::test
