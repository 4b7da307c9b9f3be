#include "store/league/report_members.h"

#include "store/league/address_book.h"

namespace zephra::store {

std::vector<ReportMember> GameReportMembers() {
  const AddressBookRecord& book = AddressBooks().AddressBook;
  std::vector<ReportMember> members;
  for (int member = 1; member <= kAddressBookMembers; ++member) {
    if (book.InUse[member] != 1 || book.SendGameReports[member] != 1) continue;
    ReportMember m{member, book.MemberName[member].Str(), book.EmailAddress[member].Str()};
    if (m.Address.size() > 6) members.push_back(std::move(m));
  }
  return members;
}

}  // namespace zephra::store
