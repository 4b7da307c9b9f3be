/*
 * Repairs and updates player records along two routes. Ages, ranges and the plain rewrite go
 * through the league's player tables, which are read whole, changed in memory and written back
 * once. The year advance and the ratings import walk the clubs instead and change the rostered
 * players in side 1. Missing ages and imported ratings come from the player files of other season
 * folders, matched by name.
 */
#include "tools/data/maintenance/player_maintenance.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

using store::PlayerRecord;

constexpr int kSide = 1;
// The ratings come from this season's folder whatever season the league plays.
constexpr int kRatingsSourceSeason = 2009;

// When no records are counted the list is empty, and the searches through it then change nothing.
std::vector<PlayerRecord> SeasonPlayers(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / store::kPlayerFile;
  std::vector<PlayerRecord> records;
  const int count = CountRecords(file, store::kPlayerRecordLength);
  if (count > 0) store::RecordFile(file, store::kPlayerRecordLength).ReadAll(count, records);
  return records;
}

bool SameName(const PlayerRecord& a, const PlayerRecord& b) {
  return a.FirstName.Str() == b.FirstName.Str() && a.LastName.Str() == b.LastName.Str();
}

// The looser match for the later age passes. Without the checks for empty names, two players with
// blank first names would count as the same initial.
bool SameInitial(const PlayerRecord& a, const PlayerRecord& b) {
  const std::string first = a.FirstName.Str();
  const std::string other = b.FirstName.Str();
  return !first.empty() && !other.empty() && first[0] == other[0] && a.LastName.Str() == b.LastName.Str();
}

// One pass of the age search: the last matching record gives the age, its
// own shifted by `step`; a next season's age of 0 gives none.
void AgeFrom(PlayerRecord& p, const std::vector<PlayerRecord>& season, int step,
             bool (*matches)(const PlayerRecord&, const PlayerRecord&)) {
  // An age that is known, or was found by an earlier pass, is not touched.
  if (p.Age != 0) return;
  for (const PlayerRecord& other : season) {
    // A player of 27 in the season before gives 28 with step 1, and one of 29 in the season after
    // gives 28 with step -1.
    const int age = other.Age + step;
    if (matches(p, other) && age >= 1 && age <= 255) p.Age = static_cast<std::uint8_t>(age);
  }
}

// The highest range rating allowed after `games` there; none from 40 games.
int RangeCap(int games) {
  // The rows must stay in rising order, as the first that fits is used: 1 game allows 2, 2 to 3
  // games 3, 4 to 9 games 4, 10 to 19 games 5 and 20 to 39 games 6.
  constexpr std::array<std::pair<int, int>, 5> kCaps{{{1, 2}, {3, 3}, {9, 4}, {19, 5}, {39, 6}}};
  for (const auto& [most, cap] : kCaps) {
    if (games <= most) return cap;
  }
  return 255;
}

void CapRanges(PlayerRecord& p) {
  int primary = 0;
  for (int position = 1; position <= 9; ++position) {
    // The primary position is the one with the most games; on a tie the lower number stays.
    if (p.Fielding(position, 1).G > 0 && (primary == 0 || p.Fielding(position, 1).G > p.Fielding(primary, 1).G)) {
      primary = position;
    }
  }
  for (int position = 1; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    std::uint8_t& range = p.Range[position];
    // A position without games loses its rating altogether; RangeCap alone would still allow 2.
    range = games == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(std::min<int>(range, RangeCap(games)));
    if (primary == 0 || position == primary) continue;
    const int best = p.Range[primary];
    // A side position may equal the primary one but not beat it. With range 3 at a primary second
    // base (4) and 6 at shortstop (6) in 12 games, the cap first makes the 6 a 5, and this then
    // makes it 2.
    if (range > 1 && best > 1 && range > best) range = static_cast<std::uint8_t>(best - 1);
  }
}

// A zero in the source counts as no rating, so it does not wipe out what the player has.
void CopyRatings(PlayerRecord& p, const PlayerRecord& source) {
  for (int position = 1; position <= 9; ++position) {
    if (source.Range[position] != 0) p.Range[position] = source.Range[position];
  }
  // Pointers to members put the same rule on all four fields.
  for (auto field : {&PlayerRecord::OutfieldArm, &PlayerRecord::CatcherArm, &PlayerRecord::HoldRunners,
                     &PlayerRecord::DPPivot}) {
    if (source.*field != 0) p.*field = source.*field;
  }
}

}  // namespace

void CorrectMissingAges(const std::filesystem::path& league, platform::Talk& talk) {
  ReadToolPlayers(league);
  // Team 1's season stands for the whole league and picks the neighbouring folders.
  const int season = store::Teams(1).Season;
  const std::vector<PlayerRecord> before = SeasonPlayers(SeasonFolder(season - 1));
  const std::vector<PlayerRecord> after = SeasonPlayers(SeasonFolder(season + 1));
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    // Surer matches come first: the full name in both neighbouring seasons, then initial and last
    // name. The first pass to find an age turns the later ones into no-ops.
    AgeFrom(p, before, 1, SameName);
    AgeFrom(p, after, -1, SameName);
    AgeFrom(p, before, 1, SameInitial);
    AgeFrom(p, after, -1, SameInitial);
  }
  store::WriteLeaguePlayers(league);
  TellDone(talk);
}

// Each run adds another year to clubs and players, so repeating it moves the league on again.
void AdvanceLeagueYear(const std::filesystem::path& league) {
  ForEachClubLoaded(league, kSide, [](int team, int) {
    ++store::Teams(team).Season;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(kSide, slot)) continue;
      PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      ++p.Age;
      ++p.Season;
      MakeActiveAllYear(p);
    }
  });
}

void CorrectOldSeasonRanges(const std::filesystem::path& league) {
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // This covers every record in the player tables, not just the rostered players.
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) CapRanges(tables.LeaguePlayers(n));
  store::WriteLeaguePlayers(league);
}

bool ImportPreviousSeasonRatings(const std::filesystem::path& league, platform::Talk& talk) {
  const std::filesystem::path source = SeasonFolder(kRatingsSourceSeason);
  const std::string question =
      "Import ratings FROM..." + source.string() + "    FOR....." + league.string();
  if (!talk.YesNo(question, question)) return false;
  const std::vector<PlayerRecord> earlier = SeasonPlayers(source);
  ForEachClubLoaded(league, kSide, [&earlier](int, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(kSide, slot)) continue;
      PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      // The loop does not stop at a match. With several namesakes each is applied in file order,
      // and a later one replaces only the ratings it has itself.
      for (const PlayerRecord& other : earlier) {
        if (platform::Trimmed(other.FirstName.Str()) == platform::Trimmed(p.FirstName.Str()) &&
            platform::Trimmed(other.LastName.Str()) == platform::Trimmed(p.LastName.Str())) {
          CopyRatings(p, other);
        }
      }
    }
  });
  return true;
}

// Nothing is altered between reading and writing; the records just pass through the store and back
// to the same folder.
void RewritePlayerAndTeamRecords(const std::filesystem::path& league) {
  ReadToolPlayers(league);
  store::WriteLeaguePlayers(league);
  for (const int team : InLeagueClubs()) {
    store::ReadTeamRecord(team, league);
    store::WriteTeamRecord(team, league);
  }
}

}  // namespace zephra::tools::data
