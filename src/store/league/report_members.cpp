/*
 * Picks the address-book members who receive game reports, keeping entry order and each member's
 * number.
 */
#include "store/league/report_members.h"

#include "store/league/address_book.h"

namespace zephra::store {

std::vector<ReportMember> GameReportMembers() {
  std::vector<ReportMember> members;
  for (int member = 1; member <= kAddressBookTeams; ++member) {
    const AddressBookTeamEntry& entry = AddressBooks().AddressBookTeams[member];
    if (entry.InUse != 1 || entry.SendGameReports != 1) continue;
    ReportMember m{member, entry.MemberName.Str(), entry.EmailAddress.Str()};
    // Seven characters is the shortest address kept; an empty one drops out here too.
    if (m.Address.size() > 6) members.push_back(std::move(m));
  }
  return members;
}

}  // namespace zephra::store
