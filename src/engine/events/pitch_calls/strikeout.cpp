/*
 * Settles a strikeout: books the out and its credits, writes the scorebook mark and description,
 * then tells the play, which may grow into a ball that gets away, an argument or an ejection.
 * ResolveStrikeout drives it, and manual entries for a dropped third strike or a steal leave early
 * for their own paths. Otherwise RecordStrikeout comes before the telling, because later steps
 * read the raised out count, add to the description and notation, or take back the catcher's
 * putout. The steps share the state behind game::Game() and append to one list of play lines, so
 * call order is also the order of the story.
 */
#include <algorithm>
#include <array>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/byte_counters.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/ejections.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/events/pitch_calls/strikeout_lines.h"
#include "engine/frame/scorebook_notation.h"
#include "game/helpers/crowd_reactions.h"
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
#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Scorebook fielding numbers, the same digits as in the "23 " notation. kFirstBaseSpot is not one
// of them: it is the place handed to SetBallEnd.
constexpr int kCatcher = 2;
constexpr int kFirstBase = 3;
constexpr int kFirstBaseSpot = 1;
// The combative player whose called third strikes are always worth a word.
constexpr std::string_view kCombativePlayer = "RoderickBlaize";

bool ManualEntry() { return game::Game().Manual.ManualEntryOn; }
// Compares the text only and does not look at ManualEntryOn, so callers that care test
// ManualEntry() first.
bool Entered(std::string_view entry) { return game::Game().Manual.ManualEntryResult == entry; }
bool ResultsOnly() { return store::League().LeagueRules.ManualEntryResultsOnly != 0; }

// Builds one line from where the runners stand after the steal is resolved, so ResolveStealAttempt
// has to run before the bases are read.
void EnteredSteal() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  ResolveStealAttempt();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = game::BatterName();
  description += " struck out";
  static constexpr std::array<std::string_view, 3> kSteals = {" stole 2nd", " stole 3rd", " stole home"};
  for (int i = 1; i <= 3; ++i) {
    const int slot = g.Scoring.RunnerPlayerSlots[i];
    // RunnerPlayerSlots[i] is the runner who began on base i, and he stole if his slot now sits
    // one base further on, with index 4 standing for home. With slot 5 starting on first,
    // RunnerOnBase[2] == 5 yields " stole 2nd". The slot > 0 test keeps an empty base from
    // matching another empty base.
    const bool arrived = slot > 0 && (i == 3 ? g.Counts.RunnerOnBase[4] == slot : c.RunnerOnBase[i + 1] == slot);
    if (!arrived) continue;
    description += ", ";
    description += game::PlayerLastName(c.BattingSide, slot);
    description += kSteals[static_cast<std::size_t>(i - 1)];
    if (Entered("K+SB+E")) description += ", advanced on error";
  }
  // Resetting the count drops the lines told so far, leaving the description as the whole story.
  g.Play.PlayLineCount = 0;
  game::AddPlayLine({description.View()});
}

// The pitcher's strikeout line for the ticker once he has ten.
void TickerLine() {
  game::GameState& g = game::Game();
  // Playoff games, and totals of nine or fewer, leave the ticker text as it was.
  if (g.PlayoffGame) return;
  const int today = PitcherStrikeoutsToday();
  if (today <= 9) return;
  game::FixedLine<30>& ticker = g.Endings.TickerPitcherText;
  ticker = game::PitcherName();
  ticker += " ";
  ticker += game::NumberText(today).View();
  ticker += " K's";
}

// A pinch hitter who came in with two strikes: the batter he replaced is
// charged, and the description names both.
void ChargeReplacedBatter() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The credit calls in RecordStrikeout take no batter argument, so switching CurrentBatter is
  // what puts the replaced hitter in place for them. The caller saves the slot beforehand and
  // restores it afterwards.
  c.CurrentBatter = g.Step.ReplacedBatterSlot;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = game::BatterName();
  description += "(";
  description += game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  description += ") struck out";
}

void RecordStrikeout() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Saved before ChargeReplacedBatter can change it, and put back once the credits are done, so
  // the telling that follows is about the man now at bat.
  const int batter = c.CurrentBatter;
  if (g.Step.PinchHitPending) ChargeReplacedBatter();
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditStrikeout();
  TickerLine();
  CreditPitcherOut();
  // The catcher gets the putout on every strikeout that comes through here. OutAtFirstCredits
  // reverses it later if the ball is thrown to first.
  g.Scoring.PutoutPosition = kCatcher;
  CreditPutout();
  CreditAtBat();
  c.CurrentBatter = batter;
  AppendNotation("K ");
}

