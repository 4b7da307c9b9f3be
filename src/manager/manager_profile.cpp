#include "manager/default_settings.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Items whose default is not 3: (item, default, default for a season before 1930).
struct ItemDefault {
  int item;
  std::uint8_t value;
  std::uint8_t before1930;
};
constexpr ItemDefault kItemDefaults[] = {
    {7, 4, 3},  // "PH For Pitchers"
    {8, 4, 2},  // "PH For Batters"
    {9, 2, 1},  // "Pinch Run"
    {13, 2, 2},  // "Guard Lines"
    {17, 2, 1},  // "Late Def Subs"
};

// Era classes by the first season of each: before 1920 0, then 1, 2, 3.
int EraClassOf(int season) {
  if (season < 1920) return 0;
  if (season < 1960) return 1;
  if (season >= 1980) return 3;
  return 2;
}

}  // namespace

void SetDefaultManagerProfile() {
  const int team = store::Cursor().CurrentTeam;
  store::ManagerRecord& manager = store::Managers(team);
  const bool early = store::Teams(team).Season < 1930;
  for (int item = 1; item <= 100; ++item) manager.Tendencies[item] = 3;
  for (const ItemDefault& d : kItemDefaults) manager.Tendencies[d.item] = early ? d.before1930 : d.value;
}

void SetDefaultManagerTables() {
  const int team = store::Cursor().CurrentTeam;
  store::ManagerRecord& manager = store::Managers(team);
  manager.EraClass2 = static_cast<std::uint8_t>(EraClassOf(store::Teams(team).Season));
  manager.EraClass = manager.EraClass2;
}

}  // namespace zephra::manager
