/*
 * Resolves ball four from the count to the aftermath. ResolveWalk settles whether the pitch also
 * got away, brings the count and credits up to date, and then takes one of two paths. A walk
 * entered in full by hand gets its lines from EnteredWalkLines and ends there. Otherwise the walk
 * is told with drawn phrases, the runners are forced along, and AfterTheWalk may add disputes,
 * ejections and remarks on the pitcher's walks. The steps talk to one another through the shared
 * game state, so their order matters: the telling reads the bases, outs and score before
 * ForceRunnersOnWalk is called.
 */
#include <algorithm>
#include <array>

#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/ejections.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outcome/pitcher_struggling.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_line_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The runner on second alone may take third when ball four gets away.
bool BallFourGetsAway() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // An entered result decides the matter before the base and chance tests, whatever bases are
  // occupied.
  if (g.Manual.ManualEntryOn && g.Manual.ManualEntryResult == std::string_view("W+WP")) return true;
  if (c.BaseSituation != game::BaseState::Second || !game::OneIn(10)) return false;
  const store::PlayerRecord* runner = game::RunnerAt(2);
  // The draw gives a bar of 6 to 10. A runner rated 5 never clears it, one rated 8 does for draws
  // 1 to 3, so three times in five, and one rated 10 always does.
  const bool fast = runner != nullptr && runner->BaseRun >= store::RandomInt(5) + 5;
  // A runner already going with the pitch is left out, so his advance is not put down to the wild
  // pitch.
  return fast && !g.Play.Calls.RunnerGoing[2];
}

// A playoff wild pitch goes to the side's playoff line alone. In other games sets 2 and 3 of the
// pitcher's lines go up together and so stay in step.
void ChargeWildPitch() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayoffGame) {
    ++store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.WP;
    return;
  }
  store::PlayerRecord& pitcher = game::Pitcher();
  for (int set = 2; set <= 3; ++set) ++pitcher.Pitching[set].WP;
}

// The pitcher's walks today, 0 in a playoff game.
int PitcherWalksToday() {
  // With 0 returned here, none of the walk-count reactions in AfterTheWalk can come up in a
  // playoff game.
  if (game::Game().PlayoffGame) return 0;
  const store::PlayerRecord& pitcher = game::Pitcher();
  return pitcher.Against(3, 1).BB + pitcher.Against(3, 2).BB;
}

// A walk entered by hand: the lines say who moved as entered.
void EnteredWalkLines(const store::Array1<int, 1, 4>& startSlots) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.BatterNameText = game::PlayerLastName(g.Counts.BattingSide, g.Counts.CurrentBatter);
  ForceRunnersOnWalk();
  play.PlayLineCount = 0;
  game::AddPlayLine({game::BatterName(), " walked"});
  g.Scoring.PlayDescription = game::PlayLineText(1);
  // The copy above replaced the description ResolveWalk had built, so the wild pitch has to be
  // added again.
  if (play.WalkWildPitch) g.Scoring.PlayDescription += ", wild pitch";
  static constexpr std::array<std::string_view, 3> kMoves = {"to 2nd", "to 3rd", "scored"};
  // Goes from third down to first, so the lead runner is told first. A runner gets a line when his
  // entered final base is exactly one further: from second with final base 3 he is told as "to
  // 3rd", from third with 4 as "scored". An empty start slot is skipped.
  for (int base = 3; base >= 1; --base) {
    if (startSlots[base] == 0 || g.Manual.ManualRunnerFinalBase[base] != base + 1) continue;
    game::AddPlayLine({game::PlayerLastName(g.Counts.BattingSide, startSlots[base]), " ", kMoves[static_cast<std::size_t>(base - 1)]});
  }
}

