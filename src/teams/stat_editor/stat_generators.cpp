/*
 * Invents plausible statistics for a player from a few choices and the league averages of his
 * season. SetPresets derives the choices from his stored record, and the three Create methods turn
 * them into numbers in the editor's boxes. They write to the boxes, not to the player records.
 * Each Create method validates its input first and returns false with a message before it touches
 * a box. Fielding needs batting games in the boxes, so these have to be created or typed in
 * beforehand.
 */
#include <algorithm>
#include <cmath>

#include "platform/dialogs.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/stat_editor/stat_editor.h"

namespace zephra::teams {

namespace {

// The values index the six-entry tables in CreatePitchingStats. The relief roles must stay last,
// because `role >= kLongRelief` selects them.
constexpr int kStarter = 0, kSwing20 = 1, kSwing10 = 2, kLongRelief = 3, kShortRelief = 4, kCloser = 5;
constexpr int kPitcher = 1, kCatcher = 2, kLeftField = 7, kRightField = 9;

// Per game of the position: assists, putouts, double plays, errors.
struct PositionRates {
  double Assists, Putouts, DoublePlays, Errors;
};
// Indexed by position 1 to 9, with an empty entry 0 so that positions need no shifting.
constexpr PositionRates kPositionRates[10] = {
    {},
    {0.993, 0.49, 0.07, 0.07},   {0.525, 8.3, 0.05, 0.06},  {0.59, 8.1, 0.829, 0.05},
    {2.6, 1.7, 0.66, 0.08},      {1.85, 0.65, 0.21, 0.11},  {2.79, 1.35, 0.61, 0.11},
    {0.061, 1.79, 0.009, 0.03},  {0.048, 2.35, 0.011, 0.03}, {0.054, 1.91, 0.012, 0.03},
};

// Shares of full playing time, indexed by the `BattingStarter` choice, which callers clamp to
// 0..5.
constexpr double kBattingTime[6] = {0.2, 0.3, 0.45, 0.65, 0.85, 1.0};
constexpr double kFieldingTime[6] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.0};

constexpr char kNoAverages[] = "No league averages for the player's league and season!";

// Floor(x + 0.5) is used throughout to round halves up, unlike Nearest, which sends them to the
// even neighbour.
double Floor(double value) { return static_cast<double>(store::Int(value)); }
double Nearest(double value) { return static_cast<double>(store::RoundHalfEven(value)); }

const store::EraRecord& PlayerEra(const store::PlayerRecord& p) { return store::EraRowClamped(p.League, p.Season); }

}  // namespace

