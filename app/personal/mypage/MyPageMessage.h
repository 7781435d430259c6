// The texts of my page and of the popups it opens.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char ProfileTabLabel[] = "Profile";
inline constexpr char SettingsTabLabel[] = "Settings";
inline constexpr char NotificationSetting[] = "Notifications";
inline constexpr char ChangeSkins[] = "Change Skins";
inline constexpr char LanguageLabel[] = "Language";
inline constexpr char HelpTerms[] = "Help & Terms";
inline constexpr char CacheClear[] = "Cache Clear";
inline constexpr char SupportId[] = "Support ID";
inline constexpr char SupportIdCopy[] = "Copy";
inline constexpr char AlbumLabel[] = "Album";
inline constexpr char TransferLabel[] = "Account Transfer";
inline constexpr char MusicVolume[] = "Music";
inline constexpr char SoundVolume[] = "Sound Effects & Voices";
inline constexpr char Vibration[] = "Vibration";
inline constexpr char VibrationOn[] = "ON";
inline constexpr char VibrationOff[] = "OFF";
inline constexpr char HelpLabel[] = "Help";
inline constexpr char TermsLabel[] = "Terms";
inline constexpr char HowToPlay[] = "How to Play";
inline constexpr char Faq[] = "FAQ";
inline constexpr char TermsOfUse[] = "Terms of Use";
inline constexpr char PrivacyPolicy[] = "Privacy Policy";
inline constexpr char CacheClearMessage[] = "All cached image data on the device will be cleared.";
inline constexpr char CacheClearEnd[] = "Cache has been cleared.";
inline constexpr char SupportIdCopyMessage[] = "Copied.";

}  // namespace Message

namespace Message {

inline constexpr char NotificationSettingTitle[] = "Notification Settings";
inline constexpr char NotificationGuideMessage[] =
    "Go to \"Settings\" and turn notifications to ON to receive notifications.";
inline constexpr char IosNotificationGuideMessage[] = "1. Tap \"Notifications\"\n2. Turn on \"Allow Notifications\"";
inline constexpr char AndroidNotificationGuideMessage[] =
    "1. Tap \"Notifications\"\n2. Please permit push notifications";
inline constexpr char AndroidNotificationNote[] = "※Setting display may vary according to your device";
inline constexpr char SettingLabel[] = "Change Settings";
inline constexpr char LaterLabel[] = "Later";
inline constexpr char NotificationAttensionMessage[] = "You will no longer receive any notifications. Is this OK?";
inline constexpr char AndroidNotificationexplanation[] =
    "There are times where turning notifications off may not work properly.\nIn this case, please adjust the settings "
    "on your device regarding application permissions accordingly.";
inline constexpr char SeeMoreLabel[] = "See more";
inline constexpr char CloseLabel[] = "Close";

}  // namespace Message

namespace Message {

inline constexpr char LanguagePopupTitle[] = "Language Settings";
inline constexpr char LanguageDefault[] = "ENGLISH";

}  // namespace Message
