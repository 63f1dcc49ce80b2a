#pragma once

// Status codes of the program: 1 is success, negative codes are failures. Each negative code
// -n has its message on line n - 1 of the message file.
namespace q5 {

inline constexpr int kOk = 1;

inline constexpr int kErrWrongPassword = -2;
inline constexpr int kErrModelMismatch = -4;
inline constexpr int kErrNoGoAhead = -5;
inline constexpr int kErrPagerBusy = -7;     // pager status "B"
inline constexpr int kErrReadRefused = -8;   // pager status "U"
inline constexpr int kErrPagerStatusD = -9;  // pager status "D"
inline constexpr int kErrChunkTransfer = -11;
inline constexpr int kErrCodeNumberRange = -13;
inline constexpr int kErrNotCodeplug = -15;
inline constexpr int kErrDiskFull = -16;
inline constexpr int kAskReplaceCsv = -17;
inline constexpr int kErrChunkRefused = -18;
inline constexpr int kErrFrequency = -19;
inline constexpr int kErrEndOfMessageChar = -30;
inline constexpr int kErrPageValue = -35;
inline constexpr int kErrCountryCode = -48;
inline constexpr int kErrFileOpenElsewhere = -53;
inline constexpr int kErrImageChecksum = -56;
inline constexpr int kErrNothingToWorkOn = -57;
inline constexpr int kInfoWritten = -58;
inline constexpr int kAskReplaceFile = -59;
inline constexpr int kAskQuit = -60;
inline constexpr int kErrLanguageFile = -61;
inline constexpr int kErrNotPagerPort = -68;
inline constexpr int kErrPortOpen = -69;
inline constexpr int kErrPortAlreadyOpen = -70;
inline constexpr int kErrMapTooNew = -72;
inline constexpr int kCancelled = -74;
inline constexpr int kErrPromptLanguage = -76;
inline constexpr int kErrPagerIdentMismatch = -78;
inline constexpr int kErrPictureOpen = -79;
inline constexpr int kErrMapTooOld = -80;
inline constexpr int kErrPictureDepth = -82;
inline constexpr int kErrFileNotSaved = -103;  // shown with the system's reason
// The pager is a Basic and the codeplug a GSM one, or the other way round.
inline constexpr int kErrProductionMismatch = -104;
// A read succeeded but its backup copy could not be kept.
inline constexpr int kWarnReadNotKept = -105;
// The settings report could not be written; shown with the system's reason.
inline constexpr int kErrReportNotSaved = -107;
// A codeplug window that holds unsaved edits is about to close; shown with the codeplug's name.
inline constexpr int kAskSaveEdits = -108;

// Message box styles and the buttons they return.
// SaveQuestion offers Save (kButtonYes), Discard (kButtonNo) and Cancel (kButtonCancel).
enum class MessageStyle : int {
    Information = 0,
    Warning = 1,
    Error = 2,
    Question = 3,
    Retry = 4,
    SaveQuestion = 5,
};

inline constexpr int kButtonOk = 1;
inline constexpr int kButtonCancel = 2;
inline constexpr int kButtonRetry = 4;
inline constexpr int kButtonYes = 6;
inline constexpr int kButtonNo = 7;

}  // namespace q5
