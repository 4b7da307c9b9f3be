#include "store/eras_parks/park_pick_list.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_helpers.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::store {

namespace {

// The name a park is listed under: the neutral park's sorts first, an empty
// slot's after every usual name.
std::string_view ListedName(const ParkTables& parks, int park) {
  if (park == kNeutralPark) return "00000000000";
  const std::string_view name = platform::RightTrimmedText(parks.Parks[park].ParkName.Raw());
  // A park without a name is an empty slot too; listed first it would come
  // before the neutral park.
  if (name.empty() || name.starts_with("No Name")) return "ZZZZZZZZZ";
  return name;
}

// The list's order: byte order of the names, parks of the same name in
// number order.
bool ListedBefore(std::string_view name, int park, std::string_view otherName, int other) {
  const int order = name.compare(otherName);
  return order < 0 || (order == 0 && park < other);
}

int ListPosition(const ParkTables& parks, int park) {
  for (int position = 1; position <= kParkCount; ++position) {
    if (parks.ParkPickNumbers[position] == park) return position;
  }
  return 0;
}

// Moves the entry at position `from` to position `to`, the entries between
// shifted one place towards `from`.
void MoveEntry(ParkTables& parks, int from, int to) {
  // Position p lies at offset p - 1.
  const auto names = parks.ParkPickNames.begin();
  const auto numbers = parks.ParkPickNumbers.begin();
  const int first = std::min(from, to) - 1;
  const int last = std::max(from, to);
  const int middle = from < to ? first + 1 : last - 1;
  std::rotate(names + first, names + middle, names + last);
  std::rotate(numbers + first, numbers + middle, numbers + last);
}

// Where the entry at `from`, listed under its new name, belongs among the
// others, which are in order.
int NewPosition(const ParkTables& parks, int from) {
  const std::string& name = parks.ParkPickNames[from];
  const int park = parks.ParkPickNumbers[from];
  const auto before = [&](int position) {
    return ListedBefore(parks.ParkPickNames[position], parks.ParkPickNumbers[position], name, park);
  };
  // Earlier entries listed after it move it up; later ones listed before it
  // move it down. Either side is searched by halves.
  int low = 1;
  int high = from;
  if (from > 1 && !before(from - 1)) {
    high = from - 1;
    while (low < high) {
      const int middle = (low + high) / 2;
      if (before(middle)) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }
  low = from;
  high = kParkCount;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (before(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

void BuildParkList() {
  ParkTables& parks = Ballparks();
  // Views of the stored names: the list is sorted without a copy of each.
  std::vector<std::string_view> names(kParkCount + 1);
  for (int park = 1; park <= kParkCount; ++park) names[park] = ListedName(parks, park);
  std::vector<int> order(kParkCount);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
  for (int position = 1; position <= kParkCount; ++position) {
    parks.ParkPickNumbers[position] = order[position - 1];
    parks.ParkPickNames[position].assign(names[order[position - 1]]);
  }
}

void UpdateParkList(std::span<const int> changed) {
  ParkTables& parks = Ballparks();
  for (const int park : changed) {
    const int from = IsParkNumber(park) ? ListPosition(parks, park) : 0;
    if (from == 0) {
      BuildParkList();
      return;
    }
    const std::string_view name = ListedName(parks, park);
    if (parks.ParkPickNames[from] == name) continue;
    parks.ParkPickNames[from].assign(name);
    MoveEntry(parks, from, NewPosition(parks, from));
  }
}

}  // namespace zephra::store
