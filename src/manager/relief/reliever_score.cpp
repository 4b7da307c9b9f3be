/*
 * Rates one bullpen man for the present situation; the caller takes the highest rating above 0.
 * ScoreReliever fills a Man with the game's facts and a base score, then the part for the wanted
 * role, the common rules and FinalAdjustments each change that score in place. Additions and
 * multiplications are mixed, so order decides the result: a cut shrinks just what was gathered
 * before it, and even a 0 can be raised by a later addition. Relief() must have been filled by
 * AssessReliefSituation beforehand, and the draws mean two calls may differ.
 */
#include "manager/relief/reliever_score.h"

#include <algorithm>
#include <cstdlib>

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// One man being scored and the situation he is scored in.
struct Man {
  const ReliefScoring* scoring = nullptr;
  const ReliefTables* relief = nullptr;
  const store::PlayerRecord* p = nullptr;
  int slot = 0;
  int hand = 1;   // his throwing hand
  int other = 2;  // the other hand
  int epc = 0;
  bool shortRest = false;
  // Stays false unless daily lineups are in use and he has real starts.
  bool scheduledStarter = false;
  int games = 0;  // real games, starts, saves, outs
  int starts = 0;
  int saves = 0;
  int outs = 0;
  double ipg = 0;
  int inning = 1;
  int scheduled = 9;
  // The inning on a nine-inning scale: the sixth of seven scheduled is 8.
  int adjustedInning = 1;
  int lead = 0;  // the fielding side's
  int runDifference = 0;
  bool blowout = false;
  int battersFaced = 0;  // by the pitcher in the game
  double score = 0;

  const store::PlayerRecord& P() const { return *p; }
  bool Role(ReliefRole r) const { return relief->Role == r; }
  bool CloserEither(int above) const { return P().CloserRank[1] > above || P().CloserRank[2] > above; }
  bool CloserBoth(int above) const { return P().CloserRank[1] > above && P().CloserRank[2] > above; }
  bool NoBullpenRank() const {
    return P().CloserRank[1] + P().CloserRank[2] + P().SetupRank[1] + P().SetupRank[2] + P().LongRelief + P().MopUp == 0;
  }
  // He pitched on any of the last `days` days.
  bool PitchedWithin(int days) const {
    for (int day = 1; day <= days; ++day) {
      if (P().RecentPitchCounts[day] != 0) return true;
    }
    return false;
  }
  // Speaks of the pitcher now in the game, not of the man scored: he has faced 15 batters and
  // there is more than one reliever to turn to.
  bool Tired() const { return scoring->manyRelievers && battersFaced >= 15; }
  bool FirstChoiceFor(int scoreClass, int inningClass) const {
    const int chosen = store::PreferredReliever(store::Managers(scoring->team), 1, scoreClass, inningClass);
    return chosen == slot;
  }
  int AtBats() const { return P().SeasonBatting.AB; }
};

using Rule = void (*)(Man&);

// The score gets 1000 per rank point, then the cuts stack: for a man short of 100 real games with
// both closer ranks at 5, 0.001 twice and 0.1 at the end leave a ten-millionth.
void LongRole(Man& m) {
  const int outs = m.inning <= 2 ? 12 : m.inning <= 4 ? 9 : m.relief->OutsRemaining;
  const double needed = NeededPitches(m.scoring->side, m.slot, outs);
  const store::PlayerRecord& p = m.P();
  m.score += p.LongRelief * 1000;
  if (needed > m.epc) m.score *= 0.01;
  if (m.epc < 15) m.score *= 0.001;
  if (p.LongRelief < 5 || m.games < 100) {
    if (m.CloserEither(4)) m.score *= 0.001;
    if (m.CloserBoth(4)) m.score *= 0.001;
    // The second draw happens only when the first comparison fails, so swapping the tests shifts
    // the random sequence.
    if (p.SetupRank[1] >= store::RandomInt(2) + 3 || p.SetupRank[2] >= store::RandomInt(2) + 3) m.score *= 0.1;
  }
  if (m.games > 99 && p.LongRelief == 5) m.score *= 10;
  if (m.CloserEither(4)) m.score *= 0.1;
}

