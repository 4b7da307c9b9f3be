/*
 * Resolves ball four from the count through to the arguments that may follow it. The walk is
 * credited and a possible wild pitch settled first, then the walk is told, and after that the
 * runners are forced along by ForceRunnersOnWalk. The telling picks its words from the bases and
 * outs as they stood before the walk, so it has to come before the runners move. A walk entered by
 * hand takes a shorter path that ends once its own lines are written. Otherwise the pitcher or
 * catcher may argue, be ejected and leave a gap in the lineup.
 */
#include <algorithm>
#include <array>

#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/ejections.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/state.h"
#include "manager/bench_availability.h"
#include "manager/state.h"
#include "store/cursors.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The runner on second alone may take third when ball four gets away.
bool BallFourGetsAway() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  // An entered "W+WP" is a wild pitch whatever the bases are; the rest of the tests apply to a
  // drawn one.
  if (g.Manual.ManualEntryOn && g.Manual.ManualEntryResult == std::string_view("W+WP")) return true;
  if (c.BaseSituation != BaseState::Second || !OneIn(10)) return false;
  const store::PlayerRecord* runner = RunnerAt(2);
  // The bar is drawn from 6 to 10, so a runner rated 5 never makes it and one rated 7 does in two
  // of five draws.
  const bool fast = runner != nullptr && runner->BaseRun >= store::RandomInt(5) + 5;
  return fast && !g.Play.Calls.RunnerGoing[2];
}

void ChargeWildPitch() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (g.PlayoffGame) {
    ++store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.WP;
    return;
  }
  store::PlayerRecord& pitcher = Pitcher();
  for (int set = 2; set <= 3; ++set) ++pitcher.Pitching[set].WP;
}

// The pitcher's walks today, 0 in a playoff game.
int PitcherWalksToday() {
  if (Game().PlayoffGame) return 0;
  const store::PlayerRecord& pitcher = Pitcher();
  // Set 3 holds the game's figures, split in two parts that have to be added for the day's total.
  return pitcher.Against(3, 1).BB + pitcher.Against(3, 2).BB;
}

// A walk entered by hand: the lines say who moved as entered.
void EnteredWalkLines(const store::Array1<int, 1, 4>& startSlots) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.BatterNameText = PlayerLastName(g.Counts.BattingSide, g.Counts.CurrentBatter);
  // The runners are moved for real here, but the lines this adds are dropped by setting the line
  // count back to 0. The names below therefore come from startSlots, since first base already
  // holds the batter.
  ForceRunnersOnWalk();
  play.PlayLineCount = 0;
  AddPlayLine({BatterName(), " walked"});
  g.Scoring.PlayDescription = PlayLineText(1);
  if (play.WalkWildPitch) g.Scoring.PlayDescription += ", wild pitch";
  static constexpr std::array<std::string_view, 3> kMoves = {"to 2nd", "to 3rd", "scored"};
  for (int base = 3; base >= 1; --base) {
    // A runner gets a line when he was entered as moving up exactly one base. The lead runner is
    // told first, and base 2 picks "to 3rd".
    if (startSlots[base] == 0 || g.Manual.ManualRunnerFinalBase[base] != base + 1) continue;
    AddPlayLine({PlayerLastName(g.Counts.BattingSide, startSlots[base]), " ", kMoves[static_cast<std::size_t>(base - 1)]});
  }
}

// The words are built in the caller's text and the returned view points into it, so text must
// outlive the view. Draws 19 to 30 take the default phrase, 12 chances in 30.
std::string_view WalkLine(std::string_view batter, std::string_view pitcher, PlayLine& text) {
  const int walk = Game().Counts.BallsForWalk;
  const NumberText balls(walk);
  switch (store::RandomInt(30)) {
    case 1: text = batter; text += " "; text += Phrase(353); break;
    case 2: text = pitcher; text += " "; text += Phrase(354); break;
    case 3: case 11: text = "and "; text += pitcher; text += " issues the walk"; break;
    case 4: case 12: text = "and "; text += batter; text += " draws the walk"; break;
    case 5: text = "and "; text += batter; text += " earns the walk"; break;
    case 6: text = pitcher; text += " issues the walk"; break;
    case 7: text = "base on balls"; break;
    case 8: text = pitcher; text += " issues the base on balls"; break;
    case 9: text = "base on balls for "; text += batter; break;
    case 10: text = "that will be ball "; text += balls.View(); break;
    case 13: text = "and that will be ball "; text += balls.View(); break;
    case 14: case 15: case 16: text = "ball "; text += balls.View(); break;
    case 17: text = "and "; text += pitcher; text += " issues the base on balls"; break;
    case 18: text = "and "; text += pitcher; text += " issues the free pass"; break;
    default: text = Phrase(90); break;
  }
  return text.View();
}

