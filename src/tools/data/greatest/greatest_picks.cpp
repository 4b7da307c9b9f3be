#include "tools/data/greatest/greatest_picks.h"

#include <algorithm>
#include <optional>

#include "tools/data/kit/tool_progress.h"

namespace zephra::tools::data {

namespace {

constexpr int kFirstEligibleSeason = 1901;
constexpr int kNeverPicked = 99;
constexpr double kBalancedFrom = 0.7;
constexpr double kOverCapWeight = 0.1;

// Shares of the decades 190..199 out of 30.
constexpr std::array<int, 10> kCenturyShares{160, 160, 160, 160, 160, 160, 400, 260, 260, 260};

int DecadeOf(int season) { return season / 10; }

bool Eligible(const SeasonEntry& e, const RoleQuota& q) {
  return !e.Taken && e.Season >= kFirstEligibleSeason && e.Role != kNeverPicked && e.Role >= q.LowestRole &&
         e.Role <= q.HighestRole;
}

struct RoleFill {
  const RoleQuota& Quota;
  std::vector<double> Caps;    // by decade
  std::vector<int> Picked;     // by decade
};

// The best eligible season, a later one winning a tie; once balancing is on,
// a season of a decade past its cap is weighed at a tenth against the best
// score so far.
std::optional<std::size_t> NextPick(const std::vector<SeasonEntry>& entries, const RoleFill& fill, bool balancing) {
  std::optional<std::size_t> pick;
  int best = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SeasonEntry& e = entries[i];
    if (!Eligible(e, fill.Quota)) continue;
    const auto decade = static_cast<std::size_t>(DecadeOf(e.Season));
    const double weight = balancing && fill.Picked[decade] > fill.Caps[decade] ? kOverCapWeight : 1.0;
    if (e.Score * weight >= best) {
      pick = i;
      best = e.Score;
    }
  }
  return pick;
}

// The pick and every other season of his name key.
void MarkTaken(std::vector<SeasonEntry>& entries, std::size_t pick) {
  const std::string& key = entries[pick].Key;
  for (SeasonEntry& e : entries) {
    if (e.Key == key) e.Taken = true;
  }
}

}  // namespace

double DecadeFactor(int decade) {
  if (decade >= 190 && decade <= 199) return kCenturyShares[static_cast<std::size_t>(decade - 190)] * 0.08 / 30;
  if (decade == 200 || decade == 201) return 0.08;
  if (decade == 202) return 0.04;
  return 0;
}

std::vector<std::size_t> PickGreatestSeasons(std::vector<SeasonEntry>& entries, std::span<const RoleQuota> quotas) {
  int lastDecade = 0;
  for (const SeasonEntry& e : entries) lastDecade = std::max(lastDecade, DecadeOf(e.Season));
  const auto decades = static_cast<std::size_t>(lastDecade) + 1;
  std::vector<std::size_t> picks;
  for (const RoleQuota& quota : quotas) {
    RoleFill fill{quota, std::vector<double>(decades), std::vector<int>(decades, 0)};
    for (std::size_t d = 0; d < decades; ++d) fill.Caps[d] = quota.Quota * DecadeFactor(static_cast<int>(d));
    for (int number = 1; number <= quota.Quota; ++number) {
      const std::optional<std::size_t> pick = NextPick(entries, fill, number > kBalancedFrom * quota.Quota);
      if (!pick) break;
      MarkTaken(entries, *pick);
      ++fill.Picked[static_cast<std::size_t>(DecadeOf(entries[*pick].Season))];
      picks.push_back(*pick);
      Progress().Yield();
    }
  }
  return picks;
}

}  // namespace zephra::tools::data
