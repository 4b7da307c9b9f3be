/*
 * Carries out a pinch hit: checks the choice, asks a person where the settings call for it, gives
 * the man the batting spot, announces him, records his entry and works out the new matchup. The
 * choice arrives through the shared `PinchHit` tables, and the side and spot come from the game's
 * counts. `DecidePinchHit` runs the search first and goes on to the change only when the spot is
 * empty. Called steps may move the shared cursor, so it is saved and put back around them.
 */
#include <string>

#include "game/game_view.h"
#include "game/parts/inning_ordinal.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "manager/game_decisions.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/state.h"
#include "manager/substitution_notes.h"
#include "narration/play_display/play_by_play.h"
#include "platform/dialogs.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

constexpr int kPinchHitterEntryCode = 100;
constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;

bool Screen() { return !game::Game().PlayWithoutScreen; }

void FreshPlateAppearance() {
  game::GameState& g = game::Game();
  g.Step.InningOrdinal = game::InningOrdinal(g.Counts.Inning);
  g.Step.PitchSequenceText.Clear();
  g.Counts.Balls = g.Counts.Strikes = 0;
  g.Counts.PlateAppearancePitches = 0;
  g.Step.PinchHitPending = false;
}

// A person at bat or in the field may refuse the change, asked once a plate
// appearance; false when it is refused or was asked about already.
bool Allowed(int side, int other, int spot, const store::PlayerRecord& hitter) {
  game::GameState& g = game::Game();
  const bool filled = g.Counts.BattingOrder(side, spot) > 0;
  const bool concerned = g.Step.ComputerCallOnce[side] || g.SideManagerType[other] == game::ManagerType::Human ||
                         g.SideManagerType[side] == game::ManagerType::Computer;
  // Any one of these lets the change through unasked. An empty spot is among them, since somebody
  // has to bat there.
  if (g.ZoomTarget != std::string_view("N") || store::Setup().PinchHitter != 1 || !Screen() || !filled || !concerned) {
    return true;
  }
  if (g.Play.LineupQuestionAsked) return false;
  // Set before the question is put, so a second request in the same plate appearance is turned
  // down without another box.
  g.Play.LineupQuestionAsked = true;
  return PersonAllows(hitter, "pinch hit");
}

// He takes the spot; the man he bats for leaves the field. A person's side
// whose offence the computer runs may put him at the position at once.
void TakeTheSpot(int side, int spot, int hitter) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.PlateAppearance.PinchHitterIn = true;
  // Read before the spot is overwritten: it tells which fielder to clear, which code the new man
  // gets and where he might play.
  const int old = c.BattingOrderPosition(side, spot);
  if (old >= 1 && old <= game::kLineupSpots) c.Fielders(side, old) = 0;
  c.BattingOrder(side, spot) = hitter;
  c.CurrentBatter = hitter;
  // Code 11 marks him as still without a position, which `PlaceSubstitutesInField` looks for
  // later. A designated hitter's replacement keeps 10 and is left alone by it.
  c.BattingOrderPosition(side, spot) = old == kDesignatedHitter ? kDesignatedHitter : kPinchHitter;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, hitter);
  if (old < 2 || old > 9 || p.Fielding(old, 1).G < 1 || g.SideManagerType[side] != game::ManagerType::Human ||
      c.Inning >= c.ScheduledInnings) {
    return;
  }
  // Through the fifth inning one game at the position is enough; after that his fielding value
  // must also reach a drawn limit. If he bats for the shortstop in the fourth, his code goes from
  // 11 to 6 and he becomes fielder 6.
  if (c.Inning <= 5 || store::FieldingTables().FieldingValues(side, hitter)[old] >= pinch::R(2) + 3) {
    c.BattingOrderPosition(side, spot) = old;
    c.Fielders(side, old) = hitter;
  }
}

void AlignDefence(int other) {
  if (!ComputerDecidesDefence(other)) return;
  store::Cursors& cursor = store::Cursor();
  // The whole cursor is copied, so whatever the alignment selects while it works does not reach
  // the caller.
  const store::Cursors kept = cursor;
  SetDefensiveAlignment(other);
  cursor = kept;
}

void ShowSubstitutionLine(std::initializer_list<std::string_view> parts) {
  game::GameRecords& records = game::Game().Records;
  game::AddPlayLine(parts);
  // The flag is up only while the play-by-play is refreshed, after the line has been added.
  records.SubstitutionPending = true;
  narration::RefreshPlayByPlay();
  records.SubstitutionPending = false;
}

