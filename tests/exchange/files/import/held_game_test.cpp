/*
 * Checks which already played game, if there is one, HeldPlayedGame finds for an incoming box
 * score. The result is a position counted from 1 in the list of played games, or 0 when none
 * agrees. Played() and PlayoffBox() describe the same game by hand, and the table changes a fresh
 * copy of the box before asking again. The season's year is passed along because it stands in for
 * a year of 0, in the box or in the stored game.
 */
#include "exchange/files/import/held_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zephra::exchange::files {
namespace {

constexpr int kSeasonYear = 1998;

// Played games: 1 a league game, 2 a playoff game of team 3 at team 7 on
// October 4, 1998, 5-2 on 9 and 6 hits, 1 and 0 errors.
std::vector<store::GameScoreRecord> Played() {
  std::vector<store::GameScoreRecord> played(2);
  for (store::GameScoreRecord& score : played) {
    store::ScheduleRecord& g = score.Game;
    g.VisitorTeam = 3;
    g.HomeTeam = 7;
    g.Month = 10;
    g.Day = 4;
    g.Year = kSeasonYear;
    g.Runs[1] = 5;
    g.Runs[2] = 2;
    g.Hits[1] = 9;
    g.Hits[2] = 6;
    g.Errors[1] = 1;
    g.Errors[2] = 0;
  }
  // The mark is the one difference between the two, so an answer of 1 or 2 proves that it was
  // compared.
  played[0].Game.PlayoffMark = "L";
  played[1].Game.PlayoffMark = "P";
  return played;
}

// Agrees with the second element of Played() in each compared value. Change both together, or the
// cases that expect 0 would pass for the wrong reason.
postgame::BoxScoreRecord PlayoffBox() {
  postgame::BoxScoreRecord box;
  postgame::BoxHeader& h = box.Header;
  h.SideTeam[1] = 3;
  h.SideTeam[2] = 7;
  h.Month = 10;
  h.Day = 4;
  h.Year = kSeasonYear;
  h.TeamRuns[1] = 5;
  h.TeamRuns[2] = 2;
  h.TeamHits[1] = 9;
  h.TeamHits[2] = 6;
  h.TeamErrors[1] = 1;
  h.TeamErrors[2] = 0;
  box.PlayoffGame = "Y";
  return box;
}

struct Case {
  const char* name;
  std::function<void(postgame::BoxScoreRecord&)> change;
  int held;
};

TEST(HeldGameTest, AGameIsHeldOnlyWhenDateYearMarkTeamsAndLineAllAgree) {
  const std::vector<Case> cases = {
      {"the same game", [](postgame::BoxScoreRecord&) {}, 2},
      {"a league game of the same line", [](postgame::BoxScoreRecord& b) { b.PlayoffGame = "N"; }, 1},
      {"another day", [](postgame::BoxScoreRecord& b) { b.Header.Day = 5; }, 0},
      {"another month", [](postgame::BoxScoreRecord& b) { b.Header.Month = 9; }, 0},
      {"another season", [](postgame::BoxScoreRecord& b) { b.Header.Year = kSeasonYear + 1; }, 0},
      {"no year: the season's", [](postgame::BoxScoreRecord& b) { b.Header.Year = 0; }, 2},
      {"the teams the other way",
       [](postgame::BoxScoreRecord& b) { std::swap(b.Header.SideTeam[1], b.Header.SideTeam[2]); }, 0},
      {"another visitor", [](postgame::BoxScoreRecord& b) { b.Header.SideTeam[1] = 4; }, 0},
      {"visitors' runs", [](postgame::BoxScoreRecord& b) { b.Header.TeamRuns[1] = 6; }, 0},
      {"home runs", [](postgame::BoxScoreRecord& b) { b.Header.TeamRuns[2] = 3; }, 0},
      {"visitors' hits", [](postgame::BoxScoreRecord& b) { b.Header.TeamHits[1] = 8; }, 0},
      {"home hits", [](postgame::BoxScoreRecord& b) { b.Header.TeamHits[2] = 7; }, 0},
      {"visitors' errors", [](postgame::BoxScoreRecord& b) { b.Header.TeamErrors[1] = 0; }, 0},
      {"home errors", [](postgame::BoxScoreRecord& b) { b.Header.TeamErrors[2] = 2; }, 0},
  };
  const std::vector<store::GameScoreRecord> played = Played();
  for (const Case& c : cases) {
    postgame::BoxScoreRecord box = PlayoffBox();
    c.change(box);
    EXPECT_EQ(HeldPlayedGame(box, played, kSeasonYear), c.held) << c.name;
  }
  // A played game stored with no year holds the season's.
  std::vector<store::GameScoreRecord> noYear = played;
  noYear[1].Game.Year = 0;
  EXPECT_EQ(HeldPlayedGame(PlayoffBox(), noYear, kSeasonYear), 2);
  // The stored year 0 now reads as 1999 while the box says 1998, so game 2 no longer agrees; game
  // 1 still has 1998 but the league mark.
  EXPECT_EQ(HeldPlayedGame(PlayoffBox(), noYear, kSeasonYear + 1), 0);
  EXPECT_EQ(HeldPlayedGame(PlayoffBox(), {}, kSeasonYear), 0);
}

}  // namespace
}  // namespace zephra::exchange::files