// Builds the line in the caller's buffer and returns a view of it, so the buffer has to outlive
// the use of the view.
std::string_view WalkLine(std::string_view batter, std::string_view pitcher, game::PlayLine& text) {
  const int walk = game::Game().Counts.BallsForWalk;
  const game::NumberText balls(walk);
  // Draws run from 1 to 30 and 18 of them have a case, so the stock phrase of the default comes up
  // 12 times in 30. Doubled cases such as 3 and 11 make a wording twice as likely.
  switch (store::RandomInt(30)) {
    case 1: text = batter; text += " "; text += narration::Phrase(353); break;
    case 2: text = pitcher; text += " "; text += narration::Phrase(354); break;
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
    default: text = narration::Phrase(90); break;
  }
  return text.View();
}

// True for a batter in the pitcher's position, walked on a full count with two outs, who hardly
// hits: an average under .199 and no home run this season.
bool WeakHittingPitcherWalked() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (game::BatterFieldPosition() != 1) return false;
  // The count is compared while it still stands one ball short, as ResolveWalk leaves it. With
  // four balls and three strikes to an at-bat this means 3-2.
  if (c.Balls + 1 != c.BallsForWalk || c.Strikes + 1 != c.StrikesForStrikeout || c.Outs != 2) return false;
  // The draw is 1 or 2: with no runner on the test fails, with one it passes half the time, with
  // two or more it passes.
  if (game::RunnerCount(c.BaseSituation) < store::RandomInt(2)) return false;
  const store::BattingStatLine& season = game::Batter().SeasonBatting;
  // A batter without an at-bat counts as .000 and so qualifies; the check also avoids dividing by
  // zero. 9 hits in 50 at-bats give .180 and pass, 10 give .200 and fail.
  const double average = season.AB > 0 ? static_cast<double>(season.H) / season.AB : 0;
  return average < 0.199 && season.HR == 0;
}

// Runs after the walk line has been added and may swap it for a more pointed one. The tests are
// not exclusive: a walk without a strike can also be a one-out walk with the bases empty, and then
// the later wording is put in last.
void ReplaceWalkLine() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (WeakHittingPitcherWalked()) {
    game::ReplacePlayLine({store::RandomInt(10) <= 3 ? "he just lost the pitcher" : "he just walked the pitcher"});
  }
  if (c.Strikes == 0 && game::OneIn(5)) {
    game::ReplacePlayLine({narration::Phrase(367)});
    // Without a strike the walk took exactly BallsForWalk pitches. Phrase 367 is kept for the
    // usual four; under another rule the line is built from the number itself.
    if (c.BallsForWalk != 4) game::ReplacePlayLine({"walked him on ", game::NumberText(c.BallsForWalk).View(), " pitches"});
  }
  if ((c.Outs == 1 || c.Outs == 2) && c.BaseSituation == game::BaseState::Empty && game::OneIn(3)) {
    const std::string_view outs = c.Outs == 1 ? "one" : "two";
    const int d = store::RandomInt(10);
    // Draws 1 and 2 name the pitcher, 3 and 4 the batter with "a", and 5 to 10, six times in ten,
    // the batter with "the".
    if (d <= 2) {
      game::ReplacePlayLine({game::PitcherName(), " issues a ", outs, " out walk"});
    } else if (d <= 4) {
      game::ReplacePlayLine({game::BatterName(), " draws a ", outs, " out walk"});
    } else {
      game::ReplacePlayLine({game::BatterName(), " draws the ", outs, " out walk"});
    }
  }
}

// Sets the crowd for a walk, louder with the bases loaded because a run is forced in. Side 2 is
// the home side, so its walk is cheered and a visitor's is groaned at.
void WalkCrowd() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int line = g.Play.PlayLineCount;
  const bool loaded = c.BaseSituation == game::BaseState::Loaded;
  if (c.BattingSide == 2) {
    // The walk line has not been added yet, so its number will be the present count plus one.
    game::SetCrowdSound(line + 1, game::sound::kHomeCheer);
    game::SetCrowdVolume(line, loaded ? 1.0 : 0.5);
  } else {
    game::SetLineCrowd(line, game::sound::kGroan, loaded ? 0.6 : 0.3);
  }
}

