/*
 * Makes up a season for each player by scaling the era's rates with drawn talents. MakeDemoPlayer
 * sets the identity first, because the batting and pitching steps read the batting and throwing
 * hands from the record. SeasonLine turns plate appearances into a full line, used both for a
 * batter's season and for what a pitcher allows, and SplitByHand divides that line into two that
 * add up to it again. Later figures are often derived from ones already rounded, so that the
 * stored numbers agree with each other. The draws share one running sequence, so adding or moving
 * one changes what later players get.
 */
#include "generator/demo_players.h"

#include <algorithm>
#include <cmath>

#include "generator/draws.h"
#include "store/basics/numbers.h"

namespace zephra::generator {

namespace {

using store::BattingStatLine;
using store::PlayerRecord;

// Per-game fielding chances by position (putouts, assists, errors, double
// plays), close to a modern league's.
struct FieldingRates {
  // Multiplied in SetFielding by the number of full games played at the position.
  double putouts, assists, errors, doublePlays;
};
// Indexed by position number, 1 to 9; entry 0 only fills the gap.
constexpr FieldingRates kFieldingPerGame[10] = {
    {0, 0, 0, 0},           {0.7, 1.4, 0.09, 0.12},  // pitcher: per 9 innings
    {7.6, 0.45, 0.05, 0.07}, {8.4, 0.6, 0.05, 0.85}, {1.8, 2.8, 0.08, 0.65}, {0.65, 1.9, 0.10, 0.18},
    {1.5, 2.9, 0.10, 0.65}, {1.7, 0.04, 0.02, 0.01}, {2.5, 0.05, 0.02, 0.01}, {1.9, 0.05, 0.02, 0.01}};

// Runners caught stealing or thrown out on the bases per nine innings.
constexpr double kRunnerOutsPerNine = 0.3;

// Negative results become 0 before rounding, so no count built from a draw drops below zero.
int Round(double value) { return static_cast<int>(store::RoundHalfEven(std::max(0.0, value))); }
std::uint8_t Byte(double value) { return store::ClampToByte(Round(value)); }
std::int16_t Word(double value) { return store::ClampToInt16(Round(value)); }

bool IsPitcher(const RosterSpot& spot) {
  return spot.Role == DemoRole::Starter || spot.Role == DemoRole::Reliever || spot.Role == DemoRole::Closer;
}

double PlateAppearances(const RosterSpot& spot, const PlayerContext& context) {
  // Tested before the role, so a reserve gets this small range whatever he plays, and a reserve
  // pitcher never bats.
  if (spot.Reserve) return IsPitcher(spot) ? 0.0 : UniformReal(30, 90);
  switch (spot.Role) {
    case DemoRole::Regular:
      return spot.Position == 2 ? UniformReal(480, 560) : UniformReal(540, 640);
    case DemoRole::DesignatedHitter:
      return UniformReal(520, 600);
    case DemoRole::BackupCatcher:
      return UniformReal(150, 210);
    case DemoRole::UtilityInfielder:
      return UniformReal(220, 290);
    case DemoRole::FourthOutfielder:
      return UniformReal(230, 300);
    case DemoRole::BenchBat:
      return context.PitchersBat ? UniformReal(180, 240) : UniformReal(150, 210);
    case DemoRole::Starter:
      return context.PitchersBat ? UniformReal(50, 70) : 0.0;
    case DemoRole::Reliever:
    case DemoRole::Closer:
      return context.PitchersBat ? UniformReal(0, 6) : 0.0;
  }
  return 0.0;
}


// A season line of `atBats` drawn around the era rates with the player's
// talent multipliers.
struct Talent {
  // Multipliers on the era's rates, where 1 leaves a rate as it is. MakeBatting and MakePitching
  // fill them by position, so keep the order.
  double contact = 1, power = 1, eye = 1, strikeouts = 1, speed = 1;
};

BattingStatLine SeasonLine(double plateAppearances, const store::EraRecord& era, const Talent& t) {
  BattingStatLine line;
  const double walkShare = era.WalkRate * t.eye / 1000.0;
  const double hbpShare = era.HitByPitchRate / 1000.0;
  const double sfShare = era.SacrificeFlyRate / 1000.0;
  // The era's rates count events per thousand at-bats, so plate appearances are at-bats times one
  // plus the shares. With walks at 0.10 and the other two at 0.01 each, 600 appearances give 600 /
  // 1.12 = 535.7, stored as 536.
  const double atBats = plateAppearances / (1.0 + walkShare + hbpShare + sfShare);
  line.AB = Word(atBats);
  // From here on the rounded at-bats are used, so the rest of the line fits the stored number.
  const double ab = line.AB;
  const int homeRuns = Round(ab * era.HomeRunRate / 1000.0 * t.power);
  const int triples = Round(ab * era.TriplesRate / 1000.0 * t.speed);
  // Power counts by its square root here: a power of 1.44 lifts home runs by 44 percent but
  // doubles by only 20.
  const int doubles = Round(ab * era.DoublesRate / 1000.0 * std::sqrt(t.power) * t.contact);
  // Each kind of hit is rounded on its own, so a weak short line could end with more extra-base
  // hits than hits; the larger of the two is taken.
  const int hits = std::max(Round(ab * era.HitsRate / 1000.0 * t.contact), homeRuns + triples + doubles);
  line.HR = store::ClampToByte(homeRuns);
  line.Triples = store::ClampToByte(triples);
  line.Doubles = store::ClampToByte(doubles);
  line.H = store::ClampToInt16(hits);
  line.BB = Word(ab * walkShare);
  line.K = Word(ab * era.StrikeoutRate / 1000.0 * t.strikeouts);
  line.IBB = Byte(line.BB * 0.04 * t.power);
  line.HBP = Byte(ab * hbpShare);
  line.SF = Byte(ab * sfShare);
  line.SH = Byte(ab * era.SacrificeHitRate / 1000.0);
  // A home run counts 1.6 runs batted in, another hit 0.285 and a sacrifice fly 1. With 20 home
  // runs in 150 hits and 5 flies that is 32 + 37.05 + 5, so 74.
  line.RBI = Word(homeRuns * 1.6 + (hits - homeRuns) * 0.285 + line.SF);
  return line;
}

// Splits a season line into the lines against left- and right-handers.
// `leftShare` of the at-bats come against left-handers; `leftSkill` scales
// the hitting in them.
void SplitByHand(const BattingStatLine& total, double leftShare, double leftSkill, BattingStatLine& left,
                 BattingStatLine& right) {
  // The left-handers' part of a count, weighted by skill. With a share of 0.3 and a skill of 1.05
  // it is 0.315 / 1.015, so 47 of 150 hits rather than the plain 45. A skill of 1 gives the plain
  // share.
  auto part = [&](int value, double skill) {
    const double weighted = leftShare * skill;
    return Round(value * weighted / (weighted + (1.0 - leftShare)));
  };
  left.AB = store::ClampToInt16(Round(total.AB * leftShare));
  left.H = store::ClampToInt16(part(total.H, leftSkill));
  left.HR = store::ClampToByte(part(total.HR, leftSkill));
  left.Triples = store::ClampToByte(part(total.Triples, 1.0));
  left.Doubles = store::ClampToByte(part(total.Doubles, leftSkill));
  left.BB = store::ClampToInt16(part(total.BB, 1.0));
  // The inverse skill: the side he hits better is also the side he strikes out less against.
  left.K = store::ClampToInt16(part(total.K, 1.0 / leftSkill));
  left.RBI = store::ClampToInt16(part(total.RBI, leftSkill));
  left.IBB = store::ClampToByte(part(total.IBB, 1.0));
  left.HBP = store::ClampToByte(part(total.HBP, 1.0));
  left.SH = store::ClampToByte(part(total.SH, 1.0));
  left.SF = store::ClampToByte(part(total.SF, 1.0));
  // Extra-base hits never exceed hits in either line.
  left.H = std::max<std::int16_t>(left.H, static_cast<std::int16_t>(left.HR + left.Triples + left.Doubles));
  // Capped after being raised, so the other line's hits, which are the remainder, cannot fall
  // below zero.
  left.H = std::min(left.H, total.H);
  // The second line is what the first leaves over, never rounded by itself, so the two always add
  // up to the total.
  right.AB = static_cast<std::int16_t>(total.AB - left.AB);
  right.H = static_cast<std::int16_t>(total.H - left.H);
  right.HR = static_cast<std::uint8_t>(total.HR - left.HR);
  right.Triples = static_cast<std::uint8_t>(total.Triples - left.Triples);
  right.Doubles = static_cast<std::uint8_t>(total.Doubles - left.Doubles);
  right.BB = static_cast<std::int16_t>(total.BB - left.BB);
  right.K = static_cast<std::int16_t>(total.K - left.K);
  right.RBI = static_cast<std::int16_t>(total.RBI - left.RBI);
  right.IBB = static_cast<std::uint8_t>(total.IBB - left.IBB);
  right.HBP = static_cast<std::uint8_t>(total.HBP - left.HBP);
  right.SH = static_cast<std::uint8_t>(total.SH - left.SH);
  right.SF = static_cast<std::uint8_t>(total.SF - left.SF);
  // The remainder can still hold too many extra-base hits. With 10 hits, 2 home runs, 1 triple and
  // 8 doubles the excess is 1, so one double moves to the left-handers' line and the total stays
  // the same.
  if (right.H < right.HR + right.Triples + right.Doubles) {
    const int excess = right.HR + right.Triples + right.Doubles - right.H;
    right.Doubles = static_cast<std::uint8_t>(std::max(0, right.Doubles - excess));
    left.Doubles = static_cast<std::uint8_t>(total.Doubles - right.Doubles);
  }
}

std::uint8_t Rating(double value) { return store::ClampToByte(Round(std::clamp(value, 0.0, 10.0))); }

void SetFielding(PlayerRecord& p, int position, double games, double starts, double gameShare) {
  store::FieldingStatLine& line = p.Fielding(position, 1);
  const FieldingRates& rate = kFieldingPerGame[position];
  line.G = Byte(games);
  line.GS = Byte(starts);
  // Games he only partly played count by `gameShare`: 140 games at 0.95 are 133 full ones. At
  // shortstop that gives about 386 assists before the random spread, and 133 * 8.6 = 1144 innings.
  const double full = games * gameShare;
  line.PO = Word(full * rate.putouts * UniformReal(0.9, 1.1));
  line.A = Word(full * rate.assists * UniformReal(0.9, 1.1));
  line.E = Byte(full * rate.errors * UniformReal(0.6, 1.4));
  line.DP = Byte(full * rate.doublePlays * UniformReal(0.8, 1.2));
  p.InningsAtPosition[position] = Word(full * 8.6);
}

void MakeBatting(PlayerRecord& p, const RosterSpot& spot, const store::EraRecord& era, const PlayerContext& context) {
  const bool pitcher = IsPitcher(spot);
  Talent t;
  if (pitcher) {
    // Pitchers bat on a fixed weak talent, with no draw for it.
    t = {0.5, 0.25, 0.5, 1.6, 0.6};
  } else {
    t.contact = Gaussian(spot.Position == 2 ? 0.96 : 1.0, 0.07);
    // The exponential keeps the multiplier above zero. Second basemen and shortstops centre on
    // exp(-0.25), about 0.78.
    t.power = std::exp(Gaussian(spot.Position == 4 || spot.Position == 6 ? -0.25 : 0.0, 0.35));
    // Centred so the multiplier averages 1: the league's batters walk at
    // the era's rate, as its pitchers allow.
    t.eye = std::exp(Gaussian(-0.25 * 0.25 / 2, 0.25));
    // Tied to power, so the stronger hitters also tend to strike out more.
    t.strikeouts = std::exp(Gaussian(0.0, 0.2)) * std::sqrt(t.power);
    t.speed = std::exp(Gaussian(spot.Position == 8 || spot.Position == 6 ? 0.3 : 0.0, 0.45));
  }
  const double plateAppearances = PlateAppearances(spot, context);
  const BattingStatLine total = SeasonLine(plateAppearances, era, t);

  // Left-handed batters meet fewer left-handers and do worse against them; switch hitters get no
  // difference in skill, and right-handed batters do slightly better.
  const double leftShare = p.Bats.Str() == "L" ? 0.22 : 0.3;
  const double leftSkill = p.Bats.Str() == "L" ? 0.9 : (p.Bats.Str() == "S" ? 1.0 : 1.05);
  SplitByHand(total, leftShare, leftSkill, p.Batting(1, 1), p.Batting(1, 2));
  p.SeasonBatting = total;

  store::BattingExtraLine& extra = p.BattingExtra[1];
  const int timesOnBase = total.H + total.BB + total.HBP;
  // A home run always scores its batter, and about three in ten of the other times on base do.
  // With 200 times on base, 20 of them home runs, and average speed that is 54 + 20 = 74.
  extra.R = Byte((timesOnBase - total.HR) * 0.3 * std::sqrt(t.speed) + total.HR);
  // Speed is squared, so a runner at 1.4 steals nearly twice as often as one at 1.
  extra.SB = Byte(timesOnBase * era.StolenBaseRate / 1000.0 * 5.0 * t.speed * t.speed);
  extra.CS = Byte(extra.SB * 0.3);
  extra.GIDP = Byte(total.AB * era.DoublePlayRate / 1000.0 * 0.8 / t.speed);
  extra.SeasonSH = total.SH;
  extra.SeasonSF = total.SF;
  const bool everyDay = spot.Role == DemoRole::Regular || spot.Role == DemoRole::DesignatedHitter;
  // Everyday players are taken to bat about four times a game and part-timers three: 600
  // appearances make 148 games. A pitcher gets 0 here, and MakeDemoPlayer sets his games once his
  // pitching is known.
  extra.G = Word(pitcher ? 0 : plateAppearances / (everyDay ? 4.05 : 3.0));
  if (extra.G > 162) extra.G = 162;

  p.Power[1] = Rating(5.0 * t.power);
  p.Power[2] = Rating(5.0 * t.power);

  // A pitcher's fielding depends on his innings, so MakePitching fills it in.
  if (pitcher) return;
  const bool regular = spot.Role == DemoRole::Regular && !spot.Reserve;
  const double starts = regular ? extra.G * 0.95 : extra.G * 0.45;
  if (spot.Role == DemoRole::DesignatedHitter) return;
  int position = spot.Position;
  if (spot.Role == DemoRole::BackupCatcher) position = 2;
  // His games are shared out over second, third and short as 40, 30 and 30 percent, so they add up
  // to about his season.
  if (spot.Role == DemoRole::UtilityInfielder) {
    SetFielding(p, 4, extra.G * 0.4, starts * 0.4, 0.7);
    SetFielding(p, 5, extra.G * 0.3, starts * 0.3, 0.7);
    SetFielding(p, 6, extra.G * 0.3, starts * 0.3, 0.7);
    return;
  }
  if (spot.Role == DemoRole::FourthOutfielder) {
    for (int of : {7, 8, 9}) SetFielding(p, of, extra.G / 3.0, starts / 3.0, 0.7);
    return;
  }
  // The roster plan gives a bench bat position 0, so a position is drawn here; otherwise the range
  // test below would leave him without fielding.
  if (spot.Role == DemoRole::BenchBat) position = UniformInt(0, 1) == 0 ? 3 : 7;
  if (position >= 1 && position <= 9) SetFielding(p, position, extra.G, starts, regular ? 0.95 : 0.6);
}

void MakePitching(PlayerRecord& p, const RosterSpot& spot, const store::EraRecord& era) {
  store::PitchingStatLine& line = p.Pitching[1];
  const double quality = std::clamp(Gaussian(1.0, 0.12), 0.7, 1.4);  // below 1 is better
  int outs = 0;
  // Tested before the roles, so a reserve closer or reliever gets no saves or holds, and only a
  // reserve starter gets starts.
  if (spot.Reserve) {
    line.G = Byte(UniformReal(4, 10));
    outs = UniformInt(20, 50);
    line.GS = spot.Role == DemoRole::Starter ? Byte(UniformReal(1, 3)) : 0;
  } else if (spot.Role == DemoRole::Starter) {
    line.GS = static_cast<std::uint8_t>(UniformInt(30, 34));
    line.G = static_cast<std::uint8_t>(line.GS + UniformInt(0, 1));
    // Whole innings times three, plus up to two outs of an unfinished one.
    outs = UniformInt(170, 210) * 3 + UniformInt(0, 2);
    line.CG = static_cast<std::uint8_t>(UniformInt(0, 2));
    // Shutouts are allowed only with a complete game, which keeps them from exceeding those.
    line.ShO = static_cast<std::uint8_t>(line.CG > 0 ? UniformInt(0, 1) : 0);
  } else if (spot.Role == DemoRole::Closer) {
    line.G = static_cast<std::uint8_t>(UniformInt(60, 70));
    outs = UniformInt(58, 72) * 3;
    line.Sv = static_cast<std::uint8_t>(UniformInt(25, 40));
    // Built up from the saves, so opportunities never fall below them.
    line.SvOpp = static_cast<std::uint8_t>(line.Sv + UniformInt(3, 7));
    line.GF = static_cast<std::uint8_t>(line.G - UniformInt(5, 12));
  } else {
    line.G = static_cast<std::uint8_t>(UniformInt(45, 72));
    // Roughly an inning for each game, as three outs make one.
    outs = static_cast<int>(line.G * UniformReal(2.6, 3.6));
    line.GF = static_cast<std::uint8_t>(UniformInt(3, 15));
    line.Hold = static_cast<std::uint8_t>(UniformInt(2, 20));
    line.Sv = static_cast<std::uint8_t>(UniformInt(0, 3));
    line.SvOpp = static_cast<std::uint8_t>(line.Sv + UniformInt(0, 3));
  }
  line.Outs = static_cast<std::int16_t>(outs);
  const double innings = outs / 3.0;
  // Quality counts twice over. At an era average of 4.20, a pitcher of 0.9 with 180 innings allows
  // 4.2 * 0.81 * 20 = 68 earned runs, and then 68 / 0.93 = 73 runs in all.
  line.ER = Word(era.EarnedRunAverage * quality * quality * innings / 9.0);
  line.R = Word(line.ER / 0.93);
  const double decisions = innings / (spot.Role == DemoRole::Starter ? 8.5 : 14.0);
  // Better quality wins a larger part of the decisions. With 180 innings a starter has 21.2 of
  // them; at quality 0.9 he wins 0.6 of these, 13, and losses take the remaining 8.
  line.W = Byte(decisions * std::clamp(1.5 - quality, 0.25, 0.8));
  line.L = Byte(decisions - line.W);
  line.WP = Byte(innings / 35.0);
  line.BK = Byte(innings / 250.0);

  // The opposing batters' talent seen through the pitcher: at quality 0.8 they hit 0.64 of the
  // usual home runs and strike out 1.25 times as often.
  Talent against{quality, quality * quality, quality, 1.0 / quality, 1.0};
  // An estimate that only sizes the line: three outs an inning plus the hits and walks that come
  // with them. The at-bats are worked out again below from the outs he recorded.
  const double battersFaced = innings * (3.0 + era.HitsRate / 1000.0 * 3.0 * quality + era.WalkRate / 1000.0 * 3.0);
  BattingStatLine allowed = SeasonLine(battersFaced, era, against);
  line.GIDPInduced = Byte(allowed.AB * era.DoublePlayRate / 1000.0);
  // Every at-bat without a hit is an out; double plays, sacrifices and
  // runners thrown out on the bases make the other outs he recorded.
  const int otherOuts =
      std::min(outs, allowed.SH + allowed.SF + line.GIDPInduced + Round(innings / 9.0 * kRunnerOutsPerNine));
  // With 540 outs, 170 hits and 31 other outs this gives 679 at-bats. Limiting the other outs to
  // his total above keeps at-bats from falling below hits.
  allowed.AB = store::ClampToInt16(allowed.H + outs - otherOuts);
  // A strikeout is an at-bat without a hit, so there cannot be more of them than those.
  allowed.K = std::min<std::int16_t>(allowed.K, static_cast<std::int16_t>(allowed.AB - allowed.H));
  allowed.RBI = static_cast<std::int16_t>(std::min<int>(allowed.RBI, line.R));
  // Summed after the corrections above, so that batters faced matches its own parts.
  line.BF = Word(allowed.AB + allowed.BB + allowed.HBP + allowed.SF + allowed.SH);
  // Left and right now mean the batters faced: a left-handed pitcher sees fewer left-handed
  // batters and holds them to less.
  const double leftShare = p.Throws.Str() == "L" ? 0.3 : 0.45;
  const double leftSkill = p.Throws.Str() == "L" ? 0.88 : 1.06;
  SplitByHand(allowed, leftShare, leftSkill, p.Against(1, 1), p.Against(1, 2));
  p.SeasonAgainst = allowed;

  // Passes his innings per game as a share of nine; the floor of 1 keeps zero games from dividing
  // by zero.
  SetFielding(p, 1, line.G, line.GS, innings / 9.0 / std::max<double>(1.0, line.G));

  p.StarterRating = spot.Role == DemoRole::Starter ? 2 : 0;
  p.ReliefRating = spot.Role == DemoRole::Starter ? 0 : 2;
  p.CloserRating = spot.Role == DemoRole::Closer ? 2 : 0;
  p.FastballSpeed = static_cast<std::uint8_t>(std::clamp(Round(Gaussian(spot.Role == DemoRole::Starter ? 93 : 95, 2.2)), 85, 101));
  p.PitcherTypeDerived = 99;
  p.TargetInnings = store::ClampToInt16(static_cast<int>(innings));
  p.TargetGames = line.G;
  p.TargetStarts = line.GS;
}

}  // namespace

// Gives 26 active players, 13 of them pitchers, followed by the reserves. Without a designated
// hitter the team carries a second bench bat instead.
std::vector<RosterSpot> TeamRosterPlan(bool designatedHitter, int reserves) {
  std::vector<RosterSpot> plan;
  for (int position = 2; position <= 9; ++position) plan.push_back({DemoRole::Regular, position, false});
  // Position 10 lies outside the nine fielding positions.
  plan.push_back(designatedHitter ? RosterSpot{DemoRole::DesignatedHitter, 10, false}
                                  : RosterSpot{DemoRole::BenchBat, 0, false});
  plan.push_back({DemoRole::BackupCatcher, 2, false});
  plan.push_back({DemoRole::UtilityInfielder, 6, false});
  plan.push_back({DemoRole::FourthOutfielder, 8, false});
  plan.push_back({DemoRole::BenchBat, 0, false});
  for (int i = 0; i < 5; ++i) plan.push_back({DemoRole::Starter, 1, false});
  for (int i = 0; i < 7; ++i) plan.push_back({DemoRole::Reliever, 1, false});
  plan.push_back({DemoRole::Closer, 1, false});
  const DemoRole reserveRoles[] = {DemoRole::UtilityInfielder, DemoRole::Starter, DemoRole::FourthOutfielder,
                                   DemoRole::Reliever};
  for (int i = 0; i < reserves; ++i) {
    // The four roles repeat in turn, so a fifth reserve is a utility infielder again.
    const DemoRole role = reserveRoles[i % 4];
    const int position = role == DemoRole::UtilityInfielder ? 6 : (role == DemoRole::FourthOutfielder ? 8 : 1);
    plan.push_back({role, position, true});
  }
  return plan;
}

store::PlayerRecord MakeDemoPlayer(const RosterSpot& spot, const store::EraRecord& era, const PlayerContext& context,
                                   const std::string& firstName, const std::string& lastName, int uniform) {
  PlayerRecord p;
  p.LastName.Set(lastName);
  p.FirstName.Set(firstName);
  p.ShortName.Set(lastName);
  const bool pitcher = IsPitcher(spot);
  const int hand = UniformInt(1, 100);
  p.Throws.Set(hand <= (pitcher ? 28 : 12) ? "L" : "R");
  // Catchers, second basemen, third basemen and shortstops always throw right. The draw above is
  // made for them too, so the count of draws does not depend on the position.
  if (spot.Position == 2 || spot.Position == 4 || spot.Position == 5 || spot.Position == 6) p.Throws.Set("R");
  const int bats = UniformInt(1, 100);
  // Needs the final throwing hand: a left-handed thrower bats left unless he is a switch hitter.
  // Of right-handed throwers about 12 percent switch, 28 bat left and 60 bat right.
  p.Bats.Set(bats <= 12 ? "S" : (bats <= 40 || p.Throws.Str() == "L" ? "L" : "R"));
  p.Age = static_cast<std::uint8_t>(std::clamp(Round(Gaussian(28, 3.5)), 21, 40));
  p.Season = static_cast<std::int16_t>(context.Season);
  p.League = static_cast<std::int16_t>(context.League);
  p.HomePark = static_cast<std::int16_t>(context.HomePark);
  // The team number in both its forms, so the loader keeps the player on his team.
  p.Team = static_cast<std::int16_t>(context.Team);
  // This older field is a single byte; team numbers from 99 up are stored as 0.
  p.OldTeamNumber = static_cast<std::uint8_t>(context.Team < 99 ? context.Team : 0);
  p.TeamMigrated = 251;
  p.SituationMarker = 99;
  p.Inactive = spot.Reserve ? 1 : 0;
  p.Uniform = static_cast<std::uint8_t>(uniform);
  p.UniformMarker = 99;
  p.OriginalTeam.Set(context.TeamAbbreviation);
  p.OriginalTeamMarker = 99;
  p.DisplayWithPitchers = pitcher ? 1 : 0;
  p.DisplayWithBatters = pitcher ? 0 : 1;
  p.CatcherArm = Rating(Gaussian(5, 1.8));
  p.OutfieldArm = Rating(Gaussian(5, 1.8));

  MakeBatting(p, spot, era, context);
  if (pitcher) {
    MakePitching(p, spot, era);
    // A pitcher who came to the plate batted in some of his games.
    const BattingStatLine& batting = p.SeasonBatting;
    const int plateAppearances = batting.AB + batting.BB + batting.HBP + batting.SH + batting.SF;
    if (plateAppearances > 0) {
      // 60 plate appearances make 26 games. The result stays between 1 and the games he pitched,
      // which must therefore be at least 1, as the draws in MakePitching ensure.
      p.BattingExtra[1].G = static_cast<std::int16_t>(std::clamp(Round(plateAppearances / 2.3), 1, int{p.Pitching[1].G}));
    }
  }
  if (!pitcher) {
    // Taken from the finished batting line, so this has to follow MakeBatting; pitchers received
    // their targets in MakePitching.
    p.TargetAtBats = p.SeasonBatting.AB;
    p.TargetGames = store::ClampToByte(p.BattingExtra[1].G);
  }
  return p;
}

}  // namespace zephra::generator
