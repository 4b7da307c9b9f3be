#pragma once

#include <set>
#include <string>
#include <utility>

// Invented names for the demo league's players.
namespace zephra::generator {

// Draws first and last names, never giving the same pair twice. A drawer
// names either clubs' players (NextOnTeam) or players of no club (Next),
// not both.
class NameDrawer {
 public:
  std::pair<std::string, std::string> Next();

  // A name for the next player of a club whose players so far have
  // `teamLastNames`, which it adds his to. It is drawn as Next() draws, so
  // every later draw is the same; a last name the club already has becomes
  // a spare one, which no draw gives, that the club lacks and that makes a
  // new pair.
  std::pair<std::string, std::string> NextOnTeam(std::set<std::string>& teamLastNames);

 private:
  std::set<std::pair<std::string, std::string>> used_;   // every pair drawn
  std::set<std::pair<std::string, std::string>> given_;  // every pair NextOnTeam gave
};

}  // namespace zephra::generator
