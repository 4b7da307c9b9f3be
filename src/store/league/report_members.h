#pragma once

#include <string>
#include <vector>

// The address-book members whom the league's mail of game reports reaches:
// the game-over box score and a report mailed from the report window.
namespace zephra::store {

struct ReportMember {
  int Number = 0;
  std::string Name;     // trimmed
  std::string Address;  // trimmed
  // A name of more than two letters: the box score goes only to named
  // members, and a report only when one of its members is named.
  bool Named() const { return Name.size() > 2; }
};

// Every member entry (1..240) of the loaded address book, in entry order, who is in use,
// takes the automatic game reports and has an address of more than six
// characters.
std::vector<ReportMember> GameReportMembers();

}  // namespace zephra::store
