/*
 * Gives the dotted keys of the localised texts as compile-time constants, so that a mistyped name
 * fails to compile instead of showing the fallback text at run time. A value is what the lookups
 * in LocalisationManager take: the part before the dot names a group in the language file, the
 * part after it a member of that group. Nothing here checks that a language file has the key, so a
 * value and the files must be changed together. The constants have internal linkage, which lets
 * many source files include them without clashing definitions.
 */
#pragma once

/// Keys of the language files, for code that names them.
namespace LocalisationKeys {

// The identifier is the value with its dot turned into an underscore. Here FindString first looks
// for the group "Android" and then for "Okay" inside it.
constexpr auto Android_Okay = "Android.Okay";
// The constants are plain character pointers, so comparing two of them with == compares addresses;
// wrap one in a std::string_view to compare the text.
constexpr auto Android_StoragePermissionTitle = "Android.StoragePermissionTitle";

// The members of this group are named after Info.plist entries of Apple's platforms, so the part
// after the dot has to keep Apple's spelling.
constexpr auto Apple_CFBundleDisplayName = "Apple.CFBundleDisplayName";
constexpr auto Apple_CFBundleName = "Apple.CFBundleName";
// This and the other usage descriptions are named after the entries whose text iOS shows when it
// asks the user for a permission.
constexpr auto Apple_NSCalendarsUsageDescription = "Apple.NSCalendarsUsageDescription";
// Always and WhenInUse belong to two different location permissions, so each has a text of its
// own.
constexpr auto Apple_NSLocationAlwaysUsageDescription = "Apple.NSLocationAlwaysUsageDescription";
constexpr auto Apple_NSLocationWhenInUseUsageDescription = "Apple.NSLocationWhenInUseUsageDescription";
constexpr auto Apple_NSPhotoLibraryUsageDescription = "Apple.NSPhotoLibraryUsageDescription";

constexpr auto Cosmetic_BlueMist = "Cosmetic.BlueMist";
constexpr auto Cosmetic_BluePaint = "Cosmetic.BluePaint";
constexpr auto Cosmetic_Butterfly = "Cosmetic.Butterfly";
constexpr auto Cosmetic_Cards = "Cosmetic.Cards";
constexpr auto Cosmetic_Confetti = "Cosmetic.Confetti";
constexpr auto Cosmetic_Flowers = "Cosmetic.Flowers";
// The spelling is part of the key. Change it only together with the matching entry in every
// language file, or the lookup gives the fallback text.
constexpr auto Cosmetic_GeenMist = "Cosmetic.GeenMist";
constexpr auto Cosmetic_GreenPaint = "Cosmetic.GreenPaint";
constexpr auto Cosmetic_HeartConfetti = "Cosmetic.HeartConfetti";
constexpr auto Cosmetic_Money = "Cosmetic.Money";
constexpr auto Cosmetic_NutsAndBolts = "Cosmetic.NutsAndBolts";
constexpr auto Cosmetic_PinkMist = "Cosmetic.PinkMist";
constexpr auto Cosmetic_RainbowMist = "Cosmetic.RainbowMist";
constexpr auto Cosmetic_Snowy = "Cosmetic.Snowy";
constexpr auto Cosmetic_Sparks = "Cosmetic.Sparks";
constexpr auto Cosmetic_Squiggles = "Cosmetic.Squiggles";
constexpr auto Cosmetic_Stars = "Cosmetic.Stars";
constexpr auto Cosmetic_Symbols = "Cosmetic.Symbols";
constexpr auto Cosmetic_YellowPaint = "Cosmetic.YellowPaint";

constexpr auto CrossPromotion_PlayNow = "CrossPromotion.PlayNow";

constexpr auto EffectUnlock_MissOut = "EffectUnlock.MissOut";

// SettingsScreen has members with the same three names. They are separate entries, so a new
// address or subject in one group does not reach the other.
constexpr auto Feedback_EmailBody = "Feedback.EmailBody";
constexpr auto Feedback_EmailRecipient = "Feedback.EmailRecipient";
constexpr auto Feedback_EmailSubject = "Feedback.EmailSubject";

constexpr auto ForceUpgrade_Body = "ForceUpgrade.Body";
constexpr auto ForceUpgrade_Button = "ForceUpgrade.Button";
constexpr auto ForceUpgrade_Title = "ForceUpgrade.Title";

// The revoke texts are split by platform. Both platforms have a plain and an Alt form, while the
// NoTracking form exists for Ios only.
constexpr auto GDPR_AndroidRevokeConsent = "GDPR.AndroidRevokeConsent";
constexpr auto GDPR_AndroidRevokeConsentAlt = "GDPR.AndroidRevokeConsentAlt";
// Body and Title come in the same three forms, plain, Alt and NoTracking, so a screen that picks
// one form of the body can pick the same form of the title.
constexpr auto GDPR_Body = "GDPR.Body";
constexpr auto GDPR_BodyAlt = "GDPR.BodyAlt";
constexpr auto GDPR_BodyNoTracking = "GDPR.BodyNoTracking";
constexpr auto GDPR_Footer = "GDPR.Footer";
// The agree text has a plain and an Alt form but no NoTracking one.
constexpr auto GDPR_IAgree = "GDPR.IAgree";
constexpr auto GDPR_IAgreeAlt = "GDPR.IAgreeAlt";
constexpr auto GDPR_IosRevokeConsent = "GDPR.IosRevokeConsent";
constexpr auto GDPR_IosRevokeConsentAlt = "GDPR.IosRevokeConsentAlt";
constexpr auto GDPR_IosRevokeConsentNoTracking = "GDPR.IosRevokeConsentNoTracking";
constexpr auto GDPR_LearnMoreTickBox = "GDPR.LearnMoreTickBox";
constexpr auto GDPR_Link = "GDPR.Link";
constexpr auto GDPR_NoThanks = "GDPR.NoThanks";
constexpr auto GDPR_OK = "GDPR.OK";
// The OneTap keys from here on are still members of the group "GDPR", since only the dot separates
// groups. "GDPROneTap" further down is a group of its own.
constexpr auto GDPR_OneTapConfirm = "GDPR.OneTapConfirm";
constexpr auto GDPR_OneTapDesc = "GDPR.OneTapDesc";
constexpr auto GDPR_OneTapGDPRToggleDesc = "GDPR.OneTapGDPRToggleDesc";
constexpr auto GDPR_OneTapLearnMore = "GDPR.OneTapLearnMore";
constexpr auto GDPR_OneTapLearnMoreTitle = "GDPR.OneTapLearnMoreTitle";
constexpr auto GDPR_OneTapLetsGoButton = "GDPR.OneTapLetsGoButton";
// The numbers run 1, 2, 4, 5. Code that builds these keys by counting from 1 to 4 would ask for an
// item 3 that has no constant here and would leave out item 5.
constexpr auto GDPR_OneTapListItem1 = "GDPR.OneTapListItem1";
constexpr auto GDPR_OneTapListItem2 = "GDPR.OneTapListItem2";
constexpr auto GDPR_OneTapListItem4 = "GDPR.OneTapListItem4";
constexpr auto GDPR_OneTapListItem5 = "GDPR.OneTapListItem5";
constexpr auto GDPR_OneTapMainBody1 = "GDPR.OneTapMainBody1";
constexpr auto GDPR_OneTapMainBody2 = "GDPR.OneTapMainBody2";
constexpr auto GDPR_OneTapNotAgreeDesc = "GDPR.OneTapNotAgreeDesc";
constexpr auto GDPR_OneTapPolicyToggleDesc = "GDPR.OneTapPolicyToggleDesc";
constexpr auto GDPR_OneTapTitle = "GDPR.OneTapTitle";
constexpr auto GDPR_PrivacyConfirm = "GDPR.PrivacyConfirm";
constexpr auto GDPR_PrivacyTickBox = "GDPR.PrivacyTickBox";
constexpr auto GDPR_Title = "GDPR.Title";
constexpr auto GDPR_TitleAlt = "GDPR.TitleAlt";
constexpr auto GDPR_TitleNoTracking = "GDPR.TitleNoTracking";

constexpr auto GDPROneTap_AreYouSureFixSettingsButton = "GDPROneTap.AreYouSureFixSettingsButton";
// Stage1 and Stage2 have the same five members, so a member added for one stage usually needs its
// twin in the other.
constexpr auto GDPROneTap_AreYouSureStage1ChangeAnyTime = "GDPROneTap.AreYouSureStage1ChangeAnyTime";
constexpr auto GDPROneTap_AreYouSureStage1Desc = "GDPROneTap.AreYouSureStage1Desc";
constexpr auto GDPROneTap_AreYouSureStage1ListItem1 = "GDPROneTap.AreYouSureStage1ListItem1";
constexpr auto GDPROneTap_AreYouSureStage1ListItem2 = "GDPROneTap.AreYouSureStage1ListItem2";
constexpr auto GDPROneTap_AreYouSureStage1Title = "GDPROneTap.AreYouSureStage1Title";
constexpr auto GDPROneTap_AreYouSureStage2ChangeAnyTime = "GDPROneTap.AreYouSureStage2ChangeAnyTime";
constexpr auto GDPROneTap_AreYouSureStage2Desc = "GDPROneTap.AreYouSureStage2Desc";
constexpr auto GDPROneTap_AreYouSureStage2ListItem1 = "GDPROneTap.AreYouSureStage2ListItem1";
constexpr auto GDPROneTap_AreYouSureStage2ListItem2 = "GDPROneTap.AreYouSureStage2ListItem2";
constexpr auto GDPROneTap_AreYouSureStage2Title = "GDPROneTap.AreYouSureStage2Title";
constexpr auto GDPROneTap_AreYouSureUnderstand = "GDPROneTap.AreYouSureUnderstand";
constexpr auto GDPROneTap_InfoSettingsBackButton = "GDPROneTap.InfoSettingsBackButton";
constexpr auto GDPROneTap_InfoSettingsPrivacyPolicy = "GDPROneTap.InfoSettingsPrivacyPolicy";
constexpr auto GDPROneTap_InfoSettingsSaveButton = "GDPROneTap.InfoSettingsSaveButton";
constexpr auto GDPROneTap_InfoSettingsTitle = "GDPROneTap.InfoSettingsTitle";
constexpr auto GDPROneTap_InfoSettingsToggle = "GDPROneTap.InfoSettingsToggle";
constexpr auto GDPROneTap_PrivacySettingsButton = "GDPROneTap.PrivacySettingsButton";
constexpr auto GDPROneTap_SupportButton = "GDPROneTap.SupportButton";

constexpr auto GDPRReminder_PrivacyButton = "GDPRReminder.PrivacyButton";
constexpr auto GDPRReminder_Title = "GDPRReminder.Title";

constexpr auto GameOverScreen_NoThanks = "GameOverScreen.NoThanks";
constexpr auto GameOverScreen_OneLastChance = "GameOverScreen.OneLastChance";

constexpr auto GameScreen_Continue = "GameScreen.Continue";
constexpr auto GameScreen_GoText = "GameScreen.GoText";

constexpr auto Gameplay_Boss = "Gameplay.Boss";
// Separate from "Generic.Level", although both members are called Level; a change to one text
// leaves the other as it is.
constexpr auto Gameplay_Level = "Gameplay.Level";
constexpr auto Gameplay_Protect = "Gameplay.Protect";
constexpr auto Gameplay_Skip = "Gameplay.Skip";
constexpr auto Gameplay_Success = "Gameplay.Success";
constexpr auto Gameplay_TapToContinue = "Gameplay.TapToContinue";
constexpr auto Gameplay_YouWereHit = "Gameplay.YouWereHit";

constexpr auto Gems_Claim = "Gems.Claim";

// An entry of its own beside the two bundle names in the Apple group, so a new name has to be
// entered in each of them.
constexpr auto Generic_GameName = "Generic.GameName";
constexpr auto Generic_Level = "Generic.Level";

constexpr auto IDFA_Accept = "IDFA.Accept";
constexpr auto IDFA_Description = "IDFA.Description";
constexpr auto IDFA_DontAllowButton = "IDFA.DontAllowButton";
// Also named after an Info.plist entry, the one for the tracking prompt, but it sits in this group
// and not under "Apple".
constexpr auto IDFA_NSUserTrackingUsageDescription = "IDFA.NSUserTrackingUsageDescription";
constexpr auto IDFA_Title = "IDFA.Title";

// Has no dot, so FindString looks for it at the top level only. It yields a text only if the
// member there is itself a string; for a group or a list the caller gets the fallback text.
constexpr auto IDFAstrings = "IDFAstrings";

constexpr auto LevelCompleteScreen_Complete = "LevelCompleteScreen.Complete";
constexpr auto LevelCompleteScreen_NewTarget = "LevelCompleteScreen.NewTarget";
constexpr auto LevelCompleteScreen_Title = "LevelCompleteScreen.Title";

constexpr auto LoadingScreen_Loading = "LoadingScreen.Loading";

// The group name must match the language files letter for letter, so identifier, value and files
// change together.
constexpr auto MisionWidget_Title = "MisionWidget.Title";

constexpr auto Notifications_New = "Notifications.New";

constexpr auto PopUpEffectUnlock_Title1 = "PopUpEffectUnlock.Title1";
constexpr auto PopUpEffectUnlock_Title2 = "PopUpEffectUnlock.Title2";

// Okay also exists under "Android" and "PopupNoConnection", each as a separate entry to translate.
constexpr auto PopUpForceConnection_Okay = "PopUpForceConnection.Okay";
constexpr auto PopUpForceConnection_Title = "PopUpForceConnection.Title";

constexpr auto PopUpSettings_Title = "PopUpSettings.Title";

// From here the prefix is Popup with a small u, while the groups above use PopUp. C++ names are
// case-sensitive, so the constant has to be typed in just this form.
constexpr auto PopupClearInterstitial_Title = "PopupClearInterstitial.Title";

constexpr auto PopupNoConnection_NoAdToShow = "PopupNoConnection.NoAdToShow";
constexpr auto PopupNoConnection_NoConnection = "PopupNoConnection.NoConnection";
constexpr auto PopupNoConnection_Okay = "PopupNoConnection.Okay";

// Bodies and titles both run from 1 to 5, so one number can select a pair. They are single keys
// and not one list, so GetArrayRandomEntry cannot draw among them and the caller has to choose the
// number.
constexpr auto PushMessage_Body1 = "PushMessage.Body1";
constexpr auto PushMessage_Body2 = "PushMessage.Body2";
constexpr auto PushMessage_Body3 = "PushMessage.Body3";
constexpr auto PushMessage_Body4 = "PushMessage.Body4";
constexpr auto PushMessage_Body5 = "PushMessage.Body5";
constexpr auto PushMessage_Title1 = "PushMessage.Title1";
constexpr auto PushMessage_Title2 = "PushMessage.Title2";
constexpr auto PushMessage_Title3 = "PushMessage.Title3";
constexpr auto PushMessage_Title4 = "PushMessage.Title4";
constexpr auto PushMessage_Title5 = "PushMessage.Title5";

constexpr auto RatingWidget_Feedback = "RatingWidget.Feedback";
// High comes with and without a prize, Low in one form only.
constexpr auto RatingWidget_HighNoPrize = "RatingWidget.HighNoPrize";
constexpr auto RatingWidget_HighPrize = "RatingWidget.HighPrize";
constexpr auto RatingWidget_Low = "RatingWidget.Low";
constexpr auto RatingWidget_PleaseRate = "RatingWidget.PleaseRate";
constexpr auto RatingWidget_Rate = "RatingWidget.Rate";
constexpr auto RatingWidget_Title = "RatingWidget.Title";

constexpr auto Settings_PrivacyPolicy = "Settings.PrivacyPolicy";
// "PopUpSettings.Title" is another entry, as are the members of "SettingsScreen"; the three groups
// share no texts.
constexpr auto Settings_Title = "Settings.Title";

constexpr auto SettingsScreen_EmailBody = "SettingsScreen.EmailBody";
constexpr auto SettingsScreen_EmailRecipient = "SettingsScreen.EmailRecipient";
constexpr auto SettingsScreen_EmailSubject = "SettingsScreen.EmailSubject";

constexpr auto StartScreen_TapToPlay = "StartScreen.TapToPlay";

constexpr auto SwapCosmetic_Swap = "SwapCosmetic.Swap";
constexpr auto SwapCosmetic_Title = "SwapCosmetic.Title";
constexpr auto SwapCosmetic_UnlockNumber = "SwapCosmetic.UnlockNumber";

constexpr auto Tutorial_DragToAim = "Tutorial.DragToAim";
constexpr auto Tutorial_EnemiesHitThemselves = "Tutorial.EnemiesHitThemselves";
constexpr auto Tutorial_HitMultipleEnemies = "Tutorial.HitMultipleEnemies";
constexpr auto Tutorial_SwipeToAvoid = "Tutorial.SwipeToAvoid";
constexpr auto Tutorial_SwipeToRotate = "Tutorial.SwipeToRotate";
constexpr auto Tutorial_TapToHitBarrels = "Tutorial.TapToHitBarrels";
constexpr auto Tutorial_TapToHitLogs = "Tutorial.TapToHitLogs";
constexpr auto Tutorial_TapToShoot = "Tutorial.TapToShoot";
constexpr auto Tutorial_UnlimitedBullets = "Tutorial.UnlimitedBullets";

// The word new alone is a C++ keyword, but new_string is an ordinary identifier. The value splits
// like the others, into the group "new" and its member "string".
constexpr auto new_string = "new.string";

}  // namespace LocalisationKeys