// The catcher's putout becomes an assist; the first baseman takes the putout.
void OutAtFirstCredits() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int catcher = c.Fielders(c.FieldingSide, kCatcher);
  // An empty catcher position (slot 0) or a slot outside the table has no record to correct, but
  // the assist and the new putout are still credited.
  if (store::PerSlot<int>::Contains(c.FieldingSide, catcher) && catcher != 0) {
    if (g.PlayoffGame) {
      LowerAboveZero(store::Sides().SidePlayoffStats(c.FieldingSide, catcher).PlayoffFielding[kCatcher].PO);
    } else {
      store::PlayerRecord& player = store::Sides().SidePlayers(c.FieldingSide, catcher);
      // Regular games keep the putout in two stat sets, 2 and 3, and both have to come down
      // together. Playoff games hold it in a single record.
      for (int set = 2; set <= 3; ++set) LowerAboveZero(player.Fielding(kCatcher, set).PO);
    }
  }
  g.Scoring.AssistPosition = kCatcher;
  CreditAssist();
  g.Scoring.PutoutPosition = kFirstBase;
  CreditPutout();
}

// Tells how the catcher recovers: either he tags the batter, or he throws to first. The
// description and the "K " notation are already there from RecordStrikeout, so this only adds to
// them.
void BallGetsAway() {
  game::GameState& g = game::Game();
  const std::string_view catcher = game::CatcherName();
  switch (store::RandomInt(10)) {
    case 1: game::AddPlayLine({"and the ball gets away from ", catcher}); break;
    case 2: game::AddPlayLine({"and ", catcher, " lost the ball"}); break;
    case 3: game::AddPlayLine({"and the ball gets past ", catcher}); break;
    case 4: game::AddPlayLine({"and ", catcher, " can't find the ball"}); break;
    case 5: game::AddPlayLine({catcher, " trapped the ball"}); break;
    default: game::AddPlayLine({catcher, " drops the ball"}); break;
  }
  // An entered "K/23" already says the throw went to first, so the tag is ruled out. Otherwise
  // draws of 1 and 2 out of ten give the tag.
  const bool tagged = !Entered("K/23") && store::RandomInt(10) <= 2;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  if (tagged) {
    game::AddPlayLine({"he tags ", game::PlayerLastName(g.Counts.BattingSide, g.Counts.CurrentBatter), " for the out"});
    // On a tag the catcher keeps the putout he was given, so no credits move and the notation
    // reads "K 2u ".
    AppendNotation("2u ");
    description += ", tagged out";
    return;
  }
  description += ", out at 1st";
  game::AddPlayLine({"he throws to first for the out"});
  // The marker and the ball's end point belong to the throw, so they are set right after its line
  // while PlayLineCount still points at it.
  game::SetMarkerCode(g.Play.PlayLineCount, game::marker::kThrowToFirst);
  game::SetBallEnd(g.Play.PlayLineCount, kFirstBaseSpot);
  if (ManualEntry()) {
    description = game::BatterName();
    description += " struck out";
    g.Play.PlayLineCount = 0;
    game::AddPlayLine({game::BatterName(), " struck out, out at 1st"});
  }
  AppendNotation("23 ");
  OutAtFirstCredits();
}

// Manual entry decides this outright. Otherwise a foul tip or a clock violation rules it out, and
// it needs empty bases as well as a one in 25 chance, so no runner has to be moved.
bool GetsAway() {
  const game::GameState& g = game::Game();
  if (ManualEntry()) return Entered("K/23");
  if (g.Play.FoulTipFlag == 1 || g.Play.BatterClockViolation) return false;
  return g.Counts.BaseSituation == game::BaseState::Empty && game::OneIn(25);
}

void StrikeThree() {
  game::GameState& g = game::Game();
  ResolveStrike();
  // Noted after ResolveStrike and before BallGetsAway adds its lines, so the index stays at the
  // end of the pitch's own telling.
  g.Play.PitchLineIndex = g.Play.PlayLineCount;
  if (GetsAway()) BallGetsAway();
}

// Takes the place of StrikeThree when a bunt was on. One time in three it sets the bunt scene,
// otherwise it uses a plain foul line, and just one of the two display flags is raised.
void FouledBunt() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (game::OneIn(3)) {
    game::AddPlayLine({narration::Phrase(101)});
    game::SetEffectSound(play.PlayLineCount, 3);
    play.BuntFoulScene = true;
    return;
  }
  static constexpr std::array<std::string_view, 5> kFouls = {"fouled out of play", "fouled away", "fouled off",
                                                             "foul ball", "fouled back"};
  // Draws of 1 to 4 pick the first four wordings and anything from 5 up is capped to the last. A
  // draw of 2 gives index 1, "fouled away", and a draw of 8 gives index 4, "fouled back".
  game::AddPlayLine({kFouls[static_cast<std::size_t>(std::min(store::RandomInt(10), 5) - 1)]});
  game::SetEffectSound(play.PlayLineCount, 4);
  play.FoulBallShown = true;
}

