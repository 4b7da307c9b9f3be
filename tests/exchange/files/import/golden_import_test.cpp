#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/game_import.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "postgame/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/season_files.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/files/games_league_copy.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 4711;

template <class R>
std::vector<std::uint8_t> Bytes(const R& record) {
  return store::EncodeRecord(record);
}

// What a played game leaves in a league that another member's import must
// leave the same: the teams' standings and replay totals, their players'
// replay lines and the win-loss log.
struct LeagueAfterGame {
  std::vector<std::vector<std::uint8_t>> Teams;
  std::vector<std::vector<std::uint8_t>> Players;
  std::string WinLossLog;
};

LeagueAfterGame Capture(int visitors, int home) {
  LeagueAfterGame after;
  for (int team : {visitors, home}) {
    const store::TeamRecord& t = store::Teams(team);
    std::vector<std::uint8_t> standing{static_cast<std::uint8_t>(t.Wins), static_cast<std::uint8_t>(t.Losses),
                                       t.HomeWins, t.HomeLosses, static_cast<std::uint8_t>(t.Streak),
                                       t.DivisionWins, t.DivisionLosses};
    for (int k = 1; k <= 10; ++k) standing.push_back(t.LastTen[k]);
    after.Teams.push_back(standing);
    after.Teams.push_back(Bytes(t.BattingTotals[2]));
    after.Teams.push_back(Bytes(t.PitchingTotals[2]));
    for (int hand = 1; hand <= 2; ++hand) {
      after.Teams.push_back(Bytes(store::TeamBatting(t, hand, 2)));
      after.Teams.push_back(Bytes(store::TeamOpponentBatting(t, hand, 2)));
    }
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int number = t.Roster[slot];
      if (number <= 0) continue;
      const store::PlayerRecord p = store::ReadPlayer(number);
      std::vector<std::uint8_t> lines;
      const auto add = [&lines](const std::vector<std::uint8_t>& b) { lines.insert(lines.end(), b.begin(), b.end()); };
      for (int hand = 1; hand <= 2; ++hand) {
        add(Bytes(p.Batting(2, hand)));
        add(Bytes(p.Against(2, hand)));
      }
      add(Bytes(p.BattingExtra[2]));
      add(Bytes(p.Pitching[2]));
      after.Players.push_back(lines);
    }
  }
  after.WinLossLog = test::ReadRaw(store::Folders().LeagueFolder / store::kWinLossFile);
  return after;
}

// What the next load of each club leaves of its players' days in a row and
// outs by position, with the count of pitchers among them who never batted.
struct UsageAfterLoad {
  std::vector<std::vector<int>> Players;
  int PitchersWhoNeverBatted = 0;
};

UsageAfterLoad LoadedUsage(int visitors, int home) {
  UsageAfterLoad after;
  for (int team : {visitors, home}) {
    loading::LoadTeam(team, 1);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::Teams(team).Roster[slot] <= 0) continue;
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      const store::PlayerRecord2& x = store::Sides().SidePlayers2(1, slot);
      std::vector<int> usage{p.ConsecutiveDaysPlayed};
      for (int position = 1; position <= 9; ++position) usage.push_back(x.OutsAtPosition(position, 2));
      after.Players.push_back(usage);
      if (p.Pitching[2].G > 0 && p.BattingExtra[2].G == 0 && x.OutsAtPosition(1, 2) > 0) {
        ++after.PitchersWhoNeverBatted;
      }
    }
  }
  return after;
}

// Every single-game high of the two clubs' players as the next load of
// each club reads it: value, date, opponent and the game's number among the
// played games.
std::vector<store::BestGameEntry> SingleGameHighs(int visitors, int home) {
  std::vector<store::BestGameEntry> highs;
  for (int team : {visitors, home}) {
    loading::LoadTeam(team, 1);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::Teams(team).Roster[slot] <= 0) continue;
      for (int k = 1; k <= 30; ++k) highs.push_back(store::Sides().SidePlayers2(1, slot).BestGames[k]);
    }
  }
  return highs;
}

class GoldenImportTest : public test::DataTreeTest {
 protected:
  void OpenCopy(const fs::path& drive) { test::OpenDemoLeagueForItsGames(drive); }

  // Plays the league's first scheduled game, seeded; returns its number.
  int PlayFirstGame() {
    EXPECT_EQ(test::MarkFirstScheduledGames(1), 1);
    store::SeedRandom(kSeed);
    season::RunState().TimerContinuation = false;
    season::PlayCommandChosen();
    const int n = game::Game().CurrentScheduleGame;
    season::RunState().TimerContinuation = true;
    season::PlayCommandChosen();
    return n;
  }
};

