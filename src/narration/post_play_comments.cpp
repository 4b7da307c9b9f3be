/*
 * Adds the announcer's recap to a play's lines: a walk-off call alone, or else pitching watches,
 * the inning's story and its totals, followed by either the game's end or the score so far.
 * ColorPostPlayComments runs these steps in order, once per play. The steps read the shared game
 * counts and vary their wording by random draws. AddPlayLine adds a line and ReplacePlayLine
 * rewords the one just added, so a replacement has to follow its line directly. ForSpeech queues
 * the current last line for the narrator.
 */
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "game/helpers/game_flags.h"
#include "game/helpers/game_lines.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/quiet_step.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "narration/side_names.h"
#include "narration/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

// The sides index the per-side arrays, and 3 - side gives the other side, so the values 1 and 2
// must stay.
constexpr int kVisitors = 1;
constexpr int kHome = 2;
// The walk-off call, the watch lines and the game's end read these innings
// as a nine-inning game would, whatever the scheduled length.
constexpr int kLastRegularInning = 9;
constexpr int kHomeRunCallPhrase = 236;

using game::AddPlayLine;
using game::NumberText;
using game::OneIn;
using game::ReplacePlayLine;
using store::RandomInt;

game::GameState& G() { return game::Game(); }
const game::GameCounts& C() { return game::Game().Counts; }
// Inning totals are looked up by this column, not by the inning number itself.
int Column() { return game::LineScoreColumn(C().Inning); }
std::string_view Pitcher() { return G().Play.PitcherNameText.View(); }
std::string_view Batter() { return G().Play.BatterNameText.View(); }
// With one pitcher used, all the hits and runs the side has allowed are his, so team totals are
// enough for the no-hitter and shutout lines that name him.
bool FirstPitcherStillIn(int side) { return G().PitchersUsedCount[side] == 1; }
int Runs(int side) { return C().TeamRuns[side]; }

// The runners left on base.
int RunnersOn() {
  int on = 0;
  for (int base = 1; base <= 3; ++base) on += C().RunnerOnBase[base] != 0 ? 1 : 0;
  return on;
}

// A count as the recap says it: "no runs", "one run", "3 runs".
struct Counted {
  Counted(int n, std::string_view one, std::string_view many)
      : digits(n), word(n == 0 ? "no" : n == 1 ? "one" : ""), noun(n == 1 ? one : many) {}
  // May return a view into `digits`, so the Counted has to outlive the building of the line;
  // InningRecap keeps named objects for that. The nouns bring their own leading blank.
  std::string_view Number() const { return word.empty() ? digits.View() : word; }
  NumberText digits;
  std::string_view word;
  std::string_view noun;
};

// The summary lines reach the narrator after the play; nobody listens to a
// quiet step.
void ForSpeech() {
  if (game::QuietStep()) return;
  auto& speech = G().Step.PendingSpeechText;
  // Takes just the last line as it reads now, so a rewording made after this call is shown but not
  // spoken.
  speech += game::PlayLineText(G().Play.PlayLineCount);
  speech += ", ";
}

// The home side won in its last at-bat before a second out. True when
// the call was made (nothing else is said then).
bool CallWalkOff() {
  const game::GameCounts& c = C();
  // The first test means the ninth or later. A home win with two outs is not called here; it goes
  // on through the recap, and GameIsOver then leads it to the end lines.
  if (!(c.Inning > kLastRegularInning - 1 && c.BattingSide == kHome && c.Outs < 2 && Runs(kHome) > Runs(kVisitors))) {
    return false;
  }
  const std::string_view name = MaybeAlternateHomeName(AnnouncedHomeName(), 20);
  AddPlayLine({name, RandomInt(10) <= 2 ? " with the walk off win!" : " wins!"});
  if (!OneIn(3)) return true;
  const game::ResultCode r = G().Play.Result;
  using game::ResultCode;
  if (r != ResultCode::Single && r != ResultCode::Double && r != ResultCode::Triple && r != ResultCode::HomeRun) {
    return true;
  }
  RandomInt(10);
  // The hitter's line takes the place of the win line, and on a home run the phrase takes its
  // place in turn, so one line remains.
  ReplacePlayLine({Batter(), " with the walk off hit!"});
  if (r == ResultCode::HomeRun) ReplacePlayLine({Batter(), " ", Phrase(kHomeRunCallPhrase)});
  return true;
}

