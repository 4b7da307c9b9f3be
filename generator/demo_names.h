#pragma once

#include <set>
#include <string>
#include <utility>

// Invented names for the demo league's players.
namespace zephra::generator {

// Draws first and last names, never giving the same pair twice.
class NameDrawer {
 public:
  std::pair<std::string, std::string> Next();

 private:
  std::set<std::pair<std::string, std::string>> used_;
};

}  // namespace zephra::generator
