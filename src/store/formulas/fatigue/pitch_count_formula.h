#pragma once

#include <array>

namespace zephra::store {

// One pitcher as the estimated-pitch-count rules read him: his real season
// (G .. Outs, walks and strikeouts allowed to both hands), his replay season
// (G2, GS2, Outs2), the pitches he threw on the four dates before today
// (index 1 the most recent; index 0 unused) and his usage settings.
struct PitcherWorkload {
  int Season = 0;
  int League = 0;
  int G = 0;
  int GS = 0;
  int CG = 0;
  int Sv = 0;
  int BF = 0;
  int Outs = 0;
  int WalksAllowed = 0;
  int StrikeoutsPitched = 0;
  int G2 = 0;
  int GS2 = 0;
  int Outs2 = 0;
  int PlayoffGames = 0;
  std::array<int, 5> RecentPitches{};
  int SeasonGames = 162;  // games of his real season, at least 10
  double PitchesPerBatter = 0;
  int TargetInnings = 0;
  int TargetGames = 0;
  int EpcAdjustment = 4;  // 1..7, 4 = no change
  int PermanentEPC = 0;
  bool ScheduledStarter = false;  // today's daily lineup marks him as its starter
};

// The day and game the counts are worked out for.
struct FatigueDay {
  bool GameInProgress = false;
  bool LeagueGame = true;  // false: an exhibition
  bool PlayoffGame = false;
  bool AlternateReality = false;
  bool DoubleheaderSecondGame = false;  // a scheduled second game played from autoplay
  int TeamGamesPlayed = 0;              // wins + losses of his team
  int BullpenYesterday = 0;             // team players who pitched on the most recent date
  double EraSeasonGames = 0;            // era games of his season, times the season-length factor
};

struct PitchCountEstimate {
  int EstimatedPitchCount = 0;  // a multiple of 5; 0 = must rest
  bool OverUsed = false;
  bool StartsRepaired = false;  // his real starts exceeded his games and are cut to them
};

// Today's estimated pitch count of a pitcher with real games (G > 0).
PitchCountEstimate EstimatePitchCount(const PitcherWorkload& p, const FatigueDay& day);

// The fallback count of a pitcher who must rest (step in the tired-pitcher
// rules): a short outing from his batters faced per game, shorter after work
// on the last two dates, within 20..90.
int TiredPitcherCount(const PitcherWorkload& p);

// A pitch count rounded up to the next multiple of 5.
int RoundUpToFive(double pitches);

}  // namespace zephra::store