// The no-hitter watch and a perfect game so far.
void WatchLines() {
  const game::GameCounts& c = C();
  const int bat = c.BattingSide;
  const int field = c.FieldingSide;
  // The numbers assume nine innings: after the seventh, two innings of three outs leave six.
  if (FirstPitcherStillIn(field) && c.TeamHits[bat] == 0) {
    if (c.Inning == 7) AddPlayLine({"six outs to go for the no-hitter"});
    if (c.Inning == 8) AddPlayLine({"three outs to go for the no-hitter"});
  }
  // A draw of 2 allows the line from the fourth inning on.
  if (!(OneIn(2) && FirstPitcherStillIn(field) && c.Inning >= RandomInt(3) + 2)) return;
  const int slot = c.CurrentPitcher;
  // The slot indexes the roster below, so it is checked first.
  if (slot < 1 || slot > store::kRosterSlots) return;
  const store::BattingStatLine against = game::GameBattingAgainst(field, slot);
  const int faced = store::Sides().SidePlayers(field, slot).Pitching[3].BF;
  // Three batters per inning is not proof enough: a walk erased by a double play still leaves 18
  // faced after six. Hits, errors, walks and hit batters must therefore be zero too.
  if (Runs(bat) == 0 && c.TeamHits[bat] == 0 && c.TeamErrors[field] == 0 && faced == 3 * c.Inning &&
      against.BB == 0 && against.HBP == 0) {
    AddPlayLine({Pitcher(), " is perfect through ", NumberText(c.Inning).View()});
  }
}

// A jam escaped, the shutout, a big inning, another goose egg.
void InningStoryLines() {
  const game::GameCounts& c = C();
  const int bat = c.BattingSide;
  const int field = c.FieldingSide;
  const int inningRuns = c.InningRuns(bat, Column());
  const NumberText inning(c.Inning);
  // The bases must still hold the runners stranded by the third out. A draw of 1 asks for two of
  // them; with third base empty the line comes less often. The pitcher needs at least three outs
  // of his own, so one who came in for the last out gets no credit, and the score must be close.
  if (c.Inning < kLastRegularInning && OneIn(3) && inningRuns == 0 && c.Outs == 3 && RunnersOn() >= RandomInt(2) + 1 &&
      (c.RunnerOnBase[3] != 0 || OneIn(3)) && game::GameOutsRecorded(field, c.CurrentPitcher) > 2 &&
      std::abs(Runs(1) - Runs(2)) <= RandomInt(4)) {
    const std::string_view works = RandomInt(10) <= 2 ? " gets out of a jam in the " : " works out of a jam in the ";
    AddPlayLine({Pitcher(), works, Names().OrdinalTexts[c.Inning]});
  }
  if (FirstPitcherStillIn(field) && Runs(bat) == 0 && c.Inning >= RandomInt(4) + 5 && c.Inning < kLastRegularInning &&
      RunnersOn() >= 2) {
    if (RandomInt(10) <= 2) {
      AddPlayLine({Pitcher(), " keeps the shutout intact through ", inning.View()});
    } else {
      // The fixed "th" fits because this branch is reached in innings 5 to 8 only.
      AddPlayLine({Pitcher(), " ends the ", inning.View(), "th with the shutout intact"});
    }
  }
  // With a draw of 2 it takes six runs, as five is not more than 5.
  if (inningRuns > RandomInt(3) + 3) {
    std::string_view name = SideCity(bat);
    if (bat == kHome) {
      if (OneIn(3)) name = SideNickname(kHome);
      name = MaybeAlternateHomeName(name, 20);
    }
    AddPlayLine({"but it was a big inning for ", name});
  }
  if (inningRuns == 0 && Runs(bat) == 0 && c.Inning >= RandomInt(3) + 4 && RandomInt(5) == 1) {
    AddPlayLine({"another goose egg for ", SideCity(bat)});
    if (OneIn(3)) ReplacePlayLine({SideCity(bat), " is still scoreless"});
  }
}

