/*
 * Checks that player records, play counters and fatigue tables sent on the host link arrive on the
 * remote link and land in the right slots. Host and remote run in one process and share one global
 * state. A test therefore sends with the values in place, then clears or changes them before
 * delivery, so that what it reads afterwards can be traced to the message. Fake peers hold the
 * sent messages in memory until a test hands them over.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet_play/player_messages.h"
#include "game/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/league/league_players.h"
#include "store/records/record_codec.h"
#include "store/state/sides.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange {
namespace {

class PlayerMessagesTest : public ::testing::Test {
 protected:
  // The resets come first because the lineup is then written into the fresh state. The batter is
  // reached in steps: side 1 bats, its spot is 3, and spot 3 of its order holds slot 7. The
  // pitcher is the fielder at position 1 of side 2, slot 12.
  void SetUp() override {
    test::ResetProgramState();
    ResetConnectionState();
    game::GameState& g = game::Game();
    g.IsInternetHost = true;
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    g.Counts.CurrentBatter = 7;
    g.Counts.BattingSpot[1] = 3;
    g.Counts.BattingOrder(1, 3) = 7;
    g.Counts.Fielders(2, 1) = 12;
    host_ = &test::UseFakePeer(HostLink());
    remote_ = &test::UseFakePeer(RemoteLink());
  }
  // The links are reached through global functions and outlive the test, so both get a TCP peer
  // again; a later test would otherwise still find the fakes.
  void TearDown() override {
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
  }
  // Hands what the host sent to the remote with the remote's state reset
  // to its lineup alone.
  void Relay() {
    // Messages go over in the order they were sent. Clearing the list keeps a second call from
    // delivering them again, and ends the life of any reference into it.
    for (const std::string& m : host_->sent) remote_->Deliver(m);
    host_->sent.clear();
  }
  test::FakeTcpPeer* host_ = nullptr;
  test::FakeTcpPeer* remote_ = nullptr;
};

TEST_F(PlayerMessagesTest, BatterAndPitcherTravelAsTheirFileImages) {
  store::PlayerRecord& batter = store::Sides().SidePlayers(1, 7);
  batter.LastName.Set("Ruth");
  batter.Batting(2, 1).RBI = 31;
  store::Sides().SidePlayers2(1, 7).BestGames[3].Value = 4;
  store::Sides().SidePlayers(2, 12).Pitching[2].ER = 9;
  SendBatterRecord();
  SendPitcherRecord();
  ASSERT_EQ(host_->sent.size(), 2u);
  // A reference into the sent list, valid until Relay clears that list, so the checks on the bytes
  // must come before it.
  const std::string& m = host_->sent[0];
  ASSERT_EQ(m.size(), 6220u);
  EXPECT_EQ(m.substr(0, 20), "BATTER              ");
  const std::vector<std::uint8_t> image = store::EncodeRecord(batter);
  EXPECT_EQ(std::memcmp(m.data() + 20, image.data(), image.size()), 0);
  const std::vector<std::uint8_t> image2 = store::EncodeRecord(store::Sides().SidePlayers2(1, 7));
  // The second image starts at 1220: 20 bytes of header and 1200 for the first image. The 5000
  // bytes left make up the 6220.
  EXPECT_EQ(std::memcmp(m.data() + 1220, image2.data(), image2.size()), 0);

  // Copies are needed here: batter refers to the live slot, which is emptied two lines on.
  const store::PlayerRecord sentBatter = batter;
  const store::PlayerRecord sentPitcher = store::Sides().SidePlayers(2, 12);
  store::Sides().SidePlayers(1, 7) = {};
  store::Sides().SidePlayers2(1, 7) = {};
  store::Sides().SidePlayers(2, 12) = {};
  game::Game().IsInternetHost = false;
  Relay();
  EXPECT_EQ(store::EncodeRecord(store::Sides().SidePlayers(1, 7)), store::EncodeRecord(sentBatter));
  EXPECT_EQ(store::Sides().SidePlayers2(1, 7).BestGames[3].Value, 4);
  EXPECT_EQ(store::EncodeRecord(store::Sides().SidePlayers(2, 12)), store::EncodeRecord(sentPitcher));
  EXPECT_TRUE(game::Game().GameUnderWay);
}

TEST_F(PlayerMessagesTest, ASlotOutsideTheRosterSendsAndTakesNothing) {
  // The slot comes from the batting order: CurrentBatter still says 7, yet nothing is sent.
  game::Game().Counts.BattingOrder(1, 3) = 101;
  SendBatterRecord();
  EXPECT_TRUE(host_->sent.empty());
  game::Game().Counts.BattingOrder(1, 3) = 0;
  remote_->Deliver(test::WireMessage("BATTER", std::string(6200, '\x01'), 6220));
  // Bats stands in for the whole record. The loop runs on to 101, the slot refused above, so a
  // write there would show too.
  for (int slot = 1; slot <= 101; ++slot) EXPECT_EQ(store::Sides().SidePlayers(1, slot).Bats.Raw(), store::PlayerRecord{}.Bats.Raw());
}

// The third out of a half inning: the host's state has moved on to the
// other side's batter and pitcher when it sends, while the remote's still
// names those of the step. The batter and the pitcher who played the step
// reach their own slots on the remote, and no other player's record is
// written over by theirs.
TEST_F(PlayerMessagesTest, TheStepsBatterAndPitcherReachTheirOwnSlotsAcrossAHalfInning) {
  store::LoadedSides& sides = store::Sides();
  sides.SideTeam[1] = 3;
  sides.SideTeam[2] = 4;
  const auto name = [&sides](int side, int slot, const char* last) {
    sides.SidePlayers(side, slot).LastName.Set(last);
    sides.SidePlayers(side, slot).Team = sides.SideTeam[side];
  };
  name(1, 7, "Brenwick");
  name(1, 8, "Balcombe");
  name(2, 7, "Kettering");
  name(2, 12, "Ashby");
  name(1, 11, "Glenhurst");
  game::GameCounts& c = game::Game().Counts;
  // These entries name the players who come up after the change of sides: slot 7 of side 2 bats
  // and slot 11 of side 1 pitches. Slot 7 is in use on both sides, so a record filed under the
  // wrong side would overwrite Kettering.
  c.BattingOrder(2, 5) = 7;
  c.BattingSpot[2] = 5;
  c.BattingOrder(1, 4) = 8;
  c.Fielders(1, 1) = 11;
  // The step's players as the last "UPDATE" named them on both machines.
  NoteUpdatedPlayers();

  // Brenwick flies out for the third out off Ashby; the host turns to the
  // home side's turn at bat.
  sides.SidePlayers(1, 7).Batting(2, 1).AB = 4;
  sides.SidePlayers(2, 12).Pitching[2].Outs = 24;
  // From here the lineup names Kettering and Glenhurst, but the two sends must still pick the
  // players noted before the change.
  c.BattingSpot[1] = 4;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  SendBatterRecord();
  SendPitcherRecord();
  ASSERT_EQ(host_->sent.size(), 2u);

  // The remote's copies before the step.
  const store::PlayerRecord kettering = sides.SidePlayers(2, 7);
  const store::PlayerRecord glenhurst = sides.SidePlayers(1, 11);
  // One less than the host sent, so the 4 and 24 expected below can come only from the messages.
  sides.SidePlayers(1, 7).Batting(2, 1).AB = 3;
  sides.SidePlayers(2, 12).Pitching[2].Outs = 23;
  game::Game().IsInternetHost = false;
  c.BattingSpot[1] = 3;
  c.BattingSide = 1;
  c.FieldingSide = 2;
  Relay();
  EXPECT_EQ(sides.SidePlayers(1, 7).Batting(2, 1).AB, 4);
  EXPECT_EQ(sides.SidePlayers(2, 12).Pitching[2].Outs, 24);
  EXPECT_EQ(store::EncodeRecord(sides.SidePlayers(2, 7)), store::EncodeRecord(kettering));
  EXPECT_EQ(store::EncodeRecord(sides.SidePlayers(1, 11)), store::EncodeRecord(glenhurst));

  // A record of a player the named slot does not hold goes to his own slot.
  sides.SidePlayers(1, 8).Batting(2, 1).H = 2;
  // Built by hand as header, record and an empty second image, 6220 bytes in all. The record is
  // encoded while H is 2; H then drops to 1, so the 2 found later was delivered. The lineup still
  // names slot 7 as the batter.
  const std::string balcombe = test::WireMessage("BATTER", "", 20) +
                               std::string(reinterpret_cast<const char*>(store::EncodeRecord(sides.SidePlayers(1, 8)).data()),
                                           store::kPlayerRecordLength) +
                               std::string(5000, '\0');
  sides.SidePlayers(1, 8).Batting(2, 1).H = 1;
  remote_->Deliver(balcombe);
  EXPECT_EQ(sides.SidePlayers(1, 8).Batting(2, 1).H, 2);
  EXPECT_EQ(sides.SidePlayers(1, 7).LastName.Str(), "Brenwick");
}

TEST_F(PlayerMessagesTest, FieldingAndRunCountersGoAtTheirOffsetsAndBigCountersAreClamped) {
  store::PlayerRecord& shortstop = store::Sides().SidePlayers(2, 5);
  game::Game().Counts.Fielders(2, 6) = 5;
  shortstop.Fielding(6, 2).PO = 300;
  shortstop.Fielding(6, 2).E = 4;
  store::Sides().SidePlayers(1, 7).BattingExtra[3].R = 11;
  store::Sides().SidePlayers(1, 7).Batting(2, 2).RBI = 400;
  store::Sides().SidePlayers(2, 12).Pitching[3].ER = 25;
  store::Sides().SidePlayers(2, 12).Pitching[3].R = 6;
  SendFieldBaseRun();
  ASSERT_EQ(host_->sent.size(), 1u);
  const std::string& m = host_->sent[0];
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(m[20 + offset]); };
  // Putouts take two bytes, low byte first: 300 travels as 44 and 1, since 44 + 256 = 300.
  EXPECT_EQ(byte(50 + 1) | (byte(50 + 2) << 8), 300);  // set 2, position 6
  EXPECT_EQ(byte(50 + 5), 4);
  // Slots count from zero within a set, so slot 7 sits at 6, and set 3 begins 200 bytes after set
  // 1.
  EXPECT_EQ(byte(200 + 200 + 6), 11);                // runs, set 3, side 1, slot 7
  // This counter has a single byte, so 400 goes out as 255.
  EXPECT_EQ(byte(600 + 400 + 6), 255);               // runs batted in, split 2, set 2: clamped
  // The batting side and the fielding side travel with the counters.
  EXPECT_EQ(byte(1400), 1);
  EXPECT_EQ(byte(1401), 2);
  // The host sends 25 unchanged; the limit on this counter is applied on arrival.
  EXPECT_EQ(byte(1402 + 11), 25);
  EXPECT_EQ(m.back(), '*');

  // The remote keeps its own pitching counter when 20 or more arrives.
  store::Sides().SidePlayers(2, 12).Pitching[3].ER = 3;
  shortstop.Fielding(6, 2) = {};
  game::Game().IsInternetHost = false;
  Relay();
  EXPECT_EQ(shortstop.Fielding(6, 2).PO, 300);
  EXPECT_EQ(store::Sides().SidePlayers(2, 12).Pitching[3].ER, 3);
  EXPECT_EQ(store::Sides().SidePlayers(2, 12).Pitching[3].R, 6);
}

TEST_F(PlayerMessagesTest, TiredSetsSeasonGamesFromTheMonthsAndLeavesTheLeagueTableAlone) {
  store::FatigueTables().EstimatedPitchCount(1, 4) = 95;
  store::FatigueTables().PitchLimitToday(2, 9) = 105;
  store::FatigueTables().EstimatedPitchCountFlag(2, 9) = 1;
  SendTiredData();
  ASSERT_EQ(host_->sent.size(), 1u);
  EXPECT_EQ(host_->sent[0].size(), 1020u);
  // Emptied after the send, so the table values checked at the end must come from the message.
  store::FatigueTables() = {};

  game::Game().IsInternetHost = false;
  Connection().RemoteSide = 1;
  store::Sides().SideTeam[1] = 3;
  struct Case {
    int eraGames;
    int seasonGames;
  };
  store::PlayerTables().Players.assign(3, {});
  store::PlayerTables().Players[1].LastName.Set("Kept");
  // The same months, 6 to 8, give 92 games with an era season of 162 and 45 with one of 60, so the
  // era's length counts as well.
  for (const Case c : {Case{162, 92}, Case{60, 45}}) {
    // The era entry matches the player's League 1 and Season 1990 set below.
    store::EraTable(1, 1990).SeasonGames = static_cast<std::int16_t>(c.eraGames);
    store::PlayerRecord& p = store::Sides().SidePlayers(1, 2);
    p.Team = 3;
    p.League = 1;
    p.Season = 1990;
    p.AvailableFromMonth = 6;
    p.AvailableToMonth = 8;
    p.Against(1, 1).BB = 50;
    p.Against(1, 2).K = 100;
    p.Pitching[1].BF = 999;
    // Delivered directly because the same message is needed in both rounds, and Relay would clear
    // it after the first.
    remote_->Deliver(host_->sent[0]);
    EXPECT_EQ(store::UsageTables().SideSeasonGames(1, 2), c.seasonGames);
  }
  EXPECT_NEAR(store::FatigueTables().PitchesPerBatter(1, 2), 3.15, 1e-9);
  EXPECT_EQ(store::FatigueTables().EstimatedPitchCount(1, 4), 95);
  EXPECT_EQ(store::FatigueTables().PitchLimitToday(2, 9), 105);
  EXPECT_EQ(store::FatigueTables().EstimatedPitchCountFlag(2, 9), 1);
  ASSERT_EQ(store::PlayerTables().Players.size(), 3u);
  EXPECT_EQ(store::PlayerTables().Players[1].LastName.Str(), "Kept");
}

}  // namespace
}  // namespace zephra::exchange
