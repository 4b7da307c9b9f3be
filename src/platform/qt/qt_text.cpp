/*
 * Converts text between Windows-1252 bytes and Qt strings one character at a time. Only bytes 0x80
 * to 0x9F need the table, searched backwards on the way out; the others equal their Unicode
 * values.
 */
#include "platform/qt/qt_text.h"

namespace zephra::platform {

namespace {

// Unicode of bytes 0x80..0x9F in Windows-1252; 0 where the code page has none.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}  // namespace

QString ToQString(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the range test.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) {
      result.append(QChar(kHighControls[byte - 0x80]));
    } else {
      result.append(QChar(static_cast<char16_t>(byte)));
    }
  }
  return result;
}

std::string FromQString(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  // A character above U+FFFF is two QChars here, so it gives two question marks.
  for (QChar ch : text) {
    const char16_t code = ch.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      result.push_back(static_cast<char>(code));
      continue;
    }
    char mapped = '?';
    for (int i = 0; i < 32; ++i) {
      // U+2019 stands at index 18 and becomes byte 0x92.
      if (kHighControls[i] != 0 && kHighControls[i] == code) mapped = static_cast<char>(0x80 + i);
    }
    result.push_back(mapped);
  }
  return result;
}

}  // namespace zephra::platform
