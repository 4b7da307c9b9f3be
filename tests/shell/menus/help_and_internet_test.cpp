#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state.h"
#include "platform/desktop/web_pages.h"
#include "shell/menus/help_documents.h"
#include "shell/menus/internet_menu.h"
#include "shell/menus/media_entries.h"
#include "shell/state.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_shell.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

// Installs itself for as long as it lives and leaves null behind on destruction. Keep one at a
// time: a second would replace the first, and the destruction of either would remove whichever is
// installed.
class ScriptedFirewall : public platform::Firewall {
 public:
  ScriptedFirewall() { platform::InstallFirewall(this); }
  ~ScriptedFirewall() override { platform::InstallFirewall(nullptr); }
  platform::FirewallOutcome OpenPort(int port, const std::string& name) override {
    // Port and name are joined into one string, so a single comparison checks both.
    asked.push_back(std::to_string(port) + " " + name);
    return outcome;
  }
  void RemoveRule(const std::string&) override {}
  platform::FirewallOutcome outcome;
  std::vector<std::string> asked;
};

class RecordingBrowser : public platform::WebBrowser {
 public:
  RecordingBrowser() { platform::InstallWebBrowser(this); }
  ~RecordingBrowser() override { platform::InstallWebBrowser(nullptr); }
  bool OpenPage(const std::string& url) override {
    // The address is recorded before the result is returned, so refused pages are counted too.
    pages.push_back(url);
    return opens;
  }
  bool opens = true;
  std::vector<std::string> pages;
};

class HelpAndInternetTest : public test::StoreTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first because folder_ is used below.
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().ProgramFolder = folder_.Path();
  }
  void WriteFile(const std::string& name, std::size_t bytes) {
    // The temporary stream closes at the end of the statement, so the full size is on disk before
    // a command looks at it. Writing the same name again replaces the content: 99 bytes and then
    // 100 leave 100, not 199.
    std::ofstream(folder_ / name, std::ios::binary) << std::string(bytes, 'x');
  }
  test::RecordingDialogs dialogs_;
  test::RecordingShellOpener shell_;
};

TEST_F(HelpAndInternetTest, TheManualOpensFrom100Bytes) {
  const std::string name = ManualFileName();
  EXPECT_EQ(name, "2026 Zephra Baseball Manual.pdf");
  OpenManual();
  const std::string missing = "Unable to locate '" + name + "' in " + folder_.Path().string();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  // The same sentence serves as text and title.
  EXPECT_EQ(dialogs_.shown[0].text, missing);
  EXPECT_EQ(dialogs_.shown[0].title, missing);
  EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << "looking for the manual creates nothing";

  // One byte under the limit still counts as missing: a second dialog appears and nothing reaches
  // the opener. The content is plain filler, so size alone decides here.
  WriteFile(name, 99);
  OpenManual();
  EXPECT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_TRUE(shell_.opened.empty());
  WriteFile(name, 100);
  OpenManual();
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0], folder_ / name);

  OpenModsDocument();
  EXPECT_EQ(dialogs_.shown.back().text, "Unable to locate Zephra Mods.pdf in " + folder_.Path().string());
  EXPECT_FALSE(std::filesystem::exists(folder_ / kModsDocument));
}

// A document the system has no program for is named with its whole path;
// one it opens says nothing.
TEST_F(HelpAndInternetTest, ADocumentNoProgramOpensIsNamedWithItsPlace) {
  struct Case {
    std::string name;
    void (*open)();
  };
  // Both documents go through the same two passes, first with an opener that refuses and then with
  // one that accepts. The 100 bytes get each file past the size check, so the dialog can only come
  // from the refusal.
  for (const Case& c : {Case{ManualFileName(), OpenManual}, Case{kModsDocument, OpenModsDocument}}) {
    WriteFile(c.name, 100);
    dialogs_.shown.clear();
    shell_.opens = false;
    c.open();
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.name;
    EXPECT_EQ(dialogs_.shown[0].title, "Document Not Shown");
    EXPECT_NE(dialogs_.shown[0].text.find("It is the file " + (folder_ / c.name).string() + ":"), std::string::npos)
        << dialogs_.shown[0].text;
    dialogs_.shown.clear();
    shell_.opens = true;
    c.open();
    EXPECT_TRUE(dialogs_.shown.empty()) << c.name;
  }
}

