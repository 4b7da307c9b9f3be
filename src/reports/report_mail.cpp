/*
 * Mails the whole report file to the league's members. The text is taken from the file and not
 * from `ReportLines`, so the line capacity there does not shorten it. The subject depends on
 * `ReportKind`, so a box score has to be mailed before `StatReportXXX` sets the kind back to
 * "DATA".
 */
#include "reports/report_mail.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/desktop/mail.h"
#include "postgame/state.h"
#include "reports/report_lines.h"
#include "reports/state.h"
#include "store/files/file_layer.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/report_members.h"

namespace zephra::reports {

// The bytes A LF B CR LF become CR LF, A, CR LF, B and the 12 blanks: a bare LF is widened, and
// the file's final line end is dropped. A CR without LF stays. A missing or empty file gives the
// blanks alone.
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
  const std::vector<store::ReportMember> members = store::GameReportMembers();
  std::vector<std::string> recipients;
  if (std::ranges::none_of(members, &store::ReportMember::Named)) return recipients;
  // One named member is enough to let the whole list through, so addresses of members without a
  // name are taken too.
  for (const store::ReportMember& m : members) recipients.push_back(m.Address);
  return recipients;
}

bool MailStatReportToMembers() {
  store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
  platform::MailMessage message;
  message.Recipients = ReportMailRecipients();
  // Returns without a message to the user, before the report file is read.
  if (message.Recipients.empty()) return false;
  message.Subject = Report().ReportKind.starts_with("BOX") ? postgame::Box().GameTitle : "Zephra Baseball Report";
  message.Text = ReportMailText();
  if (platform::CurrentMailer().Send(message)) return true;
  platform::Tell("Unable to send the report!");
  return false;
}

}  // namespace zephra::reports
