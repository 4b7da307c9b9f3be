#pragma once

// The main window's Help, Internet, Install and developer entries.
namespace zephra::shell {

void BaseballManualMenuClick();
void AboutModsMenuClick();
void ForumFAQMenuClick();
void CheckForGameUpdatesClick();
void NewsLetterSignupClick();
void SocialPageMenuClick();
void HomePageMenuClick();
void ShopForBaseballSeasonsClick();
void FreeNewsletter();
void CopyrightLabelClick();

void FindIpAddressClick();
void InternetDisconnectClick();
void OpenPort1452Click();
void NetworkHelpMenuClick();
void InternetPlayTipsMenuClick();
void ChatMenuClick();

// Alt-D: the developer tools when the developer folder exists.
void OrvelsToolsCommandClick();
// The hidden "Manual Entry" button: the manual result entry window.
void ManualEntryCommandClick();

}  // namespace zephra::shell
