#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet_play/game_start_messages.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/records/league/park_layout_record.h"
#include "store/records/record_file.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/internet/internet_pair.h"
#include "support/recording/recording_dialogs.h"
#include "teams/in_game/opponent_view.h"
#include "teams/lineup_card/card_state.h"
#include "teams/lineup_card/leave_roster.h"
#include "support/files/temp_folder.h"

namespace zephra::exchange {
namespace {

class GameStartMessagesTest : public test::InternetPairTest {
 protected:
  // The host's game data of a night game of team 12 at team 230 (season
  // 1961) in park 500.
  void HostSendsANightGameAtPark500() {
    store::Teams(230).Season = 1961;
    BeHost();
    store::Sides().SideTeam[1] = 12;
    store::Sides().SideTeam[2] = 230;
    store::Ballparks().CurrentPark = 500;
    store::Ballparks().ParkImageKind = store::ParkPhotoKind::Night;
    SendGameData();
  }
};

TEST_F(GameStartMessagesTest, TheGameDataRepairsItsParkAndRunners) {
  struct Case {
    int park;
    int arrives;
  };
  for (const Case c : {Case{0, 1}, Case{1001, 1}, Case{500, 500}}) {
    SCOPED_TRACE(c.park);
    BeHost();
    game::GameState& g = game::Game();
    store::Sides().SideTeam[1] = 12;
    store::Sides().SideTeam[2] = 230;
    store::Ballparks().CurrentPark = c.park;
    g.Counts.RunnerOnBase[1] = 101;
    g.Counts.RunnerOnBase[2] = 44;
    g.Counts.Inning = 3;
    g.Counts.Fielders(2, 6) = 17;
    SendGameData();
    ASSERT_EQ(host_->sent.size(), 1u);
    ASSERT_EQ(host_->sent[0].size(), 1020u);
    store::Ballparks().CurrentPark = 77;
    g.Counts = {};
    store::Sides().SideTeam = {};
    ToRemote();
    EXPECT_EQ(store::Ballparks().CurrentPark, c.arrives);
    EXPECT_EQ(g.Counts.RunnerOnBase[1], 0);
    EXPECT_EQ(g.Counts.RunnerOnBase[2], 44);
    EXPECT_EQ(g.Counts.Inning, 3);
    EXPECT_EQ(g.Counts.Fielders(2, 6), 17);
    EXPECT_EQ(store::Sides().SideTeam[2], 230);
    EXPECT_EQ(Connection().RemoteSide, 2);
    EXPECT_EQ(Connection().HostSide, 1);
    EXPECT_EQ(g.LocalInternetSide, 2);
    EXPECT_TRUE(g.IsInternetClient);
  }
}

// The remote names the picture its park record holds for the home season's
// era and the kind the host chose, and loads it.
TEST_F(GameStartMessagesTest, TheRemoteTakesThePictureOfTheHostsParkForTheHomeSeason) {
  test::TempFolder pictures;
  store::Folders().BallparkFolder = pictures.Path();
  std::ofstream(pictures / "Lights 1960.jpg") << std::string(60, 'x');
  store::ParkRecord& park = store::Parks(500);
  park.EraFirstYears[2] = 1950;
  park.EraLastYears[2] = 1969;
  store::EraPhoto(park, 0, store::ParkPhotoKind::Night).Set("Old Night.jpg");
  store::EraPhoto(park, 2, store::ParkPhotoKind::Night).Set("  Lights 1960.jpg ");
  HostSendsANightGameAtPark500();
  store::Ballparks().ParkImageKind = store::ParkPhotoKind::Day;
  store::Ballparks().ParkImageFile.clear();
  ToRemote();
  EXPECT_EQ(store::Ballparks().ParkImageEra, 2);
  EXPECT_EQ(store::Ballparks().ParkImageFile, "Lights 1960.jpg");
  EXPECT_EQ(gamescreen::GameScreen().Get("ParkImage").Picture, (pictures / "Lights 1960.jpg").string());
}

// The labels over the host's park stand where its picture's layout puts
// them (fielders, runners, batters), not where the park file left them;
// a picture with no layout takes the default spots.
TEST_F(GameStartMessagesTest, TheRemoteLaysItsLabelsOutOnTheHostsParkPicture) {
  test::TempFolder pictures;
  test::TempFolder program;
  store::Folders().BallparkFolder = pictures.Path();
  store::Folders().ProgramFolder = program.Path();
  std::ofstream(pictures / "Lights 1960.jpg") << std::string(60, 'x');
  std::ofstream(pictures / "Plain 1960.jpg") << std::string(60, 'x');
  store::ParkLayoutRecord layout;
  layout.PictureName.Set("Lights 1960.jpg");
  for (int i = 1; i <= 9; ++i) layout.FielderLabelLeft[i] = static_cast<std::uint8_t>(11 * i);
  store::RecordFile(program / store::kParkLayoutsFile, store::kParkLayoutRecordLength).Write(1, layout);
  struct Case {
    const char* picture;
    int fielderOneLeft;
  };
  for (const Case c : {Case{"Lights 1960.jpg", 11}, Case{"Plain 1960.jpg", 10}}) {
    SCOPED_TRACE(c.picture);
    store::ParkRecord& park = store::Parks(500);
    park = store::ParkRecord{};
    park.EraFirstYears[2] = 1950;
    park.EraLastYears[2] = 1969;
    store::EraPhoto(park, 2, store::ParkPhotoKind::Night).Set(c.picture);
    HostSendsANightGameAtPark500();
    // The remote's last game was in another park.
    store::Ballparks().CurrentPark = 77;
    store::Ballparks().ParkImageFile.clear();
    ToRemote();
    EXPECT_EQ(store::Ballparks().ParkImageFile, c.picture);
    EXPECT_EQ(store::Parks(500).FielderLabelLeft[1], c.fielderOneLeft);
    EXPECT_EQ(store::Parks(500).FielderLabelLeft[9], c.fielderOneLeft * 9);
  }
}

TEST_F(GameStartMessagesTest, ATeamNumberOutsideTheLeagueIsDropped) {
  std::string m = test::WireMessage("GAMEDATA", "", 1020);
  m[20] = static_cast<char>(250);
  m[21] = static_cast<char>(7);
  BeRemote();
  remote_->Deliver(m);
  EXPECT_NE(store::Sides().SideTeam[1], 250);
  EXPECT_EQ(store::Sides().SideTeam[2], 7);
}

// The sides' designated-hitter marks do not travel: the remote takes each
// from the game's rule and its lineup, so its roster shows the DH row and
// asks for a tenth man exactly when the host does.
TEST_F(GameStartMessagesTest, EachSideBatsADesignatedHitterAtTheRemoteAsAtTheHost) {
  struct Case {
    const char* name;
    bool useDH;
    int pitcherSpotSide1;  // a batting spot of 1..9 side 1's pitcher holds, 0 none
    bool side1;
    bool side2;
  };
  for (const Case c : {Case{"a new DH game", true, 0, true, true},
                       Case{"side 1's pitcher bats", true, 9, false, true},
                       Case{"no DH", false, 0, false, false}}) {
    SCOPED_TRACE(c.name);
    BeHost();
    game::GameState& g = game::Game();
    store::Sides().SideTeam[1] = 12;
    store::Sides().SideTeam[2] = 230;
    g.Counts = {};
    g.Counts.Inning = c.pitcherSpotSide1 > 0 ? 4 : 1;
    if (c.pitcherSpotSide1 > 0) g.Counts.BattingOrderPosition(1, c.pitcherSpotSide1) = 1;
    g.Lineup.UseDHThisGame = c.useDH;
    g.Rules.SideUsesDH[1] = c.side1;
    g.Rules.SideUsesDH[2] = c.side2;
    SendGameData();
    // The remote's own last game (or none) left other marks.
    store::Sides().SideTeam = {};
    g.Rules.SideUsesDH[1] = !c.side1;
    g.Rules.SideUsesDH[2] = !c.side2;
    ToRemote();
    EXPECT_EQ(g.Lineup.UseDHThisGame, c.useDH);
    EXPECT_EQ(g.Rules.SideUsesDH[1], c.side1);
    EXPECT_EQ(g.Rules.SideUsesDH[2], c.side2);
  }
}

// Every slot sends one message, an empty one too, with the side and slot
// as left-aligned digits at its end.
TEST_F(GameStartMessagesTest, EachPlayerTravelsWithHisSideAndSlot) {
  store::Sides().SidePlayers(2, 15).LastName.Set("Gehrig");
  SendPlayerGameData(2, 15);
  SendPlayerGameData(1, 3);
  ASSERT_EQ(host_->sent.size(), 2u);
  EXPECT_EQ(host_->sent[0].size(), 6226u);
  EXPECT_EQ(host_->sent[0].substr(6220, 6), "2  15 ");
  EXPECT_EQ(host_->sent[1].substr(6220, 6), "1  3  ");
  store::Sides().SidePlayers(2, 15) = {};
  ToRemote();
  EXPECT_EQ(store::Sides().SidePlayers(2, 15).LastName.Str(), "Gehrig");

  std::string bad = test::WireMessage("PLAYERGAMEDATA", "", 6226);
  bad.replace(6220, 6, "2  101");
  remote_->Deliver(bad);
  bad.replace(6220, 6, "3  5  ");
  remote_->Deliver(bad);
  EXPECT_EQ(store::Sides().SidePlayers(2, 15).LastName.Str(), "Gehrig");
}

TEST_F(GameStartMessagesTest, ALongPitchLogSendsItsCountAndTheFirst220Entries) {
  game::CurrentPlay& p = game::Game().Play;
  p.PitchLogCount = 230;
  for (int k = 1; k <= 230; ++k) p.PitchLog[k].Description.Set("pitch " + std::to_string(k));
  SendPreGamePbpLines();
  ASSERT_EQ(host_->sent.size(), 1u);
  const std::string m = host_->sent[0];
  ASSERT_EQ(m.size(), 32020u);
  EXPECT_EQ(static_cast<unsigned char>(m[20]) | (static_cast<unsigned char>(m[21]) << 8), 230);
  EXPECT_EQ(m.find("pitch 221"), std::string::npos);
  EXPECT_NE(m.find("pitch 220"), std::string::npos);
  const game::PitchLogEntry sent220 = p.PitchLog[220];
  for (int k = 1; k <= 230; ++k) p.PitchLog[k] = {};
  p.PitchLogCount = 0;
  ToRemote();
  EXPECT_EQ(p.PitchLogCount, 230);
  EXPECT_EQ(p.PitchLog[220].Description, sent220.Description);
  EXPECT_EQ(p.PitchLog[221].Description.Str(), "");
}

// The rules serve the game in memory: the remote keeps its own file names
// and writes no file of them.
TEST_F(GameStartMessagesTest, TheRulesStayInMemoryWithTheRemotesOwnFileNames) {
  test::TempFolder league;
  store::Folders().LeagueFolder = league.Path();
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.BullpenWarmUp = 1;
  rules.ScheduleSeasonYear = 2019;
  rules.LeagueLogoFile.Set("..\\..\\host.png");
  SendRules();
  rules.BullpenWarmUp = 0;
  rules.ScheduleSeasonYear = 0;
  rules.LeagueLogoFile.Set("own.png");
  ToRemote();
  EXPECT_EQ(rules.BullpenWarmUp, 1);
  // The final box is dated with the host's season.
  EXPECT_EQ(rules.ScheduleSeasonYear, 2019);
  EXPECT_EQ(rules.LeagueLogoFile.Str(), "own.png");
  EXPECT_TRUE(std::filesystem::is_empty(league.Path()));
  EXPECT_TRUE(game::Game().IsInternetClient);
}

TEST_F(GameStartMessagesTest, AManagersSongAndPhotoArePlainNamesOnly) {
  store::Sides().SideTeam[2] = 45;
  store::Managers(45).VictorySong.Set("..\\win.wav");
  store::Managers(45).ManagerPhoto.Set("boss.jpg");
  SendManagerRecord(2);
  ASSERT_EQ(host_->sent.size(), 1u);
  EXPECT_EQ(host_->sent[0].substr(0, 9), "MANAGER-2");
  store::Managers(45) = {};
  ToRemote();
  EXPECT_EQ(store::Managers(45).VictorySong.Str(), "");
  EXPECT_EQ(store::Managers(45).ManagerPhoto.Str(), "boss.jpg");
}

TEST_F(GameStartMessagesTest, ScoresheetCellsAreCutTo20AndArriveTrimmed) {
  game::Scoresheet& sheet = game::Game().Sheet;
  sheet.ScoresheetCells(2, 3)[7] = std::string_view("F8");
  SendAtBatText(2);
  ASSERT_EQ(host_->sent.size(), 1u);
  EXPECT_EQ(host_->sent[0].size(), 32020u);
  sheet.ScoresheetCells(2, 3)[7] = std::string_view();
  ToRemote();
  EXPECT_EQ(sheet.ScoresheetCells(2, 3)[7].View(), "F8");
}

// Catcher rest is decided once the players are in, not on what the remote
// held before them.
TEST_F(GameStartMessagesTest, TiredCatchersAreMarkedAfterTheLastPlayerArrives) {
  store::League().LeagueRules.CatcherFatigue = 1;
  store::Sides().SideTeam[1] = 5;
  store::PlayerRecord& catcher = store::Sides().SidePlayers(1, 2);
  catcher.Team = 5;
  catcher.LastName.Set("Bench");
  catcher.ConsecutiveGamesCaught = 400;
  SendPlayerGameData(1, 2);
  SendPlayerGameData(2, 100);
  store::Sides().SidePlayers(1, 2) = {};
  ToRemote();
  EXPECT_EQ(store::Sides().SidePlayers(1, 2).LastName.Str(), "Bench");
  EXPECT_EQ(store::Sides().PlayerFatigue(1, 2), 1);
}

// The field labels and cards show each fielder's values: the remote works
// them out once both rosters are in, as a team load does.
TEST_F(GameStartMessagesTest, FieldingValuesAreWorkedOutOnceBothRostersAreIn) {
  store::Sides().SideTeam[2] = 41;
  store::PlayerRecord& shortstop = store::Sides().SidePlayers(2, 6);
  shortstop.Team = 41;
  shortstop.LastName.Set("Balcombe");
  shortstop.Range[6] = 8;
  shortstop.Fielding(6, 1).G = 120;
  shortstop.Fielding(6, 1).PO = 200;
  shortstop.Fielding(6, 1).A = 380;
  shortstop.Fielding(6, 1).E = 12;
  const store::FieldingByPosition expected = store::FieldingValuesOf(shortstop);
  ASSERT_GT(expected.Value[6], 0);
  SendPlayerGameData(2, 6);
  SendPlayerGameData(2, 100);
  ToRemote();
  EXPECT_EQ(store::FieldingTables().FieldingValues(2, 6)[6], expected.Value[6]);
}

// A new game opens the roster window for the remote's starting lineup; a
// game under way (past the first inning or with an out) its game window.
TEST_F(GameStartMessagesTest, AfterTheTransferTheRemoteSetsItsLineupOrPlaysOn) {
  struct Case {
    int inning;
    int outs;
    std::vector<std::string> called;
    bool playBox;  // the play box set, its calls listed
  };
  const Case cases[] = {
      {1, 0, {"roster"}, false},
      {1, 1, {"game window"}, true},
      {5, 0, {"game window"}, true},
  };
  gamescreen::ScreenServices& s = gamescreen::ScreenServiceTable();
  const gamescreen::ScreenServices kept = s;
  s.ShowBBROSTER = [] { Called().emplace_back("roster"); };
  s.ShowGameWindow = [] { Called().emplace_back("game window"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inning * 10 + c.outs);
    Called().clear();
    BeRemote();
    game::GameState& g = game::Game();
    g.RestoringGame = false;
    g.GameUnderWay = false;
    g.Counts.Inning = c.inning;
    g.Counts.Outs = c.outs;
    store::Sides().SideTeam[2] = 44;
    g.GameInProgress = true;
    gamescreen::PlayList().Items.clear();
    StartRemotePlay();
    EXPECT_EQ(Called(), c.called);
    EXPECT_EQ(!gamescreen::PlayList().Items.empty(), c.playBox);
    EXPECT_EQ(store::Cursor().CurrentSide, 2);
    EXPECT_EQ(store::Cursor().CurrentTeam, 44);
    EXPECT_EQ(g.GameUnderWay, c.playBox);
    EXPECT_FALSE(g.RestoringGame);
  }
  s = kept;
}

// The second and third games of a session on one connection: each machine's
// start of the game forgets the ready marks the last game left, so the
// remote's roster shows no "Opponent Is Ready!" before the host's lineup,
// and the host's "Ok" waits until the remote's lineup is ready.
TEST_F(GameStartMessagesTest, EachGameOfASessionStartsWithNeitherLineupReady) {
  test::RecordingDialogs dialogs;
  game::GameState& g = game::Game();
  const auto lastGamesMarks = [] {
    teams::Card().ReadyToPlay = true;
    Connection().OpponentLineupReady = true;
  };
  for (int game = 2; game <= 3; ++game) {
    SCOPED_TRACE(game);
    BeHost();
    store::Sides().SideTeam[1] = 12;
    store::Sides().SideTeam[2] = 14;
    g.GameInProgress = true;
    g.GameUnderWay = false;
    g.Counts = {};
    g.Counts.Inning = 1;
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    lastGamesMarks();
    SendGameData();
    EXPECT_FALSE(Connection().OpponentLineupReady);
    EXPECT_FALSE(teams::Card().ReadyToPlay);

    lastGamesMarks();
    ToRemote();
    EXPECT_FALSE(Connection().OpponentLineupReady);
    EXPECT_FALSE(teams::OpponentReadyShown());

    BeHost();
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = 12;
    dialogs.shown.clear();
    EXPECT_EQ(teams::LeaveRoster(), teams::LeaveResult::StayOpen);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "...Waiting for opponents final starting lineup!");
    EXPECT_FALSE(g.GameUnderWay);
    EXPECT_TRUE(host_->sent.empty()) << "no GAMEREADY";

    host_->Deliver(test::WireMessage("OK", "", 20));
    EXPECT_TRUE(Connection().OpponentLineupReady);
    EXPECT_TRUE(teams::OpponentReadyShown());
  }
}

}  // namespace
}  // namespace zephra::exchange
