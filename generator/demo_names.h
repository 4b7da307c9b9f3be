#pragma once

#include <set>
#include <string>
#include <utility>

// Invented names for the demo league's players.
namespace zephra::generator {

// Draws first and last names, never giving the same pair twice. A drawer
// names either the league's players (NextDistinct) or players of no league
// (Next), not both.
class NameDrawer {
 public:
  std::pair<std::string, std::string> Next();

  // A name whose last name no earlier NextDistinct gave. It is drawn as
  // Next() draws, so every later draw is the same; a last name given before
  // becomes a spare one, which no draw gives.
  std::pair<std::string, std::string> NextDistinct();

 private:
  std::set<std::pair<std::string, std::string>> used_;  // every pair drawn
  std::set<std::string> lastNames_;                     // every last name NextDistinct gave
};

}  // namespace zephra::generator