// True for a pitcher at bat who walks on a full count with two out, has no home run and hits under
// .199. A season of 10 for 60, .167, qualifies, and so does one with no at-bats, which counts as
// .000.
bool WeakHittingPitcherWalked() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (BatterFieldPosition() != 1) return false;
  if (c.Balls + 1 != c.BallsForWalk || c.Strikes + 1 != c.StrikesForStrikeout || c.Outs != 2) return false;
  // The draw is 1 or 2, so empty bases never pass, one runner passes half the time and two or more
  // always do.
  if (RunnerCount(c.BaseSituation) < store::RandomInt(2)) return false;
  const store::BattingStatLine& season = Batter().SeasonBatting;
  const double average = season.AB > 0 ? static_cast<double>(season.H) / season.AB : 0;
  return average < 0.199 && season.HR == 0;
}

// The tests run in turn on the same line, so when several hold the last one wins; the outs wording
// can overwrite both earlier ones.
void ReplaceWalkLine() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (WeakHittingPitcherWalked()) {
    ReplacePlayLine({store::RandomInt(10) <= 3 ? "he just lost the pitcher" : "he just walked the pitcher"});
  }
  if (c.Strikes == 0 && OneIn(5)) {
    ReplacePlayLine({Phrase(367)});
    // When a walk takes another number of balls, the phrase gives way to one with the actual
    // figure, which equals the pitches seen because there are no strikes.
    if (c.BallsForWalk != 4) ReplacePlayLine({"walked him on ", NumberText(c.BallsForWalk).View(), " pitches"});
  }
  if ((c.Outs == 1 || c.Outs == 2) && c.BaseSituation == BaseState::Empty && OneIn(3)) {
    const std::string_view outs = c.Outs == 1 ? "one" : "two";
    const int d = store::RandomInt(10);
    if (d <= 2) {
      ReplacePlayLine({PitcherName(), " issues a ", outs, " out walk"});
    } else if (d <= 4) {
      ReplacePlayLine({BatterName(), " draws a ", outs, " out walk"});
    } else {
      ReplacePlayLine({BatterName(), " draws the ", outs, " out walk"});
    }
  }
}

void WalkCrowd() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int line = g.Play.PlayLineCount;
  const bool loaded = c.BaseSituation == BaseState::Loaded;
  // Side 2 is the home side. Its walk is cheered at 1.0 with the bases loaded and 0.5 otherwise; a
  // visitor's walk gets the groan at 0.6 or 0.3.
  if (c.BattingSide == 2) {
    SetCrowdSound(line + 1, sound::kHomeCheer);
    SetCrowdVolume(line, loaded ? 1.0 : 0.5);
  } else {
    SetLineCrowd(line, sound::kGroan, loaded ? 0.6 : 0.3);
  }
}

void TellWalk(std::string_view batter, std::string_view pitcher) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const CurrentPlay& play = g.Play;
  // Either the take sign was on, or there was no check swing and no strike and a one in three draw
  // agrees.
  const bool taking = play.Calls.TakePitchOn == 1 || (play.CheckSwingFlag == 0 && c.Strikes == 0 && OneIn(3));
  if (!play.WalkWildPitch && taking) {
    if (OneIn(10)) {
      AddPlayLine({"taking all the way"});
    } else {
      AddPlayLine({batter, " was taking all the way"});
    }
    if (OneIn(3)) {
      static constexpr std::array<std::string_view, 3> kMisses = {" can't find the strike zone", " lost him anyway",
                                                                  " missed the zone anyway"};
      AddPlayLine({pitcher, kMisses[static_cast<std::size_t>(store::RandomInt(3) - 1)]});
    }
  }
  WalkCrowd();
  // Declared here because the view WalkLine returns points into it.
  PlayLine text;
  AddPlayLine({WalkLine(batter, pitcher, text)});
  ReplaceWalkLine();
  if (c.Inning > 8 && c.BaseSituation == BaseState::Empty && c.TeamRuns[1] - c.TeamRuns[2] == 1 && HumanBatting() &&
      OneIn(5)) {
    AddPlayLine({"there's the runner"});
    AddPlayLine({"now we need a long ball"});
  }
}

