/*
 * Holds the lookups and the bulk reset that the lineup imports build on. The roster check looks at
 * the club now in the lineup side, so that club must be loaded before its slots are asked about.
 */
#include "tools/data/lineups/lineup_kit.h"

#include <array>
#include <utility>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/state/sides.h"
#include "teams/daily/daily_store.h"

namespace zephra::tools::data {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 10> kPositions{{
    {"P", 1}, {"C", 2}, {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9}, {"DH", 10},
}};

}  // namespace

std::optional<int> PositionOfText(std::string_view text) {
  const std::string key = platform::UpperCase(platform::Trimmed(text));
  for (const auto& [name, position] : kPositions) {
    if (key == name) return position;
  }
  return std::nullopt;
}

std::string NameKey(const store::PlayerRecord& p, std::string_view between) {
  return p.FirstName.Str() + std::string(between) + p.LastName.Str();
}

bool ClubPlayerAt(int slot) { return store::IsTeamPlayer(kLineupSide, slot); }

int GamesAtPosition(const store::PlayerRecord& p, int position) {
  // Position 10 (DH) and other numbers outside 1 to 9 give 0 without a look into the fielding
  // table.
  return position >= 1 && position <= 9 ? p.Fielding(position, 1).G : 0;
}

bool ManagerMonth(int month) { return month >= 3 && month <= 10; }

void ClearManagerMonths(int team) {
  for (int month = 3; month <= 10; ++month) {
    // Every month is given 31 days and two games, which makes 8 x 31 x 2 x 10 = 4960 entries for a
    // club.
    for (int day = 1; day <= 31; ++day) {
      for (int game = 1; game <= 2; ++game) {
        for (int spot = 1; spot <= 10; ++spot) teams::WriteDailyEntry(team, month, day, spot, game, {});
      }
    }
  }
}

}  // namespace zephra::tools::data
