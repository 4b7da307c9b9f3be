/*
 * Shows the failure's text, which already ends with the file's path, in the platform's message
 * dialog under the given title.
 */
#include "store/files/file_error_report.h"

#include <string>

#include "platform/dialogs.h"

namespace zephra::store {

void ShowFileError(const FileError& failure, std::string_view title) {
  platform::CurrentDialogs().ShowMessage(std::string(failure.what()) + "\r\rThe operation stopped before its end.", title);
}

}  // namespace zephra::store
