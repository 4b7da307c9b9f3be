#pragma once

#include <filesystem>

// The active league pointed at a league folder for the length of a scope, so
// the services that work on the open league's folder (`LeagueFolder`) work
// on that one. The folder active before comes back when the scope ends,
// however it ends, unless Keep made the new folder the active league.
namespace zephra::store {

class ActiveLeagueScope {
 public:
  explicit ActiveLeagueScope(const std::filesystem::path& folder);
  ~ActiveLeagueScope();
  ActiveLeagueScope(const ActiveLeagueScope&) = delete;
  ActiveLeagueScope& operator=(const ActiveLeagueScope&) = delete;

  // The folder stays the active league: first in the recent leagues, the
  // user's other leagues after it, and the setup file saved. Throws
  // FileError when the list cannot be written.
  void Keep();

 private:
  std::filesystem::path before_;
  std::filesystem::path folder_;
  bool kept_ = false;
};

}  // namespace zephra::store
