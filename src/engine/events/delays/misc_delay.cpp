/*
 * Runs a delay other than rain from start to finish. Optional opening events come first, then
 * TellMainEvent tells the main one; the wait is drawn in units, which set the filler lines, the
 * minutes and the pitchers' loss together. The events share one Label passed by reference, and
 * each overwrites the label and PlayDescription of the one before. The final texts therefore name
 * only the last event, while the lines of the opening ones stay. The length can be appended to the
 * description only after that.
 */
#include "engine/events/delays/misc_delay.h"

#include <array>
#include <cctype>
#include <string_view>

#include "engine/events/delays/delay_lines.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

// One event of a delay chosen by a draw of 1..10: the draws up to `UpTo`
// give the line, the play's description (after the batter's name when
// `AfterBatter`) and the game note's label.
struct Event {
  // The highest draw that still picks this event; it is 0 in the events told directly, which are
  // not drawn from a table.
  int UpTo;
  std::string_view Line;
  std::string_view Description;
  std::string_view Label;
  bool AfterBatter = true;
};

// UpTo rises along each table and ends at 10, so every draw finds a row, and the step from the row
// before is its weight. Here 1 and 2 give the dog, 3 and 4 the squirrel, 5 the bird and 6..10 the
// cat.
constexpr std::array<Event, 4> kAnimals = {{{2, "we have a dog on the field", " animal delay", "Dog"},
                                            {4, "we have a squirrel on the field", " animal delay", "Squirrel"},
                                            {5, "we have a dead bird on the field", " animal delay", "Bird"},
                                            {10, "we have a cat on the field", " animal delay", "Cat"}}};
constexpr std::array<Event, 3> kThingsOnField = {
    {{2, "we have a beach ball on the field", " beach ball delay", "Beach Ball"},
     {5, "we have an extra ball on the field", " extra ball delay", "Extra Ball"},
     {10, "we have a fan on the field", " fan delay", "Fan Issue"}}};
constexpr std::array<Event, 5> kStoppages = {
    {{1, "the home plate umpire appears to be ill", "Ill umpire ", "Ill Ump", false},
     {2, "the first base umpire appears to be ill", "Ill umpire ", "Ill Ump", false},
     {3, "the second base umpire appears to be ill", "Ill umpire ", "Ill Ump", false},
     {4, "there is a problem with the scoreboard", "Scoreboard problem ", "Scoreboard", false},
     {10, "there is a disturbance in the stands", "Disturbance in stands ", "Fan Issue", false}}};
constexpr Event kStreaker = {0, "we have a streaker on the field", " streaker delay", "Streaker"};
constexpr Event kSprinklers = {0, "sprinklers on!", "Sprinkler malfunction ", "Sprinkler", false};
constexpr Event kLightsOut = {0, "a bank of lights just went out!", "Lighting malfunction ", "Lights Out", false};

using Label = game::FixedLine<16>;

// Tells the event: its line added, or written over the last one.
void Tell(const Event& e, Label& label, bool replace) {
  game::GameState& g = game::Game();
  // Replacing writes over the last line, so it must come directly after the line of the event
  // being dropped.
  if (replace) {
    game::ReplacePlayLine({e.Line});
  } else {
    game::AddPlayLine({e.Line});
  }
  g.Scoring.PlayDescription = e.AfterBatter ? g.Play.PlayBatterName.View() : std::string_view();
  g.Scoring.PlayDescription += e.Description;
  label = e.Label;
}

template <std::size_t N>
void TellDrawn(const std::array<Event, N>& events, Label& label) {
  const int d = RandomInt(10);
  for (const Event& e : events) {
    if (d <= e.UpTo) {
      Tell(e, label, false);
      return;
    }
  }
}

char ScheduledDayNight() {
  const game::GameState& g = game::Game();
  const store::LeagueTables& league = store::League();
  const int entry = g.CurrentScheduleGame;
  // A game outside the schedule gives a blank, which matches neither 'N' nor 'D' and so rules out
  // both the lights and the bees.
  return entry >= 1 && entry <= league.ScheduleCount ? store::DayNight(league.Schedule[entry]) : ' ';
}

bool BattingTeamOfTheSeventies() {
  const int team = store::Sides().SideTeam[game::Game().Counts.BattingSide];
  if (!store::IsTeamNumber(team)) return false;
  const int season = store::Teams(team).Season;
  // Both ends count, so a 1969 team qualifies too.
  return season >= 1969 && season <= 1979;
}