void MopUpRole(Man& m) {
  m.score += m.P().MopUp * 1000;
  if (m.CloserEither(4)) m.score *= 0.0001;
  if (m.P().SetupRank[1] > 3 || m.P().SetupRank[2] > 3) m.score *= 0.001;
}

// How many of the first `n` coming batters bat from his throwing side.
int SameSideBatters(const Man& m, int n) {
  int count = 0;
  for (int i = 1; i <= n; ++i) count += m.relief->NextBatterSide[i] == m.hand ? 1 : 0;
  return count;
}

// A closer kept for the save is not wasted in a set-up inning.
bool SpareTheCloser(const Man& m) {
  const game::GameCounts& c = game::Game().Counts;
  // Only a man with both closer ranks at 5 or more and under 1.5 innings a game can be spared;
  // each test after this one names a case for using him anyway.
  if (!m.CloserBoth(4) || m.ipg >= 1.5) return false;
  if (m.P().SetupRank[1] >= store::RandomInt(3)) return false;
  if (m.inning > 8 && m.P().SetupRank[2] >= store::RandomInt(2)) return false;
  if (m.inning >= m.scheduled && m.games >= store::RandomInt(30) + 50) return false;
  if (m.inning == 9 && m.lead == 0) return false;
  return !(m.inning == 8 && c.FieldingSide == 1 && game::RunnerCount(c.BaseSituation) >= 2 &&
           c.Outs >= store::RandomInt(2) && m.lead == 0);
}

void SetupRole(Man& m) {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord& p = m.P();
  const int n = m.relief->OutsRemaining;
  const bool facesFirst = m.relief->NextBatterSide[1] == m.hand;
  double match = 0;
  if (n > 2) {
    const int k = SameSideBatters(m, 3);
    // Ranks weighted by how many of the next three batters suit him: 5 for his own side, 2 for the
    // other and two same-side batters give (10 + 2) / 3 = 4.
    match = (p.SetupRank[m.hand] * k + p.SetupRank[m.other] * (3 - k)) / 3.0;
    if (m.inning > 5 && (c.Outs > 0 || c.BaseSituation != game::BaseState::Empty)) {
      // Once the inning is under way from the sixth on, he is brought in for the man at bat, so
      // that one matchup replaces the average.
      match = facesFirst ? p.SetupRank[m.hand] : 0;
    }
  } else if (n > 0) {
    match = facesFirst ? p.SetupRank[m.hand] : 0;
  }
  match += 0.1 * p.SetupRank[m.hand] + 0.1 * p.SetupRank[m.other];
  m.score *= facesFirst ? 1.3 : 0.7;
  m.score += 1000 * match;
  // Applied after the match is added, so the best set-up men multiply all of it: 5000 becomes
  // 500000.
  if (m.slot == m.relief->PrimarySetupMan || m.slot == m.relief->BestSetupCandidate) m.score *= 100;
  if (SpareTheCloser(m)) m.score *= 0.0001;
  if (m.inning == 9 && !m.PitchedWithin(2) && m.runDifference < 2) m.score += 1000.0 * (p.CloserRank[1] + p.CloserRank[2]);
  if (m.games > 99 && p.SetupRank[1] == 5) m.score *= 10;
  if (m.epc < 10) m.score *= 0.001;
}

