/*
 * Serves the draft window around the pick itself: it finds the team on the clock, loads teams to
 * look at and builds the text of labels and reports. Several functions work through shared state,
 * not just their results. `ChooseDraftTeam` loads into side 1, `TeamSnapshotLines` into side 3,
 * and `PrepareDraftCard` overwrites slot 1 of side 1, so data read from those places does not
 * outlive the next such call. The line builders return their text, and `WriteDraftReport` saves
 * such lines.
 */
#include "teams/draft/draft_window_commands.h"

#include <algorithm>

#include "loading/team_load.h"
#include "narration/reference/reference_tables.h"
#include "narration/vocabulary/word_lists.h"
#include "ratings/ratings.h"
#include "store/state/cursors.h"
#include "store/basics/display_random.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/pool/draft_players.h"
#include "teams/draft/pool/pool_columns.h"
#include "teams/draft/pool/pool_entries_kept.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

std::string Abbreviation(int position) {
  return std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
}

std::string RightIn(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The number as the conversion that leads a number that is not negative with a blank.
std::string BlankLed(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Loads `team` into `side` as the team load does, the pool entries it
// rates over kept.
void LoadIntoSide(int team, int side) {
  // Must be a named local declared before the load: its lifetime spans `LoadTeam`, where a
  // temporary would end before the load began.
  const PoolEntriesKept pool;
  loading::LoadTeam(team, side);
}

// `Raw` instead of `Str` keeps the field's padding, so what follows the name lines up.
std::string LastName12(const store::PlayerRecord& p) { return std::string(p.LastName.Raw().substr(0, 12)); }

}  // namespace

int FindTeamOnClock() {
  const store::DraftLogRecord& log = store::League().DraftLog;
  const auto& picks = store::League().DraftPrefs.DraftPicks;
  const int rounds = std::min<int>(log.Rounds, kDraftRounds);
  // Only the team is set; the round and pick cursors are left as they were, unlike in the search
  // `ContinueDraft` uses.
  LeagueOps().DraftTeam = 0;
  for (int round = 1; round <= rounds; ++round) {
    for (int position = 1; position <= kDraftPositions; ++position) {
      if (log.DraftOrder(round, position) != 0 && picks(round, position) == 0) {
        LeagueOps().DraftTeam = log.DraftOrder(round, position);
        return round;
      }
    }
  }
  return rounds + 1;
}

void ChooseDraftTeam(int team) {
  LeagueOps().DraftTeam = team;
  if (team == 0) return;
  LoadIntoSide(team, 1);
  const int count = std::min(store::kRosterSlots, store::CountLeaguePlayers());
  store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int number = 1; number <= count; ++number) {
    store::PlayerRecord record;
    file.Read(number, record);
    // 251 marks a record already treated, so choosing further teams does not reset `Team` from
    // `OldTeamNumber` again.
    if (record.TeamMigrated == 251) continue;
    record.TeamMigrated = 251;
    record.Team = record.OldTeamNumber;
    file.Write(number, record);
  }
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int number = 1; number <= std::min<int>(count, static_cast<int>(tables.Players.size())); ++number) {
    store::PlayerRecord& p = tables.LeaguePlayers(number);
    // In memory the copy runs the other way, from `Team` to `OldTeamNumber`, and only for 0 to 99:
    // team 12 is copied, while 205 leaves the old number alone.
    if (p.Team >= 0 && p.Team < 100) p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
  }
}

int ShownPoolPosition(int player) {
  const store::PlayerRecord& p = PoolPlayer(player);
  int position = PoolPrimaryPosition(p);
  // Draws of 1 to 3 become 7 to 9, the outfield. Each call draws anew, so two calls for the same
  // player can give different positions.
  if (position == 0) position = store::DisplayRandomInt(3) + 6;
  // Comes last so that it overrides fielding: 5 games pitched keep the position, 6 make him a
  // pitcher.
  if (p.Pitching[1].G > 5) position = 1;
  return position;
}

PlayerSummary DisplayPoolPlayer(int player) {
  store::Cursor().PlayerSlot = player;
  PlayerSummary s;
  if (player < 1 || player > static_cast<int>(store::PlayerTables().Players.size())) return s;
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  s.Caption = p.FirstName.Str() + " " + p.LastName.Str() + " " + Abbreviation(ShownPoolPosition(player));
  for (int position = 2; position <= 9; ++position) {
    // This changes the pool record itself, not a copy, and must come before the range is read for
    // the label.
    if (p.Fielding(position, 1).G == 0) p.Range[position] = 0;
  }
  s.Bats = "Bats: " + p.Bats.Str();
  s.Throws = "Throws: " + p.Throws.Str();
  s.Age = "Age:" + BlankLed(p.Age);
  const int position = PoolPrimaryPosition(p);
  // No position takes entry 10 of the name table, and the test below then adds no range, just as
  // for a pitcher.
  s.Position = std::string(narration::kPositionNames[static_cast<std::size_t>(position == 0 ? 10 : position)]);
  if (position >= 2) s.Position += "(" + std::to_string(p.Range[position]) + ")";
  return s;
}

