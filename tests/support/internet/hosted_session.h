#pragma once

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/internet/internet_link.h"
#include "game/state.h"
#include "platform/network/tcp_peer.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "support/internet/raw_caller.h"

namespace zephra::test {

// An internet session the main window hosts, taken the way the host takes
// it: Internet > "Host Game Session", a caller who names himself, "Accept
// Call". No game is begun; the session stays open for the object's life.
class HostedSession {
 public:
  HostedSession() {
    exchange::ResetConnectionState();
    exchange::HostLink().UsePeer(platform::MakeQtTcpPeer());
    listening_ = exchange::ListenForCalls(0);
  }
  ~HostedSession() {
    caller_.reset();
    if (QWidget* host = HostWindow()) host->hide();
    exchange::HostLink().UsePeer(platform::MakeTcpPeer());
    exchange::ResetConnectionState();
    exchange::ClearConnection(false);
  }
  HostedSession(const HostedSession&) = delete;
  HostedSession& operator=(const HostedSession&) = delete;

  // True once the caller's call is accepted and the host window has gone.
  bool Accept(QWidget& main) {
    if (!listening_) return false;
    main.findChild<QAction*>("HOSTGAME")->trigger();
    QWidget* host = HostWindow();
    if (host == nullptr) return false;
    caller_ = std::make_unique<RawCaller>(exchange::HostLink().ListeningPort());
    if (!caller_->Reached() || !Until([this] { return caller_->Read() == "ID-REQUEST          "; })) return false;
    caller_->Write(Message("HERE IS MY NAME", "     MyName", 45));
    auto* accept = host->findChild<QPushButton*>("ACCEPTCommand");
    if (!Until([accept] { return accept->isEnabled(); })) return false;
    accept->click();
    return Until([this, host] { return caller_->Read().size() >= 40 && !host->isVisible(); }) &&
           game::Game().IsInternetHost;
  }

 private:
  static QWidget* HostWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "BBINTERNEThost") return w;
    }
    return nullptr;
  }

  bool listening_ = false;
  std::unique_ptr<RawCaller> caller_;
};

}  // namespace zephra::test