void TellBallFour() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const std::string_view batter =
      HumanBatting() && OneIn(3) ? PlayerFirstName(c.BattingSide, c.CurrentBatter) : BatterName();
  const std::string_view pitcher =
      HumanFielding() && OneIn(3) ? PlayerFirstName(c.FieldingSide, c.CurrentPitcher) : PitcherName();
  if (OneIn(30) && !g.Play.WalkWildPitch) {
    AddPlayLine({BatterName(), " ", Phrase(394)});
    if (HumanBatting() && OneIn(2)) ReplacePlayLine({PlayerFirstName(c.BattingSide, c.CurrentBatter), " lays off the pitch"});
  }
  // Losing a batter at full count can replace the whole telling: the return skips TellWalk, with
  // its crowd cue and walk line.
  if (HumanFielding() && c.Strikes + 1 == c.StrikesForStrikeout && OneIn(10)) {
    const int d = store::RandomInt(10);
    if (d == 2) {
      AddPlayLine({"he just lost ", BatterName()});
    } else if (d <= 6) {
      AddPlayLine({"and ", pitcher, " lost him"});
    } else {
      AddPlayLine({"he lost him"});
    }
    return;
  }
  TellWalk(batter, pitcher);
}

// Runners a walk does not force have their misplay count lowered by one, never below zero. It
// reads the bases from before the walk, so it must run ahead of ForceRunnersOnWalk. With first and
// third taken, the runner on third is the one who is not forced.
void LowerUnforcedMisplays() {
  GameCounts& c = Game().Counts;
  const auto lower = [&c](int base) {
    if (c.RunnerMisplayBases[base] > 0) --c.RunnerMisplayBases[base];
  };
  if (c.BaseSituation == BaseState::SecondThird) {
    lower(2);
    lower(3);
  } else if (c.BaseSituation == BaseState::FirstThird) {
    lower(3);
  } else if (c.BaseSituation == BaseState::Second) {
    lower(2);
  }
}

// The cursor's side is set before the bench is rebuilt and stays on that side afterwards.
// Relievers are read by side, other positions from a table without a side index.
int BenchAt(int side, int position) {
  store::Cursor().CurrentSide = side;
  manager::BuildBenchAvailability();
  return position == 1 ? manager::Bench().AvailableRelieverCount[side]
                       : manager::Bench().BenchCountAtPosition[position];
}

bool DisputeStarts(int chance) {
  const GameCounts& c = Game().Counts;
  // The inning must reach a draw of 4 to 6: the third inning never passes, the fourth passes one
  // time in three and the sixth always does.
  return store::League().LeagueRules.Ejections != 0 && OneIn(chance) && c.Inning >= store::RandomInt(3) + 3 &&
         c.Outs < 3;
}

void EjectionLine() {
  GameState& g = Game();
  AddPlayLine({Phrase(333)});
  g.Play.PlayPopupSpot = 1;
  SetExtraSound(g.Play.PlayLineCount, 90);
}

// Returns true just for an ejection; an argument that ends sooner returns false but keeps its
// lines and flag. From the sixth inning on, with enough relievers, the draws of 40, 3 and 4
// multiply to one walk in 480.
bool PitcherDispute() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (!DisputeStarts(40)) return false;
  ArgueCall(PitcherName());
  if (!OneIn(3)) return false;
  g.Play.PitcherArgumentOnPlay = true;
  AddPlayLine({Phrase(332)});
  // More than two relievers must be available, or the pitcher stays in.
  if (BenchAt(c.FieldingSide, 1) <= 2 || c.Outs >= 3 || !OneIn(4)) return false;
  ++g.Endings.GamePitcherEjections;
  g.Play.PitchIncidentFlag2 = 1;
  EjectionLine();
  EjectPlayer(c.FieldingSide, c.CurrentPitcher, PitcherName());
  if (SuspensionDue(c.FieldingSide, c.CurrentPitcher)) SuspendPlayer(c.FieldingSide, c.CurrentPitcher, g.CurrentDay + 6);
  g.Lists.InjuryEjectionNotes += ", ";
  return true;
}