void StatEditor::SetPresets() {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  const store::BattingStatLine& real = p.SeasonBatting;
  // Adding 1 avoids a division by zero and lowers the average slightly: 600 plate appearances in
  // 150 games give 600 / 151 = 3.97, which selects 3 and not 4.
  const double games = p.BattingExtra[1].G + 1.0;
  const double perGame = (real.AB + real.BB + real.HBP + real.SH + real.SF) / games;
  Choices.BattingStarter = perGame >= 4 ? 4 : perGame >= 3 ? 3 : perGame >= 2 ? 2 : perGame >= 1 ? 1 : 0;
  Choices.BattingGames = std::to_string(p.BattingExtra[1].G);
  Choices.BattingAverage = real.AB > 0 ? store::FormatNumber(static_cast<double>(real.H) / real.AB, "#.000") : ".000";

  // Games and ERA come from the stat set on screen, while the role below is judged from set 1
  // whichever set is shown.
  const store::PitchingStatLine& shown = p.Pitching[statSet_];
  Choices.PitchingGames = shown.G;
  // Outs are divided by 3 to get innings: 70 earned runs in 600 outs are 9 * 70 / 200 = 3.15.
  Choices.PitchingERA =
      shown.Outs > 0 ? store::FormatNumber(9.0 * shown.ER / (shown.Outs / 3.0), "#0.00") : std::string("0.00");
  const store::PitchingStatLine& line = p.Pitching[1];
  // The 0.01 avoids a division by zero and is why the limits sit just under round numbers: 15
  // starts in 30 games give 0.4998, which still counts as a starter.
  const double starts = line.GS / (line.G + 0.01);
  int role = starts >= 0.499 ? kStarter : starts >= 0.199 ? kSwing20 : starts >= 0.099 ? kSwing10 : kLongRelief;
  // Under 1.2 innings per game makes a short reliever; a pitcher with no games ends up here too.
  // Closer also takes more than 4 saves and a share above 0.3: 20 saves in 60 games give 0.333.
  if (role == kLongRelief && line.Outs / 3.0 / (line.G + 0.01) < 1.2) {
    role = kShortRelief;
    if (line.Sv > 4 && line.Sv / (line.G + 0.1) > 0.3) role = kCloser;
  }
  Choices.PitchingRole = role;

  Choices.Positions = {0, 0, 0};
  Choices.Ranges = {5, 5, 5};
  std::size_t filled = 0;
  // Counting down from 200 finds the positions with the most games first, and a tie goes to the
  // lower position number. Positions without games are not picked, and unused slots keep position
  // 0 and range 5.
  for (int games = 200; games >= 1 && filled < 3; --games) {
    for (int pos = 1; pos <= 9 && filled < 3; ++pos) {
      if (p.Fielding(pos, 1).G != games) continue;
      Choices.Positions[filled] = pos;
      Choices.Ranges[filled] = p.Range[pos];
      ++filled;
    }
  }
}