void CloserRole(Man& m) {
  const store::PlayerRecord& p = m.P();
  const int n = m.relief->OutsRemaining;
  double needed = NeededPitches(m.scoring->side, m.slot, n);
  // A proven saver is asked for just 5 pitches from the ninth on, so the shortage cut below can
  // reach him only with a count under 2.
  if (m.inning > 8 && m.saves >= store::RandomInt(10) + 5) needed = 5;
  double match = 0;
  if (n >= 1 && n <= 3) {
    const int k = SameSideBatters(m, n);
    // With three outs to go and two same-side batters, ranks 5 and 4 give (10 + 4) / 3 = 4.67. Two
    // outs to go weigh just two batters.
    match = (p.CloserRank[m.hand] * k + p.CloserRank[m.other] * (n - k)) / static_cast<double>(n);
  } else if (n >= 4) {
    match = (p.CloserRank[1] + p.CloserRank[2]) / 2.0;
    if (match >= 4.5 && m.epc > needed) match *= 10;
  }
  // These raise the base score before the match is added, the reverse of SetupRole; a man holding
  // both places gets 50 times.
  if (m.slot == m.relief->CloserCandidate) m.score *= 10;
  if (m.slot == m.relief->BestCloserCandidate) m.score *= 5;
  m.score += 1000 * match;
  if (needed > m.epc + 3 && m.saves < store::RandomInt(7)) m.score *= 0.01;
  if (p.CloserRank[1] == 0 && p.CloserRank[2] == 0) m.score *= 0.001;
  // Lifts an established closer far above the thousands of the other parts, though later cuts can
  // still shrink it.
  if (m.inning > 8 && m.epc > 4 && m.CloserEither(4) && m.saves >= store::RandomInt(10) + 5) m.score += 1000000;
}

// The role parts, by `ReliefRole`.
constexpr Rule kRoleParts[] = {SetupRole, CloserRole, LongRole, MopUpRole};

