#include <QScreen>

#include "gamescreen/windows/game_window/game_window.h"
#include "platform/color_chooser.h"
#include "platform/libraries/curl_mail.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/mail.h"
#include "platform/media_players.h"
#include "platform/printer.h"
#include "platform/qt/qt_color_chooser.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_media_players.h"
#include "platform/qt/qt_speech.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_shell_open.h"
#include "platform/qt/qt_web_browser.h"
#include "platform/shell_open.h"
#include "platform/system_info.h"
#include "platform/zip.h"
#include "reports/windows/stat_report_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/windows/main_window.h"
#include "shell/windows/program_application.h"
#include "store/file_error_report.h"
#include "store/random.h"

int main(int argc, char* argv[]) {
  zephra::shell::ProgramApplication app(argc, argv);
  zephra::store::SeedRandomFromClock();

  zephra::shell::BBMAIN mainWindow;
  zephra::platform::QtDialogs dialogs(&mainWindow);
  zephra::platform::InstallDialogs(&dialogs);
  zephra::platform::QtColorChooser colors(&mainWindow);
  zephra::platform::InstallColorChooser(&colors);
  zephra::platform::LibzipZip zip;
  zephra::platform::InstallZip(&zip);
  zephra::platform::QtShellOpener shell;
  zephra::platform::InstallShellOpener(&shell);
  zephra::platform::QtWebBrowser browser;
  zephra::platform::InstallWebBrowser(&browser);
  zephra::platform::CurlMailer mailer(zephra::platform::ProgramFolder() / zephra::platform::kMailSettingsFile);
  zephra::platform::InstallMailer(&mailer);
  zephra::platform::QtFontCatalog fonts;
  zephra::platform::InstallFontCatalog(&fonts);
  zephra::platform::QtFontChooser fontChooser(&mainWindow);
  zephra::platform::InstallFontChooser(&fontChooser);
  zephra::platform::QtPrinter printer(zephra::platform::QtPrinter::Target::DefaultPrinter,
                                      zephra::platform::DefaultDrive() / "printout.pdf");
  zephra::platform::InstallPrinter(&printer);
  // A run without a screen (offscreen, minimal) plays no sound and speaks nothing.
  zephra::platform::QtMediaPlayers mediaPlayers;
  const QString screenKind = QGuiApplication::platformName();
  zephra::platform::QtSpeech speech;
  if (screenKind != "offscreen" && screenKind != "minimal") {
    zephra::platform::InstallMediaPlayers(&mediaPlayers);
    zephra::platform::InstallSpeech(&speech);
  }
  zephra::reports::StatReportWindowDisplay reportWindow;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    zephra::platform::SetPrimaryScreenWidth(screen->geometry().width());
  }

  zephra::gamescreen::InstallGameWindowEntry();
  try {
    zephra::shell::RunStartup();
  } catch (const zephra::store::FileError& failure) {
    zephra::store::ShowFileError(failure, "File Error");
  }
  mainWindow.show();
  zephra::shell::ActivateBBMAIN();
  const int code = app.exec();
  zephra::platform::InstallSpeech(nullptr);
  zephra::platform::InstallMediaPlayers(nullptr);
  zephra::platform::InstallPrinter(nullptr);
  zephra::platform::InstallFontChooser(nullptr);
  zephra::platform::InstallFontCatalog(nullptr);
  zephra::platform::InstallMailer(nullptr);
  zephra::platform::InstallWebBrowser(nullptr);
  zephra::platform::InstallShellOpener(nullptr);
  zephra::platform::InstallZip(nullptr);
  zephra::platform::InstallColorChooser(nullptr);
  zephra::platform::InstallDialogs(nullptr);
  return code;
}