// Adds an optional lead-in, then the crowd cue, then the walk line. WalkCrowd must come before the
// line it counts ahead to, and ReplaceWalkLine after it, since it rewrites that line.
void TellWalk(std::string_view batter, std::string_view pitcher) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  // A take sign is enough by itself. Without one, a batter with no strikes and no check swing is
  // said to be taking one time in three.
  const bool taking = play.Calls.TakePitchOn == 1 || (play.CheckSwingFlag == 0 && c.Strikes == 0 && game::OneIn(3));
  if (!play.WalkWildPitch && taking) {
    if (game::OneIn(10)) {
      game::AddPlayLine({"taking all the way"});
    } else {
      game::AddPlayLine({batter, " was taking all the way"});
    }
    if (game::OneIn(3)) {
      static constexpr std::array<std::string_view, 3> kMisses = {" can't find the strike zone", " lost him anyway",
                                                                  " missed the zone anyway"};
      game::AddPlayLine({pitcher, kMisses[static_cast<std::size_t>(store::RandomInt(3) - 1)]});
    }
  }
  WalkCrowd();
  game::PlayLine text;
  game::AddPlayLine({WalkLine(batter, pitcher, text)});
  ReplaceWalkLine();
  if (c.Inning > 8 && c.BaseSituation == game::BaseState::Empty && c.TeamRuns[1] - c.TeamRuns[2] == 1 && game::HumanBatting() &&
      game::OneIn(5)) {
    game::AddPlayLine({"there's the runner"});
    game::AddPlayLine({"now we need a long ball"});
  }
}

// Picks the names once, so that the lines built from them agree. A side managed by a human has its
// player called by first name about one time in three.
void TellBallFour() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const std::string_view batter =
      game::HumanBatting() && game::OneIn(3) ? game::PlayerFirstName(c.BattingSide, c.CurrentBatter) : game::BatterName();
  const std::string_view pitcher =
      game::HumanFielding() && game::OneIn(3) ? game::PlayerFirstName(c.FieldingSide, c.CurrentPitcher) : game::PitcherName();
  if (game::OneIn(30) && !g.Play.WalkWildPitch) {
    game::AddPlayLine({game::BatterName(), " ", narration::Phrase(394)});
    if (game::HumanBatting() && game::OneIn(2)) game::ReplacePlayLine({game::PlayerFirstName(c.BattingSide, c.CurrentBatter), " lays off the pitch"});
  }
  // On a full count against a human's pitcher, one walk in ten gets a single short line and
  // returns. TellWalk is then skipped, along with its crowd cue and rewording.
  if (game::HumanFielding() && c.Strikes + 1 == c.StrikesForStrikeout && game::OneIn(10)) {
    const int d = store::RandomInt(10);
    // Draw 2 gives the first wording, 1 and 3 to 6 the second, and 7 to 10 the third: one, five
    // and four times in ten.
    if (d == 2) {
      game::AddPlayLine({"he just lost ", game::BatterName()});
    } else if (d <= 6) {
      game::AddPlayLine({"and ", pitcher, " lost him"});
    } else {
      game::AddPlayLine({"he lost him"});
    }
    return;
  }
  TellWalk(batter, pitcher);
}

// Takes one off the misplay bases of runners whom ball four does not force, stopping at zero. With
// first and third occupied the runner on first is forced, so just third is lowered. It reads the
// bases as they were at the pitch and therefore runs before ForceRunnersOnWalk.
void LowerUnforcedMisplays() {
  game::GameCounts& c = game::Game().Counts;
  const auto lower = [&c](int base) {
    if (c.RunnerMisplayBases[base] > 0) --c.RunnerMisplayBases[base];
  };
  if (c.BaseSituation == game::BaseState::SecondThird) {
    lower(2);
    lower(3);
  } else if (c.BaseSituation == game::BaseState::FirstThird) {
    lower(3);
  } else if (c.BaseSituation == game::BaseState::Second) {
    lower(2);
  }
}

