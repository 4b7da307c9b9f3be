/*
 * Plays a host with a real listening port against two raw callers, and checks that a second call
 * cannot disturb one still waiting for an answer. The fixture opens the port before the host
 * window, so the window finds it already listening. The answers come over sockets, so each is
 * awaited with Until rather than read at once.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/internet/internet_link.h"
#include "game/state.h"
#include "platform/network/tcp_peer.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/internet/raw_caller.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

using test::Message;
using test::RawCaller;
using test::Until;

// A hidden window is found too, and one not yet created gives null, so callers test for both.
QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return w;
  }
  return nullptr;
}

class InternetWaitingCallTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    ResetConnectionState();
    store::Folders().DataRoot = DataRoot();
    // The host listens on a port of the system's choosing; the window
    // then finds it listening.
    HostLink().UsePeer(platform::MakeQtTcpPeer());
    ASSERT_TRUE(ListenForCalls(0));
    // Read back only after listening has begun, since port 0 names no port the callers could use.
    port_ = HostLink().ListeningPort();
    main_.show();
  }
  void TearDown() override {
    // These windows are not members of the fixture, so they are looked up by name and hidden if
    // the test brought them up.
    for (const char* name : {"BBINTERNEThost", "BBInternetChat"}) {
      if (QWidget* w = TopLevel(name)) w->hide();
    }
    HostLink().UsePeer(platform::MakeTcpPeer());
    ResetConnectionState();
    DataTreeTest::TearDown();
  }

  shell::BBMAIN main_;
  int port_ = 0;
};

// While the host shows "'MyName' ... would like to join", a second caller
// is closed at once and hears nothing; the first caller's connection
// stays, the window still shows his call, and "Accept Call" accepts him.
// What the stranger wrote never reaches the chat window.
TEST_F(InternetWaitingCallTest, ASecondCallerLeavesTheWaitingCallAsItWas) {
  main_.findChild<QAction*>("HOSTGAME")->trigger();
  QWidget* host = TopLevel("BBINTERNEThost");
  ASSERT_NE(host, nullptr);
  auto* message = host->findChild<QLabel*>("MESSAGELABEL");
  auto* accept = host->findChild<QPushButton*>("ACCEPTCommand");
  ASSERT_NE(message, nullptr);
  ASSERT_NE(accept, nullptr);

  RawCaller caller(port_);
  ASSERT_TRUE(caller.Reached());
  ASSERT_TRUE(Until([&] { return caller.Read() == "ID-REQUEST          "; })) << caller.Read();
  caller.Write(Message("HERE IS MY NAME", "     MyName", 45));
  const std::string call = " 'MyName' (127.0.0.1) would like to join a game session. ";
  ASSERT_TRUE(Until([&] { return message->text().toStdString() == call; })) << message->text().toStdString();

  // Counted before the stranger calls, so the comparison below catches a message box raised on his
  // account.
  const std::size_t told = dialogs_.shown.size();
  RawCaller stranger(port_);
  stranger.Write(Message("CHAT", "hello from nobody", 85));
  EXPECT_TRUE(Until([&] { return stranger.Dropped(); })) << "the second caller is closed";
  QApplication::processEvents();
  EXPECT_TRUE(stranger.Read().empty()) << stranger.Read();
  EXPECT_FALSE(caller.Dropped());
  EXPECT_EQ(message->text().toStdString(), call);
  EXPECT_TRUE(accept->isEnabled());
  EXPECT_EQ(dialogs_.shown.size(), told);
  test::SaveWindowShots(*host, "call_kept");

  QTest::mouseClick(accept, Qt::LeftButton);
  // Read gives everything the caller has received so far: ID-REQUEST filled with blanks to 20
  // characters, then CALLACCEPTED filled to 20. Hence the wait for 40 and the cut at 20.
  ASSERT_TRUE(Until([&] { return caller.Read().size() >= 40; })) << caller.Read();
  EXPECT_EQ(caller.Read().substr(20), "CALLACCEPTED        ");
  EXPECT_TRUE(game::Game().IsInternetHost);
  QWidget* chat = TopLevel("BBInternetChat");
  // The chat window may not have been created at all, which counts as hidden here.
  EXPECT_TRUE(chat == nullptr || !chat->isVisible());
}

}  // namespace
}  // namespace zephra::exchange
