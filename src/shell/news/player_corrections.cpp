/*
 * Corrects player records in memory and answers questions about the player list; saving a changed
 * record is left to the caller. The early-season estimates and the 2018 caps each set a mark in
 * the record, so a marked record is passed over on later loads. The surnames, override caps and
 * teamless players come from the rows of `store::FixUps()`, while the rates and thresholds are
 * fixed here.
 */
#include "shell/news/player_corrections.h"

#include <algorithm>
#include <array>

#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/team_load/repairs/fix_up_rows.h"

namespace zephra::shell {

namespace {

// Success rates of base stealers by stolen bases, most first.
struct StealRate {
  // Exclusive: a runner with exactly 40 steals falls to the next row's 0.8. The first matching row
  // wins, so the rows must stay in descending order.
  int above;
  double rate;
};
constexpr std::array<StealRate, 6> kStealRates{{{40, 0.82}, {35, 0.8}, {25, 0.76}, {20, 0.72}, {10, 0.67}, {4, 0.66}}};
constexpr double kFewStealsRate = 0.6;

// League-average range factors by position 4..9.
constexpr std::array<double, 10> kRangeFactors{0, 0, 0, 0, 4.21, 2.59, 3.9, 1.91, 2.51, 2.01};

// As a cap this leaves any rating up to 99 unchanged.
constexpr int kUncapped = 99;

// A row counts only if it has a first name, but the first name itself is not compared here;
// `SurnameCapOr` does that.
bool QualifiedSurname(const store::PlayerRecord& p) {
  for (const store::FieldingCapRow& row : store::FixUps().FieldingCaps2018) {
    if (!row.FirstName.empty() && p.LastName.Str() == row.LastName) return true;
  }
  return false;
}

// The first fitting row wins, so row order matters; a row without a first name fits everyone of
// that surname. The row's cap replaces the computed one whether it is lower or higher.
int SurnameCapOr(const store::PlayerRecord& p, int cap) {
  for (const store::FieldingCapRow& row : store::FixUps().FieldingCaps2018) {
    if (p.LastName.Str() != row.LastName) continue;
    if (!row.FirstName.empty() && p.FirstName.Str() != row.FirstName) continue;
    return row.Cap;
  }
  return cap;
}

}  // namespace

// Attempts are steals over success rate, and what is left after the steals is rounded to the
// nearest whole. For 30 steals the rate is 0.76: 30 / 0.76 is 39.47, less 30 is 9.47, so 9. No
// steals give 0.
int EstimatedCaughtStealing(int stolenBases) {
  double rate = kFewStealsRate;
  for (const StealRate& row : kStealRates) {
    if (stolenBases > row.above) {
      rate = row.rate;
      break;
    }
  }
  return static_cast<int>(store::Int(stolenBases / rate - stolenBases + 0.5));
}

bool ApplyEarlySeasonEstimates(store::PlayerRecord& p) {
  if (p.Season >= 1933 || p.Field1089 == kEstimatesDone) return false;
  p.Field1089 = kEstimatesDone;
  const int league = p.League >= 1 && p.League <= 5 ? p.League : 1;
  // The era tables need a usable year: a season of 0 reads 2020, and 1879 reads 1880.
  const int season = p.Season < 1879 || p.Season > 2100 ? 2020 : std::max<int>(p.Season, 1880);
  store::BattingStatLine& total = p.SeasonBatting;
  // A negative count would inflate the balls in play below, so the line's counts are cleared;
  // at-bats stay.
  if (total.H < 0 || total.K < 0) {
    total.H = total.Doubles = total.Triples = total.HR = total.HBP = total.K = total.BB = 0;
  }
  const store::EraRecord& era = store::EraRowClamped(league, season);
  const double inPlay = double(total.AB) - total.H - total.K;
  // Takes out the balls in play that became errors. With 300 in play, an error rate of 30, hits
  // 270 and strikeouts 80, that is 300 * 30 / 650 = 13.8, leaving 286.2 outs.
  const double outsInPlay = inPlay - inPlay * era.ErrorRate / (1000 - era.HitsRate - era.StrikeoutRate);
  const double doublePlays = std::clamp(store::Eras().DoublePlayRates(league, season) * outsInPlay, 0.0, 50.0);
  store::BattingExtraLine& extra = p.BattingExtra[1];
  extra.GIDP = static_cast<std::uint8_t>(store::Int(doublePlays + 0.5));
  // A caught-stealing count already present is kept, whereas double plays are always overwritten.
  if (extra.CS == 0) extra.CS = store::ClampToByte(EstimatedCaughtStealing(extra.SB));
  return true;
}

bool ApplyFieldingCaps2018(store::PlayerRecord& p, store::PlayerRecord2& p2) {
  if (p.Season != 2018 || p2.Field4579 == kFieldingCapDone || p.Pitching[1].G >= 6) return false;
  // These early returns come before the mark is set, so a record that fails them is examined again
  // on the next load.
  if (p.BattingExtra[1].G <= 99 && !QualifiedSurname(p)) return false;
  p2.Field4579 = kFieldingCapDone;
  int main = 1;
  int mostGames = p.Pitching[1].G;
  for (int position = 4; position <= 9; ++position) {
    // Strictly more games are needed, so a tie stays with the lower position: 60 games at both 4
    // and 6 make 4 the main one.
    if (p.Fielding(position, 1).G > mostGames) {
      main = position;
      mostGames = p.Fielding(position, 1).G;
    }
  }
  if (main == 1) mostGames = 0;
  int cap = kUncapped;
  const double innings = p.InningsAtPosition[main];
  if (main >= 4 && mostGames >= 50 && p.Range[main] < 8 && (innings > 99 || QualifiedSurname(p))) {
    if (innings > 0) {
      const store::FieldingStatLine& f = p.Fielding(main, 1);
      // Plays per nine innings against the position's average. At position 6, 400 plays in 1000
      // innings are 3.6; over 3.9 that is 0.92, so the cap is 7. Above 1.1 no cap is set.
      const double share = (double(f.PO) + f.A) * 9 / innings / kRangeFactors[main];
      if (share <= 0.7) {
        cap = 4;
      } else if (share <= 0.8) {
        cap = 5;
      } else if (share <= 0.9) {
        cap = 6;
      } else if (share <= 1.1) {
        cap = 7;
      }
    }
    cap = SurnameCapOr(p, cap);
  }
  // The main position alone decides whether to cap, but the loop then lowers every rating above
  // the cap.
  if (p.Range[main] <= cap) return false;
  for (std::uint8_t& rating : p.Range) rating = std::min<std::uint8_t>(rating, static_cast<std::uint8_t>(cap));
  return true;
}

int TeamlessPlayer1972(std::span<const store::PlayerRecord> players) {
  const std::vector<std::string>& surnames = store::FixUps().TeamlessPlayers1972;
  for (const std::string& surname : surnames) {
    int found = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const store::PlayerRecord& p = players[i];
      if (p.Season != 1972 || p.Team != 0 || p.LastName.Str() != surname) continue;
      // The count restarts with each surname. Player numbers start at 1, hence the added one,
      // which also leaves 0 free to mean none.
      if (++found == 2) return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

double SeasonLengthFactorOf(std::span<const store::PlayerRecord> players) {
  for (const store::PlayerRecord& p : players) {
    if (p.Season == 2020 && p.Team >= 1 && p.Team <= 80 && p.BattingExtra[1].G > 74) return 2.7;
  }
  return 1;
}

}  // namespace zephra::shell