// The common rules, in the order they apply.
constexpr Rule kCommonRules[] = {
    [](Man& m) {  // a tired first-choice closer is not spent on a lost cause
      if (m.lead < 0 && m.CloserEither(4) && m.PitchedWithin(3)) m.score *= 0.01;
    },
    [](Man& m) {  // the men kept for the 9th-inning leads
      if (m.Role(ReliefRole::Closer) || m.games >= store::RandomInt(20) + 90) return;
      // Score classes 4 and 5 in inning class 5 are ninth-inning leads of one run and of two or
      // three, as ScoreClass and InningClass number them when the reliever is chosen.
      if (m.FirstChoiceFor(4, 5)) m.score *= 0.001;
      if (m.FirstChoiceFor(5, 5)) m.score *= 0.001;
    },
    [](Man& m) {  // the men kept for the next innings
      if (m.scoring->inningClass < 5 && m.FirstChoiceFor(m.scoring->scoreClass, m.scoring->inningClass + 1)) m.score *= 0.001;
      if (m.scoring->inningClass < 4 && m.FirstChoiceFor(m.scoring->scoreClass, m.scoring->inningClass + 2)) m.score *= 0.001;
    },
    [](Man& m) {  // a rested reliever for a settled game late in the season
      if (m.inning <= 7 || m.runDifference <= 2 || TeamGamesPlayed(m.scoring->team) <= 5 || m.games <= 2) return;
      double x = 1;
      // Longer rest adds more: last used three days ago he gets x = 6 and 6000 points, not used
      // for four days 16 and 16000.
      if (m.games - m.starts > store::RandomInt(100)) {
        if (!m.PitchedWithin(2)) x += 5;
        if (!m.PitchedWithin(3)) x += 5;
        if (!m.PitchedWithin(4)) x += 5;
      }
      m.score += 1000 * x;
    },
    [](Man& m) {
      // Indexed by inning, entry 0 unused: he needs 25 pitches in the first three innings, 20 in
      // the next two and 15 in the sixth and seventh.
      constexpr int kShortBy[] = {0, 25, 25, 25, 20, 20, 15, 15};
      if (m.inning >= 1 && m.inning <= 7 && m.epc < kShortBy[m.inning]) m.score *= 0.1;
    },
    [](Man& m) {
      if (m.games - m.starts > store::RandomInt(10) + 3) m.score += 1000;
    },
    [](Man& m) {
      if (m.games < 3 && m.AtBats() > 100) m.score *= 0.001;
    },
    [](Man& m) {
      if (store::FatigueTables().OverUsedPitcher(m.scoring->side, m.slot) == 1) m.score *= 0.01;
    },
    [](Man& m) {  // an old-time closer in a tie late
      if (m.P().Season < 1985 && m.inning > 7 && m.ipg > 1.3 && m.lead == 0 && m.CloserBoth(3) && m.saves > 19 &&
          m.epc > 30) {
        m.score += 20000;
      }
      if (m.inning == 9 && m.lead == 0 && m.CloserBoth(3) && m.saves > 19 && m.epc > 30) m.score += 20000;
    },
    [](Man& m) {  // a rested starter stays a starter
      const bool starter = m.starts > store::RandomInt(5) + 5 && m.P().Pitching[2].GS > store::RandomInt(5);
      if (starter && m.P().Season > 1979 && !m.PitchedWithin(2)) m.score *= 0.1;
    },
    [](Man& m) {
      // Draws blur the line for men with few real games. All three cuts together leave 0.00005 of
      // the score, and two of them need a game within three runs.
      if (m.games < store::RandomInt(5)) m.score *= 0.5;
      if (m.runDifference < 4 && m.games < store::RandomInt(3) + 3) m.score *= 0.01;
      if (m.runDifference < 4 && m.outs <= store::RandomInt(25) + 15) m.score *= 0.01;
    },
    [](Man& m) {  // a position player pitches only when all is lost
      if (m.games != 1 || m.AtBats() <= 10) return;
      const game::GameCounts& c = game::Game().Counts;
      // Side 2 bats last and with a lead has no need of its ninth, so side 1 then takes the field
      // for the last time in the eighth.
      const bool lastDefence = (m.inning == 9 && c.BattingSide == 1) || (m.inning == 8 && c.BattingSide == 2);
      m.score = m.lead <= -10 && lastDefence ? 10000 : 0;
    },
    [](Man& m) {
      if (m.games > 0 && static_cast<double>(m.starts) / m.games >= 0.95 && m.NoBullpenRank()) m.score *= 0.0001;
    },
    [](Man& m) {  // his relief window, once the pitcher has worked a while
      const int from = m.P().DontPitchUntil;
      if (m.Tired() && from > 0 && m.adjustedInning < from) {
        m.score *= 0.0001;
        if (m.inning != 8 && m.CloserEither(4)) m.score = 0;
      }
      const int past = m.P().DontPitchPast;
      if (m.Tired() && past > 0 && past > m.adjustedInning) m.score *= 0.0001;
      if (m.Tired() && m.lead > 0 && m.P().DontPitchWhenLeading == 1) m.score *= 0.0001;
      if (m.Tired() && m.lead < 0 && m.P().DontPitchWhenBehind == 1) m.score *= 0.0001;
    },
    [](Man& m) {
      if (!m.scoring->manyRelievers) return;
      if (m.blowout && m.P().PitchOnlyInBlowouts == 1) m.score += 10000;
      if (!m.blowout && m.P().PitchOnlyInBlowouts == 1) m.score = 0;
      if (m.blowout && m.P().DontPitchInBlowouts == 1) m.score = 0;
    },
    [](Man& m) {
      // Whole-number division: up to 8 outs pass as 2 innings, so such a man is out unless it is
      // the ninth or later with a gap of seven runs.
      if (m.games < 3 && m.outs / 3 <= 2 && !(m.inning >= 9 && m.runDifference >= 7)) m.score = 0;
    },
    [](Man& m) {
      // Replaces what all earlier rules gave, zeros included: 40 games with 5 starts score 350 +
      // 40 = 390. The rules below still apply.
      if (m.scoring->secondPass && !m.scheduledStarter) m.score = (m.games - m.starts) * 10 + m.games;
    },
    [](Man& m) {
      if (m.games == 0 && m.NoBullpenRank()) m.score = 0;
    },
    [](Man& m) {
      // He stays available as a last resort: 8000 shrinks to 0.8 plus a small draw.
      if (m.shortRest && m.score >= 1) m.score = m.score * 0.0001 + store::RandomInt(3);
    },
    [](Man& m) {  // his player-card preferences
      // Has to come after the second-pass rule, which overwrites the zeros set by the earlier
      // blowout rule.
      const store::PlayerRecord& p = m.P();
      if (p.DontPitchInRelief == 1) m.score = 0;
      if (!m.blowout && p.PitchOnlyInBlowouts == 1) m.score = 0;
      if (m.blowout && p.DontPitchInBlowouts == 1) m.score = 0;
      if (m.lead > 0 && p.DontPitchWhenLeading == 1) m.score *= 0.0001;
      if (m.lead < 0 && p.DontPitchWhenBehind == 1) m.score *= 0.0001;
    },
    [](Man& m) {  // too early in the game for him, and still tired
      const int from = m.P().DontPitchUntil;
      if (!m.Tired() || from <= 0 || m.adjustedInning >= from) return;
      if (m.P().RecentPitchCounts[1] != 0 || m.P().RecentPitchCounts[2] > 20) m.score = 0;
      if (m.adjustedInning < from - 1) m.score = 0;
    },
    [](Man& m) {  // the rotation's starters
      const double startShare = m.starts / (m.games + 0.1);
      if (m.P().BullpenSpot > 9 && startShare > 0.9) m.score = 0;
      if (m.P().Pitching[1].CG > 9 && startShare > 0.6 && m.P().Season <= store::RandomInt(20) + 1950) m.score *= 0.001;
    },
    [](Man& m) {  // his limits against batters of a hand
      const bool limitLeft = m.P().VsRightSpecialist == 1;
      const bool limitRight = m.P().VsLeftSpecialist == 1;
      const bool leftBatter = store::Cursor().HandIndex == 1;
      // Here 5000 becomes 500 against a left-handed batter and 15000 against others. HandIndex
      // holds the batter's side because ChooseOnePass sets it before scoring.
      if (limitLeft) m.score *= leftBatter ? 0.1 : 3;
      if (limitRight) m.score *= leftBatter ? 3 : 0.1;
    },
    [](Man& m) {  // a real reliever, free to relieve and rested
      if (m.games <= 0) return;
      // A free, rested real pitcher gains 3100 in this rule, so a score cut to nearly nothing
      // above still reaches that much.
      m.score += 100;
      if (m.P().DontPitchInRelief == 0) m.score += 1000;
      if (!m.scheduledStarter) m.score += 1000;
      if (!m.shortRest) m.score += 1000;
    },
    [](Man& m) {  // a dead-ball workhorse may still relieve
      if (m.P().Season < 1906 && m.P().Pitching[2].GS > 44 && m.P().DontPitchInRelief == 1 && m.score > 1) m.score = 1;
    },
    [](Man& m) {  // the rotation is kept whole
      const int season = m.P().Season;
      if (m.epc <= 80 || season <= 1949) return;
      const int starters = Roster().StarterCount;
      // The cuts stack: for a man of season 2005, two starters or fewer trigger all three and
      // leave a billionth of the score.
      if (starters <= 2) m.score *= 0.001;
      if (starters < 4 && season > 1959) m.score *= 0.001;
      if (starters < 5 && season > 1999) m.score *= 0.001;
    },
    [](Man& m) {  // his pace against his real season
      const game::GameState& g = game::Game();
      const int seasonGames = store::UsageTables().SideSeasonGames(m.scoring->side, m.slot);
      const int played = TeamGamesPlayed(m.scoring->team);
      const bool guard = (!m.Role(ReliefRole::Closer) || m.saves < 10) && g.GameType != game::GameKind::Exhibition &&
                         !g.PlayoffGame && played > 10 && seasonGames > 30;
      if (!guard) return;
      const store::PitchingStatLine& replay = m.P().Pitching[2];
      // Judged only past a tenth of his real games plus 3, so a few early outings do not count
      // against him: with 60 real games, from the tenth one on.
      if (replay.G > 0.1 * m.games + 3) {
        const double r1 = static_cast<double>(m.games) / seasonGames;
        const double r2 = static_cast<double>(replay.G) / played;
        // 60 games of 162 is a rate of 0.370; 25 of 50 in the replay is 0.5, 1.35 times as much,
        // so both cuts apply and leave 0.81.
        if (r2 > 1.1 * r1) m.score *= 0.9;
        if (r2 > 1.2 * r1) m.score *= 0.9;
        if (m.runDifference > 3 && r2 > 1.1 * r1) m.score *= 0.7;
      }
      if (m.outs > 0 && m.outs < replay.Outs) {
        const double base = store::PitchPenaltiesActiveIn(store::League().LeagueRules) ? 0.1 : 0.3;
        m.score *= store::NextRandom() * 0.3 + base;
      }
    },
    [](Man& m) {  // long men early
      if (m.inning > 4) return;
      if (m.ipg < 2) m.score *= 0.1;
      if (m.ipg < 1.5) m.score *= 0.1;
      if (m.saves > 9) m.score *= 0.1;
    },
    [](Man& m) {
      if (m.inning < m.P().DontPitchUntil) {
        m.score *= 0.1;
        if (m.saves > 9) m.score *= 0.1;
      }
      // With two or fewer rested pitchers, a man good for 80 or more is saved through the
      // scheduled innings.
      if (m.inning <= m.scheduled && Roster().RestedPitcherCount[m.scoring->side] <= 2 && m.epc > 79) m.score *= 0.001;
    },
};

