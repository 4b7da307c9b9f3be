#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one place where the program's single-byte (Windows-1252) texts meet
// Qt's Unicode strings.
namespace zephra::platform {

QString ToQString(std::string_view text);
// Characters outside Windows-1252 become "?".
std::string FromQString(const QString& text);

}  // namespace zephra::platform