TEST_F(GoldenImportTest, AGamePlayedInOneCopyAndImportedIntoAnotherLeavesBothAlike) {
  OpenCopy(drive_ / "a");
  const int n = PlayFirstGame();
  ASSERT_GT(n, 0);
  const store::ScheduleRecord game = store::League().Schedule[n];
  ASSERT_TRUE(store::HasStatus(game, 'P'));
  const LeagueAfterGame a = Capture(game.VisitorTeam, game.HomeTeam);
  ClearExportMarks();
  SetExportMark(store::League().GameScoreCount, kChosen);
  const fs::path outbox = folder_.Path() / "outbox";
  fs::create_directories(outbox);
  ASSERT_EQ(ExportGames(LeagueFolder(), talk_, outbox, "golden").Written, 1);
  const fs::path file = outbox / "golden.BBX";
  ASSERT_TRUE(fs::exists(file));

  OpenCopy(drive_ / "b");
  const fs::path files[] = {file};
  const ImportOutcome outcome = ImportGames(LeagueFolder(), talk_, files);
  EXPECT_EQ(outcome.Imported, 1);
  EXPECT_TRUE(store::HasStatus(store::League().Schedule[n], 'P'));
  const LeagueAfterGame b = Capture(game.VisitorTeam, game.HomeTeam);
  ASSERT_EQ(b.Teams.size(), a.Teams.size());
  for (std::size_t i = 0; i < a.Teams.size(); ++i) EXPECT_EQ(b.Teams[i], a.Teams[i]) << "team block " << i;
  ASSERT_EQ(b.Players.size(), a.Players.size());
  for (std::size_t i = 0; i < a.Players.size(); ++i) EXPECT_EQ(b.Players[i], a.Players[i]) << "player " << i;
  EXPECT_EQ(b.WinLossLog, a.WinLossLog);
  EXPECT_FALSE(fs::exists(file));
}

// A designated-hitter game's pitchers never bat: the game played here and
// the same game imported leave them the same days in a row and the same
// outs at position 1, and the next load of their club keeps both.
TEST_F(GoldenImportTest, APitcherWhoNeverBattedKeepsHisInningsAndDaysOnBothRoads) {
  OpenCopy(drive_ / "a");
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.UseDHByLeague[1] = 1;
  rules.UseDHByLeague[2] = 1;
  rules.InterLeagueDH = "Y";
  const int n = PlayFirstGame();
  ASSERT_GT(n, 0);
  const store::ScheduleRecord game = store::League().Schedule[n];
  ClearExportMarks();
  SetExportMark(store::League().GameScoreCount, kChosen);
  const fs::path outbox = folder_.Path() / "outbox";
  fs::create_directories(outbox);
  ASSERT_EQ(ExportGames(LeagueFolder(), talk_, outbox, "usage").Written, 1);
  const UsageAfterLoad a = LoadedUsage(game.VisitorTeam, game.HomeTeam);
  ASSERT_GT(a.PitchersWhoNeverBatted, 0) << "the game was played with designated hitters";

  OpenCopy(drive_ / "b");
  const fs::path files[] = {outbox / "usage.BBX"};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, files).Imported, 1);
  const UsageAfterLoad b = LoadedUsage(game.VisitorTeam, game.HomeTeam);
  EXPECT_EQ(b.PitchersWhoNeverBatted, a.PitchersWhoNeverBatted);
  ASSERT_EQ(b.Players.size(), a.Players.size());
  for (std::size_t i = 0; i < a.Players.size(); ++i) EXPECT_EQ(b.Players[i], a.Players[i]) << "player " << i;
}

// The highs an imported game sets are those it set where it was played,
// the starter's game score among them, and they name the imported game, as
// the same game played here does: the player card lists a high only with
// its game's number.
TEST_F(GoldenImportTest, AnImportedGameSetsTheSingleGameHighsItSetWhereItWasPlayed) {
  OpenCopy(drive_ / "a");
  const int n = PlayFirstGame();
  ASSERT_GT(n, 0);
  const store::ScheduleRecord game = store::League().Schedule[n];
  const int played = store::League().GameScoreCount;
  ClearExportMarks();
  SetExportMark(played, kChosen);
  const fs::path outbox = folder_.Path() / "outbox";
  fs::create_directories(outbox);
  ASSERT_EQ(ExportGames(LeagueFolder(), talk_, outbox, "highs").Written, 1);
  const std::vector<store::BestGameEntry> a = SingleGameHighs(game.VisitorTeam, game.HomeTeam);
  ASSERT_TRUE(std::ranges::any_of(a, [played](const store::BestGameEntry& e) { return e.GameNumber == played; }))
      << "the game played here set some highs";

  OpenCopy(drive_ / "b");
  // The other member's program has posted no game of its own this run.
  postgame::Summary() = {};
  const fs::path files[] = {outbox / "highs.BBX"};
  ASSERT_EQ(ImportGames(LeagueFolder(), talk_, files).Imported, 1);
  ASSERT_EQ(store::League().GameScoreCount, played);
  const std::vector<store::BestGameEntry> b = SingleGameHighs(game.VisitorTeam, game.HomeTeam);
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(b[i].GameNumber, a[i].GameNumber) << "high " << i;
    EXPECT_EQ(b[i].Month, a[i].Month) << "high " << i;
    EXPECT_EQ(b[i].Day, a[i].Day) << "high " << i;
    EXPECT_EQ(b[i].Value, a[i].Value) << "high " << i;
  }
}

}  // namespace
}  // namespace zephra::exchange::files
