#include "platform/qt/network/qt_tcp_peer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zephra::platform {

QtTcpPeer::QtTcpPeer() : server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* call = server_->nextPendingConnection()) {
      DropWaiting();
      waiting_ = call;
      connect(call, &QTcpSocket::disconnected, this, [this, call] {
        if (waiting_ == call) DropWaiting();
      });
      if (events_ != nullptr) events_->ConnectionRequested();
    }
  });
}

QtTcpPeer::~QtTcpPeer() {
  events_ = nullptr;
  Close();
}

bool QtTcpPeer::Listen(int port) {
  if (server_->isListening()) return true;
  return server_->listen(QHostAddress::Any, static_cast<quint16>(port));
}

int QtTcpPeer::ListeningPort() const { return server_->isListening() ? server_->serverPort() : 0; }

std::string QtTcpPeer::CallerAddress() const {
  if (waiting_ == nullptr) return {};
  QHostAddress address = waiting_->peerAddress();
  bool mapped = false;
  const quint32 v4 = address.toIPv4Address(&mapped);
  if (mapped) address = QHostAddress(v4);
  return address.toString().toStdString();
}

bool QtTcpPeer::AcceptCall() {
  if (waiting_ == nullptr) return false;
  QTcpSocket* call = waiting_;
  waiting_ = nullptr;
  disconnect(call, &QTcpSocket::disconnected, this, nullptr);
  if (socket_ != nullptr) {
    QTcpSocket* old = socket_;
    socket_ = nullptr;
    disconnect(old, nullptr, this, nullptr);
    old->abort();
    old->deleteLater();
  }
  Hold(call);
  // Bytes the caller sent before the call was taken are handed on now.
  if (call->bytesAvailable() > 0) ReadArrived();
  return true;
}

void QtTcpPeer::RefuseCall() { DropWaiting(); }

bool QtTcpPeer::Connect(std::string_view address, int port) {
  Close();
  auto* socket = new QTcpSocket(this);
  Hold(socket);
  connect(socket, &QTcpSocket::connected, this, [this] {
    if (events_ != nullptr) events_->Connected();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    if (socket_ == socket && socket->state() != QAbstractSocket::ConnectedState) Dropped(socket);
  });
  socket->connectToHost(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())),
                        static_cast<quint16>(port));
  return true;
}

bool QtTcpPeer::IsConnected() const {
  return socket_ != nullptr && socket_->state() == QAbstractSocket::ConnectedState;
}

bool QtTcpPeer::Send(std::span<const char> bytes) {
  if (!IsConnected()) return false;
  return socket_->write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void QtTcpPeer::RaiseDataArrivalSoon() {
  QTimer::singleShot(0, this, [this] {
    if (events_ != nullptr) events_->DataArrived({});
  });
}

void QtTcpPeer::Close() {
  DropWaiting();
  if (socket_ == nullptr) return;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  disconnect(socket, nullptr, this, nullptr);
  socket->flush();
  socket->disconnectFromHost();
  socket->deleteLater();
}

void QtTcpPeer::StopListening() {
  Close();
  server_->close();
}

void QtTcpPeer::Hold(QTcpSocket* socket) {
  socket_ = socket;
  connect(socket, &QTcpSocket::readyRead, this, &QtTcpPeer::ReadArrived);
  connect(socket, &QTcpSocket::bytesWritten, this, &QtTcpPeer::Written);
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Dropped(socket); });
}

// The bytes are handed on from the event loop, after the socket's signal
// has returned: the socket does not signal again while a slot of its signal
// runs, so a handler that opens a modal window or waits for the peer inside
// it would get nothing more.
void QtTcpPeer::ReadArrived() {
  if (readQueued_) return;
  readQueued_ = true;
  QTimer::singleShot(0, this, [this] { HandOnArrived(); });
}

void QtTcpPeer::HandOnArrived() {
  readQueued_ = false;
  // A handler may close the connection or read again inside a nested loop:
  // the socket is looked up afresh for every chunk.
  while (socket_ != nullptr && socket_->bytesAvailable() > 0) {
    const qint64 n = socket_->read(chunk_.data(), static_cast<qint64>(chunk_.size()));
    if (n <= 0) return;
    if (events_ != nullptr) events_->DataArrived(std::span<const char>(chunk_.data(), static_cast<std::size_t>(n)));
  }
}

void QtTcpPeer::Written() {
  if (socket_ != nullptr && socket_->bytesToWrite() == 0 && events_ != nullptr) events_->SendCompleted();
}

// What arrived before the close is handed on first, though its read was
// still queued: the peer's last message (a line it sent as it left) is not
// lost with the connection.
void QtTcpPeer::Dropped(QTcpSocket* socket) {
  if (socket_ != socket) return;
  const QByteArray last = socket->readAll();
  socket_ = nullptr;
  disconnect(socket, nullptr, this, nullptr);
  socket->deleteLater();
  if (events_ != nullptr && !last.isEmpty()) {
    events_->DataArrived(std::span<const char>(last.constData(), static_cast<std::size_t>(last.size())));
  }
  if (events_ != nullptr) events_->Closed();
}

void QtTcpPeer::DropWaiting() {
  if (waiting_ == nullptr) return;
  QTcpSocket* call = waiting_;
  waiting_ = nullptr;
  disconnect(call, nullptr, this, nullptr);
  call->abort();
  call->deleteLater();
}

std::unique_ptr<TcpPeer> MakeQtTcpPeer() { return std::make_unique<QtTcpPeer>(); }

}  // namespace zephra::platform
