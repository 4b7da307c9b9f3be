/*
 * Wraps the program's random generator and holds the small rules that the aging and drift steps
 * share. The draws come from one common sequence, so these helpers take each draw in its own
 * statement wherever order matters.
 */
#include "teams/legacy/legacy_draws.h"

#include <algorithm>
#include <cmath>

#include "ratings/defaults/rating_step_support.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/setup/edition.h"

namespace zephra::teams::legacy {

double U() { return store::NextRandom(); }

int R(int k) { return store::RandomInt(k); }

double PlusMinus(double v) {
  const double up = v * U();
  const double down = v * U();
  return 1 + up - down;
}

// 14.5 becomes 14 or 15 at about even odds, while a whole number stays as it is because 0.99 U
// never reaches 1.
int StochasticRound(double x) { return static_cast<int>(store::Int(x + 0.99 * U())); }

int Nearest(double x) { return static_cast<int>(store::RoundHalfEven(x)); }

int EraYear(int season) {
  const int last = store::EditionYear - 1;
  return season > last || season < 1880 ? last : season;
}

const store::EraRecord& EraRow(int season) { return store::EraTable(1, EraYear(season)); }

int DrawMaxStarts(int y) {
  int most = 32 + R(3);
  for (const int start : {1990, 1975, 1960, 1945}) {
    // Older eras gather more starts: 1930 falls under all four bounds and reaches 37 to 43 before
    // the cap below, while 2005 passes them all and stays at 33 to 35.
    const int bound = start + (start == 1990 ? R(10) : R(15));
    if (y < bound) most += R(2);
  }
  // Both sides of each test draw, as the rule is written.
  const bool modern = y >= 1910 + R(10);
  const bool over = most > 39 + R(3);
  if (modern && over) most = 39 + R(3);
  if (R(10) == 1) {
    const int up = R(2);
    most += up - R(2);
  }
  const bool recent = y > 2010 + R(10);
  if (recent && most >= 35) most = 32 + R(3);
  return most;
}

int LegacyPrimaryPosition(const store::PlayerRecord& p, int none) {
  const int position = ratings::PrimaryPosition(p);
  return position == 0 ? none : position;
}

std::string RookieTag(const store::PlayerRecord& p) { return p.OriginalTeam.Str(); }

bool IsLeagueTeam(int team) { return store::IsTeamNumber(team); }

}  // namespace zephra::teams::legacy
