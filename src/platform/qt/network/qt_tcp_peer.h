#pragma once

#include <QObject>
#include <array>

#include "platform/network/tcp_peer.h"

class QTcpServer;
class QTcpSocket;

// The internet game's connection over Qt Network. The host's server keeps
// listening while a game runs, so a second call can be refused without
// touching the game's connection. Arrived bytes are read into one buffer
// of this peer and handed on as they are.
namespace zephra::platform {

class QtTcpPeer : public QObject, public TcpPeer {
  Q_OBJECT
 public:
  QtTcpPeer();
  ~QtTcpPeer() override;

  void SetEvents(TcpEvents* events) override { events_ = events; }
  bool Listen(int port) override;
  int ListeningPort() const override;
  std::string CallerAddress() const override;
  bool AcceptCall() override;
  void RefuseCall() override;
  bool Connect(std::string_view address, int port) override;
  bool IsConnected() const override;
  bool Send(std::span<const char> bytes) override;
  void RaiseDataArrivalSoon() override;
  void Close() override;
  void StopListening() override;

 private:
  void Hold(QTcpSocket* socket);
  void ReadArrived();
  void HandOnArrived();
  void Written();
  void Dropped(QTcpSocket* socket);
  void DropWaiting();

  TcpEvents* events_ = nullptr;
  QTcpServer* server_ = nullptr;
  QTcpSocket* socket_ = nullptr;   // the connection held
  QTcpSocket* waiting_ = nullptr;  // a call not yet taken
  bool readQueued_ = false;        // a hand-on of arrived bytes is on its way
  std::array<char, 65536> chunk_{};
};

// The factory start-up installs.
std::unique_ptr<TcpPeer> MakeQtTcpPeer();

}  // namespace zephra::platform
