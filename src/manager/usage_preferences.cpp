/*
 * Works out a player's default usage preferences from his real season and writes them into his two
 * records. The entry point takes the player at the cursor's side and slot, refreshes his fielding
 * values and condenses his statistics into one struct that the later steps read. Those steps
 * depend on their order: the reset gives starting values that the batter and pitcher steps then
 * change, and the last lines of the entry point override some of their results. The inning choices
 * come from the usage preference tables.
 */
#include "manager/default_settings.h"
#include "manager/usage_preference_tables.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"
#include "store/stats/batting_line.h"

namespace zephra::manager {

namespace {

// The real season of one player as his preferences read it.
struct RealSeason {
  double g, gs, cg, sv, outs;  // pitching
  double ab, bb, hbp, hr, triples;
  double battingGames, sb, cs;
  double completeGameRatio;   // complete games per start
  double inningsPerGame;      // innings pitched per game pitched
  double runAverage;          // earned runs per nine innings
  double perGame;             // plate appearances per game
  double perInning;           // plate appearances per inning pitched
  int primaryPosition;        // most fielding games, the lower on a tie; 1 with none
};

RealSeason ReadRealSeason(const store::PlayerRecord& p) {
  const store::PitchingStatLine& pitching = p.Pitching[1];
  const store::BattingStatLine& batting = p.SeasonBatting;
  RealSeason s{};
  s.g = pitching.G;
  s.gs = pitching.GS;
  s.cg = pitching.CG;
  s.sv = pitching.Sv;
  s.outs = pitching.Outs;
  s.ab = batting.AB;
  s.bb = batting.BB;
  s.hbp = batting.HBP;
  s.hr = batting.HR;
  s.triples = batting.Triples;
  s.battingGames = p.BattingExtra[1].G;
  s.sb = p.BattingExtra[1].SB;
  s.cs = p.BattingExtra[1].CS;
  const double innings = s.outs / 3;
  // The + 1 here and in the ratios below keeps the divisor above zero for a man who never played.
  // It also lowers the ratio a little: 20 complete games in 24 starts give 20 / 25 = 0.8, which is
  // not above 0.8, so the starter choice is 8 and not 9.
  s.completeGameRatio = s.cg / (s.gs + 1);
  s.inningsPerGame = innings / (s.g + 1);
  s.runAverage = pitching.ER * 9 / (1 + innings);
  s.perGame = (s.ab + s.bb) / (s.battingGames + 1);
  s.perInning = (s.ab + s.bb) / (1 + innings);
  s.primaryPosition = 1;
  for (int position = 2; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > p.Fielding(s.primaryPosition, 1).G) s.primaryPosition = position;
  }
  return s;
}

// Every preference the defaults decide goes back to 0, but for the ones that
// the first steps have just set and the pitching limits and trailing
// pinch-hit inning that later steps set themselves.
void ResetPreferences(store::PlayerRecord& p) {
  // These three start switched on; SetPitcherPreferences later puts them to 0 where the season
  // calls for it, so the reset has to run before it.
  p.PullRelieverChoice = 3;
  p.PullForCloser = 1;
  p.PullWhenTired = 1;
  for (std::uint8_t* box :
       {&p.NeverPullForPinchHitter, &p.DontPitchAsStarter, &p.DontPitchInRelief, &p.NeverPullForPinchRunners,
        &p.UseAsPinchRunner, &p.PullForPinchRunners, &p.DontPitchInBlowouts, &p.PitchOnlyInBlowouts,
        &p.LimitBattingVsLHP, &p.LimitBattingVsRHP, &p.UseAsLateDefensiveSub, &p.DontUseAsLateDefensiveSub,
        &p.PullForLateDefensiveSub, &p.DontPullForLateDefensiveSub, &p.OneBatterMax, &p.OneInningMax,
        &p.DontPitchUntil, &p.DontPitchPast, &p.DontPitchWhenBehind, &p.DontPitchWhenLeading}) {
    *box = 0;
  }
  p.PreferredBatSpot = {};
  p.StarterDontPitchPast = {};
  for (int situation = 1; situation <= 3; ++situation) p.PinchHitForWhen[situation] = 0;
}

std::uint8_t Flag(bool on) { return on ? 1 : 0; }

// Steps 1 to 5: starters' pull choices, the general manager's boxes and the base running.
void SetGeneralPreferences(store::PlayerRecord& p, store::PlayerRecord2& p2, const RealSeason& s) {
  p.PullStarterChoice = s.completeGameRatio > 0.8 ? 9 : s.completeGameRatio > 0.5 ? 8 : 7;
  p2.PullStarterOpener = 0;
  // The two limits are tested in rising strictness and the second overwrites the first: 30 outs in
  // 12 games are 10 / 12 = 0.83 innings, which sets 5 and then 3. 60 outs in 12 games are 1.67
  // innings and stay at 5.
  if (p.Season > 2017 && s.g > 0 && s.gs > 0 && s.cg == 0) {
    const double perStart = s.outs / 3 / s.g;
    if (perStart < 2) p2.PullStarterOpener = 5;  // "1-2 inn"
    if (perStart < 1) p2.PullStarterOpener = 3;  // "0-1 inn"
  }
  p2.NoComputerGMActivate = 0;
  p2.InjuryExempt = 0;
  p2.DeactivateOverTargetIP = 0;
  p2.DeactivateOverTargetAB = 0;
  // At most one of the two boxes is set. The first is for a man who fielded mostly as pitcher and
  // got fewer than 30 outs, which is 10 innings; anybody else is judged by his 50 plate
  // appearances.
  if (s.primaryPosition == 1 && p.Fielding(1, 1).G >= 1 && s.outs < 30) {
    p2.DeactivateOverTargetIP = 1;
  } else if (s.ab + s.bb + s.hbp < 50) {
    p2.DeactivateOverTargetAB = 1;
  }
  const bool neverRan = s.sb == 0 && s.cs == 0 && s.triples == 0;
  const int baseRun = p.BaseRun;
  // A rating below 2 is enough by itself. A 2 also needs a season without steals, attempts or
  // triples, and a 3 needs that over at least 200 at-bats, so that a short season does not count
  // against him.
  p2.ConservativeBaseRunning = Flag(baseRun < 2 || (baseRun < 3 && neverRan) || (baseRun < 4 && s.ab > 199 && neverRan));
}

// Steps 7 to 12: pinch hitters, defensive substitutes, platoons and pinch runners.
void SetBatterPreferences(store::PlayerRecord& p, const RealSeason& s) {
  store::Cursors& c = store::Cursor();
  // A man at 2.5 plate appearances per game or fewer skips this block and keeps the 0 from the
  // reset. The batting line works on the cursor's player and stat set, so the set is chosen first;
  // it stays at 1 afterwards. The average is read back from the text, so the limits are compared
  // with the figure as shown.
  if (s.perGame > 2.5) {
    c.StatSet = 1;
    store::CalcBattingLine();
    const double a = store::Val(store::StatLines().AverageTexts[3]);
    p.NeverPullForPinchHitter = Flag((a > 0.301 && s.ab > 400) || (a > 0.261 && s.ab > 300 && s.hr > 24) ||
                                     (a > 0.281 && s.perGame > 4) || (a > 0.261 && s.ab > 300 && s.sb > 34) ||
                                     s.hr > 39 || (a > 0.251 && s.ab > 599));
  }
  const auto& fielding = store::FieldingTables().FieldingValues(c.CurrentSide, c.PlayerSlot);
  bool everyDay = false;
  bool goodGlove = false;
  bool weakGlove = false;
  // Starts at 2, so games as a pitcher do not count. A fielding value of exactly 6 is neither good
  // nor weak, and a man can be good at one position and weak at another.
  for (int position = 2; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    everyDay = everyDay || games > 100;
    goodGlove = goodGlove || (games > 50 && fielding[position] > 6);
    weakGlove = weakGlove || (games > 50 && fielding[position] < 6);
  }
  // The order matters: the second box is refused when the first is set, and the third when the
  // second is set or he has a good glove anywhere.
  p.DontUseAsLateDefensiveSub = Flag((s.perGame > 3.5 && everyDay) || s.ab + s.bb > 400);
  p.UseAsLateDefensiveSub = Flag(s.perGame < 2.5 && s.ab + s.bb < 200 && goodGlove && !p.DontUseAsLateDefensiveSub);
  p.PullForLateDefensiveSub = Flag(weakGlove && !goodGlove && !p.UseAsLateDefensiveSub);
  const int primary = s.primaryPosition;
  p.DontPullForLateDefensiveSub =
      Flag(primary != 1 && ((s.perGame > 3.5 && fielding[primary] > 4) || p.Range[primary] > 6));
  // Keeps the pull and don't-pull boxes from both being set.
  if (p.DontPullForLateDefensiveSub) p.PullForLateDefensiveSub = 0;

  if (s.ab > 10) {
    // The share of his at-bats that came against left-handers: 60 of 599 give 60 / 600 = 0.10,
    // below 0.11, so he is limited against them. Ten at-bats or fewer say too little and leave
    // both boxes at 0.
    const double vsLeft = p.Batting(1, 1).AB / (s.ab + 1);
    p.LimitBattingVsLHP = Flag(vsLeft < 0.11);
    p.LimitBattingVsRHP = Flag(vsLeft > 0.75);
  }

  const int baseRun = p.BaseRun;
  const double g = s.battingGames;
  p.NeverPullForPinchRunners = Flag((g > 80 && s.perGame > 3.75 && baseRun > 4) ||
                                    (s.perGame > 3.5 && g > 140 && baseRun > 3) || g > 155 || s.sb > 20 ||
                                    baseRun > 6);
  p.UseAsPinchRunner = Flag((baseRun > 6 && s.perGame < 3 && g < 130) || s.sb > 20);
  p.PullForPinchRunners = Flag(baseRun <= 3);
}

// Steps 13 to 18: the pitching preferences.
void SetPitcherPreferences(store::PlayerRecord& p, const RealSeason& s) {
  const int side = store::Cursor().CurrentSide;
  const int slot = store::Cursor().PlayerSlot;
  const char throws = p.Throws.bytes[0];
  const double g = s.g;
  p.VsRightSpecialist = 0;
  p.VsLeftSpecialist = 0;
  // Needs ten or more games, all in relief, with under 3.3 outs per game. Testing the games first
  // also keeps the division away from zero.
  if (g > 9 && s.gs == 0 && s.outs / g / 3 < 1.1) {
    const double vsLeft = p.Against(1, 1).AB + p.Against(1, 1).BB;
    const double vsRight = p.Against(1, 2).AB + p.Against(1, 2).BB;
    // With 29 at-bats and walks against left-handers and 70 against right-handers the share is 29
    // / 100 = 0.29, enough to mark a right-handed thrower. A share from 0.3 to 0.5 marks nobody.
    const double leftShare = vsLeft / (vsLeft + vsRight + 1);
    p.VsRightSpecialist = Flag(leftShare < 0.3 && throws == 'R');  // "Limit Pitching Vs LHB"
    p.VsLeftSpecialist = Flag(leftShare > 0.5 && throws == 'L');   // "Limit Pitching Vs RHB"
  }
  p.DontPitchWhenLeading = Flag(s.runAverage > 6 && g < 30);
  p.OneBatterMax = Flag(throws == 'L' && s.outs > 10 && g > 0 && s.outs / g < 1.2);
  // The same tests with a wider limit, so a man marked for one batter is also marked for one
  // inning.
  p.OneInningMax = Flag(s.outs > 10 && g > 0 && s.outs / g < 2.9);

  const double saveShare = s.sv / (g + 1);
  p.DontPitchInRelief = Flag(g > 0 && g == s.gs);
  p.DontPitchWhenBehind = Flag(saveShare > 0.15);

  // A man with 59 games, no starts, no saves and 180 outs averages 60 / 60 = 1 inning, for which
  // the table gives 4. His share of 162 games is 0.36, which adds 2, so he may relieve from the
  // 6th.
  int from = ReliefFromInning(saveShare, s.inningsPerGame, s.gs > 0);
  if (saveShare <= 0.1 && s.gs == 0) {
    // A reference into the usage table: the 162 put in for a missing season length stays there for
    // later readers, and the division below needs it to be nonzero.
    int& seasonGames = store::UsageTables().SideSeasonGames(side, slot);
    if (seasonGames == 0) seasonGames = 162;
    const double share = g / seasonGames;
    from += share > 0.4 ? 3 : share > 0.3 ? 2 : share > 0.2 ? 1 : 0;
  }
  // Must come after the table and the share, since it replaces their result for a man who never
  // pitched.
  if (g == 0) from = 9;
  p.DontPitchUntil = static_cast<std::uint8_t>(from);
  const double ra = s.runAverage;
  p.DontPitchInBlowouts = Flag(saveShare > 0.15 || (g > 40 && ra < 2.51) || (g > 50 && ra < 3.01) ||
                               (g > 60 && ra < 3.51));

  const bool earlySeason = p.Season < 1981;
  if (s.inningsPerGame > 8 || s.completeGameRatio > 0.5) p.PullWhenTired = 0;
  if (s.inningsPerGame > 8 || s.completeGameRatio > 0 || (earlySeason && s.inningsPerGame >= 2) ||
      (earlySeason && s.sv > 0) || s.sv > 2) {
    p.PullForCloser = 0;
  }
  // Also true with no games at all; then both choices end at 0, the line below replacing the
  // starter choice made in SetGeneralPreferences.
  if (s.gs == g) p.PullRelieverChoice = 0;
  if (s.gs == 0) p.PullStarterChoice = 0;
}

}  // namespace

// Does nothing when the player in the slot belongs to another team than the cursor's, so his
// record keeps its preferences.
void SetDefaultUsagePreferences() {
  const store::Cursors& c = store::Cursor();
  store::PlayerRecord& p = store::Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);
  if (p.Team != c.CurrentTeam) return;
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(c.CurrentSide, c.PlayerSlot);
  // The defensive preferences read his fielding values, which a game's set-up
  // works out: worked out here too, so they are his and not those left in
  // the slot by the player loaded before him.
  store::SetFieldingValues();
  const RealSeason s = ReadRealSeason(p);
  SetGeneralPreferences(p, p2, s);
  ResetPreferences(p);
  SetBatterPreferences(p, s);
  SetPitcherPreferences(p, s);
  p.PinchHitForWhen = PinchHitForWhen(s.perInning, s.inningsPerGame, s.completeGameRatio, p.Season);
  if (s.g == 0) p.PullWhenTired = 0;
  // Runs last, so anyone with more than three games pitched loses this box. The pull box it
  // cleared earlier in SetBatterPreferences is not set again.
  if (s.g > 3) p.DontPullForLateDefensiveSub = 0;
}

}  // namespace zephra::manager
