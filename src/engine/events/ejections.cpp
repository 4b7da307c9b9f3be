/*
 * Records an ejection in the game's tables and notes, decides whether a suspension follows, and
 * writes the suspension to the player's record. The three steps are separate calls: ejecting does
 * not test for a suspension, and the test changes no player data, so the caller links them.
 */
#include "engine/events/ejections.h"

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

void EjectPlayer(int side, int slot, std::string_view name, std::string_view noteName, bool gameNote) {
  game::GameState& g = game::Game();
  game::PlateAppearanceEndings& e = g.Endings;
  if (store::PerSlot<int>::Contains(side, slot)) store::Sides().UsedInGame(side, slot) = 1;
  // A note number of 0 means there is no note to fill in, so the text is skipped.
  const int note = gameNote ? game::AddGameNote(g.Counts.Inning, slot, side) : 0;
  if (note != 0) g.Notes.GameNoteTexts[note] = "is ejected";
  if (game::PerGameSlot<int>::Contains(side, slot)) g.BoxTables.EjectedFlags(side, slot) = 1;
  e.LineupChangedFlag = true;
  g.Lists.InjuryEjectionNotes += " ";
  g.Lists.InjuryEjectionNotes += noteName.empty() ? name : noteName;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += name;
  description += " ejected";
  const int entry = g.Play.PitchLogCount;
  // The log counts from 1. The copy is made last, so it carries the whole description with the
  // ejection added.
  if (entry >= 1 && entry <= game::kPitchLogCapacity) g.Play.PitchLog[entry].Description = description.View();
}

bool SuspensionDue(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* player = game::PlayerAt(side, slot);
  // The one-in-three draw is made only when the player exists and the rule is on.
  return player != nullptr && store::League().LeagueRules.Suspensions != 0 && game::OneIn(3) && g.CurrentDay < 21 &&
         player->Durability < 10;
}

void SuspendPlayer(int side, int slot, int day) {
  game::GameState& g = game::Game();
  store::PlayerRecord* player = game::PlayerAt(side, slot);
  // Leaves before any line or note is written, so a missing player or a month outside 1 to 12
  // leaves no trace.
  if (player == nullptr || g.CurrentMonth < 1 || g.CurrentMonth > 12) return;
  game::FixedLine<80>& notes = g.Lists.InjuryEjectionNotes;
  const std::string_view month = narration::kMonthAbbreviations[static_cast<std::size_t>(g.CurrentMonth - 1)];
  const game::NumberText dayText(day);
  game::AddPlayLine({"he'll be suspended until ", month, " ", dayText.View(), "!"});
  notes += "(suspended-";
  notes += month;
  notes += " ";
  notes += dayText.View();
  notes += ") ";
  // The return month is the current one, so `day` must fall within this month.
  player->ReturnMonth = static_cast<std::uint8_t>(g.CurrentMonth);
  player->ReturnDay = static_cast<std::uint8_t>(day);
  store::Sides().SidePlayers2(side, slot).Suspended = 1;
}

void ArgueCall(std::string_view name) { game::AddPlayLine({name, " ", narration::Phrase(326)}); }

}  // namespace zephra::engine
