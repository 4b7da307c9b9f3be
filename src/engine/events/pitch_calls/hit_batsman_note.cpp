/*
 * Adds one entry to the game's list of hit batsmen, naming batter and pitcher with their teams; a
 * side without a valid team number gets empty brackets.
 */
#include "engine/events/pitch_calls/hit_batsman_note.h"

#include <string_view>

#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

std::string_view TeamAbbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? game::TrimmedText(store::Teams(team).Abbreviation.Raw()) : std::string_view();
}

}  // namespace

void NoteHitBatsman(int battingSide, int batter, int fieldingSide, int pitcher) {
  game::GameNoteLists& l = game::Game().Lists;
  // The count rises even when the list is full, so it can exceed the number of stored entries.
  // Entries are numbered from 1.
  if (++l.HitByPitchNoteCount > game::kSideNoteCapacity) return;
  game::FixedLine<40>& note = l.HitByPitchNotes[l.HitByPitchNoteCount];
  note = game::PlayerLastName(battingSide, batter);
  note += "(";
  note += TeamAbbreviation(battingSide);
  note += ") by ";
  note += game::PlayerLastName(fieldingSide, pitcher);
  note += "(";
  note += TeamAbbreviation(fieldingSide);
  note += ")";
}

}  // namespace zephra::engine