// Picks the names once, so the whole telling refers to each man the same way. The result holds
// string views and not copies, so the text behind them must outlive the last line that uses them.
StrikeoutNames ChooseNames() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  StrikeoutNames names{game::BatterName(), game::PitcherName()};
  if (game::HumanBatting() && game::OneIn(4)) names.Batter = game::PlayerFirstName(c.BattingSide, c.CurrentBatter);
  if (game::HumanFielding() && game::OneIn(4)) names.Pitcher = game::PlayerFirstName(c.FieldingSide, c.CurrentPitcher);
  const int n = PitcherStrikeoutsToday();
  // The draw is at least 1, so a pitcher with no strikeouts today never gets his nickname, while
  // one with five or more always passes this first test.
  if (n < store::RandomInt(5) || !(game::HumanFielding() || c.BattingSide == 1)) return names;
  // The second route needs 6 to 10 strikeouts depending on the draw, so from ten on only the one
  // in three chance is left to decide.
  if (!(game::OneIn(5) || (game::OneIn(3) && n >= store::RandomInt(5) + 5))) return names;
  const std::string_view nick = game::TrimmedText(store::Sides().PlayerNicknames(c.FieldingSide, c.CurrentPitcher));
  if (nick.size() >= 3) names.Pitcher = nick;
  return names;
}

bool Combative() {
  const game::GameCounts& c = game::Game().Counts;
  const std::string_view first = game::PlayerFirstName(c.BattingSide, c.CurrentBatter);
  const std::string_view last = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  // Matches first plus last name without joining them: 8 + 6 letters make the constant's 14. The
  // length test comes first because an empty name would otherwise pass both the prefix and the
  // suffix check.
  return first.size() + last.size() == kCombativePlayer.size() && kCombativePlayer.starts_with(first) &&
         kCombativePlayer.ends_with(last);
}

// A substitute can take the batter's place in the field.
bool SubstituteAvailable() {
  const game::GameCounts& c = game::Game().Counts;
  // Without transaction dates, one draw in ten skips the bench check altogether.
  if (store::League().LeagueRules.UseTransactionDates == 0 && store::RandomInt(10) == 10) return true;
  // The side is set for BuildBenchAvailability, which takes no argument, and it stays set after
  // this returns.
  store::Cursor().CurrentSide = c.BattingSide;
  manager::BuildBenchAvailability();
  const int position = game::BatterFieldPosition();
  // Keeps the index into BenchCountAtPosition within 1 to 10.
  if (position < 1 || position > 10) return false;
  return manager::Bench().BenchCountAtPosition[position] > 0;
}

// Decides whether the batter disputes the call. SubstituteAvailable comes last because it rebuilds
// the bench counts, which is wasted work if a cheaper test already fails.
bool Argues() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool took = g.Play.SwingingStrikeFlag == 0;
  // Outs already includes this strikeout, so fewer than three means the inning goes on. The inning
  // bar is 4, 5 or 6: the third inning never qualifies and the sixth always does.
  bool argues = c.Outs < 3 && took && game::OneIn(50) && c.Inning >= store::RandomInt(3) + 3 &&
                game::Batter().Pitching[3].Outs == 0;
  // This route skips the inning, out and chance tests above, but still needs a called strike, a
  // lineup position, ejections switched on and a substitute.
  if (Combative() && game::OneIn(3)) argues = true;
  const int spot = c.BattingSpot[c.BattingSide];
  const bool positioned = spot >= 1 && spot <= game::kLineupSpots && c.BattingOrderPosition(c.BattingSide, spot) <= 9;
  if (!argues || !took || !positioned || store::League().LeagueRules.Ejections == 0) return false;
  return SubstituteAvailable();
}

