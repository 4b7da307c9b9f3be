/*
 * Checks the fixed-length UPDATE record that carries the host's game to the remote, first byte by
 * byte and then by applying it to a cleared state. Both ends run in one process and share
 * game::Game() and the store tables, so a round trip has to fill the state, send, copy the sent
 * bytes, reset, deliver and only then compare. The fake peers stand in for the sockets: one
 * collects what the host sends, the other hands bytes to the remote's receiving code. Further
 * tests cover damaged indexes, a pitcher who has left, stolen-base lines and the order of the
 * messages in a full send.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "exchange/internet/connection_state.h"
#include "exchange/internet_play/game_state_message.h"
#include "exchange/internet/internet_link.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange {
namespace {

// A game in the seventh with runners on first and third, as the host has it.
void FixtureGame() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.IsInternetHost = true;
  c.Inning = 7;
  c.Outs = 2;
  c.Balls = 3;
  c.Strikes = 1;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.RunnerOnBase[1] = 7;
  c.RunnerOnBase[2] = 0;
  c.RunnerOnBase[3] = 7;
  c.InningRuns(1, 3) = 2;
  c.InningRuns(2, 7) = 1;
  c.TeamRuns[1] = 4;
  c.TeamRuns[2] = 3;
  c.BattingSpot[2] = 5;
  // Player 9 of side 2 bats fifth. His entry code and substitute code below use the same slot, so
  // the offsets 202 + 9 in the layout test all point at him.
  c.BattingOrder(2, 5) = 9;
  c.BattingOrderPosition(2, 5) = 6;
  c.Fielders(1, 1) = 12;
  c.InningBatters(2, 7) = 4;
  // This count has to agree with Fielders(1, 1) above: slot 12 is the pitcher on the mound, and
  // the record carries his 88 in more than one place.
  g.PitchesThrown(1, 12) = 88;
  g.PitcherBallsThrown(1, 12) = 30;
  g.PitchersUsedCount[1] = 1;
  g.PitchersUsed(1, 1) = 12;
  g.Sheet.PitcherEntryNote(1, 12) = "AB1-1";
  g.Players.GameEntryCodes(2, 9) = 101;
  // The two relievers differ in BullpenStatus, and both have a warm-up count other than zero, so a
  // receiver that merely copied or merely cleared the counts would fail on one of them.
  g.Players.BullpenStatus(1, 20) = 0;
  g.Players.WarmUpCount(1, 20) = 2;
  g.Players.BullpenStatus(1, 21) = 1;
  g.Players.WarmUpCount(1, 21) = 3;
  g.Lineup.SubstituteCodes(2, 9) = "PH";
  g.Step.TeamLeftOnBase[1] = -1;
  g.Weather.Temperature = 71;
  g.Weather.Wind = game::WindDirection::OutToLeft;
  g.Weather.Precipitation = "None";
  g.Records.HoldRunnerFlags[1] = 1;
  g.Notes.GameNoteCount = 2;
  g.Notes.GameNoteTexts[2] = "Smith homered";
  g.Notes.GameNoteSides[2] = 1;
  g.Play.PitchLogCount = 2;
  g.Play.PitchLog[1].Description.Set("ball one");
  g.Play.PitchLog[2].Description.Set("strike one");
  g.Play.PitchLog[2].Inning = 7;
  store::FatigueTables().EstimatedPitchCount(1, 12) = 105;
  store::Ballparks().CurrentPark = 0;
  store::Sides().SideTeam[1] = 3;
  store::Sides().SideTeam[2] = 4;
  store::Teams(3).City.Set("Chicago");
  store::Teams(3).Nickname.Set("Cubs");
  store::Teams(3).Abbreviation.Set("CHC");
  // Three different bytes, so that a swapped byte order shows up in the comparison.
  store::Teams(3).HomeForeColor = 0x112233;
}

// Each test starts with one UPDATE already sent from the fixture game and kept in message_. Tests
// that change the host's state must clear host_->sent and send again.
class GameStateMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    ResetConnectionState();
    // The fake peers have to be in place before SendGameUpdate, or the record would go to a real
    // connection and not into host_->sent.
    host_ = &test::UseFakePeer(HostLink());
    remote_ = &test::UseFakePeer(RemoteLink());
    FixtureGame();
    SendGameUpdate();
    // A fatal check, because the next line indexes sent[0].
    ASSERT_EQ(host_->sent.size(), 1u);
    message_ = host_->sent[0];
  }
  void TearDown() override {
    // The links outlive the test, so they get real peers back. From here on host_ and remote_ no
    // longer point at the links' peers.
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
  }
  // Offsets count from the end of the 20-byte tag, so Byte(0) is message_[20]. Without the cast a
  // byte of 128 or more would turn negative where char is signed, and 199 would widen to a huge
  // unsigned number.
  unsigned Byte(std::size_t offset) const { return static_cast<unsigned char>(message_[20 + offset]); }
  std::string Chars(std::size_t offset, std::size_t count) const { return message_.substr(20 + offset, count); }

  // The remote: a fresh game state with the same two teams loaded.
  void ApplyToResetState() {
    // This wipes the host's fields too, since both ends share the state. The message must have
    // been copied before.
    game::ResetGameState();
    store::FatigueTables() = {};
    // A value the fixture never sends, so a test can tell a park that was kept from one that was
    // overwritten.
    store::Ballparks().CurrentPark = 55;
    store::Teams(3) = {};
    // The remote still has slot 12 on its mound when the record arrives, whoever pitches for the
    // host by then.
    game::Game().Counts.Fielders(1, 1) = 12;
    remote_->Deliver(message_);
  }

  test::FakeTcpPeer* host_ = nullptr;
  test::FakeTcpPeer* remote_ = nullptr;
  std::string message_;
};

TEST_F(GameStateMessageTest, FieldsStandAtTheirOffsets) {
  // The 20-byte tag and 6300 bytes of body. The check is fatal because the fixed offsets below
  // would otherwise read past the end.
  ASSERT_EQ(message_.size(), 6320u);
  EXPECT_EQ(message_.substr(0, 20), "UPDATE              ");
  EXPECT_EQ(Byte(0), 7u);
  EXPECT_EQ(Byte(1), 2u);
  EXPECT_EQ(Byte(106), 7u);  // RunnerOnBase 1..3
  EXPECT_EQ(Byte(107), 0u);
  EXPECT_EQ(Byte(108), 7u);
  EXPECT_EQ(Byte(6 + 2), 2u);        // side 1, inning 3
  // Sides lie 50 bytes apart with one byte an inning: 6 + 50 + 6 = 62 for side 2, inning 7. Two
  // sides end at 106, where the runners begin.
  EXPECT_EQ(Byte(6 + 50 + 6), 1u);   // side 2, inning 7
  // This table also has a row for side 0 and a column for slot 0, so a row is 101 bytes and side 2
  // starts at 2 * 101 = 202. Three rows end at 414, where the two-character codes start.
  EXPECT_EQ(Byte(111 + 202 + 9), 101u);
  EXPECT_EQ(Chars(414 + 2 * (202 + 9), 2), "PH");
  // Two bytes, the low one first.
  EXPECT_EQ(Byte(1329) | (Byte(1330) << 8), 88u);
  EXPECT_EQ(Byte(1792), 0u);  // -1 left on base goes as 0
  EXPECT_EQ(Chars(1784, 1), "N");
  // Here both indexes start at zero: (2 - 1) * 10 for the side and 5 - 1 for the spot.
  EXPECT_EQ(Byte(1794 + 10 + 4), 9u);
  EXPECT_EQ(Chars(1876, 20), "Out to LF           ");
  EXPECT_EQ(Byte(2047 + 2 * 12) | (Byte(2048 + 2 * 12) << 8), 105u);
  EXPECT_EQ(Byte(3696), 2u);
  // An entry image is 143 bytes with its description 13 bytes in. Three images run from 3698 up to
  // 4127, where the next field stands, so only the latest three pitches could fit.
  EXPECT_EQ(Chars(3698 + 13, 10), "strike one");  // entry image 0 is the last entry
  EXPECT_EQ(Chars(3698 + 143 + 13, 8), "ball one");
  EXPECT_EQ(Chars(3698 + 286 + 13, 4), std::string(4, '\0'));  // image 2 not filled
  EXPECT_EQ(Chars(4127, 8), "AB1-1   ");
  EXPECT_EQ(Chars(5177, 13), "Smith homered");
  EXPECT_EQ(Chars(5216, 20), "Chicago             ");
  EXPECT_EQ(Byte(5256), 15u);  // the nickname: length 15, blank-padded
  EXPECT_EQ(Byte(5257), 0u);
  EXPECT_EQ(Chars(5258, 15), "Cubs           ");
  EXPECT_EQ(Byte(5290), 3u);
  EXPECT_EQ(Chars(5292, 3), "CHC");
  // The colour goes low byte first, so 0x112233 starts with 0x33.
  EXPECT_EQ(Byte(5300), 0x33u);
  EXPECT_EQ(Byte(5329), 199u);
  // Slot 12 is at index 11 here, while the estimate at 2047 + 2 * 12 counts from slot 0.
  EXPECT_EQ(Byte(5330 + 11), 88u);
  EXPECT_EQ(message_.back(), '*');
}

TEST_F(GameStateMessageTest, AppliedToAResetStateGivesTheHostsFields) {
  ApplyToResetState();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  EXPECT_EQ(c.Inning, 7);
  EXPECT_EQ(c.Outs, 2);
  EXPECT_EQ(c.Balls, 3);
  EXPECT_EQ(c.BattingSide, 2);
  // FixtureGame never sets BaseSituation. It has to follow from the runners on first and third.
  EXPECT_EQ(game::Text(c.BaseSituation), "13");
  EXPECT_EQ(c.InningRuns(1, 3), 2);
  EXPECT_EQ(c.TeamRuns[1], 4);
  EXPECT_EQ(c.BattingOrder(2, 5), 9);
  EXPECT_EQ(c.BattingOrderPosition(2, 5), 6);
  EXPECT_EQ(c.InningBatters(2, 7), 4);
  EXPECT_EQ(g.PitchesThrown(1, 12), 88);
  EXPECT_EQ(g.PitcherBallsThrown(1, 12), 30);
  EXPECT_EQ(g.PitchersUsed(1, 1), 12);
  EXPECT_EQ(g.Players.GameEntryCodes(2, 9), 101);
  EXPECT_EQ(g.Lineup.SubstituteCodes(2, 9).View(), "PH");
  EXPECT_EQ(g.Sheet.PitcherEntryNote(1, 12).View(), "AB1-1");
  EXPECT_EQ(g.Weather.Temperature, 71);
  EXPECT_EQ(g.Weather.Wind, game::WindDirection::OutToLeft);
  EXPECT_EQ(g.Weather.Precipitation.View(), "None");
  EXPECT_EQ(g.Records.HoldRunnerFlags[1], 1);
  EXPECT_EQ(g.Notes.GameNoteCount, 2);
  EXPECT_EQ(g.Notes.GameNoteTexts[2].View(), "Smith homered");
  EXPECT_EQ(g.Play.PitchLogCount, 2);
  EXPECT_EQ(g.Play.PitchLog[2].Description.Str(), "strike one");
  EXPECT_EQ(g.Play.PitchLog[2].Inning, 7);
  EXPECT_EQ(g.Play.PitchLog[1].Description.Str(), "ball one");
  EXPECT_EQ(store::FatigueTables().EstimatedPitchCount(1, 12), 105);
  EXPECT_EQ(store::Teams(3).City.Str(), "Chicago");
  EXPECT_EQ(store::Teams(3).Nickname.Str(), "Cubs");
  EXPECT_EQ(store::Teams(3).Abbreviation.Str(), "CHC");
  EXPECT_EQ(store::Teams(3).HomeForeColor, 0x112233);
  // A reliever sitting down shows no warm-up count; one warming keeps his.
  EXPECT_EQ(g.Players.WarmUpCount(1, 20), 0);
  EXPECT_EQ(g.Players.WarmUpCount(1, 21), 3);
  // Park 0 in the record: the remote keeps its own.
  EXPECT_EQ(store::Ballparks().CurrentPark, 55);
  EXPECT_TRUE(g.RestoringGame);
}

// The host's pitcher has left the game (a sore arm: the mound empty until
// a reliever comes) or a reliever is in, while the remote still has the
// one who left on its mound: he keeps the count he left with.
TEST_F(GameStateMessageTest, APitcherWhoLeftKeepsHisCountAtTheRemote) {
  struct Case {
    int hostPitcher;
    int relieverPitches;
  };
  for (const Case k : {Case{0, 0}, Case{28, 21}}) {
    // The previous pass reset the shared state, so the host's game is built anew each time.
    FixtureGame();
    game::GameState& host = game::Game();
    // Not the fixture's 88, so the message left from SetUp could not satisfy the check.
    host.PitchesThrown(1, 12) = 121;
    host.Counts.Fielders(1, 1) = k.hostPitcher;
    host.PitchesThrown(1, 28) = k.relieverPitches;
    host_->sent.clear();
    SendGameUpdate();
    ASSERT_EQ(host_->sent.size(), 1u);
    message_ = host_->sent[0];
    ApplyToResetState();
    const game::GameState& g = game::Game();
    EXPECT_EQ(g.PitchesThrown(1, 12), 121) << k.hostPitcher;
    EXPECT_EQ(g.PitchesThrown(1, 28), k.relieverPitches) << k.hostPitcher;
    EXPECT_EQ(g.Counts.Fielders(1, 1), k.hostPitcher);
  }
}

TEST_F(GameStateMessageTest, ReceivedIndexesAreRangeChecked) {
  struct Case {
    const char* name;
    std::size_t offset;
    unsigned char value;
  };
  for (const Case k : {Case{"a runner beyond the roster", 106, 101}, Case{"a batting order slot beyond", 1794 + 10 + 4, 200},
                       Case{"a scoresheet column beyond", 3693, 99}, Case{"a pitch log count beyond", 3697, 0x7F},
                       Case{"a note beyond the table", 5173, 250}, Case{"a park beyond", 4970, 0x7F},
                       Case{"a batting spot beyond", 110, 40}, Case{"a pitcher used beyond", 1023 + 201, 230},
                       Case{"a winning pitcher beyond", 1787, 180}, Case{"a note's side beyond", 5174, 9}}) {
    SCOPED_TRACE(k.name);
    // One byte is damaged per pass, and the whole set of bounds is checked after each. A new index
    // in the record needs a case here and a bound below.
    message_[20 + k.offset] = static_cast<char>(k.value);
    ApplyToResetState();
    const game::GameState& g = game::Game();
    EXPECT_LE(g.Counts.RunnerOnBase[1], 100);
    EXPECT_LE(g.Counts.BattingOrder(2, 5), 100);
    EXPECT_LE(g.Play.PitchLogCount, game::kPitchLogCapacity);
    EXPECT_LE(g.Notes.GameNoteCount, game::kGameNoteCapacity);
    EXPECT_LE(g.Counts.BattingSpot[2], game::kLineupSpots);
    EXPECT_LE(g.PitchersUsed(2, 1), 100);
    EXPECT_LE(g.Record.WinningPitcherSlot, 100);
    EXPECT_LE(g.Notes.GameNoteSides[2], 2);
    EXPECT_GE(store::Ballparks().CurrentPark, 1);
    EXPECT_LE(store::Ballparks().CurrentPark, 1000);
    // Undoes the damage, so that cases do not add up.
    message_ = host_->sent[0];
  }
  message_[20 + 106] = 101;
  ApplyToResetState();
  // A runner out of range becomes 0 and is not cut down to 100. The bases are then worked out from
  // what remains, which leaves only third occupied.
  EXPECT_EQ(game::Game().Counts.RunnerOnBase[1], 0);
  EXPECT_EQ(game::Text(game::Game().Counts.BaseSituation), "3");
}

// The host's stolen-base and caught-stealing lines (a pickoff's among
// them) of the side that batted in the play reach the remote with their
// counts: a double steal's two lines and a caught stealing; after the half
// inning's last out (a runner caught) they are the lines of the side now
// in the field; a review that turned a caught stealing into a steal leaves
// the counts it set. The other side's lines stay as the remote had them.
TEST_F(GameStateMessageTest, TheStealLinesOfTheSideThatBattedReachTheRemoteWithTheirCounts) {
  struct Case {
    const char* name;
    bool halfInningSwitched;
    int stolen;
    int caught;
  };
  const Case cases[] = {
      {"a double steal and a runner caught", false, 2, 1},
      {"the half inning's last out", true, 2, 2},
      {"a steal given on review", false, 3, 1},
      {"more lines than the box keeps", false, 12, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FixtureGame();
    game::GameState& host = game::Game();
    // Side 2 batted in the play; after the switch side 1 is at bat.
    const int side = 2;
    host.Step.HalfInningSwitched = k.halfInningSwitched;
    // After the switch side 2 is the fielding side, so a sender that looked only at BattingSide
    // would pick the wrong lines. FixtureGame puts the sides back for the next pass.
    if (k.halfInningSwitched) std::swap(host.Counts.BattingSide, host.Counts.FieldingSide);
    game::GameNoteLists& lists = host.Lists;
    lists.StolenBaseNoteCounts[side] = k.stolen;
    lists.CaughtStealingNoteCounts[side] = k.caught;
    for (int n = 1; n <= game::kSideNoteCapacity; ++n) {
      lists.StolenBaseNoteLines(side, n) = "Oakby(" + std::to_string(n) + ") off Millgate(1) + Alderbury(1), 6th";
      lists.CaughtStealingNoteLines(side, n) = "Oakby(" + std::to_string(n) + ") by Millgate(1) and Alderbury(1), 6th";
    }
    // A copy, not a reference: the reset below clears the lists it was taken from.
    const game::GameNoteLists sent = lists;
    host_->sent.clear();
    SendGameUpdate();
    ASSERT_EQ(host_->sent.size(), 1u);
    message_ = host_->sent[0];
    game::ResetGameState();
    game::GameNoteLists& remote = game::Game().Lists;
    remote.StolenBaseNoteCounts[3 - side] = 1;
    remote.StolenBaseNoteLines(3 - side, 1) = "Kept(1) off Someone(2) + Other(3), 2nd";
    // A stale line on the side that batted. With one caught stealing it stands exactly where the
    // host's line must replace it.
    remote.CaughtStealingNoteLines(side, 1) = "Kept(1) by Someone(2) and Other(3), 2nd";
    remote_->Deliver(message_);
    EXPECT_EQ(remote.StolenBaseNoteCounts[side], k.stolen);
    EXPECT_EQ(remote.CaughtStealingNoteCounts[side], k.caught);
    for (int n = std::max(1, k.stolen - 2); n <= std::min(k.stolen, game::kSideNoteCapacity); ++n) {
      EXPECT_EQ(remote.StolenBaseNoteLines(side, n).View(), sent.StolenBaseNoteLines(side, n).View()) << n;
    }
    EXPECT_EQ(remote.CaughtStealingNoteLines(side, k.caught).View(), sent.CaughtStealingNoteLines(side, k.caught).View());
    EXPECT_EQ(remote.StolenBaseNoteCounts[3 - side], 1);
    EXPECT_EQ(remote.StolenBaseNoteLines(3 - side, 1).View(), "Kept(1) off Someone(2) + Other(3), 2nd");
  }
}

TEST_F(GameStateMessageTest, SendInGameStateSendsTheSevenMessagesInOrder) {
  // Drops the UPDATE from SetUp, which would otherwise be the first tag in the list.
  host_->sent.clear();
  game::Game().Counts.CurrentBatter = 9;
  SendInGameState();
  std::vector<std::string> tags;
  for (const std::string& m : host_->sent) tags.push_back(m.substr(0, 20));
  EXPECT_EQ(tags, (std::vector<std::string>{"FIELDBASERUN        ", "FIELDBASERUNPLAYOFF ", "BATTER              ",
                                            "BATTERPLAYOFF       ", "PITCHER             ", "PITCHERPLAYOFF      ",
                                            "UPDATE              "}));
  host_->sent.clear();
  // Only the host sends the game state; with the flag off the same call must leave the connection
  // silent.
  game::Game().IsInternetHost = false;
  SendInGameState();
  EXPECT_TRUE(host_->sent.empty());
}

}  // namespace
}  // namespace zephra::exchange
