/*
 * Computes the fielding counters, the catchers' figures against base stealers and the player
 * ratings, and registers each under its text key. As with the batting keys, a function writes
 * c.Value and returns false when it has no number. Position keys pack position and word into one
 * argument, and the rating keys pass an index into an array. The name lists in AddFieldingKeys and
 * the value arrays in the functions must therefore stay in the same order.
 */
#include <array>
#include <string>

#include "reports/leader_boards/keys/key_lines.h"
#include "reports/leader_boards/keys/key_table.h"
#include "store/state/cursors.h"

// The fielding, catching and rating keys.
namespace zephra::reports {

namespace {

// Index 0 is position 1, so the catcher is position 2 in the player's fielding lines.
constexpr std::array<std::string_view, 9> kPositions = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Total reads only the words before kPct, so the eight plain counters have to stay in front.
enum Word { kGames, kPutouts, kAssists, kErrors, kDoublePlays, kTriplePlays, kGreatPlays, kChances, kPct, kPoor, kRange };
constexpr std::array<std::string_view, 11> kWords = {"GAMES",        "PUTOUTS",     "ASSISTS", "ERRORS",
                                                     "DOUBLE PLAYS", "TRIPLE PLAYS", "GREAT PLAYS", "CHANCES",
                                                     "FIELDING PCT", "POOR PLAYS",  "RANGE"};

// `arg` = (position - 1) x 11 + word.
bool AtPosition(KeyContext& c, int arg) {
  // ERRORS/SS is stored as 5 x 11 + 3 = 58, which gives position 58 / 11 + 1 = 6 and word 58 % 11
  // = 3.
  const int position = arg / 11 + 1;
  const store::FieldingStatLine& f = c.P.Fielding(position, c.StatSet);
  const int chances = f.PO + f.A + f.E;
  // The percentage is 0 without chances; 200 putouts, 100 assists and 5 errors give 300 / 305 =
  // .984. Poor plays are read from set 2 and the range has no stat set, so neither follows
  // c.StatSet.
  const std::array<double, 11> values = {double(f.G),  double(f.PO), double(f.A),     double(f.E),
                                         double(f.DP), double(f.TP), double(f.Great), double(chances),
                                         Rounded(Ratio(f.PO + f.A, chances), 3),
                                         double(c.P2.PoorPlays(position, 2)), double(c.P.Range[position])};
  c.Value = values[static_cast<std::size_t>(arg % 11)];
  return true;
}

// Word `word` summed over the nine positions; chances are putouts and
// assists only. The fielding percentage over all positions is 0.
bool Total(KeyContext& c, int word) {
  double sum = 0;
  // The counter is the shared cursor, not a local, and stands at 10 afterwards. A loop running on
  // the same cursor must not call this.
  int& k = store::Cursor().LoopIndex;
  for (k = 1; k <= 9; ++k) {
    const store::FieldingStatLine& f = c.P.Fielding(k, c.StatSet);
    const std::array<int, 8> values = {f.G, f.PO, f.A, f.E, f.DP, f.TP, f.Great, f.PO + f.A};
    // The array ends before kPct, so this test also prevents a read past its end.
    if (word < kPct) sum += values[static_cast<std::size_t>(word)];
  }
  c.Value = sum;
  return true;
}

bool CatcherStealing(KeyContext& c, int which) {
  c.Value = StealingValue(which, c.P.StolenVsCatcher[c.StatSet], c.P.CaughtStealingVsCatcher[c.StatSet]);
  return true;
}

bool CatcherPickoffs(KeyContext& c, int) {
  // Needs at least one game at catcher in the stat set; otherwise c.Value is left as it was.
  if (c.P.Fielding(2, c.StatSet).G >= 1) c.Value = c.P2.CatcherPickoffs[c.StatSet];
  return true;
}

bool PassedBalls(KeyContext& c, int) {
  c.Value = c.P.PassedBalls[c.StatSet];
  return true;
}

// The order is shared by the array in RatingKey and the names in AddFieldingKeys.
enum Rating {
  kDurability, kJump, kBuntHit, kBuntSac, kHitAndRun, kPowerLeft, kPowerRight, kBaseRunning, kFastball, kHold,
  kClutch, kPassedBallRate, kCatcherArm, kOutfieldArm, kPivot
};

bool RatingKey(KeyContext& c, int which) {
  const store::PlayerRecord& p = c.P;
  const std::array<int, 15> values = {p.Durability,  p.SBJump,       p.BuntHit,     p.BuntSac,     p.HitAndRun,
                                      p.Power[1],    p.Power[2],     p.BaseRun,     p.FastballSpeed, p.HoldRunners,
                                      p.ClutchPitching, p.PBRate,    p.CatcherArm,  p.OutfieldArm, p.DPPivot};
  const int value = values[static_cast<std::size_t>(which)];
  const bool storedPlus100 = which == kJump || which == kBuntHit || which == kBuntSac;
  if (!storedPlus100) {
    c.Value = value;
  } else if (value > 99) {
    // These three ratings are held with 100 added, so 112 reads as 12 and 100 as 0. A stored value
    // of 99 or less writes nothing to c.Value.
    c.Value = value - 100;
  }
  return true;
}

// A rating held as text gives no number.
bool TextRating(KeyContext&, int) { return false; }

}  // namespace

void AddFieldingKeys(KeyTableBuilder& table) {
  for (std::size_t p = 0; p < kPositions.size(); ++p) {
    for (std::size_t w = 0; w < kWords.size(); ++w) {
      table.Add(std::string(kWords[w]) + "/" + std::string(kPositions[p]), {AtPosition, static_cast<int>(p * 11 + w)});
    }
  }
  // Runs through kPct inclusive, so FIELDING PCT/TOTAL exists as a key although its value is 0.
  // Poor plays and range have no total.
  for (std::size_t w = 0; w <= kPct; ++w) table.Add(std::string(kWords[w]) + "/TOTAL", {Total, static_cast<int>(w)});

  table.Add("CATCHER SB", {CatcherStealing, kSteals});
  table.Add("CATCHER STOLEN BASES", {CatcherStealing, kSteals});
  table.Add("CATCHER CS", {CatcherStealing, kCaught});
  table.Add("CATCHER CAUGHT STEALING", {CatcherStealing, kCaught});
  // Counts the runners caught, as the caught-stealing key does.
  table.Add("CATCHER STOLEN BASE ATTEMPTS", {CatcherStealing, kCaught});
  table.Add("CATCHER SB%", {CatcherStealing, kStealPct});
  // This is not the same figure as CATCHER SB%. With 60 steals and 40 caught that key gives 60.0
  // and this one 1000 - 60 = 940, so a catcher who allows a smaller share gets the larger number.
  table.Add("CATCHER STOLEN BASE PCT", {CatcherStealing, kStealPctAllowed, Qualification::Always, false, true});
  table.Add("CATCHER PICKOFFS", {CatcherPickoffs});
  table.Add("PASSED BALLS", {PassedBalls});

  const std::array<std::string_view, 15> ratings = {
      "DURABILITY",     "SB JUMP",     "BUNT RATING - HIT", "BUNT RATING - SAC", "HIT AND RUN",
      "POWER VS LEFTY", "POWER VS RIGHTY", "BASE RUNNING",  "FASTBALL SPEED",    "HOLD RUNNERS RATE",
      "CLUTCH PITCHING", "PASSED BALL RATE", "CATCHER ARM", "OUTFIELD ARM",      "DOUBLE PLAY PIVOT"};
  for (std::size_t k = 0; k < ratings.size(); ++k) table.Add(ratings[k], {RatingKey, static_cast<int>(k)});
  // These keys are registered although they yield no number, so that FindKey returns an entry for
  // them and not null.
  for (const std::string_view key :
       {"BATTER TYPE", "PITCHER TYPE", "SPECIALTY PITCH", "STARTER RATING", "RELIEF RATING", "CLOSER RATING"}) {
    table.Add(key, {TextRating});
  }
}

}  // namespace zephra::reports
