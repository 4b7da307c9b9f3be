#include "engine/events/ejections.h"

#include "engine/frame/play_people.h"
#include "engine/game/game_notes.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "narration/word_lists.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

void EjectPlayer(int side, int slot, std::string_view name, std::string_view noteName, bool gameNote) {
  GameState& g = Game();
  PlateAppearanceEndings& e = g.Endings;
  if (store::PerSlot<int>::Contains(side, slot)) store::Sides().UsedInGame(side, slot) = 1;
  const int note = gameNote ? AddGameNote(g.Counts.Inning, slot, side) : 0;
  if (note != 0) g.Notes.GameNoteTexts[note] = "is ejected";
  if (PerGameSlot<int>::Contains(side, slot)) g.BoxTables.EjectedFlags(side, slot) = 1;
  e.LineupChangedFlag = true;
  g.Lists.InjuryEjectionNotes += " ";
  g.Lists.InjuryEjectionNotes += noteName.empty() ? name : noteName;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description += ", ";
  description += name;
  description += " ejected";
  const int entry = g.Play.PitchLogCount;
  if (entry >= 1 && entry <= kPitchLogCapacity) g.Play.PitchLog[entry].Description = description.View();
}

bool SuspensionDue(int side, int slot) {
  const GameState& g = Game();
  const store::PlayerRecord* player = PlayerAt(side, slot);
  return player != nullptr && store::League().LeagueRules.Suspensions != 0 && OneIn(3) && g.CurrentDay < 21 &&
         player->Durability < 10;
}

void SuspendPlayer(int side, int slot, int day) {
  GameState& g = Game();
  store::PlayerRecord* player = PlayerAt(side, slot);
  if (player == nullptr || g.CurrentMonth < 1 || g.CurrentMonth > 12) return;
  FixedLine<80>& notes = g.Lists.InjuryEjectionNotes;
  const std::string_view month = narration::kMonthAbbreviations[static_cast<std::size_t>(g.CurrentMonth - 1)];
  const NumberText dayText(day);
  AddPlayLine({"he'll be suspended until ", month, " ", dayText.View(), "!"});
  notes += "(suspended-";
  notes += month;
  notes += " ";
  notes += dayText.View();
  notes += ") ";
  player->ReturnMonth = static_cast<std::uint8_t>(g.CurrentMonth);
  player->ReturnDay = static_cast<std::uint8_t>(day);
  store::Sides().SidePlayers2(side, slot).Suspended = 1;
}

void ArgueCall(std::string_view name) { AddPlayLine({name, " ", Phrase(326)}); }

}  // namespace zephra::engine
