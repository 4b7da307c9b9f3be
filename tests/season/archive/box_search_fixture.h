/*
 * Sets up a small league in a temporary folder and lets tests add played games to it one at a
 * time. SetUp fills the month names, three clubs and sixty players; Play then appends a game to
 * the score table and, unless told otherwise, writes a matching box file. The callback given to
 * Play fills in the box's lines, with Entry placing a player in a side's line.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/box_file/played_boxes.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// A league of three clubs (Rivertown "RIV" 1, Lakeside "ABC" 41, Hilltop
// "HIL" 201) with players 101..160 in its player file, whose played games
// are written one by one with their boxes.
class PlayedGamesFixture : public StoreTest {
 protected:
  // Team numbers are cast to std::uint8_t in Play, so a club added here must stay within 255.
  static constexpr int kRiver = 1, kLake = 41, kHill = 201;

  void SetUp() override {
    StoreTest::SetUp();
    // Redirected before WriteLeaguePlayers and any box file, so that they land in the test's own
    // folder.
    store::Folders().LeagueFolder = folder_.Path();
    for (int m = 1; m <= 12; ++m) {
      // The month tables are used from index 1, while the source list starts at 0.
      narration::Names().MonthAbbreviations[m] = std::string(narration::kMonthAbbreviations[m - 1]);
      narration::Names().MonthNames[m] = "Month" + std::to_string(m);
    }
    Club(kRiver, "Rivertown", "RIV");
    Club(kLake, "Lakeside", "ABC");
    Club(kHill, "Hilltop", "HIL");
    store::LeaguePlayerTables& players = store::PlayerTables();
    // Record n holds player number 100 + n, so names go by the number field.
    for (int n = 1; n <= 60; ++n) {
      store::PlayerRecord p;
      p.PlayerId = static_cast<std::int16_t>(100 + n);
      p.FirstName = "First" + std::to_string(100 + n);
      p.LastName = "Last" + std::to_string(100 + n);
      p.ShortName = "P" + std::to_string(100 + n);
      players.Players.push_back(p);
    }
    players.LeaguePlayerCount = 60;
    store::WriteLeaguePlayers();
    // Done here and again in TearDown, so boxes from an earlier test do not reach this one and
    // this test's boxes do not reach the next.
    postgame::ForgetPlayedGameBoxes();
  }
  void TearDown() override {
    postgame::ForgetPlayedGameBoxes();
    StoreTest::TearDown();
  }

  static void Club(int team, const char* city, const char* abbreviation) {
    store::Teams(team).City = city;
    store::Teams(team).Abbreviation = abbreviation;
    store::Teams(team).InLeague = 1;
    store::Teams(team).Season = 2025;
  }

  // The defaults describe a nine-inning league game of Rivertown at Lakeside on 1 June with no
  // runs, so a test names only what it changes.
  struct Game {
    int Visitor = kRiver, Home = kLake;
    int VisitorRuns = 0, HomeRuns = 0;
    int Month = 6, Day = 1;
    bool Playoff = false;
    int Innings = 9;
    // When false, the game is in the score table but has no box file.
    bool WriteBox = true;
  };

  // Appends a played game; `fill` sets the box's lines after the header.
  int Play(const Game& game, const std::function<void(postgame::BoxScoreRecord&)>& fill = {}) {
    store::GameScoreRecord score;
    store::ScheduleRecord& g = score.Game;
    g.VisitorTeam = static_cast<std::uint8_t>(game.Visitor);
    g.HomeTeam = static_cast<std::uint8_t>(game.Home);
    g.Month = static_cast<std::uint8_t>(game.Month);
    g.Day = static_cast<std::uint8_t>(game.Day);
    g.Year = 2025;
    g.ResultFormatYear = 2004;
    g.PlayoffMark = game.Playoff ? "P" : "L";
    g.InningsPlayed = static_cast<std::uint8_t>(game.Innings);
    // Index 1 is the visitor and 2 the home side, here and in the box header.
    g.Runs[1] = static_cast<std::uint8_t>(game.VisitorRuns);
    g.Runs[2] = static_cast<std::uint8_t>(game.HomeRuns);
    store::League().GameScores.push_back(score);
    // The size after appending is the game's number. It is returned to the caller and names the
    // file, so game 3 goes to BOX3.BOX.
    const int n = static_cast<int>(store::League().GameScores.size());
    store::League().GameScoreCount = n;
    if (!game.WriteBox) return n;
    auto box = std::make_unique<postgame::BoxScoreState>();
    postgame::BoxScoreRecord& r = box->CurrentBoxScore;
    r.Header.SideTeam[1] = g.VisitorTeam;
    r.Header.SideTeam[2] = g.HomeTeam;
    r.Header.TeamRuns[1] = g.Runs[1];
    r.Header.TeamRuns[2] = g.Runs[2];
    r.Header.Month = g.Month;
    r.Header.Day = g.Day;
    r.Game.Inning = static_cast<std::uint8_t>(game.Innings);
    r.PlayoffGame = game.Playoff ? "Y" : "N";
    // Runs after the header is set and before the file is written, so it can also override header
    // values. An empty function is skipped.
    if (fill) fill(r);
    postgame::WriteBoxFile(store::Folders().LeagueFolder / ("BOX" + std::to_string(n) + ".BOX"), *box);
    return n;
  }

  // Entry `e` of `side` holds player `number`; returns its box entry.
  static int Entry(postgame::BoxScoreRecord& r, int side, int e, int number) {
    // The index is returned so that the caller can fill the other columns of the same line.
    const int k = postgame::BoxEntry(side, e);
    r.Game.PlayerNumbers[k] = static_cast<std::int16_t>(number);
    return k;
  }
};

}  // namespace zephra::test