// The half inning's runs, hits and errors.
void InningRecap() {
  const game::GameCounts& c = C();
  const int bat = c.BattingSide;
  const int runs = c.InningRuns(bat, Column());
  const int hits = c.InningHits(bat, Column());
  const int errors = c.InningErrors(c.FieldingSide, Column());
  const Counted r(runs, " run", " runs");
  const Counted h(hits, " hit", " hits");
  const Counted e(errors, " error", " errors");
  // With a draw of 1, three runs may read "3 runs on 4 hits and no errors"; otherwise the totals
  // are parted by commas.
  const bool onHits = runs >= RandomInt(2) + 2 && OneIn(3);
  if (onHits) {
    AddPlayLine({r.Number(), r.noun, " on ", h.Number(), h.noun, " and ", e.Number(), e.noun});
  } else {
    AddPlayLine({r.Number(), r.noun, ", ", h.Number(), h.noun, ", ", e.Number(), e.noun});
  }
  // Stands before ForSpeech so that the narrator reads the wording that is finally shown.
  if (runs == 0 && hits == 0 && errors == 0 && OneIn(4)) {
    const std::string_view half = bat == kVisitors ? "top" : "bottom";
    ReplacePlayLine({"nothing across in the ", half, " of the ", G().Step.InningOrdinal.View()});
  }
  ForSpeech();
}

bool GameIsOver() {
  const game::GameCounts& c = C();
  const bool homeAhead = Runs(kHome) > Runs(kVisitors);
  const bool visitorsAhead = Runs(kVisitors) > Runs(kHome);
  // From the ninth on, the home side ahead after the top half needs no bottom half, the visitors
  // win on the third out of the bottom half, and a home lead while batting ends it at any count of
  // outs. A level score goes on unless GameOver is set, which counts in any inning.
  const bool ended = (c.BattingSide == kVisitors && c.Outs == 3 && homeAhead) ||
                     (c.BattingSide == kHome && c.Outs == 3 && visitorsAhead) ||
                     (c.BattingSide == kHome && homeAhead);
  return G().GameOver || (c.Inning >= kLastRegularInning && ended);
}

std::string_view ParkName() {
  const int park = store::Ballparks().CurrentPark;
  // A park number outside the table gives an empty name instead of an index out of range.
  if (park < 1 || park > store::kParkCount) return {};
  return game::TrimmedText(store::Parks(park).ParkName.Raw());
}

// The no-hitter, the sign-off and the final score.
void GameEndLines() {
  const game::GameCounts& c = C();
  const int bat = c.BattingSide;
  const int field = c.FieldingSide;
  // The side in the field at the end must also have won; a hitless loss gets no line.
  if (FirstPitcherStillIn(field) && c.TeamHits[bat] == 0 && Runs(field) > Runs(bat)) {
    AddPlayLine({"no-hitter for ", Pitcher(), "!!"});
  }
  // One draw is compared with each number, so the sign-offs exclude one another; 7 and above share
  // the last.
  const int signOff = RandomInt(10);
  if (signOff == 1) AddPlayLine({"that's it from ", ParkName()});
  if (signOff == 2) AddPlayLine({"that's the ballgame"});
  if (signOff == 3) AddPlayLine({"that's the game"});
  if (signOff == 4) AddPlayLine({"that's it"});
  if (signOff == 5) AddPlayLine({"that wraps it up"});
  if (signOff == 6) AddPlayLine({"that wraps it up from ", ParkName()});
  if (signOff >= 7) AddPlayLine({"that's all from ", ParkName()});
  const bool visitorsWin = Runs(kVisitors) > Runs(kHome);
  // A level score, which GameOver can let through, names the home side first.
  const int winner = visitorsWin ? kVisitors : kHome;
  const std::string_view name =
      visitorsWin ? SideCity(kVisitors) : MaybeAlternateHomeName(AnnouncedHomeName(), 10);
  AddPlayLine({name, " ", NumberText(Runs(winner)).View(), " ", SideCity(3 - winner), " ",
               NumberText(Runs(3 - winner)).View()});
  ForSpeech();
}

