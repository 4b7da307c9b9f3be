/*
 * Repairs a built season by joining rows of the research files to players through their trimmed
 * first and last names. The pitching repair changes the whole player file first and writes it,
 * then loads the clubs one by one to drop duplicates, estimate splits and rebuild the managers'
 * defaults. The other repair works club by club, setting the hands of the players it finds and
 * finishing the club again. Club work happens on side 1, where a player whose team number is not
 * the club's no longer counts.
 */
#include "tools/data/negro_league/negro_corrections.h"

#include <string>
#include <unordered_map>

#include "loading/team_load.h"
#include "manager/default_settings.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "ratings/defaults/default_rating_steps.h"
#include "ratings/stat_corrections.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_layer.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_files.h"
#include "tools/data/negro_league/negro_players.h"
#include "tools/data/negro_league/negro_season.h"
#include "tools/data/negro_league/negro_team_finishing.h"

namespace zephra::tools::data {

namespace {

constexpr int kSide = 1;
constexpr int kNewerWildPitchColumn = 26;

// The line break keeps the parts apart: "Jo" with "Nash" and "Jon" with "ash" give different keys.
// Letter case still counts.
std::string NameKey(std::string_view first, std::string_view last) {
  return std::string(platform::TrimmedText(first)) + '\n' + std::string(platform::TrimmedText(last));
}

std::string NameKey(const store::PlayerRecord& p) { return NameKey(p.FirstName.Str(), p.LastName.Str()); }

// Run over the whole league before any row is laid on, so a player whom no row reaches ends with
// no games pitched and DisplayWithPitchers at 0.
void ClearPitching(store::PlayerRecord& p) {
  p.DisplayWithPitchers = 0;
  store::PitchingStatLine& line = p.Pitching[1];
  line.G = line.W = line.L = line.Sv = line.GS = line.CG = line.ShO = line.WP = 0;
  line.Outs = line.BF = line.R = line.ER = 0;
  store::BattingStatLine& against = p.SeasonAgainst;
  against.AB = against.H = against.BB = against.K = 0;
  against.Doubles = against.Triples = against.HR = against.HBP = against.SF = 0;
  p.Against(1, 1) = {};
  p.TargetInnings = 0;
  p.TargetGames = 0;
  p.TargetStarts = 0;
}

// A row of the newer layout: its wild pitches in column 26, its sacrifice
// flies against him from the league's rate.
void SetPitching(store::PlayerRecord& p, const NegroTable& pitching, int row, double sacrificeFlyRate) {
  SetNegroPitchingCounts(p, pitching, row, kNewerWildPitchColumn);
  // Column 15 holds the at-bats against. 400 of them at a rate of 8 per 1000 give 3.2, plus 0.5 is
  // 3.7, stored as 3.
  p.SeasonAgainst.SF = StoredByte(static_cast<double>(store::Int(pitching.Number(row, 15) * sacrificeFlyRate / 1000 + 0.5)));
  // The shared routine copied the line before the sacrifice flies were set, so the copy is made
  // again.
  p.Against(1, 1) = p.SeasonAgainst;
}

// Position 1 counts as well, so a pitcher with fielding games has fielded.
bool Fielded(const store::PlayerRecord& p) {
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 1).G != 0) return true;
  }
  return false;
}

// Whether the entry at `slot` goes, beside the namesake `other`.
bool Duplicate(const store::PlayerRecord& p, const store::PlayerRecord& other) {
  const int pitched = p.Pitching[1].G;
  const int otherPitched = other.Pitching[1].G;
  // An entry with neither fielding nor pitching yields to a namesake with either. Two such entries
  // go on to the next test, where their at-bats decide.
  if (!Fielded(p) && pitched == 0 && (otherPitched != 0 || Fielded(other))) return true;
  if (other.SeasonBatting.AB == p.SeasonBatting.AB && otherPitched == pitched &&
      other.Pitching[1].Outs == p.Pitching[1].Outs) {
    return true;
  }
  // An entry with 5 games pitched and 10 at-bats goes beside one with 8 and 10. One that never
  // pitched cannot go by this rule.
  return pitched != 0 && otherPitched >= pitched && other.SeasonBatting.AB >= p.SeasonBatting.AB;
}

// Stops the tool with the full path before the shared player tables are read over.
void ReadSeasonPlayers(const std::filesystem::path& folder) {
  if (!store::Files().FileSize(folder / store::kPlayerFile)) {
    throw ToolStop("The file " + (folder / store::kPlayerFile).string() + " is missing!");
  }
  ReadToolPlayers(folder);
}

}  // namespace