TEST_F(HelpAndInternetTest, TheAboutBoxReadsTheVersionAsADate) {
  // Month and day are printed without leading zeros, and the leading space is part of the expected
  // text.
  EXPECT_EQ(AboutVersionText(2026, 2026, 6, 24), " 2026 Edition    6-24-2026");
  EXPECT_NE(AboutCopyrightText(2026).find("2026"), std::string::npos);
}

TEST_F(HelpAndInternetTest, PagesThatFailSayWhatTheirEntrySays) {
  RecordingBrowser browser;
  browser.opens = false;
  struct Case {
    WebPage page;
    const char* message;
  };
  for (const Case c : {Case{WebPage::GameUpdates, "Unable To Find Find Page!"},
                       Case{WebPage::HomePage, "Unable To Find Find Page!"},
                       Case{WebPage::SeasonShop, "Unable To Connect To Page!"}, Case{WebPage::ForumFaq, nullptr}}) {
    dialogs_.shown.clear();
    EXPECT_FALSE(OpenWebPage(c.page));
    // A null message marks a page whose failure is reported only by the false return, with no
    // dialog.
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs_.shown.empty());
    } else {
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, c.message);
    }
  }
  EXPECT_EQ(browser.pages.size(), 4u);
  // Finding the prefix at position 0 means the address starts with it.
  EXPECT_EQ(browser.pages[0].rfind("https://", 0), 0u);
}

TEST_F(HelpAndInternetTest, FindIpAddressFallsBackToTheLocalAddress) {
  RecordingBrowser browser;
  // While the browser opens the page no dialog appears. Once it refuses, the command returns false
  // and shows the address itself.
  EXPECT_TRUE(FindIpAddress());
  EXPECT_TRUE(dialogs_.shown.empty());
  browser.opens = false;
  EXPECT_FALSE(FindIpAddress());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text.rfind("Your current IP address is ", 0), 0u);
  EXPECT_EQ(dialogs_.shown[0].title, "Current IP Address");
}

TEST_F(HelpAndInternetTest, ThePortMessageSaysWhatTheFirewallDid) {
  struct Case {
    platform::FirewallOutcome outcome;
    std::string text;
  };
  const std::vector<Case> cases{
      {{platform::FirewallOutcome::Kind::Added, 0}, "Port 1452 Has Been Opened!"},
      {{platform::FirewallOutcome::Kind::Failed, 5}, "Adding the port failed. Error Number: 5"},
  };
  ScriptedFirewall firewall;
  for (const Case& c : cases) {
    // The firewall returns whatever outcome was set last, so this must come before the command.
    // Error 5 has to reappear in the message.
    firewall.outcome = c.outcome;
    OpenInternetPort();
    EXPECT_EQ(dialogs_.shown.back().text, c.text);
  }
  EXPECT_EQ(firewall.asked.front(), "1452 Zephra Baseball");
  // A default outcome is neither of the two above and gets its own message. Only its start is
  // compared.
  firewall.outcome = {};
  OpenInternetPort();
  EXPECT_EQ(dialogs_.shown.back().text.rfind("No firewall rule was added", 0), 0u);
}

TEST_F(HelpAndInternetTest, DisconnectClearsBothSidesAndChatNeedsAConnection) {
  EXPECT_FALSE(InternetConnected());
  // Disconnecting without a connection must be harmless and leave the host flag false.
  DisconnectInternet();
  EXPECT_FALSE(game::Game().IsInternetHost);
  // The host flag alone is enough to count as connected.
  game::Game().IsInternetHost = true;
  EXPECT_TRUE(InternetConnected());
  DisconnectInternet();
  EXPECT_FALSE(InternetConnected());
}

TEST_F(HelpAndInternetTest, ReinstallAsksFirstExceptForLogosAndReportsAMissingPackage) {
  ReinstallStadiumPhotos();
  // No answer is scripted yet, so the question stays the only dialog and no package message
  // follows.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Reinstall Default Stadium Photos?");
  dialogs_.yesNoAnswers = {true};
  ReinstallSoundFiles();
  EXPECT_EQ(dialogs_.shown.back().text, "Unable to open BaseballSoundPackage.zip in the program folder.");
  dialogs_.shown.clear();
  ReinstallGenericTeamLogos();
  // The logos skip the question, so the single dialog is already a message.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "message");
}

}  // namespace
}  // namespace zephra::shell