void FinalAdjustments(Man& m) {
  const store::PlayerRecord& p = m.P();
  const bool reliefOk = p.DontPitchInRelief == 0;
  if (!reliefOk) {
    m.score = 0;
  } else if (m.games > 0 && !m.shortRest) {
    m.score += 1000 + store::RandomInt(3);
    const int batterHand = m.relief->BatterHand;
    if (m.Role(ReliefRole::Long)) m.score += p.LongRelief * 1000;
    if (m.Role(ReliefRole::Setup)) m.score += p.SetupRank[batterHand] * 1000;
    if (m.Role(ReliefRole::Closer)) m.score += p.CloserRank[batterHand] * 1000;
    if (m.starts < 0.9 * m.games) {
      m.score += 1000;
      if (m.games < 3 && m.AtBats() > 100) m.score *= 0.5;
      if (p.CloserRank[1] < 5 && p.CloserRank[2] < 5) m.score += 10;
    }
  }
  if (!m.shortRest && reliefOk && m.starts < 0.7 * m.games) m.score += 1000;
  if (m.Role(ReliefRole::Closer) && m.epc > 4 && m.CloserEither(4)) {
    const bool late = m.inning > 8 || (m.inning == 8 && m.outs / 3.0 / (m.games + 0.1) > 1.1 + store::NextRandom() * 0.15);
    if (late && m.saves >= store::RandomInt(10) + 5) m.score += 100000;
  }
  if (m.inning + 1 < p.DontPitchUntil) m.score *= 0.00001;
  if (m.games < 4 && m.AtBats() > 50) m.score *= 0.001;
  // Placed here so that none of the bonuses above help a scheduled starter; the emergency line
  // below still can.
  if (m.scheduledStarter) {
    m.score = 0;
  } else if (m.games > 0) {
    m.score += 100;
  }
  const bool noPitcher = game::Game().Counts.Fielders(m.scoring->side, 1) == 0;
  if (noPitcher && m.games > 0 && !m.scheduledStarter) m.score += store::RandomInt(3);
  // When the pitcher is spent or missing, a man with fewer pitches in him gains more: a count of
  // 40 adds 960, while a scheduled starter with 90 gets 710 and so becomes eligible.
  if ((m.relief->PitcherSpent || noPitcher) && m.games > 0) m.score += 1000 - m.epc - (m.scheduledStarter ? 200 : 0);
}

