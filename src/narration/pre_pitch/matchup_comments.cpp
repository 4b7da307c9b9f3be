/*
 * Composes what the announcer says ahead of one pitch: the situation, the pitcher's set-up, the
 * count and the delivery. ColorMatchupComments runs the steps in a fixed order over the shared
 * game state, preparing count, pitcher, names and bases, then adding lines, then passing on to the
 * choice of pitch and its speed. Count and delivery lines are opened empty and worded by
 * ReplacePlayLine, so a later wording wins over an earlier one. PitcherNamedFlag limits how often
 * the pitcher is named, and PitchLineIndex tells which line stands for the pitch.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/pitch_speed.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;
using game::ResultCode;

game::GameCounts& Counts() { return game::Game().Counts; }

std::string_view P() { return game::Game().Play.PitcherNameText.View(); }
std::string_view B() { return game::Game().Play.BatterNameText.View(); }
std::string_view C() { return game::Game().Play.CatcherNameText.View(); }
// Takes the last name from the batter's record at each call, where the names above come from texts
// stored in the play.
std::string_view BS() { return LastNameOf(SpotBatterRecord()); }

int CurrentLine() { return game::Game().Play.PlayLineCount; }

// The last caller wins: a delivery line that follows the count line takes the mark over.
void MarkPitchLine() {
  game::CurrentPlay& play = game::Game().Play;
  play.PitchLineIndex = play.PlayLineCount;
}

// With no line yet there is nothing to mark, and index 0 is left alone.
void SetLineMarker(int code) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PlayLineCount >= 1) play.Cues.PlayMarkerCode[play.PlayLineCount] = code;
}

// A true result ends the turn before ColorMatchupComments changes any state. It also covers the
// steps below that use MoundPitcher() without testing it for null.
bool Silenced() {
  const game::CurrentPlay& play = game::Game().Play;
  // A balk called for too many pickoff attempts throws no pitch to tell.
  return play.BatterClockViolation || play.PitcherClockViolation || game::Game().PlateAppearance.PickoffLimitBalk ||
         MoundPitcher() == nullptr || MoundPitcher()->SpecialtyPitch == 0;
}

// The result of the pitch is already known here, and the count told has to be one from which it
// can happen. A walk on four balls with only 2 on the board raises Balls to 3; max leaves a higher
// count as it is.
void RaiseCountForResult() {
  game::GameCounts& c = Counts();
  const ResultCode r = game::Game().Play.Result;
  if (r == ResultCode::Walk) c.Balls = std::max(c.Balls, c.BallsForWalk - 1);
  if (r == ResultCode::Strikeout || r == ResultCode::StrikeoutError) {
    c.Strikes = std::max(c.Strikes, c.StrikesForStrikeout - 1);
  }
}

void IntentionalWalkLines() {
  game::GameState& g = game::Game();
  const int d = Draw(10);
  if (d <= 2) {
    AddPlayLine({Phrase(356), " ", B()});
  } else if (d == 3) {
    AddPlayLine({"they're not going to pitch to ", B()});
  } else if (d == 4) {
    AddPlayLine({"they're putting ", B(), " on"});
  } else if (d == 5) {
    AddPlayLine({"they'll give ", B(), " a free pass"});
  } else {
    AddPlayLine({"they won't pitch to ", B()});
  }
  // Past this point the walk was on but the play ended in another way, so a pitch was swung at: it
  // goes on the pitcher's count and gets a line of its own.
  if (g.Play.Result == ResultCode::IntentionalWalk) return;
  ++g.PitchesThrown(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
  AddPlayLine({B(), " took a swing at one!"});
}

// All five conditions are rolled up front, even when the first already fails. Besides one chance
// in five it takes 1 to 3 batters faced, two or three runners on, the fifth to eighth inning at
// the earliest and a margin of at most 1 or 2 runs, each bound being drawn.
void JamLine() {
  const game::GameCounts& c = Counts();
  const bool speaks = Chance(5);
  const bool faced = MoundPitcher()->Pitching[3].BF >= Draw(3);
  const bool crowded = game::RunnerCount(c.BaseSituation) >= 1 + Draw(2);
  const bool late = c.Inning >= 4 + Draw(4);
  const bool close = std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= Draw(2);
  if (!(speaks && faced && crowded && late && close)) return;
  AddPlayLine({P(), Draw(10) <= 2 ? " in a jam" : " is in a jam"});
}

void HoldingRunnerLine() {
  if (Draw(3) > 2) return;
  const game::GameState& g = game::Game();
  // The bar lies between 41 and 65, so a base percent of 41 or less never gets a line and one
  // above 65 clears it on any draw.
  const int h = 40 + Draw(25);
  const auto holds = [&](int base) { return h < g.Records.BasePercent[base]; };
  // With first and third occupied the figure for first decides; with first and second it is the
  // one for second. Second and third, or loaded bases, fall to the default and stay silent.
  switch (g.Counts.BaseSituation) {
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      if (!holds(1)) return;
      AddPlayLine({P(), " ", Phrase(86)});
      if (g.Counts.BaseSituation == game::BaseState::FirstThird && Chance(4)) ReplacePlayLine({P(), " ", Phrase(87)});
      return;
    case game::BaseState::Second:
      if (holds(2)) AddPlayLine({P(), " ", Phrase(88)});
      return;
    case game::BaseState::Third:
      if (holds(3)) AddPlayLine({P(), " ", Phrase(88)});
      return;
    case game::BaseState::FirstSecond:
      if (holds(2)) AddPlayLine({P(), " ", Phrase(87)});
      return;
    default:
      return;
  }
}

std::string_view PitcherNickname() {
  const game::GameCounts& c = Counts();
  const int slot = c.Fielders(c.FieldingSide, 1);
  return game::TrimmedText(store::Sides().PlayerNicknames(c.FieldingSide, slot));
}

void SetUpLine() {
  if (!Chance(5)) return;
  // Opened empty so that the branches below can all use ReplacePlayLine; without it they would
  // overwrite the line told before.
  AddPlayLine({});
  const bool human = game::HumanFields();
  // Two names are worked out: a may become the nickname or the handedness, and n, the one spoken,
  // takes a one time in three. Later tests override earlier ones, so handedness beats the nickname
  // and the first name beats both.
  std::string_view a = P();
  if (Chance(7) && human && !PitcherNickname().empty()) a = PitcherNickname();
  if (Chance(5)) a = game::Letter(MoundPitcher()->Throws) == 'L' ? "the lefty" : "the righty";
  std::string_view n = P();
  if (Chance(3)) n = a;
  if (Chance(7) && human) n = FirstNameOf(MoundPitcher());
  constexpr std::array<std::string_view, 7> kSetUps = {" is set",   " sets",        " toes the rubber", " gets the sign",
                                                      " has the sign", " stares in", " is ready"};
  const int d = Draw(10);
  if (d <= 7) {
    ReplacePlayLine({n, kSetUps[static_cast<std::size_t>(d - 1)]});
  } else if (d == 8) {
    ReplacePlayLine({n, " gets the sign from ", C()});
  } else {
    ReplacePlayLine({n, " ", Phrase(148), " ", C()});
  }
  // If the line before opens with the same name, this one is reworded without it: after "Smith is
  // in a jam" comes "he's set" and not "Smith is set".
  if (game::PlayLineText(CurrentLine() - 1).starts_with(n)) {
    const int e = Draw(10);
    constexpr std::array<std::string_view, 6> kNameless = {"he's set",     "toes the rubber",        "gets the sign",
                                                          "has the sign", "stares in for the sign", "he's ready"};
    if (e <= 6) {
      ReplacePlayLine({kNameless[static_cast<std::size_t>(e - 1)]});
    } else if (e <= 8) {
      ReplacePlayLine({"he gets the sign from ", C()});
    } else {
      ReplacePlayLine({"sets"});
    }
  }
  if (!Chance(20)) return;
  AddPlayLine({Phrase(149)});
  AddPlayLine({Phrase(150)});
}

// The count phrase of each count (balls, strikes) other than 0-0.
int CountPhrase(int balls, int strikes) {
  // Rows are balls and columns strikes, so 2-1 reads kPhrases[2][1] = 212. The 0 at 0-0, also
  // returned for counts outside the table, tells the caller there is no phrase.
  constexpr int kPhrases[4][3] = {{0, 205, 206}, {207, 210, 211}, {208, 212, 214}, {209, 213, 215}};
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return 0;
  return kPhrases[balls][strikes];
}

// Rewrites the latest line, so the caller must have opened one first.
void FirstPitchLine() {
  game::CurrentPlay& play = game::Game().Play;
  if (Chance(2)) {
    ReplacePlayLine({Phrase(203), " ", BS()});
    return;
  }
  ReplacePlayLine({Phrase(204), " ", P()});
  // If the pitcher was already named in this play, the wording turns to the batter instead.
  if (play.PitcherNamedFlag) ReplacePlayLine({Phrase(203), " ", BS()});
  play.PitcherNamedFlag = true;
}

void PayoffLine() {
  const int d = Draw(10);
  if (d <= 2) {
    ReplacePlayLine({"the payoff pitch to ", BS()});
  } else if (d <= 4) {
    ReplacePlayLine({"the payoff pitch from ", P()});
  } else if (d == 5) {
    ReplacePlayLine({P(), " with the payoff pitch"});
  } else {
    ReplacePlayLine({"the payoff pitch"});
  }
}

void PatientHitterLine() {
  const store::PlayerRecord& batter = game::Batter();
  const int walks = batter.Batting(1, 1).BB + batter.Batting(1, 2).BB;
  const int strikeouts = batter.Batting(1, 1).K + batter.Batting(1, 2).K;
  const bool speaks = Chance(3);
  // Needs at least 50 walks. The added 1 keeps the division valid for a batter without strikeouts:
  // 90 walks and 59 strikeouts give 90 / 60 = 1.5, which passes when the random part is below 0.5.
  const bool patient = walks > 49 && static_cast<double>(walks) / (strikeouts + 1) > 1 + store::NextRandom();
  if (!(speaks && patient)) return;
  AddPlayLine({B(), Draw(10) <= 3 ? " is a patient hitter" : " has a good eye"});
}

// Rewords the latest line, mostly to bring in the pitcher, and sets the flag that makes
// DeliveryLine stay silent for this pitch.
void NamingLine(bool freshCount) {
  game::CurrentPlay& play = game::Game().Play;
  const game::FixedLine<8> k = CountText();
  const int d = Draw(10);
  if (freshCount) {
    if (d <= 2) {
      ReplacePlayLine({"first pitch from ", P()});
    } else if (d == 3) {
      ReplacePlayLine({"first offering from ", P()});
    } else {
      ReplacePlayLine({P(), " with the first pitch"});
    }
  } else if (play.PitcherNamedFlag) {
    // He was named earlier in this play, so just the count is read, one time in ten without the
    // word "pitch".
    ReplacePlayLine({"the ", k.View(), d == 1 ? "" : " pitch"});
  } else if (d == 1) {
    ReplacePlayLine({k.View(), " from ", P()});
  } else if (d == 2) {
    ReplacePlayLine({k.View(), " from ", FirstNameOf(MoundPitcher()), " ", P()});
  } else if (d == 3) {
    ReplacePlayLine({"the ", k.View(), " from ", P()});
  } else if (d == 4) {
    ReplacePlayLine({"the ", k.View(), " offering from ", P()});
  } else {
    ReplacePlayLine({P(), " with the ", k.View()});
  }
  play.PitcherNamedFlag = true;
}

void UsualCountLine() {
  const game::GameCounts& c = Counts();
  const bool freshCount = c.Balls == 0 && c.Strikes == 0;
  AddPlayLine({});
  // Marked before the wording is settled; the replacements that follow change the text and not the
  // line number.
  MarkPitchLine();
  if (freshCount) {
    FirstPitchLine();
    if (Chance(3)) ReplacePlayLine({"the first pitch to ", BS()});
  } else if (const int phrase = CountPhrase(c.Balls, c.Strikes); phrase == 0) {
    // A count the phrase table has no line for (a step shown between a pitch
    // and its reset) is read out plainly rather than looked up.
    ReplacePlayLine({"the", BlankLed(c.Balls).View(), "-", BlankLed(c.Strikes).View(), " pitch"});
  } else {
    ReplacePlayLine({Phrase(phrase)});
    if (c.Balls == 3 && c.Strikes == 0) PatientHitterLine();
    if (c.Balls == 3 && c.Strikes == 2 && Chance(3)) PayoffLine();
  }
  if (Chance(2)) NamingLine(freshCount);
}

// Serves rules where a walk takes five or more balls or a strikeout four or more strikes. Counts
// are read out as numbers because the phrase table ends at 3-2.
void UnusualCountLine() {
  const game::GameCounts& c = Counts();
  AddPlayLine({});
  MarkPitchLine();
  if (c.Balls == 0 && c.Strikes == 0) {
    FirstPitchLine();
    return;
  }
  ReplacePlayLine({"the", BlankLed(c.Balls).View(), "-", BlankLed(c.Strikes).View(), " pitch"});
  // The full count under the rules in force: with five balls for a walk and three strikes for an
  // out, 4-2 is the payoff count.
  if (c.Balls + 1 == c.BallsForWalk && c.Strikes + 1 == c.StrikesForStrikeout && Chance(3)) PayoffLine();
}

void CountLine() {
  const game::GameState& g = game::Game();
  // With a bunt on nothing is said of the count, so neither the pitch mark nor the named flag
  // changes here.
  if (g.Play.Calls.BuntOn) return;
  if (g.Counts.BallsForWalk < 5 && g.Counts.StrikesForStrikeout < 4) {
    UsualCountLine();
  } else {
    UnusualCountLine();
  }
}

bool RunnersOrNarrator() {
  return game::Game().Counts.BaseSituation != game::BaseState::Empty || store::Setup().NarratorOn == 1;
}

void DeliveryLine() {
  const game::GameState& g = game::Game();
  const std::string_view first = FirstNameOf(MoundPitcher());
  std::string_view d = P();
  if (Chance(7) && game::HumanFields()) d = first;
  const bool fullName = Chance(10);
  const bool speaks = Chance(2);
  // The name and the odds are rolled before this exit. At 0-0, or once the pitcher has been named,
  // the line is left out, so he is not brought in a second time for the same pitch.
  if (!speaks || g.Play.PitcherNamedFlag || (g.Counts.Balls == 0 && g.Counts.Strikes == 0)) return;
  AddPlayLine({});
  MarkPitchLine();
  // S: the delivering pitcher, by his full name one time in ten.
  game::FixedLine<32> pitcher(fullName ? first : d);
  // The full name goes into pitcher alone; d keeps the short form for the wordings that use it
  // directly.
  if (fullName) {
    pitcher += " ";
    pitcher += P();
  }
  const auto say = [&](std::string_view words) { ReplacePlayLine({pitcher.View(), words}); };
  const std::string_view bs = BS();
  switch (Draw(6)) {
    case 1: {
      constexpr std::array<std::string_view, 6> kVerbs = {" pitches", " deals",    " throws",
                                                         " fires",   " delivers", " offers"};
      const int e = Draw(10);
      if (e <= 6) {
        say(kVerbs[static_cast<std::size_t>(e - 1)]);
      } else {
        ReplacePlayLine({Phrase(82), " ", d});
      }
      break;
    }
    case 2: {
      constexpr std::array<std::string_view, 4> kKicks = {" kicks and delivers", " kicks and deals",
                                                         " kicks and throws", " works"};
      const int e = Draw(10);
      if (e == 1) {
        say(" winds and deals");
        // With runners on or the narrator setting at 1, the wind-up wording gives way to the kick.
        if (RunnersOrNarrator()) say(" kicks and throws");
      } else if (e <= 5) {
        say(kKicks[static_cast<std::size_t>(e - 2)]);
      } else {
        // Needs the leading blank, because say puts the words straight after the name.
        game::FixedLine<44> words(" ");
        words += Phrase(83);
        say(words.View());
        if (store::Setup().NarratorOn == 1) say(" kicks and throws");
      }
      break;
    }
    case 3: {
      const int e = Draw(10);
      if (e == 1) {
        ReplacePlayLine({pitcher.View(), " pitches to ", bs});
      } else if (e == 2) {
        ReplacePlayLine({pitcher.View(), " fires to ", bs});
      } else if (e == 4) {
        ReplacePlayLine({d, " to ", bs});
      } else if (e == 5) {
        ReplacePlayLine({"here's the pitch to ", bs});
      } else {
        // A draw of 3 has no branch of its own and ends here along with 6 to 10.
        ReplacePlayLine({"the pitch to ", bs});
      }
      break;
    }
    case 4:
      if (RunnersOrNarrator()) {
        ReplacePlayLine({"the pitch to ", bs});
        break;
      }
      switch (Draw(10)) {
        case 1: say(" winds"); break;
        case 2: ReplacePlayLine({"the wind-up"}); break;
        default: ReplacePlayLine({"here's the wind-up"}); break;
      }
      // Adds a second line after the wind-up, while the pitch mark set above stays on the wind-up
      // line.
      AddPlayLine({"and the pitch"});
      break;
    case 5: {
      const int e = Draw(10);
      ReplacePlayLine({e <= 2 ? "the pitch" : e <= 4 ? "here's the delivery" : e == 5 ? "here it comes" : "here's the pitch"});
      break;
    }
    default: {
      constexpr std::array<std::string_view, 5> kFrom = {"the offering from ", "the delivery from ",
                                                        "here's the offering from ", "here's the delivery from ",
                                                        "here's the pitch from "};
      const int e = Draw(10);
      ReplacePlayLine({e <= 5 ? kFrom[static_cast<std::size_t>(e - 1)] : "the pitch from ", d});
      break;
    }
  }
}

// The first pitch of a series' last possible game.
void DecidingGameLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!g.PlayoffGame || c.Inning != 1 || c.BattingSide != 1 || c.BaseSituation != game::BaseState::Empty ||
      c.Outs != 0 || c.TeamRuns[1] != 0) {
    return;
  }
  const store::LeagueTables& league = store::League();
  // This number, the series and the round index the playoff tables, so each is clamped to the
  // valid range; a value outside it reads the nearest entry.
  const int bracket = std::clamp(league.CurrentBracket, 1, store::kBracketCount);
  const store::PlayoffsRecord& playoffs = league.Playoffs[bracket];
  const int series = std::clamp(g.PlayoffSeriesIndex, 0, 15);
  const int round = std::clamp(g.PlayoffRound, 1, 4);
  const int n = playoffs.SeriesWinsA[series] + playoffs.SeriesWinsB[series] + 1;
  // The games already won by both teams plus one give this game's number. It is the last possible
  // one when n / 2 + 0.5, cut to a whole number, equals the wins needed: game 7 gives 4 in a
  // series to four wins, while game 6 gives 3.5, cut to 3.
  if (static_cast<int>(n / 2.0 + 0.5) != playoffs.RoundWins[round]) return;
  const game::FixedLine<12> game = BlankLed(n);
  if (Draw(10) <= 2) {
    AddPlayLine({"we're under way with game", game.View()});
  } else {
    AddPlayLine({"game", game.View(), " is under way.."});
  }
}

}  // namespace

void ColorMatchupComments() {
  game::GameState& g = game::Game();
  if (Silenced()) return;
  RaiseCountForResult();
  g.Counts.CurrentPitcher = g.Counts.Fielders(g.Counts.FieldingSide, 1);
  // A default for when no count or delivery line is opened: the mark then points at the next line
  // to be added.
  g.Play.PitchLineIndex = g.Play.PlayLineCount + 1;
  // Comes before the first line is built, since the name helpers read the texts stored in the
  // play.
  SetPitchNames();
  DrawBaseSpeed();
  // Relies on CurrentPitcher and the names set above, and skips the rest: such a turn gets no
  // fatigue slowing, line marker or pitch kind here.
  if (g.Play.Calls.IntentionalWalkOn) {
    IntentionalWalkLines();
    return;
  }
  SlowForFatigue();
  // Refreshed from the runners before the jam, holding and delivery lines, which read it; a stale
  // value would tell of runners who have since moved.
  g.Counts.BaseSituation = game::BasesFromRunners(g.Counts);
  JamLine();
  HoldingRunnerLine();
  SetUpLine();
  CountLine();
  // Has to be in the table before DeliveryLine, which uses phrase 83 among its kick wordings.
  Phrases().Table.Set(83, 2, "with the pitch");
  DeliveryLine();
  // Marks the latest line at this moment. If a later step such as DecidingGameLine adds another,
  // the second call marks that one and this mark remains, so a pitchout can leave two marked
  // lines.
  if (g.Play.Calls.Strategy == game::PitchStrategy::Pitchout) SetLineMarker(1);
  ChoosePitchKind();
  DecidingGameLine();
  SetLineMarker(1);
  SettlePitchSpeed();
}

}  // namespace zephra::narration
