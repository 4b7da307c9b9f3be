/*
 * Rates a player's durability and clutch from his stat set 1. Durability first estimates the games
 * open to him, then takes the pitcher's or the batter's path by the position he played most, and
 * is clamped at the end, so the two paths may return values outside 1..10. Clutch adds up both
 * hands' batting counts against him and passes them on with his earned-run average and saves.
 */
#include "shell/menu_reports/database_ratings.h"

#include <algorithm>
#include <array>

#include "ratings/clutch_rating.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/stats/batting_counts.h"

namespace zephra::shell {

namespace {

constexpr int kDaysToMonth = 27;

// His games available: the era's games, less what his season's first and
// last months and his inactive periods leave out. The last month's
// adjustment counts from the first month's day.
double AvailableGames(const store::PlayerRecord& p, double seasonGames) {
  double a = seasonGames;
  const int startMonth = p.AvailableFromMonth;
  const int startDay = p.AvailableFromDay;
  // In a 162-game season an April 10 start leaves 162 - 10 + 1 = 153 games. A June 5 start takes
  // off two more months of 27: 162 - 5 + 1 - 54 = 104.
  if (startMonth == 4) a = a - startDay + 1;
  if (startMonth >= 5 && startMonth <= 9) a = a - startDay + 1 - kDaysToMonth * (startMonth - 4);
  const int endMonth = p.AvailableToMonth;
  if (endMonth == 4) a = a + startDay - 162;
  if (endMonth >= 5 && endMonth <= 9) a = a + startDay + 1 - kDaysToMonth * (10 - endMonth);
  for (int k = 1; k <= 5; ++k) {
    const int from = p.InactiveFromMonth[k];
    const int to = p.InactiveToMonth[k];
    // June 10 to July 5 takes off 27 + 5 - 10 = 22 games. A period inside one month takes off
    // nothing.
    if (from != 0 && from < to) a = a - kDaysToMonth * (to - from) - p.InactiveToDay[k] + p.InactiveFromDay[k];
  }
  // The lower limit of 30 also keeps the divisions by this value away from zero.
  return std::clamp(a, 30.0, 162.0);
}

int PrimaryPosition(const store::PlayerRecord& p) {
  // Pitching wins ties because a fielding position needs strictly more games; among fielding
  // positions the lower number wins. Without games at any of them the result is 10.
  int position = p.Pitching[1].G > 0 ? 1 : 10;
  int best = p.Pitching[1].G;
  for (int pos = 2; pos <= 9; ++pos) {
    if (p.Fielding(pos, 1).G > best) {
      best = p.Fielding(pos, 1).G;
      position = pos;
    }
  }
  return position;
}

struct InningsBand {
  double InningsBelow;
  int GamesBelow;  // the band applies to fewer games than this
  int AtMost;
};
// Ordered by innings, as the first band that fits is the one used. With 50 innings, 30 games give
// at most 5, but 45 games fail the limits of 40 and 45 and reach the last band, at most 7.
constexpr std::array<InningsBand, 7> kInningsBands{{
    {15, 1000, 1}, {25, 1000, 2}, {35, 1000, 3}, {45, 1000, 4}, {55, 40, 5}, {65, 45, 6}, {75, 50, 7},
}};

struct StartsFloor {
  int StartsFrom;
  int AtLeast;
};
// Highest starts first, because the search stops at the first floor met.
constexpr std::array<StartsFloor, 4> kStartsFloors{{{32, 9}, {28, 8}, {24, 7}, {20, 6}}};

int PitcherDurability(const store::PlayerRecord& p, double available) {
  const store::PitchingStatLine& line = p.Pitching[1];
  const double innings = line.Outs / 3.0;
  const double r = line.G / available;
  // Rounds games per available game in steps of 0.025: 34 games of 162 give 8.4, so 8, and more
  // than 200 innings make it 9.
  int d = static_cast<int>(store::Int(r / 0.025 + 0.5));
  if (innings > 200) ++d;
  if (r > 0.37) {
    d = std::max(d, 10);
  } else if (r > 0.33) {
    d = std::max(d, 9);
  } else if (r > 0.27) {
    d = std::max(d, 8);
  }
  if (innings > 100) {
    for (const StartsFloor& f : kStartsFloors) {
      if (line.GS >= f.StartsFrom) {
        d = std::max(d, f.AtLeast);
        break;
      }
    }
  }
  if (r < 0.37) d = std::min(d, 9);
  // Applied last so that few innings override the floors: 62 games of 162 raise the rating to 10,
  // but with 30 innings it drops to 3.
  for (const InningsBand& band : kInningsBands) {
    if (innings < band.InningsBelow && line.G < band.GamesBelow) {
      d = std::min(d, band.AtMost);
      break;
    }
  }
  return d;
}

int BatterDurability(const store::PlayerRecord& p, double available, double seasonGames) {
  const int games = p.BattingExtra[1].G;
  double appearances = 0;
  bool full = false;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& b = p.Batting(1, hand);
    appearances += b.AB + b.BB + b.HBP + b.SH + b.SF;
    full = full || b.AB >= kDatabaseRatingAtBatsAtMost;
  }
  // Adding 1 to the games avoids dividing by zero for a player without any.
  const double perGame = full ? 2 : appearances / (games + 1);
  const double factor = std::clamp(1 + (4 - perGame) * 0.3, 1.0, 2.0);
  // Fewer than four appearances a game raise the rating, at most doubling it. With 202 appearances
  // in 100 games the average is 2 and the factor 1.6, so 162 available games give 9.87, cut to 9.
  int d = static_cast<int>(store::Int(10 * factor * games / (available + 0.1)));
  const double share = games / seasonGames;
  if (share > 0.98) d = 10;
  if (share < 0.97) d = std::min(d, 9);
  return d;
}

}  // namespace

int DatabaseDurability(const store::PlayerRecord& p) {
  // An unknown league or year falls back to league 1 or 2020, so that an era row can still be
  // looked up.
  const int league = p.League >= 1 && p.League <= 5 ? p.League : 1;
  const int year = p.Season < 1879 || p.Season > 2100 ? 2020 : p.Season;
  const double seasonGames = store::EraRowClamped(league, year).SeasonGames;
  const double available = AvailableGames(p, seasonGames);
  const int d = PrimaryPosition(p) == 1 ? PitcherDurability(p, available)
                                        : BatterDurability(p, available, seasonGames);
  return std::clamp(d, 1, 10);
}

int DatabaseClutch(const store::PlayerRecord& p) {
  const store::PitchingStatLine& line = p.Pitching[1];
  // Outs are a third of an inning: 80 earned runs in 600 outs are 720 / 200 = 3.60. The lower
  // bound keeps zero outs out of the division.
  const double era = line.Outs < 1 || line.Outs > 1999 ? 0 : store::ShownValue(line.ER * 9.0 / (line.Outs / 3.0), 2);
  const store::BattingCounts against = store::CountsOf(p.Against(1, 1)) + store::CountsOf(p.Against(1, 2));
  return ratings::ClutchRating(against, era, line.Sv, ratings::ClutchSaves::ReplaceBelowSeven);
}

}  // namespace zephra::shell