// Counts the replacements for a position after rebuilding the bench for that side. The count by
// position has no side index, so it must be read straight after the build. The current-side cursor
// stays on the side asked for.
int BenchAt(int side, int position) {
  store::Cursor().CurrentSide = side;
  manager::BuildBenchAvailability();
  return position == 1 ? manager::Bench().AvailableRelieverCount[side]
                       : manager::Bench().BenchCountAtPosition[position];
}

// Needs the ejection rule and a one-in-chance draw. The inning bar is drawn from 4 to 6: no
// dispute starts in the first three innings, the fourth passes one time in three, the fifth two in
// three, and from the sixth on the bar is always met.
bool DisputeStarts(int chance) {
  const game::GameCounts& c = game::Game().Counts;
  return store::League().LeagueRules.Ejections != 0 && game::OneIn(chance) && c.Inning >= store::RandomInt(3) + 3 &&
         c.Outs < 3;
}

// The line of an ejection, its icon over the ejected player's marker.
void EjectionLine(int position) {
  game::GameState& g = game::Game();
  game::AddPlayLine({narration::Phrase(333)});
  g.Play.PlayPopupSpot = 1;
  // The line has just been added, so the line count is its own number and both cues land on it.
  game::SetExtraSound(g.Play.PlayLineCount, 90);
  game::SetEjectionMark(g.Play.PlayLineCount, position);
}

// Returns true for an ejection; an argument that ends with the pitcher still in the game returns
// false. With a deep enough bullpen, from the sixth inning on, the odds are 1/40 x 1/3 x 1/4, or
// one walk in 480.
bool PitcherDispute() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!DisputeStarts(40)) return false;
  ArgueCall(game::PitcherName());
  if (!game::OneIn(3)) return false;
  g.Play.PitcherArgumentOnPlay = true;
  game::AddPlayLine({narration::Phrase(332)});
  // The pitcher stays in unless more than two relievers are available, so an ejection cannot use
  // up the bullpen.
  if (BenchAt(c.FieldingSide, 1) <= 2 || c.Outs >= 3 || !game::OneIn(4)) return false;
  ++g.Endings.GamePitcherEjections;
  g.Play.PitchIncidentFlag2 = 1;
  EjectionLine(1);
  EjectPlayer(c.FieldingSide, c.CurrentPitcher, game::PitcherName());
  if (SuspensionDue(c.FieldingSide, c.CurrentPitcher)) SuspendPlayer(c.FieldingSide, c.CurrentPitcher, g.CurrentDay + 6);
  g.Lists.InjuryEjectionNotes += ", ";
  return true;
}

// As for the pitcher, true means ejected. The argument flag is set as soon as the catcher argues,
// whereas the pitcher's needs a further one-in-three draw.
bool CatcherDispute() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!DisputeStarts(50)) return false;
  ArgueCall(game::CatcherName());
  g.Play.CatcherArgumentOnPlay = true;
  if (!game::OneIn(5)) return false;
  game::AddPlayLine({narration::Phrase(332)});
  if (c.Outs >= 3 || !game::OneIn(5)) return false;
  // With transaction dates in use the bench is always checked. Without them the check is left out
  // one time in ten, and the ejection then goes ahead even with no spare catcher.
  const bool checkBench = store::League().LeagueRules.UseTransactionDates != 0 || store::RandomInt(10) <= 9;
  if (checkBench && BenchAt(c.FieldingSide, 2) == 0) return false;
  EjectPlayer(c.FieldingSide, game::FielderSlot(2), game::CatcherName());
  g.Lists.InjuryEjectionNotes += ", ";
  g.Play.PitchIncidentFlag3 = 1;
  EjectionLine(2);
  return true;
}

// The ejected player leaves the field and every batting spot he holds.
void VacateLineup(int slot, bool positions) {
  game::GameCounts& c = game::Game().Counts;
  const int side = c.FieldingSide;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    // The same index walks the fielding positions and the batting spots, which are separate
    // tables. The position is cleared first, because the next test skips to the following index
    // when the batting spot is not his.
    if (c.Fielders(side, spot) == slot) c.Fielders(side, spot) = 0;
    if (c.BattingOrder(side, spot) != slot) continue;
    c.BattingOrder(side, spot) = 0;
    // Set for the catcher. For the pitcher the spot loses its player but keeps the position
    // recorded for it.
    if (positions) c.BattingOrderPosition(side, spot) = 0;
  }
}