// A stoppage may turn out to be the sprinklers, the lights at night or
// bees by day.
void MayReplaceStoppage(Label& label) {
  game::GameState& g = game::Game();
  // The draw comes before the dome test and is used up in a dome as well; a 1 there goes on to the
  // day or night test with a new draw. At most one branch replaces the line.
  if (RandomInt(100) == 1 && !(g.Weather.Precipitation == std::string_view("Dome"))) {
    Tell(kSprinklers, label, true);
  } else if (ScheduledDayNight() == 'N' && RandomInt(100) == 1) {
    Tell(kLightsOut, label, true);
  } else if (ScheduledDayNight() == 'D' && RandomInt(1000) == 1) {
    const std::string_view swarmed = RandomInt(2) == 1 ? g.Play.BatterNameText.View() : g.Play.PitcherNameText.View();
    game::ReplacePlayLine({swarmed, " is being swarmed by bees"});
    g.Scoring.PlayDescription = "Bee swarm issue ";
    label = "Bees";
  }
}

void TellMainEvent(Label& label) {
  game::GameState& g = game::Game();
  // The odds are tried in turn: a streaker needs 1 in 1000 and a batting team of the right years,
  // then the illegal bat gets its own 1 in 500, and nearly all delays end in a drawn stoppage.
  if (RandomInt(1000) == 1 && BattingTeamOfTheSeventies()) {
    Tell(kStreaker, label, false);
  } else if (RandomInt(500) == 1) {
    game::AddPlayLine({"they're making ", g.Play.BatterNameText.View(), " get a new bat!"});
    game::AddPlayLine({"that one may have been illegal"});
    g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
    g.Scoring.PlayDescription += " using illegal bat";
    label = "Illegal Bat";
  } else {
    TellDrawn(kStoppages, label);
    MayReplaceStoppage(label);
  }
}

// The wait costs each pitcher on the mound some of his day; one who has
// not thrown yet is left 5 pitches at most.
void RestPitchers(int units) {
  const game::GameState& g = game::Game();
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    const int slot = MoundPitcher(side);
    if (slot == 0) continue;
    // Read before the cut, since afterwards a fresh pitcher's count may already be below 5.
    const int before = f.EstimatedPitchCount(side, slot);
    ShortenPitcherDay(side, slot, 15 * units, 15 * units);
    // Overrides the cut in both figures: from an estimate of 80, one unit leaves 65, and this
    // makes it 5. With fewer than 5 beforehand, the cut of at least 15 has already brought the
    // count to 0.
    if (g.PitchesThrown(side, slot) == 0 && before >= 5) f.EstimatedPitchCount(side, slot) = f.PitchLimitToday(side, slot) = 5;
  }
}

void NoteDelay(int minutes, const Label& label) {
  game::GameState& g = game::Game();
  if (label.Empty()) return;
  const int n = game::AddGameNote(g.Counts.Inning, g.Counts.CurrentBatter, g.Counts.BattingSide);
  // With no note number there is no text to fill.
  if (n == 0) return;
  game::FixedLine<game::kGameNoteWidth>& text = g.Notes.GameNoteTexts[n];
  text = "at bat ";
  text += game::NumberText(minutes).View();
  text += " min delay, ";
  for (char c : label.View()) {
    // std::tolower needs a value in the unsigned char range, hence the inner cast. The label "Ill
    // Ump" gives "at bat 25 min delay, ill ump".
    const char lower[1] = {static_cast<char>(std::tolower(static_cast<unsigned char>(c)))};
    text += std::string_view(lower, 1);
  }
}

}  // namespace

void ResolveMiscDelay() {
  game::GameState& g = game::Game();
  Label label;
  g.Play.PlayExtraSounds[1] = game::effect::kRain;
  if (RandomInt(1000) == 1) TellDrawn(kAnimals, label);
  if (RandomInt(3) == 1) {
    game::AddPlayLine({""});
    TellDrawn(kThingsOnField, label);
  }
  TellMainEvent(label);
  int units = RandomInt(2);
  // One time in five the wait is drawn again from 1..3, so three units come up in 1 delay of 15.
  if (RandomInt(5) == 1) units = RandomInt(3);
  AddWaitingLines(units);
  // The two draws of 1..20 shift the wait by at most 19 either way: one unit gives 1..39 minutes
  // and three give 41..79, so it never falls to 0.
  int minutes = 20 * units + RandomInt(20);
  minutes -= RandomInt(20);
  AddReadyLine(minutes);
  g.Scoring.PlayDescription += "(";
  g.Scoring.PlayDescription += game::NumberText(minutes).View();
  g.Scoring.PlayDescription += " minute delay)";
  // Must run before the status lines, which use the lowered counts. With 60 thrown and 90
  // estimated a pitcher stands at -30, strong; one unit lowers the 90 to 75, and -15 is only okay.
  RestPitchers(units);
  const store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    const int slot = MoundPitcher(side);
    if (slot != 0) {
      // Measured against the estimated count, where the rain delay uses the limit for today.
      AddPitcherStatusLine(side, g.PitchesThrown(side, slot) - f.EstimatedPitchCount(side, slot), StatusWords::OtherDelay);
    }
  }
  NoteDelay(minutes, label);
}

}  // namespace zephra::engine