void EjectBatter(std::string_view name) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (game::OneIn(100)) {
    switch (store::RandomInt(10)) {
      case 1: game::AddPlayLine({name, " just told the ump where to go"}); break;
      case 2: game::AddPlayLine({name, " just said ", "***** to the umpire!"}); break;
      case 3: game::AddPlayLine({name, " just called the ump a *****!"}); break;
      default: game::AddPlayLine({name, " just said a bad word to the ump!"}); break;
    }
  }
  EjectPlayer(c.BattingSide, c.CurrentBatter, name);
  ++g.Endings.GameEjections;
  // The lines, marks and sounds below attach to the current last line, so each must follow the
  // line it belongs to.
  g.Play.PitchIncidentFlag1 = 1;
  game::AddPlayLine({narration::Phrase(333)});
  g.Play.PlayPopupSpot = 100;
  game::SetEjectionMark(g.Play.PlayLineCount, 100);
  if (c.FieldingSide == 2) game::SetCrowdSound(g.Play.PlayLineCount, 60);
  game::SetExtraSound(g.Play.PlayLineCount, 90);
  // Only marks the batter as gone. VacateBatterSpot clears the lineup later, after the count lines
  // are told.
  g.Endings.EjectedBatterPending = true;
  if (SuspensionDue(c.BattingSide, c.CurrentBatter)) {
    // A draw of 1 to 6 gives a day 2 to 7 past the current one: on day 40 a draw of 3 passes 44.
    SuspendPlayer(c.BattingSide, c.CurrentBatter, store::RandomInt(6) + 1 + g.CurrentDay);
  }
}

void Argument(const StrikeoutNames& names) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!Argues()) return;
  ArgueCall(names.Batter);
  const std::string_view nick = game::TrimmedText(store::Sides().PlayerNicknames(c.BattingSide, c.CurrentBatter));
  if (game::HumanBatting() && !nick.empty() && game::OneIn(5)) game::ReplacePlayLine({nick, " ", narration::Phrase(326)});
  // After the third out the dispute stops at words. Otherwise one in four gets the extra line and
  // half of those an ejection, so one argument in eight.
  if (c.Outs >= 3 || !game::OneIn(4)) return;
  game::AddPlayLine({narration::Phrase(332)});
  g.Play.ArgumentOnPlay = true;
  if (!game::OneIn(2)) return;
  EjectBatter(names.Batter);
  g.Lists.InjuryEjectionNotes += ", ";
}

// Acts only when EjectBatter has left its flag, and empties the batter's place so that it can be
// filled again.
void VacateBatterSpot() {
  game::GameState& g = game::Game();
  if (!g.Endings.EjectedBatterPending) return;
  game::GameCounts& c = g.Counts;
  g.Endings.LineupChangedFlag = true;
  const int side = c.BattingSide;
  const int spot = c.BattingSpot[side];
  if (spot >= 1 && spot <= game::kLineupSpots) {
    const int position = c.BattingOrderPosition(side, spot);
    // The position is read before the order entries are zeroed, since it is the only link from the
    // batting spot to the fielding place. A position outside the range leaves Fielders untouched.
    if (position >= 1 && position <= game::kLineupSpots) c.Fielders(side, position) = 0;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
  g.Records.HighlightWorthy = true;
}

}  // namespace

void ResolveStrikeout() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // These entries leave before anything below is recorded, so the called function handles the
  // whole play.
  if (ManualEntry() && (Entered("K+WP") || Entered("K+PB"))) {
    ResolveDroppedThirdStrike();
    return;
  }
  if (ManualEntry() && (Entered("K+SB") || Entered("K+SB+E"))) {
    EnteredSteal();
    return;
  }
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " struck out";
  // Lifts the count to one short of a strikeout if it is lower, as an entered result can arrive at
  // any count. With three strikes needed, 0 becomes 2 and 2 stays 2.
  c.Strikes = std::max(c.Strikes, c.StrikesForStrikeout - 1);
  // A clock violation counts as a strike taken, which TakenColour and Argues go by.
  if (play.BatterClockViolation) play.SwingingStrikeFlag = 0;
  RecordStrikeout();
  if (ManualEntry() && !ResultsOnly()) {
    g.Scoring.PlayDescription = game::BatterName();
    g.Scoring.PlayDescription += " struck out";
    play.PlayLineCount = 0;
    game::AddPlayLine({g.Scoring.PlayDescription.View()});
    // A plain "K" is finished here with its single line. Other entries, and results-only entry, go
    // on to the full telling.
    if (Entered("K")) return;
  }
  const StrikeoutNames names = ChooseNames();
  if (play.Result == game::ResultCode::Strikeout || play.Result == game::ResultCode::StrikeoutError) {
    // Set on the next line, which is not written yet, so it has to come before FouledBunt or
    // StrikeThree adds it.
    game::SetExtraSound(play.PlayLineCount + 1, 30);
  }
  if (play.Calls.BuntOn) {
    FouledBunt();
  } else {
    StrikeThree();
  }
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  StrikeoutColourLines(names);
  StrikeoutOutLines(names);
  Argument(names);
  StrikeoutCountLines(names);
  // Placed after Argument, which can raise the flag and reads the batting spot that this clears.
  VacateBatterSpot();
  StrikeoutInningLines(names);
}

}  // namespace zephra::engine