void AfterTheWalk() {
  game::GameState& g = game::Game();
  // Both slots are noted before the disputes, so the lineup can be cleared afterwards whatever an
  // ejection does to the current players.
  const int pitcher = g.Counts.CurrentPitcher;
  const int catcher = game::FielderSlot(2);
  const bool pitcherOut = PitcherDispute();
  const bool catcherOut = CatcherDispute();
  const int walks = PitcherWalksToday();
  // The limits overlap: six walks bring both lines and the struggling check, five bring the second
  // line and the check, three or four the check alone.
  if (walks >= 6) game::AddPlayLine({game::PitcherName(), " ", narration::Phrase(324)});
  if (walks > 4) game::AddPlayLine({game::NumberText(walks).View(), " ", narration::Phrase(325)});
  if (pitcherOut) VacateLineup(pitcher, false);
  if (catcherOut) VacateLineup(catcher, true);
  if (walks > 2) CheckPitcherStruggling();
  // Set after the last line has been added, so the marker sits on the final line of the play.
  game::SetMarkerCode(g.Play.PlayLineCount, game::marker::kWalk);
  if (pitcherOut || catcherOut) g.Records.HighlightWorthy = true;
}

}  // namespace

void ResolveWalk() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // With the bases loaded and the score tied in the last scheduled inning or later, a walk to the
  // home side forces in the winning run. The test must precede the forced advance, which scores
  // that run and breaks the tie.
  if (c.BaseSituation == game::BaseState::Loaded && c.BattingSide == 2 && c.Inning >= c.ScheduledInnings &&
      c.TeamRuns[1] == c.TeamRuns[2]) {
    g.Record.GameWinningRbiSlot = c.CurrentBatter;
    g.Record.GameWinningRbiSide = c.BattingSide;
  }
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " walked";
  // The log is indexed from 1, so an empty log or a count beyond its capacity is left alone.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= game::kPitchLogCapacity) play.PitchLog[play.PitchLogCount].Balls = 3;
  play.WalkWildPitch = BallFourGetsAway();
  // The telling reads the first flag and ForceRunnersOnWalk the second, so both are set before
  // either runs.
  play.WalkWithWildPitch = play.WalkWildPitch;
  AppendNotation("W ");
  // Lifts the count to one ball short of a walk and never lowers it. A walk drawn at 1-0 under the
  // four-ball rule is treated as coming at three balls, which the full-count test in
  // WeakHittingPitcherWalked relies on.
  c.Balls = std::max(c.Balls, c.BallsForWalk - 1);
  ++c.InningWalks(c.BattingSide, game::LineScoreColumn(c.Inning));
  CreditWalk(WalkKind::Walk);
  play.CatcherNameText = game::PlayerLastName(c.FieldingSide, game::FielderSlot(2));
  // The cue is for the line about to be added, hence the count plus one.
  if (play.Result == game::ResultCode::Walk) game::SetExtraSound(play.PlayLineCount + 1, 10);
  // A ball that gets away has its own phrase and charge; an ordinary one goes through ResolveBall.
  // One pitch never takes both.
  if (play.WalkWildPitch) {
    g.Scoring.PlayDescription += ", wild pitch";
    game::AddPlayLine({narration::Phrase(122)});
    ChargeWildPitch();
  } else {
    ResolveBall();
  }
  // EnteredWalkLines forces the runners itself, so returning here keeps them from moving twice. It
  // also leaves out the drawn lines and disputes.
  if (game::PlayEnteredInFull()) {
    EnteredWalkLines(g.Scoring.RunnerPlayerSlots);
    return;
  }
  TellBallFour();
  LowerUnforcedMisplays();
  ForceRunnersOnWalk();
  AfterTheWalk();
}

}  // namespace zephra::engine
