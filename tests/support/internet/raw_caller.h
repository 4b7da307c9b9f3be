#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/network/tcp_peer.h"
#include "platform/qt/network/qt_tcp_peer.h"

namespace zephra::test {

// Handles events until `done` holds or five seconds pass.
inline bool Until(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// An internet message: its tag padded to 20, the payload, all padded or cut to `length`.
inline std::string Message(std::string tag, const std::string& payload, std::size_t length) {
  tag.resize(20, ' ');
  tag += payload;
  tag.resize(length, ' ');
  return tag;
}

// Another program at the host's port, on a connection of its own, keeping
// all it reads.
class RawCaller : public platform::TcpEvents {
 public:
  explicit RawCaller(int port) : peer_(platform::MakeQtTcpPeer()) {
    peer_->SetEvents(this);
    peer_->Connect("127.0.0.1", port);
  }
  ~RawCaller() override { peer_->SetEvents(nullptr); }
  bool Reached() { return Until([this] { return connected_; }); }
  bool Dropped() const { return closed_; }
  void Write(const std::string& bytes) { peer_->Send(std::span<const char>(bytes.data(), bytes.size())); }
  const std::string& Read() const { return read_; }

  void ConnectionRequested() override {}
  void Connected() override { connected_ = true; }
  void DataArrived(std::span<const char> bytes) override { read_.append(bytes.data(), bytes.size()); }
  void SendCompleted() override {}
  void Closed() override { closed_ = true; }

 private:
  std::unique_ptr<platform::TcpPeer> peer_;
  std::string read_;
  bool connected_ = false;
  bool closed_ = false;
};

}  // namespace zephra::test
