/*
 * Gives a free agent a number that says how much the drafting team should want him. The base is
 * his salary value plus a weighted part of his prospect value, with random noise. An ordinary
 * candidate is then judged against the roster's holes, its depth and the general manager's tastes,
 * while a very high score skips that stage. Last come the adjustments for the wanted kind of
 * player and for a team in need mode. Draws come from one random sequence, so moving a step or a
 * draw changes the results that follow.
 */
#include "teams/draft/computer_pick/candidate_score.h"

#include <algorithm>
#include <initializer_list>

#include "manager/general_manager/roster_trim.h"
#include "ratings/state.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::teams {

namespace {

using store::NextRandom;
using store::RandomInt;

// The valuation of the last pool load; a player it did not value counts 0.
double SalaryValue(int player) {
  auto& values = ratings::LeagueValues();
  return static_cast<std::size_t>(player) <= values.SalaryValues.size() ? values.LeagueSalaryValues(player) : 0;
}
double ProspectValue(int player) {
  auto& values = ratings::LeagueValues();
  return static_cast<std::size_t>(player) <= values.ProspectValues.size() ? values.LeagueProspectValues(player) : 0;
}

// Whether the candidate would be a regular, by kind; the draws are made for
// the tests of his kind.
struct RegularFlags {
  bool Any = false;
  bool Starter = false;
  bool Reliever = false;
  bool Position = false;
};

// A pitcher who started at least 30 percent of his games is tested as a starter, any other as a
// reliever. A starter must pass both tests, a reliever just one. The draws are taken before the
// tests, so a failed test does not shorten the random sequence.
RegularFlags WouldBeRegular(const store::PlayerRecord& p, int position) {
  RegularFlags r;
  const store::PitchingStatLine& s = p.Pitching[1];
  const double innings = s.Outs / 3.0;
  if (position == 1) {
    if (s.GS >= 0.3 * s.G) {
      const int starts = RandomInt(5);
      const int inningsDraw = RandomInt(20);
      r.Starter = s.GS >= 10 + starts && innings >= 130 + inningsDraw;
    } else {
      const int games = RandomInt(15);
      const int inningsDraw = RandomInt(15);
      const int saves = RandomInt(10);
      r.Reliever = s.G >= 40 + games || innings >= 65 + inningsDraw || s.Sv >= 5 + saves;
    }
  } else {
    r.Position = p.SeasonBatting.AB + p.SeasonBatting.BB >= 150 + RandomInt(100);
  }
  r.Any = r.Starter || r.Reliever || r.Position;
  return r;
}

// The weight of the prospect value in the score (steps of the team's holes
// and the general manager's age preference).
double ProspectWeight(const TeamJudgement& t, const GMPreferences& g, double salary, double prospect) {
  // An age preference of 0, 1 or 2 starts the weight at 0.1, 1.0 or 1.9. The cuts below multiply:
  // preference 1 in need mode with two regular starters gives 1.0 * 0.7 * 0.7 = 0.49, before any
  // thin position takes its own 0.7.
  double j = 0.1 + 0.9 * g.Age;
  if (t.NeedMode) j *= 0.7;
  double l = t.RegularStarters <= 2 ? j * 0.7 : j;
  for (int position = 2; position <= 9; ++position) {
    if (t.CoveredGamesAt(position) < 150 || t.RegularsAt(position) == 0) l *= 0.7;
  }
  const double g7 = l * 0.7;
  if (t.Regulars < 5 + RandomInt(5)) l = g7;
  if (t.Regulars < 8 + RandomInt(5)) l *= 0.7;
  // An outstanding player gets the uncut starting weight back, whatever holes the team has. The
  // check follows the two draws above, so they are used up either way.
  if (prospect + salary > 900 && salary > 199) return 0.1 + 0.9 * g.Age;
  return t.Regulars < 11 + RandomInt(5) ? l * 0.7 : l;
}

bool IsPitcherKind(WantedKind kind) {
  return kind == WantedKind::kPitcher || kind == WantedKind::kStarter || kind == WantedKind::kRelief;
}

// The factor f for each mark of `marks` not above `value`.
double PerMark(double score, double f, std::initializer_list<double> marks, double value) {
  for (double mark : marks) {
    if (mark <= value) score *= f;
  }
  return score;
}

// Holds references to the judgement and the preferences, so both must outlive it; `ScoreCandidate`
// uses it as a temporary within one call.
class CandidateScorer {
 public:
  CandidateScorer(const TeamJudgement& team, const GMPreferences& prefs) : t_(team), g_(prefs) {}

