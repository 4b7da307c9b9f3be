/*
 * Checks how the mail settings file is read and which addresses count as plain. Settings need a
 * server and a sender that is an address; without either, the reader returns no value.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/mail.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

TEST(MailSettingsTest, TheFileNamesServerPortAndSender) {
  struct Case {
    const char* text;
    bool read;
    const char* server;
    int port;
  };
  // The port is optional and falls back to 25 when it is absent, above 65535 like 70000, or not
  // wholly a number like "25x". Spaces around keys and values and a CR at the line end are
  // dropped, and the password line does not stop the reading.
  const Case cases[] = {
      {"server=mail.example.org\nport=587\nsender=league@example.org\n", true, "mail.example.org", 587},
      {"  server = mail.example.org \r\nsender=league@example.org\r\n", true, "mail.example.org", 25},
      {"server=mail\nport=70000\nsender=a@b\n", true, "mail", 25},
      {"server=mail\nport=25x\nsender=a@b\npassword=secret\n", true, "mail", 25},
      {"port=25\nsender=a@b\n", false, "", 0},
      {"server=mail\n", false, "", 0},
      {"server=mail\nsender=not an address\n", false, "", 0},
  };
  test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    test::WriteRaw(folder / "MailSettings.txt", c.text);
    const std::optional<MailSettings> settings = ReadMailSettings(folder / "MailSettings.txt");
    ASSERT_EQ(settings.has_value(), c.read);
    // There is no value to look into here; the server and port in such rows are fillers.
    if (!c.read) continue;
    EXPECT_EQ(settings->Server, c.server);
    EXPECT_EQ(settings->Port, c.port);
  }
  EXPECT_FALSE(ReadMailSettings(folder / "missing.txt").has_value());
}

// Addresses come from the league's address book: one that could add
// recipients or headers is never sent to.
TEST(MailSettingsTest, OnlyPlainAddressesAreSentTo) {
  struct Case {
    const char* address;
    bool plain;
  };
  // A plain address has one "@" with text on both sides, and no space, line break or bracket.
  for (const Case c : {Case{"ann@example.org", true}, Case{"ann@", false}, Case{"@example.org", false},
                       Case{"ann example@x.org", false}, Case{"ann@x.org\r\nBcc: eve@x.org", false},
                       Case{"ann@x.org>,<eve@x.org", false}, Case{"a@b@c", false}, Case{"", false}}) {
    EXPECT_EQ(IsPlainMailAddress(c.address), c.plain) << c.address;
  }
}

}  // namespace
}  // namespace zephra::platform
