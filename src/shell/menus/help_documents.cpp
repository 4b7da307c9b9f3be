/*
 * Opens the program's documents and web pages and builds the texts of the about box. Both
 * documents go through OpenProgramDocument, which checks the file before handing it to the system
 * and tells the user when either step fails. Pages go through PageAddress, so an address is
 * spelled in one place, and OpenWebPage decides which failures are shown.
 */
#include "shell/menus/help_documents.h"

#include "platform/dialogs.h"
#include "platform/desktop/shell_open.h"
#include "platform/desktop/web_pages.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

// Has no slash at the end, as each path added in PageAddress begins with one.
constexpr char kSite[] = "https://zephra-baseball.example";
constexpr std::uint64_t kShortestDocument = 100;

// The message serves as both text and title of the dialog, so callers pass one complete sentence.
void OpenProgramDocument(std::string_view name, const std::string& missingMessage) {
  const std::filesystem::path folder = store::Folders().ProgramFolder;
  const std::filesystem::path file = store::ResolveFileName(folder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(file);
  // A file whose size cannot be had is treated like one that is too short: 99 bytes bring the
  // message, 100 go on to be opened. The empty case is tested first, since size may not be read
  // without a value.
  if (!size || *size < kShortestDocument) {
    platform::CurrentDialogs().ShowMessage(missingMessage, missingMessage);
    return;
  }
  if (platform::CurrentShellOpener().Open(file)) return;
  // With no program for PDF files nothing would show: the user learns
  // where the document lies, to open it another way.
  platform::CurrentDialogs().ShowMessage("No program on this computer opened " + file.filename().string() +
                                             ".\r\n\r\nIt is the file " + file.string() +
                                             ": open it with a program that shows PDF files.",
                                         "Document Not Shown");
}

}  // namespace

std::string ManualFileName() { return std::to_string(store::EditionYear) + " Zephra Baseball Manual.pdf"; }

void OpenManual() {
  // The same name is used for the lookup and the message, so the user is told exactly which file
  // was looked for.
  const std::string name = ManualFileName();
  OpenProgramDocument(name, "Unable to locate '" + name + "' in " + store::Folders().ProgramFolder.string());
}

void OpenModsDocument() {
  OpenProgramDocument(kModsDocument, std::string("Unable to locate ") + kModsDocument + " in " +
                                         store::Folders().ProgramFolder.string());
}

std::string PageAddress(WebPage page) {
  const std::string site = kSite;
  switch (page) {
    case WebPage::ForumFaq: return site + "/forum/faq";
    case WebPage::GameUpdates: return site + "/updates";
    case WebPage::NewsletterSignup: return site + "/newsletter";
    case WebPage::SocialPage: return site + "/social";
    case WebPage::HomePage: return site + "/";
    case WebPage::SeasonShop: return site + "/shop/seasons";
    case WebPage::FreeNewsletter: return site + "/newsletter/free";
    case WebPage::PublicAddress: return site + "/my-address";
    case WebPage::NetworkHelp: return site + "/forum/virtual-network";
    case WebPage::InternetPlayTips: return site + "/forum/internet-play-tips";
  }
  // Reached only by a value outside the listed pages, which gets the home page. With no default in
  // the switch, a compiler can warn when a new page lacks its case.
  return site + "/";
}

bool OpenWebPage(WebPage page) {
  const bool opened = platform::CurrentWebBrowser().OpenPage(PageAddress(page));
  if (opened) return true;
  // Stays null for pages that fail silently; the caller still learns of the failure from the false
  // returned.
  const char* message = nullptr;
  if (page == WebPage::GameUpdates || page == WebPage::HomePage) message = "Unable To Find Find Page!";
  if (page == WebPage::SeasonShop) message = "Unable To Connect To Page!";
  if (message != nullptr) platform::CurrentDialogs().ShowMessage(message, message);
  return false;
}

// The parts are printed in the order minor, revision, major, unlike the parameters, and without
// leading zeros: a revision of 4 prints as 4, not 04.
std::string AboutVersionText(int editionYear, int major, int minor, int revision) {
  return " " + std::to_string(editionYear) + " Edition    " + std::to_string(minor) + "-" +
         std::to_string(revision) + "-" + std::to_string(major);
}

// The first year is fixed and the last follows the edition passed in.
std::string AboutCopyrightText(int editionYear) {
  return "Zephra Baseball, copyright 2001-" + std::to_string(editionYear) +
         ". All rights reserved.\n\n"
         "The program, its files, statistics, ratings and documentation belong to its makers. "
         "They may not be copied or passed on except as the licence allows.\n\n"
         "Historical statistics are compiled from public records of the game's seasons.";
}

}  // namespace zephra::shell
