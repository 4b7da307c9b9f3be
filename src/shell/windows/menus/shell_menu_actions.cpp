/*
 * Carries out the main window's web, network, manual and tool entries, mostly by passing a fixed
 * page or call on to the code that does the work. The handlers differ in what surrounds that call:
 * some show a busy pointer, and some repaint the opening screen's news afterwards, either in any
 * case or only on success.
 */
#include "shell/windows/menus/shell_menu_actions.h"

#include <QApplication>

#include "exchange/windows/openers.h"
#include "gamescreen/windows/manual_entry_edits.h"
#include "platform/qt/qt_busy_pointer.h"
#include "shell/main_window.h"
#include "shell/menus/help_documents.h"
#include "shell/menus/internet_menu.h"
#include "shell/menus/media_entries.h"
#include "shell/windows/menus/menu_openers.h"

namespace zephra::shell {

namespace {

// Busy pointer while the page is handed over; the opening screen is
// repainted after a page that opened.
void OpenPageAndRepaint(WebPage page) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPage(page);
  // Qt stacks override cursors, so each set needs one restore; done here, the repaint runs under
  // the normal pointer.
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

}  // namespace

void BaseballManualMenuClick() { OpenManual(); }
void AboutModsMenuClick() { OpenModsDocument(); }
void ForumFAQMenuClick() { OpenWebPage(WebPage::ForumFaq); }
void CheckForGameUpdatesClick() { OpenPageAndRepaint(WebPage::GameUpdates); }
void NewsLetterSignupClick() { OpenWebPage(WebPage::NewsletterSignup); }
void SocialPageMenuClick() { OpenWebPage(WebPage::SocialPage); }
void HomePageMenuClick() { OpenPageAndRepaint(WebPage::HomePage); }
void ShopForBaseballSeasonsClick() { OpenPageAndRepaint(WebPage::SeasonShop); }
void FreeNewsletter() { OpenWebPage(WebPage::FreeNewsletter); }
void CopyrightLabelClick() { OpenWebPage(WebPage::HomePage); }

void FindIpAddressClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = FindIpAddress();
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

void InternetDisconnectClick() {
  DisconnectInternet();
  // With no main window the disconnect still stands, and only the two menu entries are left alone.
  if (MainWindowPort* window = CurrentMainWindow()) {
    window->SetMenuEnabled("HOSTGAME", true);
    window->SetMenuEnabled("JOINGAME", true);
  }
}

void OpenPort1452Click() {
  platform::ShownBusyPointer busy;
  OpenInternetPort(busy.Switch());
  // Repaints whatever came of the call, unlike FindIpAddressClick; `busy` lives until after this.
  PaintNews();
}

void NetworkHelpMenuClick() { OpenWebPage(WebPage::NetworkHelp); }
void InternetPlayTipsMenuClick() { OpenWebPage(WebPage::InternetPlayTips); }

void ChatMenuClick() {
  if (InternetConnected()) {
    exchange::OpenBBInternetChat();
  } else {
    QApplication::beep();
  }
}

void OrvelsToolsCommandClick() {
  // Without developer mode the command does nothing, not even a beep.
  if (DeveloperModeAvailable()) OpenBbOrvelsToolForm();
}

void ManualEntryCommandClick() { gamescreen::OpenBBManualPlayresultEntry(); }

}  // namespace zephra::shell