bool CatcherDispute() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (!DisputeStarts(50)) return false;
  ArgueCall(CatcherName());
  g.Play.CatcherArgumentOnPlay = true;
  if (!OneIn(5)) return false;
  AddPlayLine({Phrase(332)});
  if (c.Outs >= 3 || !OneIn(5)) return false;
  // With transaction dates in use the bench is always checked. Without them one draw in ten skips
  // the check, and the catcher can then go even if nobody is left to replace him.
  const bool checkBench = store::League().LeagueRules.UseTransactionDates != 0 || store::RandomInt(10) <= 9;
  if (checkBench && BenchAt(c.FieldingSide, 2) == 0) return false;
  EjectPlayer(c.FieldingSide, FielderSlot(2), CatcherName());
  g.Lists.InjuryEjectionNotes += ", ";
  g.Play.PitchIncidentFlag3 = 1;
  EjectionLine();
  return true;
}

// The ejected player leaves the field and every batting spot he holds.
void VacateLineup(int slot, bool positions) {
  GameCounts& c = Game().Counts;
  const int side = c.FieldingSide;
  for (int spot = 1; spot <= kLineupSpots; ++spot) {
    if (c.Fielders(side, spot) == slot) c.Fielders(side, spot) = 0;
    if (c.BattingOrder(side, spot) != slot) continue;
    c.BattingOrder(side, spot) = 0;
    // Asked for the catcher but not for the pitcher, whose spot in the order keeps its position
    // entry.
    if (positions) c.BattingOrderPosition(side, spot) = 0;
  }
}

void AfterTheWalk() {
  GameState& g = Game();
  // Both slots are read before the disputes and the lineup is cleared after them, because
  // CatcherDispute still looks up the catcher through the field positions.
  const int pitcher = g.Counts.CurrentPitcher;
  const int catcher = FielderSlot(2);
  const bool pitcherOut = PitcherDispute();
  const bool catcherOut = CatcherDispute();
  const int walks = PitcherWalksToday();
  // Six walks bring both lines, five just the second, and three or four only the check for a
  // struggling pitcher.
  if (walks >= 6) AddPlayLine({PitcherName(), " ", Phrase(324)});
  if (walks > 4) AddPlayLine({NumberText(walks).View(), " ", Phrase(325)});
  if (pitcherOut) VacateLineup(pitcher, false);
  if (catcherOut) VacateLineup(catcher, true);
  if (walks > 2) CheckPitcherStruggling();
  SetMarkerCode(g.Play.PlayLineCount, marker::kWalk);
  if (pitcherOut || catcherOut) g.Records.HighlightWorthy = true;
}

}  // namespace

void ResolveWalk() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  // A walk with the bases loaded, the home side batting and the score tied in the last scheduled
  // inning or later forces in the winning run. This is tested before the runners move, while the
  // score is still level.
  if (c.BaseSituation == BaseState::Loaded && c.BattingSide == 2 && c.Inning >= c.ScheduledInnings &&
      c.TeamRuns[1] == c.TeamRuns[2]) {
    g.Record.GameWinningRbiSlot = c.CurrentBatter;
    g.Record.GameWinningRbiSide = c.BattingSide;
  }
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " walked";
  // The log counts from 1, and the bounds test keeps an empty or overfull log from being written
  // outside its range.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= kPitchLogCapacity) play.PitchLog[play.PitchLogCount].Balls = 3;
  play.WalkWildPitch = BallFourGetsAway();
  // ForceRunnersOnWalk reads this flag to decide whether a lone runner on second takes third.
  play.WalkWithWildPitch = play.WalkWildPitch;
  AppendNotation("W ");
  // The count is brought up to one short of a walk: with four balls needed, 1 becomes 3 and 3
  // stays.
  c.Balls = std::max(c.Balls, c.BallsForWalk - 1);
  ++c.InningWalks(c.BattingSide, LineScoreColumn(c.Inning));
  CreditWalk(WalkKind::Walk);
  play.CatcherNameText = PlayerLastName(c.FieldingSide, FielderSlot(2));
  // The sound goes on the next line, which has not been added yet.
  if (play.Result == ResultCode::Walk) SetExtraSound(play.PlayLineCount + 1, 10);
  if (play.WalkWildPitch) {
    g.Scoring.PlayDescription += ", wild pitch";
    AddPlayLine({Phrase(122)});
    ChargeWildPitch();
  } else {
    ResolveBall();
  }
  // Unless the league enters results only, a walk entered by hand stops here, with the runners
  // already moved by EnteredWalkLines and no disputes.
  if (g.Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0) {
    EnteredWalkLines(g.Scoring.RunnerPlayerSlots);
    return;
  }
  TellBallFour();
  LowerUnforcedMisplays();
  ForceRunnersOnWalk();
  AfterTheWalk();
}

}  // namespace zephra::engine
