#pragma once

#include <string>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The card header's texts that follow from a player's records alone: his
// highlight of the season, his no-hitters, his injury status and a
// catcher's games in a row.
namespace zephra::teams {

// The counts the highlight reads: replay (stat set 2) lines of both hands,
// with the game in progress (stat set 3) added where `withGame`.
struct HighlightCounts {
  int HitStreak = 0;
  int GameStreak = 0;  // above 0 wins in a row, below 0 losses
  int HomeRuns = 0;
  int RunsBattedIn = 0;
  int StolenBases = 0;
  int AtBats = 0;
  int Hits = 0;
  int Wins = 0;
  int PitcherStrikeouts = 0;
};

HighlightCounts HighlightCountsOf(const store::PlayerRecord& p, const store::PlayerRecord2& p2, bool withGame);

// The one highlight, the first rule that holds; empty when none does.
std::string HighlightText(const HighlightCounts& c);

// "2 No-Hitters(1 Perfect Game) 3 One Hitters"; empty without no-hitters
// and one-hitters.
std::string NoHitterText(int noHitters, int perfectGames, int oneHitters);

// "Injury Status: Healthy", "... Needs Rest Day", "Injured until 6/12(knee)",
// "Suspended until ..." or "Playing Hurt". `injuryWord` is the word of his
// injury code, empty for code 0.
std::string InjuryStatusText(int returnMonth, int returnDay, const std::string& injuryWord, bool suspended,
                             bool playingHurtInGame);

// A catcher's games in a row against his maximum.
struct CatcherLine {
  std::string Text;
  bool Warning = false;  // caught at least the maximum: "!" and yellow
  bool Tired = false;    // caught more than the maximum
};

// Empty text for a player without real games at catcher.
CatcherLine CatcherLineOf(int gamesCaughtInRow, double maxInRow, bool caughtInRealSeason);

// "12 consecutive day(s) played(5)"; empty when `days` is 0.
std::string ConsecutiveDaysText(int days, int scaledLimit);

}  // namespace zephra::teams
