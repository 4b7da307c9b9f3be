/*
 * Turns a player's records into the short texts of the card header, with no state kept between
 * calls. The highlight takes two steps: HighlightCountsOf sums the records into plain counts, and
 * HighlightText picks one phrase from them. The other functions work only on the numbers and words
 * passed in, so the caller does the lookups.
 */
#include "teams/card/header_texts.h"

#include <cstdlib>

#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kReplay = 2;
constexpr int kInGame = 3;

bool AnyOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

}  // namespace

HighlightCounts HighlightCountsOf(const store::PlayerRecord& p, const store::PlayerRecord2& p2, bool withGame) {
  HighlightCounts c;
  // Both streaks and the wins are read once from the replay records; the game in progress adds to
  // the sums below but not to these.
  c.HitStreak = p.BattingExtra[kReplay].HitStreak;
  c.GameStreak = p2.DecisionStreak;
  c.Wins = p.Pitching[kReplay].W;
  for (int set : {kReplay, kInGame}) {
    if (set == kInGame && !withGame) break;
    for (int hand : {kLeft, kRight}) {
      const store::BattingStatLine& b = p.Batting(set, hand);
      c.HomeRuns += b.HR;
      c.RunsBattedIn += b.RBI;
      c.AtBats += b.AB;
      c.Hits += b.H;
      c.PitcherStrikeouts += p.Against(set, hand).K;
    }
    c.StolenBases += p.BattingExtra[set].SB;
  }
  return c;
}

std::string HighlightText(const HighlightCounts& c) {
  std::string text;
  if (c.HitStreak > 9) text = std::to_string(c.HitStreak) + " Game Hit Streak";
  // A streak of three or more decisions replaces a hit streak set just above: 12 games with a hit
  // and 4 losses in a row give "4 Game Losing Streak".
  if (std::abs(c.GameStreak) > 2) {
    text = std::to_string(std::abs(c.GameStreak)) + " Game " + (c.GameStreak < 0 ? "Losing" : "Winning") + " Streak";
  }
  if (!text.empty()) return text;
  // Totals just short of a round number count as well as very high ones. With 45 home runs and 98
  // runs batted in, this test fails and the next gives "98 Rbi".
  if (AnyOf(c.HomeRuns, {39, 49, 59, 69}) || c.HomeRuns >= 50) return std::to_string(c.HomeRuns) + " Home Runs";
  if ((c.RunsBattedIn >= 97 && c.RunsBattedIn <= 99) || c.RunsBattedIn >= 180) {
    return std::to_string(c.RunsBattedIn) + " Rbi";
  }
  if (c.StolenBases >= 97) return std::to_string(c.StolenBases) + " SB";
  // The 250 at-bat minimum also keeps the division away from zero.
  if (c.AtBats >= 250 && static_cast<double>(c.Hits) / c.AtBats > 0.39) {
    return "Batting " + store::FormatNumber(static_cast<double>(c.Hits) / c.AtBats, "#.000");
  }
  if (c.Wins >= 19) return std::to_string(c.Wins) + " Wins";
  const int k = c.PitcherStrikeouts;
  if ((k >= 195 && k <= 199) || (k >= 295 && k <= 299) || k >= 350) return std::to_string(k) + " Strikeouts";
  return text;
}

std::string NoHitterText(int noHitters, int perfectGames, int oneHitters) {
  if (noHitters == 0 && oneHitters == 0) return "";
  std::string text;
  if (noHitters == 1) text = "1 No Hitter";
  if (noHitters > 1) text = std::to_string(noHitters) + " No-Hitters";
  if (perfectGames != 0) {
    if (perfectGames == noHitters) {
      text += perfectGames == 1 ? "(Perfect Game)" : "(Perfect Games)";
    } else {
      text += perfectGames == 1 ? "(1 Perfect Game)" : "(" + std::to_string(perfectGames) + " Perfect Games)";
    }
  }
  if (oneHitters == 1) text += " 1 One Hitter";
  if (oneHitters > 1) text += " " + std::to_string(oneHitters) + " One Hitters";
  // With one-hitters alone the text starts with the separating space, which is cut here: " 1 One
  // Hitter" becomes "1 One Hitter".
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::string InjuryStatusText(int returnMonth, int returnDay, const std::string& injuryWord, bool suspended,
                             bool playingHurtInGame) {
  std::string text = "Injury Status: Healthy";
  // Month 99 and above is a marker, not a date; 0 or below leaves the healthy text.
  if (returnMonth >= 99) text = "Injury Status: Needs Rest Day";
  if (returnMonth >= 1 && returnMonth <= 98) {
    text = std::string(suspended ? "Suspended" : "Injured") + " until " + std::to_string(returnMonth) + "/" +
           std::to_string(returnDay);
    if (!injuryWord.empty()) text += "(" + injuryWord + ")";
  }
  if (playingHurtInGame) text = "Playing Hurt";
  return text;
}

CatcherLine CatcherLineOf(int gamesCaughtInRow, double maxInRow, bool caughtInRealSeason) {
  CatcherLine line;
  // Tired is set before the early return, so it holds even for a player who gets no text. With a
  // maximum of 5, the fifth game sets only Warning and the sixth sets both.
  line.Tired = gamesCaughtInRow > maxInRow;
  if (!caughtInRealSeason) return line;
  line.Warning = gamesCaughtInRow >= maxInRow;
  line.Text = "Caught " + std::to_string(gamesCaughtInRow) + " in a row (Max " +
              std::to_string(store::Int(maxInRow)) + ")" + (line.Warning ? "!" : "");
  return line;
}

std::string ConsecutiveDaysText(int days, int scaledLimit) {
  if (days == 0) return "";
  std::string text = std::to_string(days) + " consecutive day(s) played";
  if (scaledLimit > 0) text += "(" + std::to_string(scaledLimit) + ")";
  return text;
}

}  // namespace zephra::teams
