/*
 * Sends one mail message over SMTP with a libcurl easy handle made for that call. `Send` reads the
 * settings and checks the recipients before it touches libcurl, then builds the envelope, headers
 * and MIME parts and blocks in `curl_easy_perform` until the transfer ends. Text is declared as
 * windows-1252 in both the subject and the body. The result is a bare true or false, so absent
 * settings and a refusal by the server look the same to the caller.
 */
#include "platform/libraries/curl_mail.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace zephra::platform {

namespace {

struct EasyCloser {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListCloser {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeCloser {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// A header's text on one line: line breaks would start headers of the
// sender's choosing. Bytes above 127 are written as an encoded word.
std::string HeaderText(std::string_view text) {
  // One byte above 127 switches the whole text to the encoded form, not just that byte.
  bool plain = true;
  for (const char c : text) plain = plain && static_cast<unsigned char>(c) < 128;
  std::string out;
  if (plain) {
    for (const char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  out = "=?windows-1252?Q?";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // In Q encoding an underscore stands for a space, so a literal underscore, equals sign or
    // question mark has to take the hex form below.
    if (byte == ' ') {
      out += '_';
    } else if (byte > 32 && byte < 127 && c != '=' && c != '?' && c != '_') {
      out += c;
    } else {
      // Byte 0xDC gives D from the high four bits and C from the low four, so =DC. A line feed
      // becomes =0A, which keeps this branch on one line too.
      out += '=';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  out += "?=";
  return out;
}

// The body's lines end in CR LF, as mail wants them.
std::string BodyText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone LF gains a CR, while an existing CR LF pair stays as it is. The test for `i == 0`
    // comes first because the first byte has none before it.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

bool CurlMailer::Send(const MailMessage& message) {
  const std::optional<MailSettings> settings = ReadMailSettings(settingsFile_);
  if (!settings || message.Recipients.empty()) return false;
  for (const std::string& address : message.Recipients) {
    if (!IsPlainMailAddress(address)) return false;
  }
  // Runs once per process and keeps its result, so a failed start makes every later send return
  // false.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return false;
  std::unique_ptr<CURL, EasyCloser> easy(curl_easy_init());
  if (!easy) return false;

  const std::string url = "smtp://" + settings->Server + ":" + std::to_string(settings->Port);
  const std::string from = "<" + settings->Sender + ">";
  std::unique_ptr<curl_slist, ListCloser> recipients;
  std::string to;
  for (const std::string& address : message.Recipients) {
    // The append may return the same head it was given. Releasing first keeps `reset` from freeing
    // the list it is about to hold.
    recipients.reset(curl_slist_append(recipients.release(), ("<" + address + ">").c_str()));
    if (!to.empty()) to += ", ";
    to += address;
  }
  std::unique_ptr<curl_slist, ListCloser> headers;
  for (const std::string& header :
       {"From: " + from, "To: " + to, "Subject: " + HeaderText(message.Subject)}) {
    headers.reset(curl_slist_append(headers.release(), header.c_str()));
  }

  std::unique_ptr<curl_mime, MimeCloser> mime(curl_mime_init(easy.get()));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  const std::string body = BodyText(message.Text);
  curl_mime_data(text, body.data(), body.size());
  curl_mime_type(text, "text/plain; charset=windows-1252");
  curl_mime_encoder(text, "quoted-printable");
  if (message.Attachment) {
    curl_mimepart* file = curl_mime_addpart(mime.get());
    // A file that cannot be read ends the send here, before any connection is made.
    if (curl_mime_filedata(file, message.Attachment->c_str()) != CURLE_OK) return false;
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
  }

  CURL* e = easy.get();
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
  // libcurl keeps only pointers to the two lists and the MIME tree, so their owners must live
  // until the transfer has finished.
  curl_easy_setopt(e, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(e, CURLOPT_MIMEPOST, mime.get());
  curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT, 120L);
  // Keeps libcurl's timeouts from using signals, which matters in a program with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  return curl_easy_perform(e) == CURLE_OK;
}

}  // namespace zephra::platform
