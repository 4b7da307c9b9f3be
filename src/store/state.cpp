#include "store/state.h"

#include <memory>

namespace zephra::store {

Cursors& Cursor() {
  static Cursors cursors;
  return cursors;
}

LeagueFolders& Folders() {
  static LeagueFolders folders;
  return folders;
}

namespace {

std::unique_ptr<LeagueTeams>& LeagueTeamsHolder() {
  static std::unique_ptr<LeagueTeams> tables = std::make_unique<LeagueTeams>();
  return tables;
}

}  // namespace

LeagueTeams& LeagueTeamTables() { return *LeagueTeamsHolder(); }

ScreenState& Screen() {
  static ScreenState screen;
  return screen;
}

TeamEditing& TeamEdit() {
  static TeamEditing editing;
  return editing;
}

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  // Rebuilt in place: the tables are megabytes, and fresh pages for every
  // reset would cost more than the reset itself.
  LeagueTeams& teams = *LeagueTeamsHolder();
  std::destroy_at(&teams);
  std::construct_at(&teams);
  Screen() = ScreenState{};
  TeamEdit() = TeamEditing{};
}

}  // namespace zephra::store