  double Score(int player, const store::PlayerRecord& p) {
    const int pos = manager::DraftPosition(p);
    WantedKind kind = t_.Wanted;
    const double salary = SalaryValue(player);
    const double prospect = ProspectValue(player);
    const double h = ProspectWeight(t_, g_, salary, prospect);
    // For example, weight 0.1, prospect value 200 and salary value 150 give 20 + 150 = 170 before
    // the noise.
    double score = h * prospect + salary;
    const double up = NextRandom();
    const double down = NextRandom();
    score = score * (1 + 0.1 * up - 0.1 * down);
    RegularFlags regular;
    // A star drops the wanted kind, so being a pitcher or not costs him nothing. His `regular`
    // flags stay false and he gets no bonus either, but the need mode test below still applies.
    if (score > 900 + RandomInt(300)) {
      kind = WantedKind::kNone;
    } else {
      regular = WouldBeRegular(p, pos);
      score = Judged(p, pos, kind, regular, h, salary, prospect, score);
    }
    // `kind` may have been narrowed by `Judged` to starter or relief, and both still count as
    // pitcher here. The wrong kind falls to a ten-thousandth, which leaves him a choice only when
    // little else is on offer.
    if (IsPitcherKind(kind)) {
      if (pos != 1) score *= 0.0001;
      else if (regular.Any) score += 1000;
    } else if (kind == WantedKind::kPosition) {
      if (pos == 1) score *= 0.0001;
      else if (regular.Position) score += 1000;
    }
    // A team with holes needs players who can fill them now, so little playing time cuts the score
    // to a thousandth, even for a star.
    if (t_.NeedMode) {
      if (pos != 1) {
        if (p.SeasonBatting.AB + p.SeasonBatting.BB < 150 + RandomInt(100)) score *= 0.001;
      } else if (p.Pitching[1].Outs / 3.0 < 30) {
        score *= 0.001;
      }
    }
    return score;
  }

 private:
  // The steps a star skips: the team's holes and depth, the preferences and age.
  double Judged(const store::PlayerRecord& p, int pos, WantedKind& kind, const RegularFlags& regular, double h,
                double salary, double prospect, double score) const {
    const store::PitchingStatLine& s = p.Pitching[1];
    const int thinRegulars = RandomInt(5);
    const int thinRoster = RandomInt(8);
    if (t_.Regulars <= 5 + thinRegulars || t_.RosterCount <= 28 + thinRoster) {
      // For a pitcher the line is 101 outs, or 33 2/3 innings, and 11 games; falling short of
      // either one is enough.
      const bool lowUsage = pos != 1 ? p.SeasonBatting.AB + p.SeasonBatting.BB <= 100 : s.Outs < 101 || s.G < 11;
      if (lowUsage) score *= 0.001;
    }
    if ((kind == WantedKind::kPitcher && pos != 1) || (kind == WantedKind::kPosition && pos == 1)) {
      // Starts the score afresh, without the noise or the cut above, and takes only a fifth of the
      // weighted prospect part. With weight 1, prospect 300 and salary 200 it is (60 + 200) * 0.7
      // = 182.
      score = (0.2 * h * prospect + salary) * 0.7;
      for (int base : {5, 11}) {
        const int coin = RandomInt(2);
        const int draw = RandomInt(5);
        if (coin == 1 && t_.Regulars > base + draw) score *= 0.3;
      }
      if (t_.Regulars > 18 + RandomInt(5)) score *= 0.3;
    }
    if (kind == WantedKind::kPitcher) {
      const double y = 5.0 / 11 + 0.03 * g_.Kind[1] - 0.03 * (g_.Kind[2] - 1);
      // The number of starters aimed at. With 20 regulars, a share of 0.40, `Kind[1]` 0 and
      // `Kind[2]` 1 it is 20 * 0.40 * 5/11, about 3.6: three starters lean to another starter,
      // four to relief. The relief test runs last and wins when both hold.
      const double target = t_.Regulars * t_.PitcherShare * y;
      const int coin = RandomInt(2);
      const int starters = RandomInt(2);
      const int many = RandomInt(5);
      const int some = RandomInt(5);
      if ((coin == 1 && t_.RegularStarters <= starters) || (t_.Regulars >= 15 + many && t_.RegularStarters <= target)) {
        kind = WantedKind::kStarter;
      }
      if (t_.Regulars >= 9 + some && t_.RegularStarters >= target) kind = WantedKind::kRelief;
    }
    if (pos == 1 && (kind == WantedKind::kStarter || kind == WantedKind::kRelief)) {
      // The number of starts that separates the two roles, drawn anew for each candidate as a
      // share of his games from 0.20 up towards 0.35.
      const double m = static_cast<double>(store::RoundHalfEven((0.2 + 0.15 * NextRandom()) * s.G));
      if (kind == WantedKind::kStarter) {
        const int draw = RandomInt(3);
        if (s.GS < m || (t_.RegularStarters <= draw && !regular.Starter)) score *= 0.5;
      } else if (s.GS < m) {
        if (t_.RegularRelievers <= RandomInt(3) && !regular.Reliever) score *= 0.5;
      } else {
        score *= 0.1;
      }
    }
    if (pos == 1) {
      const bool starter = s.GS > 0.3 * s.G;
      for (int rank = 1; rank <= 5; ++rank) {
        if (starter && rank > t_.RegularStarters) continue;
        const double depth = t_.Depth(rank, starter ? 1 : 0);
        // Each comparison uses the score already cut. Against depths of 150, 120 and 80 a score of
        // 100 falls to 70, then 49, then 34.3, so one weak showing can cost him at several ranks.
        if (depth > 0 && score < depth) score *= 0.7;
      }
    }
    if (pos >= 2 && (kind == WantedKind::kNone || kind == WantedKind::kPosition)) {
      // Many regulars but few position players: the score is rebuilt from the values, which
      // replaces the factors applied so far.
      if (t_.Regulars > 10 + RandomInt(10) && t_.RegularPositionPlayers <= 7) score = 0.2 * h * prospect + salary;
      for (int rank = 1; rank <= 5; ++rank) {
        if (t_.CoveredGamesAt(pos) >= 155 && score < t_.Depth(rank, pos) && t_.RegularsAt(pos) >= rank) score *= 0.5;
      }
      const double best = t_.Depth(1, pos);
      const int draw = RandomInt(7);
      // Counts the lead over the team's best at the position twice: 300 against 250 becomes 350.
      if (best > 0 && score > best && t_.Regulars > draw) score = 2 * score - best;
      // A player whose salary value and a tenth of his prospect value stay under the team's best
      // there is scored on salary alone. Catchers keep the most, then second base, shortstop and
      // center field. This overrides the step above.
      if (salary + 0.1 * prospect < best) {
        const double f = pos == 2 ? 0.8 : pos == 4 || pos == 6 || pos == 8 ? 0.6 : 0.4;
        score = salary * f;
      }
    }
    score = Preferred(p, pos, score);
    // Each year away from 30 counts 1 or 3 percent: with preference 2 a player of 22 gets 1.24 and
    // one of 35 gets 0.85. Ages of 14 or less are left out of this.
    if (p.Age > 14) {
      if (g_.Age == 1) score *= 1 + 0.01 * (30 - p.Age);
      if (g_.Age == 2) score *= 1 + 0.03 * (30 - p.Age);
    }
    return score;
  }

