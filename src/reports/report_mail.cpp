#include "reports/report_mail.h"

#include "platform/dialogs.h"
#include "platform/mail.h"
#include "postgame/state.h"
#include "reports/report_lines.h"
#include "reports/state.h"
#include "store/file_layer.h"
#include "store/league/address_book.h"
#include "store/league/league_teams.h"

namespace zephra::reports {

std::string ReportMailText() {
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(ReportFilePath());
  std::string text;
  if (!bytes || bytes->empty()) return std::string(12, ' ');
  text.reserve(bytes->size() + 16);
  text += "\r\n";
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    const char c = static_cast<char>((*bytes)[i]);
    const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n');
    if (c == '\r' && lineEnd) continue;
    if (c == '\n') {
      if (i + 1 < bytes->size()) text += "\r\n";
      continue;
    }
    text += c;
  }
  return text + std::string(12, ' ');
}

std::vector<std::string> ReportMailRecipients() {
  const store::AddressBookRecord& book = store::AddressBooks().AddressBook;
  std::vector<std::string> recipients;
  bool named = false;
  for (int member = 1; member <= decltype(book.InUse)::kHi; ++member) {
    const std::string address = book.EmailAddress[member].Str();
    if (book.InUse[member] != 1 || book.SendGameReports[member] != 1 || address.size() <= 6) continue;
    recipients.push_back(address);
    named = named || book.MemberName[member].Str().size() > 2;
  }
  if (!named) recipients.clear();
  return recipients;
}

bool MailStatReportToMembers() {
  store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
  platform::MailMessage message;
  message.Recipients = ReportMailRecipients();
  if (message.Recipients.empty()) return false;
  message.Subject = Report().ReportKind.starts_with("BOX") ? postgame::Box().GameTitle : "Zephra Baseball Report";
  message.Text = ReportMailText();
  if (platform::CurrentMailer().Send(message)) return true;
  platform::Tell("Unable to send the report!");
  return false;
}

}  // namespace zephra::reports
