/*
 * Runs the host's start of an internet game against a service table whose entries append a short
 * text to one shared list, so that what was sent, and in which order, can be compared as plain
 * strings. The fixture fills the table before each test and empties it afterwards. The list and
 * the saved batting side are static because the lambdas capture nothing; SetUp clears the list,
 * while the saved side keeps its last value from test to test.
 */
#include "gamescreen/play_calling/internet_host_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/play_calling/game_start.h"
#include "gamescreen/play_calling/play_calling_test.h"
#include "store/state/cursors.h"

namespace zephra::gamescreen::test {
namespace {

std::vector<std::string>& Sent() {
  static std::vector<std::string> sent;
  return sent;
}

void Note(std::string what) { Sent().push_back(std::move(what)); }

// Everything the start sends or shows, in order; a player or manager with
// the side (and slot) it is sent for.
class InternetHostStartTest : public PlayCallingTest {
 protected:
  void SetUp() override {
    PlayCallingTest::SetUp();
    Sent().clear();
    HostStartServices& s = HostStartServiceTable();
    s.SendRules = [] { Note("rules"); };
    s.SendGameData = [] { Note("game"); };
    s.SendTeamGameData = [] { Note("teams"); };
    s.SendPlayerGameData = [](int side, int slot) {
      Note("player " + std::to_string(side) + "/" + std::to_string(slot));
    };
    s.SendPlayerPlayoffData = [] { Note("playoffs"); };
    s.SendManagerRecord = [](int side) { Note("manager " + std::to_string(side)); };
    s.SendPreGamePbpLines = [] { Note("pre-game"); };
    s.SendAtBatText = [](int block) { Note("at-bat text " + std::to_string(block)); };
    s.SendTiredData = [] { Note("tired"); };
    s.SendGameUpdate = [] { Note("update"); };
    s.SavedBattingSide = [] { return savedBattingSide; };
    // Joined without a separator: the blank after "status" in the expected entry is the first
    // character of the text itself.
    s.ShowInternetStatus = [](const char* text) { Note(std::string("status") + text); };
    s.ShowInternetHost = [] { Note("host"); };
    game::Game().IsInternetHost = true;
  }
  void TearDown() override {
    // A fresh table drops the lambdas, so a later test cannot write to the list through them.
    HostStartServiceTable() = HostStartServices{};
    PlayCallingTest::TearDown();
  }

  static inline int savedBattingSide = 2;
};

TEST_F(InternetHostStartTest, TheWholeGameGoesToTheRemoteInItsOrder) {
  // Sending the players goes through both sides and a hundred slots each; values set here would be
  // lost if that walk used the cursor.
  store::Cursor().CurrentSide = 1;
  store::Cursor().PlayerSlot = 42;
  // Starts from the side a new game must not keep, so the reset to 1 can be seen.
  game::Game().Counts.BattingSide = 2;
  ASSERT_TRUE(StartInternetHost(1));
  const std::vector<std::string>& sent = Sent();
  // Four entries come before the players and nine after them: 4 + 2 * 100 + 9 = 213. It has to be
  // an ASSERT, since the iterators below reach past index 203.
  ASSERT_EQ(sent.size(), 213u);  // 200 players among them
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 5),
            (std::vector<std::string>{"status Sending game data, please wait.. ", "rules", "game", "teams",
                                      "player 1/1"}));
  EXPECT_EQ(sent[103], "player 1/100");
  EXPECT_EQ(sent[104], "player 2/1");
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 203, sent.end()),
            (std::vector<std::string>{"player 2/100", "playoffs", "manager 1", "manager 2", "pre-game", "at-bat text 1",
                                      "at-bat text 2", "tired", "update", "host"}));
  const game::GameState& g = game::Game();
  EXPECT_EQ(g.Counts.BattingSide, 1) << "a new game starts with the visitors at bat";
  EXPECT_EQ(g.Counts.FieldingSide, 2);
  EXPECT_EQ(g.Turns.SideToCall, 2);
  EXPECT_EQ(store::Cursor().CurrentSide, 1) << "the start moves no cursor";
  EXPECT_EQ(store::Cursor().PlayerSlot, 42);
}

TEST_F(InternetHostStartTest, ARestoredGameStartsWithTheSavedSides) {
  struct Case {
    int saved;
    int batting;
  };
  // A saved side that is neither 1 nor 2 falls back to 1, as 7 does here. The fielding side is the
  // other of the pair: 3 - 2 = 1, or 3 - 1 = 2.
  for (const Case& k : {Case{2, 2}, Case{1, 1}, Case{7, 1}}) {
    savedBattingSide = k.saved;
    game::Game().RestoringGame = true;
    ASSERT_TRUE(StartInternetHost(2));
    EXPECT_EQ(game::Game().Counts.BattingSide, k.batting) << k.saved;
    EXPECT_EQ(game::Game().Counts.FieldingSide, 3 - k.batting) << k.saved;
  }
}

TEST_F(InternetHostStartTest, NoRemoteSideChosenBeepsAndSendsNothing) {
  const int beeps = view_.beeps;
  EXPECT_FALSE(StartInternetHost(0));
  EXPECT_EQ(view_.beeps, beeps + 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InternetHostStartTest, PreferencesChangedDuringTheGameSendTheRulesAgain) {
  struct Case {
    bool underWay;
    bool host;
    std::vector<std::string> sent;
  };
  // SetUp has already made this machine the host, so each case sets both flags itself; with either
  // one false nothing goes out.
  for (const Case& k : {Case{true, true, {"rules"}}, Case{true, false, {}}, Case{false, true, {}}}) {
    Sent().clear();
    game::Game().GameUnderWay = k.underWay;
    game::Game().IsInternetHost = k.host;
    PrepareGameScreen();
    EXPECT_EQ(Sent(), k.sent) << k.underWay << k.host;
  }
}

}  // namespace
}  // namespace zephra::gamescreen::test
