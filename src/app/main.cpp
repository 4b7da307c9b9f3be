/*
 * Starts the program: it builds the Qt, curl and libzip services as locals of main, installs a
 * pointer to each for the rest of the program, runs the startup and then the event loop. The
 * installed pointers refer to these locals, so main has to outlast their use and takes them back
 * before it returns. Teardown therefore mirrors the setup in reverse, and a new service needs a
 * line in both halves.
 */
#include <QScreen>

#include <cstdlib>
#include <exception>

#include "exchange/internet/internet_link.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/color_chooser.h"
#include "platform/libraries/curl_mail.h"
#include "platform/dialogs.h"
#include "platform/files/folders.h"
#include "platform/fonts.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/desktop/mail.h"
#include "platform/network/tcp_peer.h"
#include "platform/playback/media_players.h"
#include "platform/playback/one_shot_sound.h"
#include "platform/desktop/printer.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/services/qt_dialogs.h"
#include "platform/qt/services/qt_fonts.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "platform/qt/playback/qt_media_players.h"
#include "platform/qt/playback/qt_one_shot_sound.h"
#include "platform/qt/playback/qt_speech.h"
#include "platform/qt/services/qt_printer.h"
#include "platform/qt/services/qt_shell_open.h"
#include "platform/qt/services/qt_web_browser.h"
#include "platform/desktop/shell_open.h"
#include "platform/system_info.h"
#include "platform/files/zip.h"
#include "reports/windows/stat_report_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/windows/main_window.h"
#include "shell/windows/program_application.h"
#include "store/files/file_error_report.h"
#include "store/basics/random.h"

int main(int argc, char* argv[]) {
  // Built first because Qt's windows need a living application object. Locals are destroyed in
  // reverse order, so it also goes last.
  zephra::shell::ProgramApplication app(argc, argv);
  zephra::store::SeedRandomFromClock();

  // Declared ahead of the dialogs and choosers that are given its address, so it outlives them.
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
  // The printer must be installed before the startup and the window run, as must the services
  // above.
  zephra::platform::InstallPrinter(&printer);
  // A run without a screen (offscreen, minimal) plays no sound and speaks nothing.
  zephra::platform::QtMediaPlayers mediaPlayers;
  const QString screenKind = QGuiApplication::platformName();
  zephra::platform::QtSpeech speech;
  zephra::platform::QtOneShotSound oneShotSound;
  if (screenKind != "offscreen" && screenKind != "minimal") {
    // The three objects exist in either case; only their installation depends on the screen kind,
    // so without a screen the program runs with none of them installed.
    zephra::platform::InstallMediaPlayers(&mediaPlayers);
    zephra::platform::InstallSpeech(&speech);
    zephra::platform::InstallOneShotSound(&oneShotSound);
  }
  zephra::platform::InstallTcpPeerFactory(zephra::platform::MakeQtTcpPeer);
  zephra::reports::StatReportWindowDisplay reportWindow;
  // Qt returns null when there is no screen; the width is then left as it was.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    zephra::platform::SetPrimaryScreenWidth(screen->geometry().width());
  }

  zephra::gamescreen::InstallGameWindowEntry();
  // Begins as true so that an exception in the startup, once shown to the user, still lets the
  // main window open. Only a false return from RunStartup keeps it closed.
  bool dataHeld = true;
  try {
    dataHeld = zephra::shell::RunStartup();
  } catch (const zephra::store::FileError& failure) {
    // File errors have their own display; other standard exceptions show just their text in a
    // message box. The dialogs installed above must be in place by now.
    zephra::store::ShowFileError(failure, "File Error");
  } catch (const std::exception& failure) {
    zephra::platform::CurrentDialogs().ShowMessage(failure.what(), "Start");
  }
  // Another running copy plays this data: this one has said so and ends
  // without opening the league.
  int code = EXIT_FAILURE;
  // When this is skipped, the exit code stays EXIT_FAILURE, yet the teardown below still runs.
  if (dataHeld) {
    mainWindow.ShowAtStart();
    zephra::shell::ActivateBBMAIN();
    // Blocks until the event loop ends; its result becomes the program's exit code.
    code = app.exec();
  }
  // The connections' sockets go before the application object does.
  zephra::platform::InstallTcpPeerFactory(nullptr);
  // Has to follow the clearing of the factory, so that the peers handed to both links here are not
  // made by MakeQtTcpPeer again. Handing them over replaces the peers used during the run.
  zephra::exchange::HostLink().UsePeer(zephra::platform::MakeTcpPeer());
  zephra::exchange::RemoteLink().UsePeer(zephra::platform::MakeTcpPeer());
  // From here the services are withdrawn in the reverse order of their installation. The sound and
  // speech lines run even if nothing was installed for them.
  zephra::platform::InstallOneShotSound(nullptr);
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