  // Scales the score by how large each preference is within the sum of all six, so a strong taste
  // for one thing weakens the others. For pitchers, `Kind[1]` 2 with a sum of 10 gives a starter 1
  // + 0.5 * 3 / 10 = 1.15.
  double Preferred(const store::PlayerRecord& p, int pos, double score) const {
    const double sum = g_.Sum;
    const store::PitchingStatLine& s = p.Pitching[1];
    if (pos == 1) {
      const int kind = sum > 0 && s.GS > 0.3 * s.G ? 1 : 2;
      return score * (1 + 0.5 * (g_.Kind[kind] + 1) / sum);
    }
    const store::BattingStatLine& b = p.SeasonBatting;
    const double power = 1 + 0.1 * (g_.Kind[3] + 1) / sum;
    // A hitter with 45 home runs reaches the marks 20, 30 and 40, so the factor applies three
    // times.
    score = PerMark(score, power, {20, 30, 40, 50, 60}, b.HR);
    score = PerMark(score, power, {30, 40, 50, 60}, b.Doubles);
    if (b.AB > 100) {
      const double average = 1 + 0.1 * (g_.Kind[4] + 1) / sum;
      const double hitting = static_cast<double>(b.H) / b.AB;
      // The marks .280 to .340 as a loop in steps of .01 reaches them.
      for (double mark = 0.28; mark <= 0.35; mark += 0.01) {
        if (mark <= hitting) score *= average;
      }
    }
    score = PerMark(score, 1 + 0.05 * (g_.Kind[5] + 1) / sum, {7, 8, 9, 10}, p.Range[pos]);
    if (b.AB > 100) score = PerMark(score, 1 + 0.05 * (g_.Kind[6] + 1) / sum, {7, 8, 9, 10}, p.BaseRun);
    return score;
  }

  const TeamJudgement& t_;
  const GMPreferences& g_;
};

}  // namespace

GMPreferences PreferencesOf(int team) {
  const store::DraftPreferences& prefs = store::League().DraftPrefs;
  GMPreferences g;
  for (int kind = 1; kind <= 6; ++kind) {
    g.Kind[kind] = prefs.Preferences(team, kind);
    // The 1 added for each kind keeps `Sum`, the divisor in `Preferred`, above zero when all six
    // preferences are 0.
    g.Sum += g.Kind[kind] + 1;
  }
  g.Age = prefs.DraftAgePreference[team];
  return g;
}

double ScoreCandidate(const TeamJudgement& team, const GMPreferences& prefs, int player, const store::PlayerRecord& p) {
  return CandidateScorer(team, prefs).Score(player, p);
}

}  // namespace zephra::teams