// How far the game has come.
void InningCountLine() {
  const game::GameCounts& c = C();
  if (c.BattingSide == kVisitors) {
    // After the top of the fifth this reads "after 4 and a half".
    AddPlayLine({"after ", NumberText(c.Inning - 1).View(), " and a half"});
  } else {
    AddPlayLine({"after ", NumberText(c.Inning).View(), OneIn(3) ? " " : " complete"});
  }
  const NumberText inning(c.Inning);
  // Each further draw that succeeds replaces the wording before it, so the last one stands.
  if (c.BattingSide == kHome && c.Inning > RandomInt(3) && OneIn(3)) {
    ReplacePlayLine({"we've played ", inning.View(), " complete"});
    if (OneIn(3)) ReplacePlayLine({inning.View(), " are in the books"});
    if (OneIn(3)) ReplacePlayLine({"we've played ", inning.View()});
  }
  // Has to follow the general wording, which would say "after 0 and a half" here.
  if (c.Inning == 1 && c.BattingSide == kVisitors) ReplacePlayLine({"after one half inning"});
}

// The score, the leader first.
void ScoreLine() {
  const game::GameCounts& c = C();
  const NumberText visitorRuns(Runs(kVisitors));
  const NumberText homeRuns(Runs(kHome));
  // The home side has not batted yet, so its score is left out.
  if (c.Inning == 1 && c.BattingSide == kVisitors) {
    AddPlayLine({SideCity(kVisitors), " ", visitorRuns.View(), ", ", SideCity(kHome), " coming to bat"});
  } else {
    std::string_view home = SideCity(kHome);
    if (OneIn(3)) home = SideNickname(kHome);
    home = MaybeAlternateHomeName(home, 20);
    // On a level score the visitors come first.
    if (Runs(kHome) > Runs(kVisitors)) {
      AddPlayLine({home, " ", homeRuns.View(), ", ", SideCity(kVisitors), " ", visitorRuns.View()});
    } else {
      AddPlayLine({SideCity(kVisitors), " ", visitorRuns.View(), ", ", home, " ", homeRuns.View()});
    }
  }
  ForSpeech();
  // The score is already queued for speech, so the narrator still reads it when the shown line
  // changes to this.
  if (OneIn(2) && Runs(1) == 0 && Runs(2) == 0 && c.Inning > RandomInt(3) + 2) ReplacePlayLine({"still scoreless"});
}

// The announcer roots for the one human side about to bat.
void RootForHumanSide() {
  const game::GameCounts& c = C();
  const int next = 3 - c.BattingSide;
  if (G().Records.HumanSide != next) return;
  // With draws of 1 this starts in the eighth, for a side with at most one run that is not ahead.
  if (!(OneIn(3) && c.Inning >= RandomInt(2) + 7 && Runs(next) <= RandomInt(2) && Runs(next) <= Runs(3 - next))) return;
  constexpr std::string_view kCheers[] = {"we need some runs!", "let's score some runs!", "let's get the bats going!",
                                          "let's get the bats rolling!", "let's get some runs!"};
  const int draw = RandomInt(10);
  // Draws 1 to 4 pick the first four cheers and higher ones share the fifth. The index relies on
  // draws starting at 1.
  AddPlayLine({kCheers[draw <= 4 ? draw - 1 : 4]});
}

bool Silenced() {
  const game::GameState& g = G();
  return game::PlayEnteredInFull() || g.Play.Result == game::ResultCode::RainedOut || store::Setup().InningRecapOn != 1 ||
         g.Play.PostPlayCommentsDone;
}

}  // namespace

void ColorPostPlayComments() {
  if (Silenced()) return;
  // Set before the walk-off return, so that path counts as done too and a second call cannot
  // repeat the lines.
  G().Play.PostPlayCommentsDone = true;
  if (CallWalkOff()) return;
  WatchLines();
  InningStoryLines();
  InningRecap();
  if (GameIsOver()) {
    GameEndLines();
    return;
  }
  InningCountLine();
  ScoreLine();
  RootForHumanSide();
}

}  // namespace zephra::narration
