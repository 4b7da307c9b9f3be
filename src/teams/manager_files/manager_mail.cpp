/*
 * Lists the address book members who can receive a manager file, and mails one of them a team's
 * file. Sending runs in a fixed order: fill the tables, write the file, zip it, send the message.
 * A file error or a false result from zipping or sending ends in the same failure message.
 */
#include "teams/manager_files/manager_mail.h"

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/desktop/mail.h"
#include "platform/files/zip.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/state/state.h"
#include "teams/manager_files/manager_file.h"
#include "teams/manager_files/manager_tables.h"

namespace zephra::teams {

namespace {

constexpr char kUnableToSend[] = "Unable to send manager!";

}  // namespace

std::vector<ManagerMailMember> ManagerMailMembers(std::size_t nameLongerThan) {
  // The address book is chosen by the season and league flag of team 1, and must be loaded before
  // its entries are read.
  store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
  std::vector<ManagerMailMember> members;
  for (int member = 1; member <= store::kAddressBookTeams; ++member) {
    const store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[member];
    // The entry's index is kept with the member, because filtering makes positions in the returned
    // list differ from those in the book.
    ManagerMailMember m{member, entry.MemberName.Str(), entry.EmailAddress.Str()};
    // The address goes into the message's envelope as it stands.
    if (entry.InUse == 1 && m.Name.size() > nameLongerThan && m.Address.size() > 6 &&
        platform::IsPlainMailAddress(m.Address)) {
      members.push_back(std::move(m));
    }
  }
  return members;
}

bool MailManagerFile(int side, int team, const ManagerMailMember& member) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const std::string city = store::Teams(team).City.Str();
  // The cleaned city is used for file names only; the closing message shows the city as stored.
  const std::string fileName = store::CleanFileName(city) + ".MAN";
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  const std::filesystem::path archive = league / (store::CleanFileName(city) + " Coach.zip");
  bool sent = false;
  try {
    BuildExportCoach(side, team);
    // Passing false leaves the lineup record out, so the importing team keeps its own.
    WriteManagerFile(league / fileName, team, false);
    platform::MailMessage message;
    message.Subject = fileName + " gameplan file.";
    message.Text = "Attached please find the following .man file in zipped format:\r\n" + fileName + " ";
    message.Recipients.push_back(member.Address);
    // Only the path is set here; the archive itself is made by the zip step, which runs before the
    // send.
    message.Attachment = archive;
    // A message whose archive could not be made would go out without it.
    sent = platform::CurrentZip().ZipFiles(archive, {league / fileName}) && platform::CurrentMailer().Send(message);
  } catch (const store::FileError&) {
    // Only file errors are turned into a failed send; other exceptions pass to the caller.
    sent = false;
  }
  if (!sent) {
    dialogs.ShowMessage(kUnableToSend, kUnableToSend);
    return false;
  }
  const std::string done = city + " gameplan sent to " + member.Name;
  dialogs.ShowMessage(done, done);
  return true;
}

}  // namespace zephra::teams