void RemoveDuplicateEntries(int team) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    if (p.Team != team) continue;
    for (int other = 1; other <= store::kRosterSlots; ++other) {
      const store::PlayerRecord& namesake = store::Sides().SidePlayers(kSide, other);
      if (other == slot || namesake.Team != team || NameKey(namesake) != NameKey(p)) continue;
      if (Duplicate(p, namesake)) {
        // Done at once, so that one of two equal entries survives: with twins in slots 3 and 7,
        // slot 3 goes, and slot 7 then finds no namesake left on the team.
        p.Team = 0;
        break;
      }
    }
  }
}

void CorrectNegroPitching(platform::Talk& talk) {
  const NegroTable people = NegroTable::Read(kNewerPeopleFile);
  const NegroTable pitching = NegroTable::Read(kNewerPitchingFile);
  const int season = kCorrectedPitchingSeason;
  const std::filesystem::path folder = SeasonFolder(season, kNegroFolderWord);
  ReadSeasonPlayers(folder);
  store::LoadEraTable();
  std::unordered_map<std::string, int> personRow;  // person id -> last people row
  for (int row = 1; row <= people.Rows(); ++row) personRow[people.Trimmed(row, 1)] = row;
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) ClearPitching(all.LeaguePlayers(n));
  const double sacrificeFlyRate = store::EraTable(kNegroLeague, season).SacrificeFlyRate;
  for (int row = 1; row <= pitching.Rows(); ++row) {
    if (pitching.Number(row, 2) != season) continue;
    const auto person = personRow.find(pitching.Trimmed(row, 1));
    if (person == personRow.end()) continue;
    // The newer people layout has the names in columns 14 and 15; the master file below has them
    // in 15 and 16.
    const std::string name = NameKey(people.Item(person->second, 14), people.Item(person->second, 15));
    for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
      store::PlayerRecord& p = all.LeaguePlayers(n);
      // The pitching lines are empty by now, so games fielded at position 1 tell who pitched. Each
      // entry of that name takes the row, which is why the duplicates have to go afterwards. The
      // counts are set, not added.
      if (p.Fielding(1, 1).G != 0 && NameKey(p) == name) SetPitching(p, pitching, row, sacrificeFlyRate);
    }
  }
  store::LoadLeagueTeams(folder);
  ratings::DefaultHoldRatings();
  ratings::DefaultPitcherTypeRatings();
  // The new pitching and ratings must be on disk before the walk below, which loads the clubs from
  // this folder.
  store::WriteLeaguePlayers(folder);
  ForEachClubLoaded(folder, kSide, [](int team, int) {
    // Comes before the splits, so that the loop below skips the entries just given team 0.
    RemoveDuplicateEntries(team);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::Sides().SidePlayers(kSide, slot).Team != team) continue;
      // The estimate takes no argument; the slot to work on is handed over through the cursor.
      store::Cursor().PlayerSlot = slot;
      ratings::EstimateBatterSplits();
    }
    manager::SetDefaultPitchingDepthChart();
    manager::SetDefaultManagerTables();
  });
  TellDone(talk, "Done!");
}

void CorrectNegroHandsAndSplits(const std::filesystem::path& league, platform::Talk& talk) {
  const NegroTable master = NegroTable::Read(kNegroMasterFile);
  std::unordered_map<std::string, int> byName;  // first and last name -> last master row
  for (int row = 1; row <= master.Rows(); ++row) byName[NameKey(master.Item(row, 15), master.Item(row, 16))] = row;
  ForEachClubLoaded(league, kSide, [&](int team, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      // Roster number 0 marks an empty slot, whatever the side's record holds.
      if (store::Teams(team).Roster[slot] == 0) continue;
      const auto found = byName.find(NameKey(p));
      // A player the master file does not name keeps his letters.
      if (found == byName.end()) continue;
      const std::string bats = platform::UpperCase(master.Trimmed(found->second, 26));
      p.Bats.Set(bats == "B" ? "S" : bats);
      p.Throws.Set(platform::UpperCase(master.Trimmed(found->second, 27)));
    }
    // Runs for the whole club, even when no name was found in the master file.
    FinishNegroTeam(team);
  });
  TellDone(talk);
}

}  // namespace zephra::tools::data
