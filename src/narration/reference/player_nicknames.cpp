#include <string>
#include <string_view>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/fix_up_keys.h"

namespace zephra::narration {

namespace {

enum class Kind {
  Single,
  EvenDraw,       // the second name on a draw of 1 in 2
  OneInThree,     // the second name on a draw of 1 in 3
  OneInFive,      // the second name on a draw of 1 in 5
  Three,          // the second on 1 in 5, then the third on 1 in 3
  Before,         // only for seasons before the year
  After,          // only for seasons after the year
  UpTo,           // only for seasons up to the year
  AfterEvenDraw,  // only after the year, the second name on a draw of 1 in 2
};

struct NicknameEntry {
  std::string_view Key;  // first and last name run together, in capitals
  Kind How;
  std::string_view Names[3];
  int Year = 0;
};

// Keys are compared in order and the first equal one decides, so a key
// listed twice keeps its first nickname.
const NicknameEntry kNicknames[] = {
    {"LORENZOKINCAID", Kind::Single, {"Big Lo"}},
    {"NICOTHIBODEAU", Kind::Single, {"Tibby"}},
    {"ANDREINGLEBY", Kind::Single, {"Inky"}},
    {"VICTORELLERY", Kind::Single, {"The Vic"}},
    {"OWENROCKWELL", Kind::Single, {"Rocky"}},
    {"NICOIBARRA", Kind::Single, {"Nico the Knife"}},
    {"AMOSBRANNIGAN", Kind::EvenDraw, {"Brannie", "Amos the Arm"}},
    {"CLETUSFARNSWORTH", Kind::OneInThree, {"Farnsy", "The Professor"}},
    {"DEWEYMALLOW", Kind::OneInFive, {"Marshmallow", "Dew Drop"}},
    {"BARNABYQUILL", Kind::Three, {"Quill", "The Pen", "Inkwell"}},
    {"HORACEPLUMB", Kind::Before, {"Plumb Line"}, 1923},
    {"OTISWHEELER", Kind::After, {"Wheels"}, 1938},
    {"CYRUSBLOOM", Kind::UpTo, {"Blossom"}, 2005},
    {"JETHROVANCE", Kind::AfterEvenDraw, {"Jet", "Thro"}, 1995},
    {"ZEBULONCRANE", Kind::Single, {"Sultan of the Sidearmers"}},
    {"ELIJAHKNOX", Kind::Single, {"K"}},
    {"MORTIMERSLADE", Kind::Single, {"Slider"}},
    {"FINNO'MARA", Kind::Single, {"The Admiral"}},
    {"J.P.HOLLIS", Kind::Single, {"Jaypee"}},
    {"LUCASBRENT-WOOD", Kind::Single, {"Woody"}},
    {"MORTIMERSLADE", Kind::Single, {"Mort"}},
};

std::string_view Choose(const NicknameEntry& entry, int season) {
  switch (entry.How) {
    case Kind::Single:
      return entry.Names[0];
    case Kind::EvenDraw:
      return store::RandomInt(2) == 1 ? entry.Names[1] : entry.Names[0];
    case Kind::OneInThree:
      return store::RandomInt(3) == 1 ? entry.Names[1] : entry.Names[0];
    case Kind::OneInFive:
      return store::RandomInt(5) == 1 ? entry.Names[1] : entry.Names[0];
    case Kind::Three: {
      const std::string_view first = store::RandomInt(5) == 1 ? entry.Names[1] : entry.Names[0];
      return store::RandomInt(3) == 1 ? entry.Names[2] : first;
    }
    case Kind::Before:
      return season < entry.Year ? entry.Names[0] : std::string_view();
    case Kind::After:
      return season > entry.Year ? entry.Names[0] : std::string_view();
    case Kind::UpTo:
      return season <= entry.Year ? entry.Names[0] : std::string_view();
    case Kind::AfterEvenDraw:
      if (season <= entry.Year) return {};
      return store::RandomInt(2) == 1 ? entry.Names[1] : entry.Names[0];
  }
  return {};
}

}  // namespace

void ApplyNicknames() {
  const store::Cursors& cursor = store::Cursor();
  std::string& nickname = store::Sides().PlayerNicknames(cursor.CurrentSide, cursor.PlayerSlot);
  nickname.clear();
  const store::PlayerRecord& player = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const std::string key = store::UpperText(player.FirstName.Str() + player.LastName.Str());
  if (key.empty()) return;
  for (const NicknameEntry& entry : kNicknames) {
    if (entry.Key != key) continue;
    const std::string_view chosen = Choose(entry, player.Season);
    if (!chosen.empty()) nickname = "'" + std::string(chosen) + "'";
    return;
  }
}

}  // namespace zephra::narration
