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

std::unique_ptr<LeagueTables>& LeagueHolder() {
  static std::unique_ptr<LeagueTables> league = std::make_unique<LeagueTables>();
  return league;
}

}  // namespace

LeagueTables& League() { return *LeagueHolder(); }

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  LeagueHolder() = std::make_unique<LeagueTables>();
}

}  // namespace zephra::store