// The look-ahead's month lengths.
int MonthDays(int month) {
  constexpr int kDays[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[std::clamp(month, 0, 12)];
}

bool StartsOn(int team, int slot, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  for (int game = 1; game <= 2; ++game) {
    for (int entry = 1; entry <= 10; ++entry) {
      if (store::DailyLineupSlot(manager, lineups, month, day, entry, game) == slot &&
          store::DailyLineupMark(manager, lineups, month, day, entry, game) == 1) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ScheduledStarter(int side, int team, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (!store::IsTeamNumber(team)) return false;
  int month = game::Game().CurrentMonth;
  int day = game::Game().CurrentDay;
  bool scheduled = StartsOn(team, slot, month, day);
  const int starts = p.Pitching[1].GS;
  // 35 real starts look three days ahead; a season up to 1970 halves that, rounded down to 1.
  int ahead = starts > 38 ? 2 : starts > 33 ? 3 : 4;
  if (p.Season <= 1970) ahead = static_cast<int>(store::Int(0.5 * ahead));
  for (int i = 1; i <= ahead; ++i) {
    if (++day > MonthDays(month)) {
      day = 1;
      month = month % 12 + 1;
    }
    if (StartsOn(team, slot, month, day)) scheduled = true;
  }
  return scheduled;
}

double ScoreReliever(const ReliefScoring& scoring, int slot) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const ReliefTables& relief = Relief();
  Man m;
  m.scoring = &scoring;
  m.relief = &relief;
  m.p = &store::Sides().SidePlayers(scoring.side, slot);
  m.slot = slot;
  m.hand = ThrowingHand(m.P());
  m.other = 3 - m.hand;
  m.epc = store::FatigueTables().EstimatedPitchCount(scoring.side, slot);
  m.shortRest = store::FatigueTables().EstimatedPitchCountFlag(scoring.side, slot) == 1;
  const store::PitchingStatLine& real = m.P().Pitching[1];
  m.games = real.G;
  m.starts = real.GS;
  m.saves = real.Sv;
  m.outs = real.Outs;
  m.ipg = InningsPerGame(real);
  m.inning = c.Inning;
  m.scheduled = c.ScheduledInnings;
  m.adjustedInning = c.Inning + 9 - c.ScheduledInnings;
  m.lead = FieldingLead();
  m.runDifference = std::abs(m.lead);
  m.blowout = Bench().BlowoutGame;
  m.battersFaced = Bench().PitcherGameBattersFaced;
  if (store::League().LeagueRules.UseDailyLineups == 1 && real.GS > 0) {
    m.scheduledStarter = ScheduledStarter(scoring.side, scoring.team, slot);
  }
  // Relief games carry the base: 50 games with 2 starts give 4800 plus a draw. The + 1 keeps the
  // draw's argument from being 0 for a man without games.
  m.score = (m.games - m.starts) * 100 + store::RandomInt(m.games + 1);
  if (m.epc <= 5) m.score *= 0.001;
  // Scales a short season up to 162 games: a divisor of 81 doubles the score.
  m.score *= 162.0 / SeasonGamesOrFull(store::UsageTables().SideSeasonGames(scoring.side, slot));
  // The role's value is the index, so kRoleParts must keep the order of ReliefRole.
  kRoleParts[static_cast<int>(relief.Role)](m);
  for (const Rule rule : kCommonRules) rule(m);
  FinalAdjustments(m);
  return m.score;
}

}  // namespace zephra::manager
