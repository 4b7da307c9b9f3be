#pragma once

#include <string>
#include <vector>

// Mailing a team's manager file to a member of the league's address book:
// record 1 only, zipped, one message to one member.
namespace zephra::teams {

struct ManagerMailMember {
  int Member = 0;     // the address book's entry, 1..240
  std::string Name;   // trimmed
  std::string Address;
};

// The members a manager file can go to: in use, a name longer than
// `nameLongerThan` characters and a plain address longer than six, among the
// address book's entries 1..240 that its window edits. The menu opens the
// window only for a name longer than two; the window then lists every
// member with a name. Reads the address book.
std::vector<ManagerMailMember> ManagerMailMembers(std::size_t nameLongerThan = 2);

// Fills the tables from side `side`, writes record 1 of `team` to the city's
// ".MAN" file in the league folder, zips it and mails it to `member`. Tells
// the user the outcome; false when nothing was sent.
bool MailManagerFile(int side, int team, const ManagerMailMember& member);

}  // namespace zephra::teams