bool StatEditor::CreateBattingStats() {
  const double n = BoxValue(Choices.BattingGames);
  const double v = BoxValue(Choices.BattingAverage);
  if (n < 1) {
    platform::Tell("Missing Games Played!", "");
    return false;
  }
  if (v < 0 || v > 0.45) {
    platform::Tell("Invalid Batting Average!", "");
    return false;
  }
  const store::EraRecord& era = PlayerEra(store::Sides().SidePlayers(side_, slot_));
  const double eH = era.HitsRate, e2B = era.DoublesRate, e3B = era.TriplesRate, eHR = era.HomeRunRate;
  const double eBB = era.WalkRate;
  const double singlesAndWalks = eH - eHR - e3B - e2B + eBB;
  // These rates are divisors further down: hits directly, 1000 minus hits for strikeouts, and
  // singles plus walks for steals.
  if (eH <= 0 || eH >= 1000 || singlesAndWalks <= 0) {
    platform::Tell(kNoAverages, "");
    return false;
  }
  // Attributes are centred so that 3 becomes 0 and leaves the league rate unchanged.
  const int P = Choices.BattingAttributes[0] - 3, S = Choices.BattingAttributes[1] - 3;
  const int Wa = Choices.BattingAttributes[2] - 3, Ko = Choices.BattingAttributes[3] - 3;
  const double f = kBattingTime[std::clamp(Choices.BattingStarter, 0, 5)];
  StatEditorBoxes& b = Boxes;
  b.BatMiscText[kBatG] = BoxText(n);
  const double pa = 4.3 * n * f;
  SetTotal(false, kRowAB, pa);
  // The formula treats walks as a rate per 1000 at-bats and turns it into a share of plate
  // appearances. With 150 games and a time share of 0.85, pa is 548.25; a rate of 100 then gives
  // 50 walks, which leaves 498 at-bats.
  const double bb = Floor(eBB / (1000 + eBB) * (1 + 0.25 * Wa) * pa + 0.5);
  SetTotal(false, kRowBB, bb);
  const double ab = Floor(pa - bb);
  SetTotal(false, kRowAB, ab);
  const double h = Floor(v * ab + 0.5);
  SetTotal(false, kRowH, h);
  const double doubles = Floor(e2B / eH * (1 + 0.1 * P) * (1 + 0.05 * S) * h + 0.5);
  SetTotal(false, kRow2B, doubles);
  // The lower bound of 0 matters from S = -3 down, where 1 + 0.35 * S turns negative. Home runs
  // are held the same way.
  const double triples = Floor(std::max(0.0, e3B / eH * (1 + 0.35 * S)) * h + 0.5);
  SetTotal(false, kRow3B, triples);
  const double homers = Floor(std::max(0.0, eHR / eH * (1 + 0.35 * P)) * h + 0.5);
  SetTotal(false, kRowHR, homers);
  SetTotal(false, kRowK, Floor(era.StrikeoutRate / (1000 - eH) * (1 + 0.2 * Ko) * (ab - h) + 0.5));
  const double hbp = Floor(ab * era.HitByPitchRate / 1000 + 0.5);
  SetTotal(false, kRowHBP, hbp);
  SetTotal(false, kRowSH, Floor(ab * (1 + 0.3 * P) * era.SacrificeHitRate / 1000 + 0.5));
  SetTotal(false, kRowSF, Floor(ab * (1 + 0.3 * S) * era.SacrificeFlyRate / 1000 + 0.5));
  SetTotal(false, kRowRBI, Floor(0.25 * h + 0.25 * doubles + 0.5 * triples + 1.3 * homers));
  // Singles, walks and hit batsmen: the times he stands on first, which the steals and runs below
  // are based on.
  const double onFirst = h - doubles - triples - homers + bb + hbp;
  double steal = era.StolenBaseRate / singlesAndWalks;
  // With S = 2 the rate is multiplied by 2.6, with S = -2 by 0.2. At -3 it turns negative, and the
  // bound in the next step makes it 0.
  if (S > 0) steal *= 1 + 0.8 * S;
  if (S <= -1) steal *= 1 + 0.4 * S;
  const double sb = Floor(std::max(0.0, steal) * onFirst + 0.5);
  b.BatMiscText[kBatSB] = BoxText(sb);
  const double cs = Floor(0.5 + (0.5 - 0.08 * S) * sb);
  b.BatMiscText[kBatCS] = BoxText(cs);
  b.BatMiscText[kBatR] =
      BoxText(Floor(0.5 + 0.26 * onFirst + homers + 0.8 * triples + 0.6 * doubles + 0.35 * (sb - cs)));
  b.BatMiscText[kBatGIDP] = BoxText(Floor(ab * (1 - 0.2 * S) * era.DoublePlayRate / 1000 + 0.5));
  for (int row = 1; row <= kLineRows; ++row) {
    const double total = BoxValue(b.BatTotText[row]), left = BoxValue(b.BatVsLeftText[row]);
    // The right split absorbs any difference, since Save refuses splits that do not add up to the
    // total.
    if (left + BoxValue(b.BatVsRightText[row]) != total) b.BatVsRightText[row] = BoxText(total - left);
  }
  UpdateAverageLabels();
  return true;
}

