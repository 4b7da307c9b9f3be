/*
 * Sends mail through CurlMailer to an SMTP server that the test itself runs, then reads back what
 * arrived. The mailer gets its server, port and sender from a settings file in a temporary folder,
 * so a test that expects delivery starts the sink first and writes its port there. The tests cover
 * a full message with an attachment, a subject with line breaks, and the cases in which Send
 * returns false.
 */
#include "platform/libraries/curl_mail.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files/raw_file.h"
#include "support/internet/smtp_sink.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

class CurlMailTest : public ::testing::Test {
 protected:
  void WriteSettings(int port) {
    test::WriteRaw(folder_ / "MailSettings.txt",
                   "server=127.0.0.1\nport=" + std::to_string(port) + "\nsender=league@example.org\n");
  }

  MailMessage Message() const {
    MailMessage message;
    message.Subject = "Boston 4 Chicago 2 .BBx game file";
    message.Text = "Attached please find the following .BBx file in zipped format:\r\nBoston 4 Chicago 2";
    message.Recipients = {"cy@example.org", "ann@example.org"};
    return message;
  }

  test::TempFolder folder_;
};

TEST_F(CurlMailTest, AMessageWithItsAttachmentReachesTheServer) {
  test::SmtpSink sink;
  WriteSettings(sink.Port());
  std::string content;
  // The content runs through all 256 byte values more than eleven times, including zero, CR and
  // LF, so a changed line end or a text conversion on the way would show.
  for (int i = 0; i < 3000; ++i) content += static_cast<char>(i % 256);
  test::WriteRaw(folder_ / "Boston 4 Chicago 2.zip", content);
  MailMessage message = Message();
  message.Attachment = folder_ / "Boston 4 Chicago 2.zip";
  CurlMailer mailer(folder_ / "MailSettings.txt");
  EXPECT_TRUE(mailer.Send(message));
  const test::SmtpSink::Message& received = sink.Received();
  EXPECT_EQ(received.From, "league@example.org");
  // The envelope and the To header both keep the order in which the recipients were given.
  EXPECT_EQ(received.Recipients, (std::vector<std::string>{"cy@example.org", "ann@example.org"}));
  EXPECT_NE(received.Data.find("Subject: Boston 4 Chicago 2 .BBx game file\r\n"), std::string::npos);
  EXPECT_NE(received.Data.find("To: cy@example.org, ann@example.org\r\n"), std::string::npos);
  EXPECT_NE(received.Data.find("Attached please find the following .BBx file in zipped format:"), std::string::npos);
  EXPECT_EQ(test::AttachmentOf(received.Data, "Boston 4 Chicago 2.zip"), content);
}

// Line breaks in a subject would let report text write headers of its own.
TEST_F(CurlMailTest, ASubjectStaysOneHeaderLine) {
  test::SmtpSink sink;
  WriteSettings(sink.Port());
  MailMessage message = Message();
  // Written out unchanged, this would end the Subject line after "Score" and begin a Bcc header.
  // The message is still expected to be sent, not refused.
  message.Subject = "Score\r\nBcc: eve@example.org";
  CurlMailer mailer(folder_ / "MailSettings.txt");
  EXPECT_TRUE(mailer.Send(message));
  const test::SmtpSink::Message& received = sink.Received();
  // Only a Bcc at the start of a line counts as a header; the same letters may remain inside the
  // subject.
  EXPECT_EQ(received.Data.find("\r\nBcc:"), std::string::npos);
  EXPECT_EQ(received.Recipients.size(), 2u);
}

TEST_F(CurlMailTest, NothingIsSentWithoutSettingsToAnUnsafeAddressOrToAServerThatIsNotThere) {
  // The settings file does not exist yet, so the first Send has no server to use. The same mailer
  // is used again once the file is written.
  CurlMailer mailer(folder_ / "MailSettings.txt");
  EXPECT_FALSE(mailer.Send(Message()));
  WriteSettings(1);
  MailMessage unsafe = Message();
  // The closing bracket and comma would turn this one entry into two addresses.
  unsafe.Recipients = {"ann@example.org>,<eve@example.org"};
  EXPECT_FALSE(mailer.Send(unsafe));
  // Nothing is expected to listen on port 1, so a well-formed message fails at the connection.
  EXPECT_FALSE(mailer.Send(Message()));
}

}  // namespace
}  // namespace zephra::platform