std::vector<std::string> DraftChoicesLines(int team) {
  const store::DraftLogRecord& log = store::League().DraftLog;
  const auto& picks = store::League().DraftPrefs.DraftPicks;
  std::vector<std::string> lines = {store::Teams(team).City.Str() + " Draft choices", ""};
  for (int round = 1; round <= std::min<int>(log.Rounds, kDraftRounds); ++round) {
    for (int position = 1; position <= kDraftPositions; ++position) {
      // Cells are matched by the team in the order, so picks still open are listed too, without a
      // player.
      if (log.DraftOrder(round, position) != team) continue;
      std::string at = std::to_string(position).substr(0, 2);
      at.resize(2, ' ');
      std::string line = RightIn(std::to_string(round), 2) + "-" + at + "  ";
      const int player = picks(round, position);
      if (player <= 0) {
        line += " ";
      } else {
        const store::PlayerRecord& p = PoolPlayer(player);
        line += RightIn(Abbreviation(ShownPoolPosition(player)), 2) + " " + p.FirstName.Str() + " " + p.LastName.Str();
      }
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> TeamSnapshotLines(int team) {
  LoadIntoSide(team, 3);
  std::vector<const store::PlayerRecord*> players;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(3, slot);
    if (p.Team == team) players.push_back(&p);
  }
  std::vector<std::string> lines;
  const auto pitcherLine = [](const store::PlayerRecord& p) {
    const store::PitchingStatLine& s = p.Pitching[1];
    std::string line = " P " + LastName12(p) + " G-" + std::to_string(s.G);
    if (s.GS > 0) line += " GS-" + std::to_string(s.GS);
    return line;
  };
  for (const bool starters : {true, false}) {
    for (const store::PlayerRecord* p : players) {
      const store::PitchingStatLine& s = p->Pitching[1];
      // Half of the games started is enough for the first pass: 5 starts in 10 games print with
      // the starters, 4 with the rest.
      if (s.G > 0 && (s.GS >= s.G / 2.0) == starters) lines.push_back(pitcherLine(*p));
    }
  }
  lines.push_back(std::string(75, '-'));
  for (int position = 2; position <= 9; ++position) {
    for (const store::PlayerRecord* p : players) {
      int best = 0;
      int most = 0;
      for (int at = 2; at <= 9; ++at) {
        // A tie keeps the lower position: 40 games at 4 and 40 at 6 give 4. Without fielding games
        // `best` stays 0 and matches no position.
        if (p->Fielding(at, 1).G > most) {
          most = p->Fielding(at, 1).G;
          best = at;
        }
      }
      // One who pitched at least as often as he played his main position is left to the pitchers'
      // part above.
      if (best != position || most <= p->Pitching[1].G) continue;
      std::string line = RightIn(Abbreviation(position), 2) + " " + LastName12(*p) + " " + Abbreviation(position) +
                         "-" + std::to_string(most);
      for (int other = 2; other <= 9; ++other) {
        if (other != position && p->Fielding(other, 1).G > 0) line += " " + Abbreviation(other);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

void WriteDraftReport(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
}

void StoreDraftChecks(const DraftChecks& checks, bool withRating) {
  store::SetupRecord& setup = store::Setup();
  setup.DraftAge = checks.Age ? 1 : 0;
  setup.DraftValueSalary = checks.Value ? 1 : 0;
  setup.DraftOriginalTeam = checks.OriginalTeam ? 1 : 0;
  // A caller without the rating box passes false, and the stored setting survives.
  if (withRating) setup.DraftRating = checks.Rating ? 1 : 0;
  store::SaveSetupFile();
}

void PrepareDraftCard(int player) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentTeam = store::kFreeAgentTeam;
  cursor.CurrentSide = 1;
  cursor.PlayerSlot = 1;
  cursor.StatSet = 1;
  store::PlayerRecord& copy = store::Sides().SidePlayers(1, 1);
  copy = PoolPlayer(player);
  // The two setters take no arguments, so the cursor and the copy must be in place first. Values
  // from 100 to 150 and from 50 to 100 are kept.
  if (copy.SpecialtyPitch > 150 || copy.SpecialtyPitch < 100) narration::SetPitchRepertoire();
  if (copy.FastballSpeed > 100 || copy.FastballSpeed < 50) ratings::SetPitchVelocity();
  for (int position = 1; position <= 9; ++position) {
    if (copy.Fielding(position, 1).G == 0) copy.Range[position] = 0;
  }
}

}  // namespace zephra::teams
