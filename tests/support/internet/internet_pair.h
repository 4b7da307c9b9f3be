#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/dispatch.h"
#include "game/services.h"
#include "game/state.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// Both machines of an internet game in one process, each link on a fake
// peer: what the host sends is handed to the remote (and back) by the test,
// with the game's flags switched to the receiving machine's. A call the
// host takes is recorded by name ("play called") in place of being carried
// out, and so is the host's newest line for the remote ("line to remote")
// in place of its send and wait; the other steps the messages take run as
// in the program.
class InternetPairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    exchange::ResetConnectionState();
    kept_ = exchange::InternetServiceTable();
    keptDispatch_ = exchange::MessageDispatchTable();
    keptLine_ = game::Services().ShowLineToRemote;
    game::Services().ShowLineToRemote = [] { Called().emplace_back("line to remote"); };
    Called().clear();
    exchange::MessageDispatchTable().PassEnded = [](exchange::Role role, std::optional<exchange::Tag> last, bool done) {
      if (role == exchange::Role::Host && std::exchange(exchange::Connection().PlayCallTaken, false)) {
        Called().emplace_back("play called");
        return;
      }
      exchange::PassEnded(role, last, done);
    };
    BeHost();
    host_ = &UseFakePeer(exchange::HostLink());
    remote_ = &UseFakePeer(exchange::RemoteLink());
  }
  void TearDown() override {
    exchange::HostLink().UsePeer(platform::MakeTcpPeer());
    exchange::RemoteLink().UsePeer(platform::MakeTcpPeer());
    exchange::InternetServiceTable() = kept_;
    exchange::MessageDispatchTable() = keptDispatch_;
    game::Services().ShowLineToRemote = keptLine_;
    exchange::ResetConnectionState();
  }
  static std::vector<std::string>& Called() {
    static std::vector<std::string> called;
    return called;
  }
  // The host manages side 1, the remote side 2.
  static void BeHost() {
    game::GameState& g = game::Game();
    g.IsInternetHost = true;
    g.IsInternetClient = false;
    g.LocalInternetSide = 1;
    exchange::Connection().HostSide = 1;
    exchange::Connection().RemoteSide = 2;
  }
  static void BeRemote() {
    game::GameState& g = game::Game();
    g.IsInternetHost = false;
    g.IsInternetClient = true;
    g.LocalInternetSide = 2;
  }
  // The host's messages reach the remote.
  void ToRemote() {
    BeRemote();
    const std::vector<std::string> sent = std::move(host_->sent);
    host_->sent.clear();
    for (const std::string& m : sent) remote_->Deliver(m);
  }
  void ToHost() {
    BeHost();
    const std::vector<std::string> sent = std::move(remote_->sent);
    remote_->sent.clear();
    for (const std::string& m : sent) host_->Deliver(m);
  }
  FakeTcpPeer* host_ = nullptr;
  FakeTcpPeer* remote_ = nullptr;

 private:
  exchange::InternetServices kept_;
  exchange::MessageDispatch keptDispatch_;
  void (*keptLine_)() = nullptr;
};

}  // namespace zephra::test