// The play-by-play, the narrator and, where the set-up asks for it, a box
// tell the change on the screen.
void Tell(int side, int other, const store::PlayerRecord& hitter) {
  game::GameState& g = game::Game();
  const store::SetupRecord& setup = store::Setup();
  const std::string_view first = RightTrimmedText(hitter.FirstName.Raw());
  const std::string_view last = RightTrimmedText(hitter.LastName.Raw());
  const std::string_view city = game::TrimmedText(store::Teams(store::Sides().SideTeam[side]).City.Raw());
  ShowSubstitutionLine({});
  ShowSubstitutionLine({first, " ", last, " is now batting for ", city});
  if (setup.NarratorOn == 1 && (setup.BatterAnnouncementChoice > 0 || setup.PinchHitterAnnouncementsOn == 1)) {
    gamescreen::AnnounceBatter();
  }
  store::Cursor().CurrentSide = side;
  Bench().OtherSide = other;
  const bool offenceByComputer =
      g.SideManagerType[side] == game::ManagerType::Computer ||
      (setup.ComputerManagesBothOffenses == 1 && g.LocalInternetSide == 0);
  // The box is for a person managing the fielding side, who would otherwise not have been told of
  // a change the computer made.
  if (setup.LineupChangeMessages == 1 && g.SideManagerType[other] == game::ManagerType::Human && offenceByComputer) {
    std::string text(first);
    text.append(" ").append(last).append(" is now batting for ").append(city);
    platform::CurrentDialogs().ShowMessage(text, "Pinch Hitter");
  }
  g.Turns.DefenceRecalledForPinchHitter = false;
}

void Record(int side, int spot, int hitter) {
  game::GameState& g = game::Game();
  g.Play.Calls.IntentionalWalkOn = false;
  g.Play.Calls.PickoffAttempt = false;
  store::Cursor().PlayerSlot = hitter;
  NoteSubstitution(side, hitter, "batting");
  const int count = ++g.Lineup.SpotPlayerCount(side, spot);
  // Spot and order of entry share one number: the third man in spot 4 gets 83. Being above 0, it
  // also keeps him out of later searches for pinch hitters and relievers.
  g.Players.GameEntryCodes(side, hitter) = spot * 20 + count;
  g.Lineup.SubstituteCodes(side, hitter) = std::string_view("PH");
  store::Sides().SidePlayers(side, hitter).BattingExtra[3].G = 1;
}

// The chances of the new matchup, worked out for the display only: no draw,
// and the game as it was.
void ProjectMatchup() {
  game::GameState& g = game::Game();
  g.AnalysisBatterSlot = g.AnalysisPitcherSlot = g.AnalysisBattingSide = g.AnalysisFieldingSide = 0;
  // Raised for this one call and lowered at once, so that the next pitch is not taken for an
  // analysis.
  g.ChanceAnalysisOnly = true;
  game::Services().FindPitchResult();
  g.ChanceAnalysisOnly = false;
}

}  // namespace

void MakePinchHitter() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int other = c.FieldingSide;
  const int hitter = PinchHit().ChosenPinchHitter;
  // The two sides must be 1 and 2 in either order, and the slot must be on the roster, because
  // these numbers index the tables below. A bad value ends the call with nothing changed.
  if (side < 1 || side > 2 || other != 3 - side || hitter < 1 || hitter > store::kRosterSlots) return;
  const int spot = c.BattingSpot[side];
  if (spot < 1 || spot > 9) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, hitter);
  FreshPlateAppearance();
  store::Cursors& cursor = store::Cursor();
  const store::Cursors saved = cursor;
  const bool allowed = Allowed(side, other, spot, p);
  // Asking may have moved the cursor, so the player and side are put back whether or not the
  // change was allowed.
  cursor.PlayerSlot = saved.PlayerSlot;
  cursor.CurrentSide = saved.CurrentSide;
  if (!allowed) return;
  TakeTheSpot(side, spot, hitter);
  AlignDefence(other);
  if (Screen()) {
    // An internet client sets the code but leaves out the announcement; the recording below runs
    // for it too.
    g.Records.PendingEntryCode = kPinchHitterEntryCode;
    if (!g.IsInternetClient) Tell(side, other, p);
  }
  Record(side, spot, hitter);
  // A new batter: the pitch-by-pitch choice is made again for him.
  g.Turns.PlayModeDecided = false;
  // The defence was aligned once before the announcement and is aligned again now that the man's
  // entry is on record.
  AlignDefence(other);
  ProjectMatchup();
  if (Screen()) game::CurrentGameView().RefreshGameScreen();
}

void DecidePinchHit() {
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  if (side < 1 || side > 2 || c.BattingSpot[side] < 1 || c.BattingSpot[side] > 9) return;
  ChoosePinchHitter();
  // When somebody already holds the spot, the choice is left in the tables and no change is made
  // here.
  if (PinchHit().ChosenPinchHitter == 0 || c.BattingOrder(side, c.BattingSpot[side]) != 0) return;
  store::Cursor().PlayerSlot = PinchHit().ChosenPinchHitter;
  MakePinchHitter();
}

}  // namespace zephra::manager
