/*
 * Converts seasons and parks into list rows, detects players of differing origin, and gives a
 * whole side one league, season or park. Lookups answer with a fallback row or -1 when nothing
 * fits. The setters write to all roster slots whatever team a slot's player belongs to, whereas
 * the mixed-team test looks at one team's players only.
 */
#include "teams/team_info/team_basis.h"

#include <algorithm>
#include <cctype>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/records/league/park_record.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

// Zeros before the first real value are passed over, but a later zero counts as different: 0,
// 1998, 1998 is not mixed, while 1998, 0 is.
template <class Field>
bool Mixed(int side, int team, Field field) {
  int reference = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team != team) continue;
    const int value = field(p);
    if (reference == 0) {
      reference = value;
    } else if (value != reference) {
      return true;
    }
  }
  return false;
}

}  // namespace

int BaseYearRow(int season) {
  // 1927 gives row 51; a season outside the list gives row 149, that of 2025.
  const int shown = season >= kFirstBaseYear && season <= kLastShownBaseYear ? season : kLastShownBaseYear;
  return shown - kFirstBaseYear;
}

std::vector<std::string> BaseLeagueRows(int season) {
  std::vector<std::string> rows{"1-National", "2-American"};
  // Guards the era table lookup below, which is made only for seasons the table covers.
  const bool named = season >= store::kFirstEraSeason && season <= store::kLastEraSeason;
  for (int k = 3; k <= store::kEraLeagues; ++k) {
    rows.push_back(std::to_string(k) + "-" +
                   (named ? std::string(platform::RightTrimmedText(store::EraTable(k, season).EraName.Raw()))
                           : std::string("NoName")));
  }
  return rows;
}

int ParkRow(int park) {
  const store::ParkTables& parks = store::Ballparks();
  for (int i = 1; i <= store::kParkCount; ++i) {
    // The pick arrays count from 1, the list's rows from 0.
    if (parks.ParkPickNumbers[i] == park) return i - 1;
  }
  return -1;
}

int SearchParkRow(std::string_view text) {
  const std::string wanted = platform::UpperCase(text);
  const store::ParkTables& parks = store::Ballparks();
  for (int i = 1; i <= store::kParkCount; ++i) {
    if (platform::UpperCase(parks.ParkPickNames[i]).starts_with(wanted)) return i - 1;
  }
  return -1;
}

bool MixedTeam(int side, int team) {
  // Parks are compared only when the seasons agree; either difference is enough.
  return Mixed(side, team, [](const store::PlayerRecord& p) { return int{p.Season}; }) ||
         Mixed(side, team, [](const store::PlayerRecord& p) { return int{p.HomePark}; });
}

void SetPlayersLeague(int side, int league) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::Sides().SidePlayers(side, slot).League = static_cast<std::int16_t>(league);
  }
}

// Season and league are given together because an era is looked up by both.
void SetPlayersSeason(int side, int season, int league) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.Season = static_cast<std::int16_t>(season);
    p.League = static_cast<std::int16_t>(league);
  }
}

void SetPlayersPark(int side, int park) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::Sides().SidePlayers(side, slot).HomePark = static_cast<std::int16_t>(park);
  }
}

}  // namespace zephra::teams