bool StatEditor::CreatePitchingStats() {
  const double g = std::max(0, Choices.PitchingGames);
  const double x = BoxValue(Choices.PitchingERA);
  if (g == 0) {
    platform::Tell("You Must Select A Number Of Games Pitched!", "");
    return false;
  }
  if (x < 0 || x > 10) {
    platform::Tell("Invalid ERA!", "");
    return false;
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  const store::EraRecord& era = PlayerEra(p);
  const double eH = era.HitsRate, eERA = era.EarnedRunAverage;
  if (eERA <= 0 || eH <= 0 || eH >= 1000) {
    platform::Tell(kNoAverages, "");
    return false;
  }
  const bool lefty = p.Throws.Str() == "L";
  const int role = std::clamp(Choices.PitchingRole, 0, 5);
  constexpr double kInningsPerGame[6] = {6, 3.2, 2.6, 1.5, 0.95, 1};
  constexpr double kStartShare[6] = {1, 0.2, 0.1, 0, 0, 0};
  constexpr double kSaveShare[6] = {0, 0.03, 0.03, 0.05, 0.1, 0.4};
  double f = kInningsPerGame[role];
  if (lefty && role == kLongRelief) f = 1.2;
  if (lefty && role == kShortRelief) f = 0.9;
  const double u = kStartShare[role];
  const double wp = Choices.PitchingAttributes[0] - 3, kp = Choices.PitchingAttributes[1] - 3;
  // The chosen ERA counts for a quarter and the league's for three quarters: 2.00 against 4.00
  // gives 0.875. As x is not negative, q is at least 0.75, so the divisions by its powers below
  // cannot meet zero.
  const double q = (0.25 * x + 0.75 * eERA) / eERA;
  // The outer limits are tested before the inner ones, otherwise 0.80 would get the milder factor
  // 1.05. A better ERA earns more innings per game.
  if (q <= 0.85) {
    f *= 1.15;
  } else if (q <= 0.95) {
    f *= 1.05;
  } else if (q >= 1.15) {
    f *= 0.85;
  } else if (q >= 1.05) {
    f *= 0.95;
  }
  StatEditorBoxes& b = Boxes;
  const auto put = [&b](int row, double value) { b.PitchMiscText[row] = BoxText(value); };
  put(kPitchG, g);
  put(kPitchGS, Floor(0.5 + g * u));
  const double cg = Floor(0.5 + g * u * 0.08 / std::pow(q, 5));
  put(kPitchCG, cg);
  const double ip = Floor(0.5 + f * g);
  put(kPitchIP, ip);
  const double er = Floor(x / 9 * ip + 0.5);
  put(kPitchER, er);
  const double runs = Floor(era.RunsPerGame / eERA * er + 0.5);
  put(kPitchR, runs);
  // For a starter with f = 6 the share is 0.714, so 30 games give 21.4 decisions. At q = 1 half of
  // them, rounded, are 11 wins, and the remainder is cut to 10 losses.
  const double decisions = g * std::clamp(f / 2.1 * 0.25, 0.08, 0.8);
  const double winShare = std::clamp(0.5 / std::pow(q, 3), 0.2, 0.8);
  const double wins = Floor(decisions * winShare + 0.5);
  put(kPitchW, wins);
  put(kPitchL, Floor(decisions - wins));
  double a = kSaveShare[role];
  // Only relief roles have their saves adjusted by q; starters and swingmen keep the flat share.
  if (role >= kLongRelief) a /= std::pow(q, 1.5);
  const double saves = Floor(0.5 + g * a);
  put(kPitchSv, saves);
  put(kPitchSvOpp, Floor(1.1 * saves + 0.5));
  put(kPitchSh, Floor(cg * 0.33 + 0.5));

  // Each inning supplies 2.7 outs to the at-bats here, not 3.
  const double outs = Floor(ip * 2.7);
  const double hitRate = eH / 1000 * std::pow(q, 1.5);
  // Finds the at-bats that leave this many outs: 540 outs at a hit rate of 0.27 give 740 at-bats
  // and 200 hits.
  const double firstAtBats = Nearest(outs / (1 - hitRate));
  double hits = Nearest(firstAtBats * hitRate + 0.5);
  hits = Nearest(hits - 0.01 * firstAtBats * wp);
  // Recomputed after wp has shifted the hits, so that at-bats minus hits still equals the outs.
  const double atBats = hits + outs;
  // Softens q for extra-base hits: 1.15 becomes 1.05.
  const double m = (q + 2) / 3;
  SetTotal(true, kRowAB, atBats);
  SetTotal(true, kRowH, hits);
  SetTotal(true, kRow2B, Floor(era.DoublesRate / eH * hits * m + 0.5));
  SetTotal(true, kRow3B, Floor(era.TriplesRate / eH * hits * m + 0.5));
  SetTotal(true, kRowHR, Floor(era.HomeRunRate / eH * hits * m + 0.5));
  SetTotal(true, kRowRBI, runs);
  SetTotal(true, kRowBB, Floor(era.WalkRate / 1000 * (atBats - hits) + 0.015 * atBats * wp + 0.5));
  SetTotal(true, kRowK, Floor(0.5 + outs * era.StrikeoutRate / (1000 - eH) * (1 + 0.15 * kp)));
  SetTotal(true, kRowHBP, Floor(atBats * era.HitByPitchRate / 1000 + 0.5));
  SetTotal(true, kRowSH, Floor(atBats * era.SacrificeHitRate / 1000 + 0.5));
  SetTotal(true, kRowSF, Floor(atBats * era.SacrificeFlyRate / 1000 + 0.5));
  UpdateAverageLabels();
  return true;
}

bool StatEditor::CreateFieldingStats() {
  // Reads the box and not the choice, so games typed in by hand count as well.
  if (BoxValue(Boxes.BatMiscText[kBatG]) < 1) {
    platform::Tell("Player Must Have Games Played Entered!", "Invalid Selection!");
    return false;
  }
  int chosen = 0;
  bool valid = true;
  for (std::size_t i = 0; i < 3; ++i) {
    const int pos = Choices.Positions[i];
    // A slot outside 1 to 9 is unused and is skipped without an error. A used slot needs a range
    // above 0 and a position not already taken by an earlier slot.
    if (pos < 1 || pos > 9) continue;
    ++chosen;
    if (Choices.Ranges[i] <= 0) valid = false;
    for (std::size_t j = 0; j < i; ++j) {
      if (Choices.Positions[j] == pos) valid = false;
    }
  }
  if (chosen == 0 || !valid) {
    platform::Tell("You Must Enter At Least One Position With A Range Rating!", "Invalid Selection!");
    return false;
  }
  StatEditorBoxes& b = Boxes;
  int outfieldArm = 0, catcherArm = 0;
  bool catcherChosen = false;
  for (std::size_t i = 0; i < 3; ++i) {
    const int pos = Choices.Positions[i];
    if (pos < 1 || pos > 9) continue;
    b.RangeText[pos] = BoxText(Choices.Ranges[i]);
    if (pos >= kLeftField && pos <= kRightField) outfieldArm = std::max(outfieldArm, Choices.Ranges[i]);
    if (pos == kCatcher) {
      catcherChosen = true;
      catcherArm = Choices.Ranges[i];
    }
  }
  const auto armRated = [](const std::string& box) {
    const double arm = BoxValue(box);
    return arm >= 1 && arm <= 10;
  };
  // An arm rating already between 1 and 10 is kept. Otherwise the best range among the chosen
  // outfield positions is used, or the catcher's range for the catcher arm.
  if (!armRated(b.ArmOFText) && outfieldArm > 0) b.ArmOFText = BoxText(outfieldArm);
  if (!armRated(b.ArmCText) && catcherChosen) b.ArmCText = BoxText(catcherArm);
  const double c = kFieldingTime[std::clamp(Choices.BattingStarter, 0, 5)];
  for (std::size_t i = 0; i < 3; ++i) {
    const int pos = Choices.Positions[i];
    if (pos < 1 || pos > 9) continue;
    // Each position gets one share of the games; together they make his games.
    const double base = pos == kPitcher ? std::max(0, Choices.PitchingGames) : BoxValue(Choices.BattingGames);
    // `chosen` is at least 1 after the check above. 150 games over three positions give 50 each.
    const double n = base / chosen;
    // Range 6 is neutral and each point is worth one percent. At full time, range 9 and 50 games
    // at position 6 give 1.03 * 2.79 * 50, or 144 assists. Errors use the time share alone, so
    // range does not affect them.
    const double rangeFactor = c * (1 + 0.01 * (Choices.Ranges[i] - 6));
    const PositionRates& rates = kPositionRates[pos];
    b.Gtext[pos] = BoxText(Floor(0.5 + n));
    b.Atext[pos] = BoxText(Floor(0.5 + rangeFactor * rates.Assists * n));
    b.POtext[pos] = BoxText(Floor(0.5 + rangeFactor * rates.Putouts * n));
    b.DPtext[pos] = BoxText(Floor(0.5 + rangeFactor * rates.DoublePlays * n));
    b.Etext[pos] = BoxText(Floor(0.5 + c * rates.Errors * n));
  }
  return true;
}

}  // namespace zephra::teams
