/*
 * Compile-time tables tie controls to lines of the language files. Each page file gets named line
 * indexes and a list of LineRun ranges for the lines read, and each help file gets named entry
 * numbers and the ranges in use. kPageFiles and kHelpFiles pair every file name with its range
 * list. All values are inline constexpr, so each has one definition shared by every includer and
 * can be used in constant expressions. Constants and ranges are kept by hand, so a new line index
 * lies among the listed lines only if some run covers it.
 */
#pragma once

// Which line of each page file feeds which control, and which help entries the pages name.
// Windows load their captions by these numbers; the language-file test checks the English
// files against the same tables, so a caption added here is also checked there.
//
// Page file lines count from 0 (an empty line keeps its number). Help entries count from 1:
// a control whose Tag is n shows line n - 1 of its page's help file. In the English files the
// key in front of "$" carries the same number (line index, or help entry number) for the
// translators.

#include <span>
#include <string_view>

namespace q5 {

// A run of consecutive lines (or help entries) read by one control or list.
struct LineRun {
    // Index of the run's first line in a page file (0-based), or its first entry number in a help
    // file (1-based).
    int first;
    int count;
};

// ---- menu.l: main window, progress window, port dialog ----
inline constexpr int kMenuLineFile = 0;  // also the hidden "&New" item
// Each menu.l caption used by the main window, progress window or port dialog has its own
// constant; the gaps in the numbering are lines absent from kMenuLinesRead.
inline constexpr int kMenuLineOpen = 1;
inline constexpr int kMenuLineSaveAs = 2;
inline constexpr int kMenuLineEdit = 3;
inline constexpr int kMenuLineCut = 4;
inline constexpr int kMenuLineCopy = 5;
inline constexpr int kMenuLinePaste = 6;
inline constexpr int kMenuLineCommunicationSetup = 9;
inline constexpr int kMenuLineProgram = 11;
inline constexpr int kMenuLineReadPager = 12;
inline constexpr int kMenuLineWritePager = 13;
inline constexpr int kMenuLineHelp = 20;
inline constexpr int kMenuLineUserManual = 21;
inline constexpr int kMenuLineAbout = 22;
inline constexpr int kMenuLineExit = 23;
inline constexpr int kMenuLineLanguage = 24;
inline constexpr int kMenuLineProgress = 29;
inline constexpr int kMenuLineStatusReading = 30;
inline constexpr int kMenuLineStatusWriting = 31;
inline constexpr int kMenuLineHintFile = 33;  // hints are "short|long"
inline constexpr int kMenuLineHintNew = 34;
inline constexpr int kMenuLineHintOpen = 35;
inline constexpr int kMenuLineHintSaveAs = 36;
inline constexpr int kMenuLineHintExit = 37;
inline constexpr int kMenuLineHintProgram = 38;
inline constexpr int kMenuLinePowerOnLogo = 40;
inline constexpr int kMenuLinePrinter = 41;
inline constexpr int kMenuLineWindowTitle = 42;
inline constexpr int kMenuLinePassword = 44;
inline constexpr int kMenuLinePortCancel = 45;
inline constexpr int kMenuLinePortApply = 46;
inline constexpr int kMenuLinePortPrompt = 47;

inline constexpr LineRun kMenuLinesRead[] = {
    {kMenuLineFile, 1},          {kMenuLineOpen, 1},
    {kMenuLineSaveAs, 1},        {kMenuLineEdit, 1},
    {kMenuLineCut, 1},           {kMenuLineCopy, 1},
    {kMenuLinePaste, 1},         {kMenuLineCommunicationSetup, 1},
    {kMenuLineProgram, 1},       {kMenuLineReadPager, 1},
    {kMenuLineWritePager, 1},    {kMenuLineHelp, 1},
    {kMenuLineUserManual, 1},    {kMenuLineAbout, 1},
    {kMenuLineExit, 1},          {kMenuLineLanguage, 1},
    {kMenuLineProgress, 1},      {kMenuLineStatusReading, 1},
    {kMenuLineStatusWriting, 1}, {kMenuLineHintFile, 1},
    {kMenuLineHintNew, 1},       {kMenuLineHintOpen, 1},
    {kMenuLineHintSaveAs, 1},    {kMenuLineHintExit, 1},
    {kMenuLineHintProgram, 1},   {kMenuLinePowerOnLogo, 1},
    {kMenuLinePrinter, 1},       {kMenuLineWindowTitle, 1},
    {kMenuLinePassword, 1},      {kMenuLinePortCancel, 1},
    {kMenuLinePortApply, 1},     {kMenuLinePortPrompt, 1},
};

// ---- vt.l: configuration tree captions, by TreeCaptions index ----
// TreeCaptions index 10 ("Self Programming Profile") has no line.
inline constexpr int kTreeCaptionLines[13] = {0, 1, 2, 7, 6, 3, 4, 5, 8, 11, -1, 9, 10};
inline constexpr LineRun kVtLinesRead[] = {{0, 12}};

// ---- security.l: pager password dialog ----
inline constexpr int kSecurityLinePromptAfterEdit = 2;  // the codeplug's password was edited
inline constexpr int kSecurityLinePrompt = 3;
inline constexpr int kSecurityLineOk = 8;
inline constexpr int kSecurityLineCancel = 9;

// Four one-line runs, since the two prompts (2, 3) and the two buttons (8, 9) are not adjacent.
inline constexpr LineRun kSecurityLinesRead[] = {{kSecurityLinePromptAfterEdit, 1},
                                                 {kSecurityLinePrompt, 1},
                                                 {kSecurityLineOk, 1},
                                                 {kSecurityLineCancel, 1}};

// ---- print.l: report window ----
inline constexpr int kPrintLineUnchecked = 3;
inline constexpr int kPrintLineChecked = 4;
inline constexpr int kPrintLineExit = 5;
inline constexpr int kPrintLineSave = 6;
inline constexpr int kPrintLineWindowCaption = 7;

inline constexpr LineRun kPrintLinesRead[] = {{kPrintLineUnchecked, 5}};

// ---- general.l: General page ----
inline constexpr int kGeneralLineSettingsGroup = 0;
inline constexpr int kGeneralLineSerialNumber = 1;
inline constexpr int kGeneralLineInventoryControlNo = 2;
inline constexpr int kGeneralLineCodingFormat = 3;
inline constexpr int kGeneralLineDataInversion = 4;
inline constexpr int kGeneralLineFrequencyGroupSingle = 5;
inline constexpr int kGeneralLineFrequencyGroupDual = 6;
inline constexpr int kGeneralLineSecondaryFrequency = 7;
inline constexpr int kGeneralLineChannelSpacingItems = 8;  // 2 items
inline constexpr int kGeneralLineFrequencyType = 22;
inline constexpr int kGeneralLineAlertByFolder = 25;
inline constexpr int kGeneralLineInfoGroup = 26;
inline constexpr int kGeneralLineSelfProgrammingGroup = 27;
inline constexpr int kGeneralLineSelfProgrammingInfo1 = 28;
inline constexpr int kGeneralLineSelfProgrammingInfo2 = 29;
inline constexpr int kGeneralLineInfoPagerModel = 30;
inline constexpr int kGeneralLineProductionTypeItems = 31;  // items 0..3
inline constexpr int kGeneralLinePagerInventoryNumber = 36;
inline constexpr int kGeneralLineInfoLabel1 = 37;
inline constexpr int kGeneralLineInfoLabel2 = 38;
inline constexpr int kGeneralLineInfoLabel3 = 39;
inline constexpr int kGeneralLineFrequencyTypeItems = 40;  // "Single Freq", "Dual Freq"

inline constexpr LineRun kGeneralLinesRead[] = {
    {kGeneralLineSettingsGroup, 10},  // lines 0..9
    {kGeneralLineFrequencyType, 1},
    {kGeneralLineAlertByFolder, 1},
    {kGeneralLineInfoGroup, 9},             // lines 26..34
    {kGeneralLinePagerInventoryNumber, 6},  // lines 36..41
};

// ---- code.l: Code page ----
inline constexpr int kCodeLineMessageEncryptionRic = 0;
inline constexpr int kCodeLineActivePrimary = 1;
inline constexpr int kCodeLineActiveSecondary = 2;
inline constexpr int kCodeLineSourcePrompt = 3;
inline constexpr int kCodeLineFolder = 4;
inline constexpr int kCodeLineFunctionType = 5;
inline constexpr int kCodeLinePagingBacklight = 6;
inline constexpr int kCodeLineBacklightItems = 7;  // 8 items
inline constexpr int kCodeLinePriority = 15;
inline constexpr int kCodeLineFixAlert = 16;
inline constexpr int kCodeLineEscalating = 18;
inline constexpr int kCodeLineVibrationInterval = 19;
inline constexpr int kCodeLineAlertMode = 20;
inline constexpr int kCodeLineAlertPattern = 21;
inline constexpr int kCodeLineFunctionTypeItems = 22;  // 4 items
inline constexpr int kCodeLineAlertModeItems = 26;     // 6 items
inline constexpr int kCodeLineToneName = 33;           // item n reads this, a blank and n
inline constexpr int kCodeLineSelfProgrammingActive = 34;
inline constexpr int kCodeLineNetworkId = 36;

inline constexpr LineRun kCodeLinesRead[] = {
    {kCodeLineMessageEncryptionRic, 16},  // lines 0..15
    {kCodeLineFixAlert, 1},
    {kCodeLineEscalating, 14},  // lines 18..31
    {kCodeLineToneName, 2},
    {kCodeLineNetworkId, 1},
};

// ---- alert.l: Alert page (lines 23, 31, 37, 45..47 and 68 are not read) ----
inline constexpr int kAlertLineReminderHeading = 0;
inline constexpr int kAlertLineReminderAlert = 1;
inline constexpr int kAlertLineReminderAlertItems = 2;  // 2 items
inline constexpr int kAlertLineReminderVibration = 4;
inline constexpr int kAlertLineReminderVibrationItems = 5;  // 2 items
inline constexpr int kAlertLineReminderEscalating = 7;
inline constexpr int kAlertLineReminderEscalatingItems = 8;  // 2 items
inline constexpr int kAlertLineReminderDurationHidden = 10;
inline constexpr int kAlertLineReminderDurationHiddenItems = 11;  // 4 items
inline constexpr int kAlertLineReminderInterval = 15;
inline constexpr int kAlertLineReminderIntervalItems = 16;  // 7 items
inline constexpr int kAlertLineReminderMode = 24;
inline constexpr int kAlertLineReminderModeItems = 25;  // 6 items
inline constexpr int kAlertLineReminderTone = 32;
inline constexpr int kAlertLineToneName = 33;  // followed by " 20" ... or " 1" ...
inline constexpr int kAlertLineOptionListTitle = 34;
inline constexpr int kAlertLineOptionNodes[6] = {35, 38, 39, 40, 41, 42};
inline constexpr int kAlertLineOutOfRange = 36;
inline constexpr int kAlertLineOutOfRangeItems = 79;  // 2 items
inline constexpr int kAlertLineSoundControlHeading = 43;
inline constexpr int kAlertLineAlertDuration = 44;
inline constexpr int kAlertLineUniversalAlertMode = 48;
inline constexpr int kAlertLineUniversalAlertModeItems = 49;  // 3 items
inline constexpr int kAlertLineChirpDuration = 52;
inline constexpr int kAlertLineChirpDurationItems = 53;  // 4 items
inline constexpr int kAlertLineVibrateInterval = 57;
inline constexpr int kAlertLineVibrateIntervalItems = 58;  // 4 items
inline constexpr int kAlertLineAlertVolume = 62;
inline constexpr int kAlertLineAlertVolumeItems = 63;  // 5 items
inline constexpr int kAlertLineVibratorAlertDelay = 69;
inline constexpr int kAlertLineOutOfRangeInterval = 70;
inline constexpr int kAlertLineDynamicPriorityLeadcode = 71;
inline constexpr int kAlertLinePriorityAlertTone = 72;
inline constexpr int kAlertLineAlarmToneLabels = 73;  // 4 labels of the hidden group
inline constexpr int kAlertLineReminderTimeout = 77;
inline constexpr int kAlertLineReminderAlertDuration = 78;
inline constexpr int kAlertLineOutOfRangeAlertDuration = 81;

// Each run stops just before an unread line, so a caption placed on one of those lines needs two
// runs joined or a new one-line run.
inline constexpr LineRun kAlertLinesRead[] = {
    {0, 23},   // lines 0..22
    {24, 7},   // lines 24..30
    {32, 5},   // lines 32..36
    {38, 7},   // lines 38..44
    {48, 20},  // lines 48..67
    {69, 13},  // lines 69..81
};

// ---- folder.l: Folder page (lines 5 and 16 are not read) ----
inline constexpr int kFolderLineFolderHeading = 0;
inline constexpr int kFolderLineLeadingHeading = 1;
inline constexpr int kFolderLinePromptHeading = 2;
inline constexpr int kFolderLinePriorityHeading = 3;
inline constexpr int kFolderLineFixAlertHeading = 4;
inline constexpr int kFolderLineEscalatingHeading = 6;
inline constexpr int kFolderLineVibrationIntervalHeading = 7;
inline constexpr int kFolderLineAlertModeHeading = 8;
inline constexpr int kFolderLineAlertPatternHeading = 9;
inline constexpr int kFolderLineAlertModeItems = 10;  // 6 items
inline constexpr int kFolderLineToneName = 17;        // item n reads this, a blank and n
inline constexpr int kFolderLinePagingBacklightHeading = 18;
inline constexpr int kFolderLineBacklightItems = 19;  // 8 items

inline constexpr LineRun kFolderLinesRead[] = {{0, 5}, {6, 10}, {17, 10}};

// ---- profile.l: Profile and Profile option pages ----
inline constexpr int kProfileLineEnableProfile = 0;
inline constexpr int kProfileLinePromptLabel = 2;
inline constexpr int kProfileLineSchedule = 4;
inline constexpr int kProfileLineEnableSchedule = 5;
inline constexpr int kProfileLineScheduleByUser = 6;
inline constexpr int kProfileLineScheduleOnTime = 7;
inline constexpr int kProfileLineWeekdays = 8;  // 7 check boxes, Sunday first
inline constexpr int kProfileLineMultiProfile = 16;
inline constexpr int kProfileLineSourceListHeader = 17;
inline constexpr int kProfileLineSelectAll = 18;
inline constexpr int kProfileLineMultiProfileItems = 19;  // 2 items

inline constexpr LineRun kProfileLinesRead[] = {{0, 1}, {2, 1}, {4, 11}, {16, 5}};

// ---- ota.l: Password / OTA page (line 13 is not read) ----
inline constexpr int kOtaLineProgrammingOptions = 0;
inline constexpr int kOtaLineSecurity = 1;
inline constexpr int kOtaLineSecurityItems = 2;  // 2 items
inline constexpr int kOtaLineProgrammingPassword = 4;
inline constexpr int kOtaLineOtaOptions = 5;
inline constexpr int kOtaLineOtaProgramming = 6;
inline constexpr int kOtaLineOtaProgrammingButtons = 7;  // Disable, Enable
inline constexpr int kOtaLineSilentProgramming = 9;
inline constexpr int kOtaLineSilentProgrammingItems = 10;  // 2 items
inline constexpr int kOtaLineOtaPassword = 12;
inline constexpr int kOtaLineEncryptionKey = 14;
inline constexpr int kOtaLineMessageSecurity = 15;
inline constexpr int kOtaLineMessagePassword = 16;
inline constexpr int kOtaLineMessagePasswordItems = 17;  // 2 items
inline constexpr int kOtaLineMessagePasswordChange = 19;
inline constexpr int kOtaLineMessagePasswordChangeItems = 20;  // 2 items
inline constexpr int kOtaLineAdminPassword = 22;
inline constexpr int kOtaLineOwnerPassword = 23;
inline constexpr int kOtaLinePasswordTimeout = 24;

inline constexpr LineRun kOtaLinesRead[] = {{0, 13}, {14, 11}};

// ---- feature.l: Features page ----
inline constexpr int kFeatureLinePromptListHeader = 0;
inline constexpr int kFeatureLinePromptOptions = 1;  // 2 captions, the same in every group
inline constexpr int kFeatureLinePromptGroups = 3;   // 8 group captions
inline constexpr int kFeatureLineFeatureListHeader = 11;
inline constexpr int kFeatureLineTurnOnPager = 12;
inline constexpr int kFeatureLinePagerBacklight = 13;
inline constexpr int kFeatureLineFolderMaxMsgs = 14;
inline constexpr int kFeatureLineLcdContrast = 15;
inline constexpr int kFeatureLineDateFormat = 16;
inline constexpr int kFeatureLineNormalBacklightDuty = 17;
inline constexpr int kFeatureLineSavedWindowTimeout = 18;
inline constexpr int kFeatureLineSequentialLockout = 19;
inline constexpr int kFeatureLineEndOfMessageChar = 20;
inline constexpr int kFeatureLineFeatureNodes = 21;  // 17 nodes
inline constexpr int kFeatureLineDuplicateDetection = 38;
inline constexpr int kFeatureLineRelayActivate = 39;
inline constexpr int kFeatureLineErrorCorrectionHeading = 42;
inline constexpr int kFeatureLineDuplicationRecorrect = 43;
inline constexpr int kFeatureLineMaxToleratedDuplicates = 44;
inline constexpr int kFeatureLineErrorPercentage = 45;
inline constexpr int kFeatureLinePocsagHeading = 46;
inline constexpr int kFeatureLineAddressDecodeErrors = 47;
inline constexpr int kFeatureLineDataDecodeErrors = 48;
inline constexpr int kFeatureLineMenuOptionsHeading = 49;
inline constexpr int kFeatureLineOnOffDutyMenu = 50;
inline constexpr int kFeatureLineSelfProgrammingMenu = 51;
inline constexpr int kFeatureLineAlertSettingMenu = 52;
inline constexpr int kFeatureLineMenuTimeout = 53;
inline constexpr int kFeatureLineToolBarPromptTimeout = 54;
inline constexpr int kFeatureLineTodayMenu = 55;
inline constexpr int kFeatureLineContrastLevel = 56;  // followed by " 1" ... " 10"
inline constexpr int kFeatureLineStandbyPromptHeading = 57;
// Three lines, 62 to 64, after the gap 58 to 61 that no run covers.
inline constexpr int kFeatureLineStandbyPromptLines = 62;  // 3 lines
inline constexpr int kFeatureLineNewMessageLed = 65;
inline constexpr int kFeatureLineToolbarPromptDisplay = 66;
inline constexpr int kFeatureLineRelayTimeout = 67;
inline constexpr int kFeatureLineUserGuide = 68;
inline constexpr int kFeatureLineBacklightItems = 69;  // 8 items
inline constexpr int kFeatureLineRelayHeading = 77;
inline constexpr int kFeatureLineDontCareNotes = 78;  // 2 notes
inline constexpr int kFeatureLineBacklightOpControl = 80;
inline constexpr int kFeatureLineBacklightOpItems = 81;  // 3 items
inline constexpr int kFeatureLineBacklightFlash = 84;
inline constexpr int kFeatureLineOperationMode = 85;
inline constexpr int kFeatureLineOperationModeItems = 86;  // 2 items
inline constexpr int kFeatureLineKeyLock = 88;
inline constexpr int kFeatureLineAutoKeyLockTime = 89;
inline constexpr int kFeatureLineBacklightFlashItems = 90;  // 2 items
inline constexpr int kFeatureLinePagerStatusLed = 92;
inline constexpr int kFeatureLineMessageMenuTimeout = 93;
inline constexpr int kFeatureLineMessagePrint = 94;
inline constexpr int kFeatureLineManual = 96;
inline constexpr int kFeatureLineManualItems = 97;  // "YES", "NO"
inline constexpr int kFeatureLineUniversalAlert = 100;

inline constexpr LineRun kFeatureLinesRead[] = {
    {0, 40},   // lines 0..39
    {42, 16},  // lines 42..57
    {62, 33},  // lines 62..94
    {96, 3},  {100, 1},
};

// ---- rapid.l: Rapid call page (line 0 is not read) ----
inline constexpr int kRapidLineRapidCall = 1;
inline constexpr int kRapidLineRicAlphaEnable = 2;
inline constexpr int kRapidLineMaxTimeout = 3;
inline constexpr int kRapidLineStartRic = 4;
inline constexpr int kRapidLineStartFrame = 5;
inline constexpr int kRapidLineStartPrimary = 6;
inline constexpr int kRapidLineStartSecondary = 7;
inline constexpr int kRapidLineRicAlpha = 8;
inline constexpr int kRapidLineAlphaFrame = 9;
inline constexpr int kRapidLineAlphaPrimary = 10;
inline constexpr int kRapidLineAlphaSecondary = 11;

inline constexpr LineRun kRapidLinesRead[] = {{1, 11}};

// ---- canned.l: Canned messages page ----
inline constexpr int kCannedLineVersion = 0;
inline constexpr int kCannedLineErrorMessage = 1;

inline constexpr LineRun kCannedLinesRead[] = {{0, 2}};

// ---- gsm.l: GSM page (lines 1, 75, 86 and 110 are not read) ----
inline constexpr int kGsmLineTabGsmSettings = 0;
inline constexpr int kGsmLineSecurityIdentifyGroup = 2;
inline constexpr int kGsmLinePagerId = 3;
inline constexpr int kGsmLineGsmInformationGroup = 4;
inline constexpr int kGsmLineSmsFormat = 5;
inline constexpr int kGsmLineSmsFormatItems = 6;  // 2 items
inline constexpr int kGsmLineEmergencyCallNumber = 8;
inline constexpr int kGsmLineSmsPhoneNumber = 9;
inline constexpr int kGsmLineGprsParameterGroup = 10;
inline constexpr int kGsmLineGprsAckFunction = 11;
inline constexpr int kGsmLineGprsServerIp = 12;
inline constexpr int kGsmLineGprsServerPort = 13;
inline constexpr int kGsmLineGprsApnServer = 14;
inline constexpr int kGsmLineGsmPassword = 15;
inline constexpr int kGsmLineFrequencyBand = 16;
inline constexpr int kGsmLineManufactoryGroup = 17;
inline constexpr int kGsmLineManufactoryTimers = 18;  // 5 labels
inline constexpr int kGsmLinePocsagProtocolGroup = 23;
inline constexpr int kGsmLineUniMessageOnOff = 24;
inline constexpr int kGsmLineUniMessageSubheader = 25;
inline constexpr int kGsmLineGprsApnName = 26;
inline constexpr int kGsmLineGprsApnUserName = 27;
inline constexpr int kGsmLineGprsApnPassword = 28;
inline constexpr int kGsmLinePinCode = 29;
inline constexpr int kGsmLineEmergencyAckOption = 30;
inline constexpr int kGsmLineEmergencyAckContext = 31;
inline constexpr int kGsmLineAckTimeoutCounter = 32;
inline constexpr int kGsmLineAckDataFormat = 33;
inline constexpr int kGsmLineDummyAckOption = 34;
inline constexpr int kGsmLineIdentityOption = 35;
inline constexpr int kGsmLineAckDelimiterCode = 36;
inline constexpr int kGsmLineDummyDuration = 37;
inline constexpr int kGsmLineDummyInterval = 38;
inline constexpr int kGsmLineDummyOutOfRangeCounter = 39;
inline constexpr int kGsmLineDummyInRangeCounter = 40;
inline constexpr int kGsmLineTabLeadingCode = 41;       // also the leading-code table's group
inline constexpr int kGsmLineLeadingCodeHeadings = 42;  // 4 headings
inline constexpr int kGsmLineAckMessageGroup = 46;
inline constexpr int kGsmLineDummyMessageGroup = 47;
inline constexpr int kGsmLineDisableEnableItems = 48;   // 2 items, shared by many lists
inline constexpr int kGsmLineOffOnItems = 50;           // 2 items
inline constexpr int kGsmLineDisableEnableItems2 = 52;  // 2 items
inline constexpr int kGsmLineTransmissionPathHeading = 54;
inline constexpr int kGsmLinePathItems = 55;      // "SMS", "GPRS"
inline constexpr int kGsmLineIdentityItems = 57;  // 2 items
inline constexpr int kGsmLineEmergencyAckGroup = 59;
inline constexpr int kGsmLineRelayStatusReport = 60;
inline constexpr int kGsmLineGprsRedundancyGroup = 61;
inline constexpr int kGsmLineGprsRedundancyFunction = 62;
inline constexpr int kGsmLineSecondReceivedServerIp = 63;
inline constexpr int kGsmLineManualAckTimeoutGroup = 64;
inline constexpr int kGsmLineManualAckTimeoutTime = 65;
inline constexpr int kGsmLineAliveMessageInterval = 66;
inline constexpr int kGsmLineMessageIdType = 67;
inline constexpr int kGsmLineTabCanMessage = 68;
inline constexpr int kGsmLineCanMessageAck = 69;
inline constexpr int kGsmLineCanMessagePath = 70;
inline constexpr int kGsmLineCanMessageContentGroup = 71;
inline constexpr int kGsmLineAlertFolder = 72;
inline constexpr int kGsmLineAlertPriority = 73;
inline constexpr int kGsmLineAlertFixAlert = 74;
inline constexpr int kGsmLineAlertEscalating = 76;
inline constexpr int kGsmLineAlertVibrationInterval = 77;
inline constexpr int kGsmLineAlertMode = 78;
inline constexpr int kGsmLineAlertPattern = 79;
inline constexpr int kGsmLineAlertModeItems = 80;  // 6 items
inline constexpr int kGsmLineToneName = 87;        // item n reads this, a blank and n
inline constexpr int kGsmLinePagingBacklight = 88;
inline constexpr int kGsmLineBacklightItems = 89;  // 8 items
inline constexpr int kGsmLineInRangeFunction = 97;
inline constexpr int kGsmLineInRangeInterval = 98;
inline constexpr int kGsmLineInRangeDuration = 99;
inline constexpr int kGsmLineTxConnect = 100;
inline constexpr int kGsmLineTxDisconnect = 101;
inline constexpr int kGsmLineReceiveAliveMessage = 102;
inline constexpr int kGsmLineReceiveByGprs = 103;
inline constexpr int kGsmLineTabGprsSetting = 104;
inline constexpr int kGsmLineManualAckTimeoutFunction = 105;
inline constexpr int kGsmLineAckRedundancyGroup = 106;
inline constexpr int kGsmLineAckRedundancyFunction = 107;
inline constexpr int kGsmLineSecondAckServerIp = 108;
inline constexpr int kGsmLineSecondAckServerPort = 109;
inline constexpr int kGsmLineReceivedServerGroup = 111;
inline constexpr int kGsmLineReceivedServerIp = 112;
inline constexpr int kGsmLineReceivedServerPort = 113;
inline constexpr int kGsmLineSignalCheckTime = 114;
inline constexpr int kGsmLineSecondReceivedServerPort = 115;
inline constexpr int kGsmLineConnectMessage = 116;
inline constexpr int kGsmLineDisconnectMessage = 117;
inline constexpr int kGsmLineMessageIdItems = 118;  // "IMEI", "IMSI"
inline constexpr int kGsmLineEmergencyAckPath = 120;
inline constexpr int kGsmLineAckWithString = 121;
inline constexpr int kGsmLineAckSpaceMark = 122;
inline constexpr int kGsmLineManualAckPopup = 123;
inline constexpr int kGsmLineOneButtonAck = 124;

// Runs cover 0, 2 to 74, 76 to 85, 87 to 109 and 111 to 124, leaving out exactly the four lines
// named in the heading.
inline constexpr LineRun kGsmLinesRead[] = {
    {0, 1}, {2, 73}, {76, 10}, {87, 23}, {111, 14},
};

// ---- All page files, in the order of the start-up presence check ----
struct PageFileLines {
    // Bare file name, without a directory.
    std::string_view file;
    std::span<const LineRun> lines;  // empty for the message file, read by status code
};

// Fifteen files in alphabetical order; each *LinesRead array becomes the span with its own length,
// and msg.l's empty span gives a line check nothing to compare in that file while the file still
// takes part in the presence check.
inline constexpr PageFileLines kPageFiles[] = {
    {"alert.l", kAlertLinesRead},
    {"canned.l", kCannedLinesRead},
    {"code.l", kCodeLinesRead},
    {"feature.l", kFeatureLinesRead},
    {"folder.l", kFolderLinesRead},
    {"general.l", kGeneralLinesRead},
    {"gsm.l", kGsmLinesRead},
    {"menu.l", kMenuLinesRead},
    {"msg.l", {}},
    {"ota.l", kOtaLinesRead},
    {"print.l", kPrintLinesRead},
    {"profile.l", kProfileLinesRead},
    {"rapid.l", kRapidLinesRead},
    {"security.l", kSecurityLinesRead},
    {"vt.l", kVtLinesRead},
};

// ---- Help entries, by the Tag (1-based) a control carries ----
// Where a page's Tag numbers are not fixed by its window design they are assigned here, so
// that the page and its help file agree. The Canned message page has no help file of its own
// and names its entries in general_hlp.l.

// ---- alert_hlp.l ----
inline constexpr int kAlertHelpOptionNodeFirst =
    12;  // node i of the option list shows entry 12 + i
inline constexpr int kAlertHelpAlertDuration = 1;
inline constexpr int kAlertHelpVibratorAlertDelay = 2;
inline constexpr int kAlertHelpOutOfRange = 3;
inline constexpr int kAlertHelpOutOfRangeInterval = 4;
inline constexpr int kAlertHelpUniversalAlertMode = 6;
inline constexpr int kAlertHelpVibrateInterval = 7;
inline constexpr int kAlertHelpAlertVolume = 8;
inline constexpr int kAlertHelpReminderAlert = 9;
inline constexpr int kAlertHelpReminderAlertInterval = 10;
inline constexpr int kAlertHelpReminderAlertTimeout = 11;
inline constexpr int kAlertHelpDynamicPriorityLeadcode = 18;
inline constexpr int kAlertHelpPriorityAlertTone = 20;
inline constexpr int kAlertHelpReminderAlertTone = 21;
inline constexpr int kAlertHelpReminderAlertDuration = 23;
inline constexpr int kAlertHelpOutOfRangeAlertDuration = 24;
// The second run, 6 to 18, includes the option-list entries 12 to 17 for the six nodes and the
// dynamic priority leadcode entry 18.
inline constexpr LineRun kAlertHelpEntries[] = {{1, 4}, {6, 13}, {20, 2}, {23, 2}};

// ---- code_hlp.l ----
inline constexpr int kCodeHelpRic = 1;
inline constexpr int kCodeHelpActivePrimary = 2;
inline constexpr int kCodeHelpActiveSecondary = 3;
inline constexpr int kCodeHelpSelfProgrammingActive = 4;
inline constexpr int kCodeHelpMessageEncryptionRic = 5;
inline constexpr int kCodeHelpNetworkId = 6;
inline constexpr int kCodeHelpFunctionPrompt = 7;
inline constexpr int kCodeHelpFunctionType = 8;
inline constexpr int kCodeHelpFolder = 9;
inline constexpr int kCodeHelpPriority = 10;
inline constexpr int kCodeHelpEscalating = 11;
inline constexpr int kCodeHelpFixAlert = 12;
inline constexpr int kCodeHelpVibrationInterval = 13;
inline constexpr int kCodeHelpAlertMode = 14;
inline constexpr int kCodeHelpAlertPattern = 15;
inline constexpr int kCodeHelpPagingBacklight = 16;
inline constexpr int kCodeHelpMessageEncryption = 17;
inline constexpr LineRun kCodeHelpEntries[] = {{1, 17}};

// ---- code_option_hlp.l ----
inline constexpr int kCodeOptionHelpRicOption = 1;
inline constexpr LineRun kCodeOptionHelpEntries[] = {{1, 1}};

// ---- feature_hlp.l ----
inline constexpr int kFeatureHelpFeatureNodeFirst =
    9;  // node i of the feature list shows entry 9 + i
inline constexpr int kFeatureHelpPromptGroupFirst =
    39;  // group i of the prompt list shows entry 39 + i
inline constexpr int kFeatureHelpPromptOptionFirst = 47;  // option j of a group shows entry 47 + j
// Named entries run 1 to 8, leave 9 to 25 to the seventeen feature nodes, resume at 26 and jump
// from 38 to 49, because 39 to 48 belong to the prompt groups and options.
inline constexpr int kFeatureHelpShowMessagePrompt = 1;
inline constexpr int kFeatureHelpStandbyPrompt = 2;
inline constexpr int kFeatureHelpFeatures = 3;
inline constexpr int kFeatureHelpPagerBacklight = 4;
inline constexpr int kFeatureHelpBacklightOpControl = 5;
inline constexpr int kFeatureHelpBacklightFlash = 6;
inline constexpr int kFeatureHelpFolderMaxMsgs = 7;
inline constexpr int kFeatureHelpLcdContrast = 8;
inline constexpr int kFeatureHelpDateFormat = 26;
inline constexpr int kFeatureHelpNormalBacklightDuty = 27;
inline constexpr int kFeatureHelpSavedWindowTimeout = 28;
inline constexpr int kFeatureHelpMenuTimeout = 29;
inline constexpr int kFeatureHelpToolBarPromptTimeout = 30;
inline constexpr int kFeatureHelpNewMessageLed = 31;
inline constexpr int kFeatureHelpPagerStatusLed = 32;
inline constexpr int kFeatureHelpEndOfMessageChar = 33;
inline constexpr int kFeatureHelpOperationMode = 34;
inline constexpr int kFeatureHelpKeyLock = 35;
inline constexpr int kFeatureHelpAutoKeyLockTime = 36;
inline constexpr int kFeatureHelpMessageMenuTimeout = 37;
inline constexpr int kFeatureHelpDuplicateDetection = 38;
inline constexpr int kFeatureHelpDuplicationRecorrect = 49;
inline constexpr int kFeatureHelpSequentialLockout = 50;
inline constexpr int kFeatureHelpErrorPercentage = 51;
inline constexpr int kFeatureHelpMaxToleratedDuplicates = 52;
inline constexpr int kFeatureHelpRelayActivate = 53;
inline constexpr int kFeatureHelpRelayManual = 54;
inline constexpr int kFeatureHelpRelayTimeout = 55;
inline constexpr int kFeatureHelpAddressDecodeErrors = 56;
inline constexpr int kFeatureHelpDataDecodeErrors = 57;
inline constexpr int kFeatureHelpOnOffDutyMenu = 58;
inline constexpr int kFeatureHelpAlertSettingMenu = 59;
inline constexpr int kFeatureHelpSelfProgrammingMenu = 60;
inline constexpr int kFeatureHelpUniversalAlert = 61;
// The named entries and the node, group and option offsets together fill 1 to 61 with no gap, so
// one run covers the file.
inline constexpr LineRun kFeatureHelpEntries[] = {{1, 61}};

// ---- folder_hlp.l ----
inline constexpr int kFolderHelpFolder = 1;
inline constexpr int kFolderHelpLeading = 2;
inline constexpr int kFolderHelpFolderPrompt = 3;
inline constexpr int kFolderHelpLeadingCode = 4;
inline constexpr int kFolderHelpPriority = 5;
inline constexpr int kFolderHelpEscalating = 6;
inline constexpr int kFolderHelpFixAlert = 7;
inline constexpr int kFolderHelpVibrationInterval = 8;
inline constexpr int kFolderHelpAlertMode = 9;
inline constexpr int kFolderHelpAlertPattern = 10;
inline constexpr int kFolderHelpPagingBacklight = 11;
inline constexpr LineRun kFolderHelpEntries[] = {{1, 11}};

// ---- general_hlp.l ----
inline constexpr int kGeneralHelpCodingFormat = 1;
inline constexpr int kGeneralHelpFrequencyType = 2;
inline constexpr int kGeneralHelpDataInversion = 3;
inline constexpr int kGeneralHelpAlertByFolder = 4;
inline constexpr int kGeneralHelpFrequency = 5;
inline constexpr int kGeneralHelpSecondaryFrequency = 6;
inline constexpr int kGeneralHelpChannelSpacing = 7;
inline constexpr int kGeneralHelpSerialNo = 8;
inline constexpr int kGeneralHelpPagerInventoryNumber = 9;
inline constexpr int kGeneralHelpSelfProgrammingConfiguration = 10;
inline constexpr int kGeneralHelpPagerModel = 11;
inline constexpr int kGeneralHelpPagerType = 12;
inline constexpr int kGeneralHelpBandSplit = 13;
inline constexpr int kGeneralHelpSupportWideNarrow = 14;
inline constexpr int kGeneralHelpInternationalPrompt = 15;
inline constexpr int kGeneralHelpPromptCharacterSet = 16;
inline constexpr int kGeneralHelpPllSelections = 17;
inline constexpr int kGeneralHelpGsmFactory = 18;
inline constexpr int kGeneralHelpSupportGsmMessageReceive = 19;
inline constexpr int kGeneralHelpMfgFrequencies = 20;
inline constexpr int kGeneralHelpInventoryControlNo = 21;
inline constexpr int kGeneralHelpInfo = 22;
inline constexpr int kGeneralHelpCannedMessages = 168;
inline constexpr int kGeneralHelpCannedErrorMessage = 169;
// Entries 23 to 167 lie between the two runs and are not listed.
inline constexpr LineRun kGeneralHelpEntries[] = {{1, 22}, {168, 2}};

// ---- gsm_hlp.l ----
inline constexpr int kGsmHelpPagerId = 1;
inline constexpr int kGsmHelpIdentityOption = 2;
inline constexpr int kGsmHelpPinCode = 3;
inline constexpr int kGsmHelpSmsPhoneNumber = 4;
inline constexpr int kGsmHelpEmergencyCallNumber = 5;
inline constexpr int kGsmHelpEmergencyAckOption = 6;
inline constexpr int kGsmHelpEmergencyAckContext = 7;
inline constexpr int kGsmHelpEmergencyAckPath = 8;
inline constexpr int kGsmHelpAckTimeoutCounter = 9;
inline constexpr int kGsmHelpAckDataFormat = 10;
inline constexpr int kGsmHelpDummyDuration = 11;
inline constexpr int kGsmHelpDummyInterval = 12;
inline constexpr int kGsmHelpDummyOutOfRangeCounter = 13;
inline constexpr int kGsmHelpDummyInRangeCounter = 14;
inline constexpr int kGsmHelpDummyAckOption = 15;
inline constexpr int kGsmHelpManualAckTimeoutFunction = 16;
inline constexpr int kGsmHelpManualAckTimeoutTime = 17;
inline constexpr int kGsmHelpAckRedundancyFunction = 18;
inline constexpr int kGsmHelpSecondAckServerIp = 19;
inline constexpr int kGsmHelpSecondAckServerPort = 20;
inline constexpr int kGsmHelpRelayStatusReport = 21;
inline constexpr int kGsmHelpOneButtonAck = 22;
inline constexpr int kGsmHelpAckWithString = 23;
inline constexpr int kGsmHelpAckSpaceMark = 24;
inline constexpr int kGsmHelpManualAckPopup = 25;
inline constexpr int kGsmHelpLeadingCode = 26;
inline constexpr int kGsmHelpReceivedAck = 27;
inline constexpr int kGsmHelpReadAck = 28;
inline constexpr int kGsmHelpResponseAck = 29;
inline constexpr int kGsmHelpTransmissionPath = 30;
inline constexpr int kGsmHelpCanMessageAck = 31;
inline constexpr int kGsmHelpCanMessagePath = 32;
inline constexpr int kGsmHelpCanMessageContent = 33;
inline constexpr int kGsmHelpGprsAckFunction = 34;
inline constexpr int kGsmHelpGprsServerIp = 35;
inline constexpr int kGsmHelpGprsServerPort = 36;
inline constexpr int kGsmHelpGprsApnServer = 37;
inline constexpr int kGsmHelpGprsApnName = 38;
inline constexpr int kGsmHelpGprsApnUserName = 39;
inline constexpr int kGsmHelpGprsApnPassword = 40;
inline constexpr int kGsmHelpGprsRedundancyFunction = 41;
inline constexpr int kGsmHelpSecondReceivedServerIp = 42;
inline constexpr int kGsmHelpSecondReceivedServerPort = 43;
inline constexpr int kGsmHelpGprsServerTotalRetry = 44;
inline constexpr int kGsmHelpReceivedServerIp = 45;
inline constexpr int kGsmHelpReceivedServerPort = 46;
inline constexpr int kGsmHelpSignalCheckTime = 47;
inline constexpr int kGsmHelpReceiveAliveMessage = 48;
inline constexpr int kGsmHelpAliveMessageInterval = 49;
inline constexpr int kGsmHelpMessageIdType = 50;
inline constexpr int kGsmHelpInRangeRxGprs = 51;
inline constexpr int kGsmHelpOutOfRangeRxGprs = 52;
inline constexpr int kGsmHelpTxConnectMessages = 53;
inline constexpr int kGsmHelpConnectMessageTexts = 54;
inline constexpr int kGsmHelpReceiveByGprs = 55;
inline constexpr int kGsmHelpReceiveBySms = 56;
inline constexpr int kGsmHelpAlertFolder = 57;
inline constexpr int kGsmHelpAlertPriority = 58;
inline constexpr int kGsmHelpAlertEscalating = 59;
inline constexpr int kGsmHelpAlertFixAlert = 60;
inline constexpr int kGsmHelpAlertVibrationInterval = 61;
inline constexpr int kGsmHelpAlertMode = 62;
inline constexpr int kGsmHelpAlertPattern = 63;
inline constexpr int kGsmHelpPagingBacklight = 64;
inline constexpr int kGsmHelpGprsMessageFormat = 65;
inline constexpr int kGsmHelpOutOfGprsRange = 66;
// Sixty-six constants numbered 1 to 66, each number used once, so one run covers them.
inline constexpr LineRun kGsmHelpEntries[] = {{1, 66}};

// ---- ota_hlp.l ----
inline constexpr int kOtaHelpSecurity = 1;
inline constexpr int kOtaHelpProgrammingPassword = 2;
inline constexpr int kOtaHelpOtaProgramming = 4;
inline constexpr int kOtaHelpOtaSilentProgramming = 5;
inline constexpr int kOtaHelpOtaProgrammingPassword = 6;
inline constexpr int kOtaHelpMessagePassword = 7;
inline constexpr int kOtaHelpMessagePasswordChange = 8;
inline constexpr int kOtaHelpMessageAdminPassword = 9;
inline constexpr int kOtaHelpMessageOwnerPassword = 10;
inline constexpr int kOtaHelpPasswordTimeout = 11;
inline constexpr int kOtaHelpEncryptionKey = 13;
// Entries 3 and 12 have no constant and are left out, giving runs 1 to 2, 4 to 11 and 13.
inline constexpr LineRun kOtaHelpEntries[] = {{1, 2}, {4, 8}, {13, 1}};

// ---- profile_hlp.l ----
inline constexpr int kProfileHelpProfilePrompt = 1;
inline constexpr int kProfileHelpValidSourceList = 2;
inline constexpr int kProfileHelpSelectAll = 3;
inline constexpr LineRun kProfileHelpEntries[] = {{1, 3}};

// ---- profile_option_hlp.l ----
inline constexpr int kProfileOptionHelpEnableProfile = 1;
inline constexpr int kProfileOptionHelpMultiProfile = 2;
inline constexpr LineRun kProfileOptionHelpEntries[] = {{1, 2}};

// ---- rapid_hlp.l ----
inline constexpr int kRapidHelpRapidCall = 1;
inline constexpr int kRapidHelpRapidCallStartRic = 2;
inline constexpr int kRapidHelpRapidCallRicAlpha = 3;
inline constexpr int kRapidHelpRicAlpha = 4;
inline constexpr int kRapidHelpRapidCallMaxTimeout = 5;
inline constexpr int kRapidHelpFrame = 6;
inline constexpr int kRapidHelpActivePrimary = 7;
inline constexpr int kRapidHelpActiveSecondary = 8;
inline constexpr LineRun kRapidHelpEntries[] = {{1, 8}};

// Pairs a help file name with the entry ranges its page uses; unlike PageFileLines, the numbers
// here start at 1.
struct HelpFileEntries {
    std::string_view file;
    std::span<const LineRun> entries;  // 1-based help entry numbers
};

// Eleven help files in alphabetical order; each *HelpEntries array above appears exactly once, and
// the canned page has no file of its own here.
inline constexpr HelpFileEntries kHelpFiles[] = {
    {"alert_hlp.l", kAlertHelpEntries},
    {"code_hlp.l", kCodeHelpEntries},
    {"code_option_hlp.l", kCodeOptionHelpEntries},
    {"feature_hlp.l", kFeatureHelpEntries},
    {"folder_hlp.l", kFolderHelpEntries},
    {"general_hlp.l", kGeneralHelpEntries},
    {"gsm_hlp.l", kGsmHelpEntries},
    {"ota_hlp.l", kOtaHelpEntries},
    {"profile_hlp.l", kProfileHelpEntries},
    {"profile_option_hlp.l", kProfileOptionHelpEntries},
    {"rapid_hlp.l", kRapidHelpEntries},
};

}  // namespace q5
