#pragma once

#include <string>
#include <string_view>

// The Help menu's documents and pages, the User Mods menu's document and
// the about box's texts.
namespace zephra::shell {

inline constexpr char kModsDocument[] = "Zephra Mods.pdf";

// The manual's name in the program folder: the edition year, then
// " Zephra Baseball Manual.pdf".
std::string ManualFileName();

// Opens the program folder's document through the system when it is 100
// bytes or longer; otherwise shows the message, named after the program
// folder. A missing document is not created. When the system has no
// program for it, the message names the file's whole path.
void OpenManual();
void OpenModsDocument();

// The pages the Help and Internet menus open.
enum class WebPage {
  ForumFaq,
  GameUpdates,
  NewsletterSignup,
  SocialPage,
  HomePage,
  SeasonShop,
  FreeNewsletter,
  PublicAddress,
  NetworkHelp,
  InternetPlayTips,
};

// The page's address (all under the program's own site).
std::string PageAddress(WebPage page);

// Opens the page. The pages whose entry reports a failure do so with their
// message ("Unable To Find Find Page!", "Unable To Connect To Page!"), the
// others fail silently. True when the page was handed to a browser.
bool OpenWebPage(WebPage page);

// The about box's version line: " 2026 Edition    6-24-2026" for version
// 2026.06.0024.
std::string AboutVersionText(int editionYear, int major, int minor, int revision);
// The about box's notice of copyright and credits.
std::string AboutCopyrightText(int editionYear);

}  // namespace zephra::shell
