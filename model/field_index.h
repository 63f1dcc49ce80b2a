#pragma once

// Names of the field offset table entries. Codecs name their field by one of these indices and
// ask the live table for its offset; the codec areas add the names they use.
namespace q5 {

inline constexpr int kFieldFormatByte = 0;
inline constexpr int kFieldModelCode = 1;
inline constexpr int kFieldBandByte = 2;
inline constexpr int kFieldProductionByte = 31;

// Block version words (program, save, map) and checksums.
inline constexpr int kFieldBlockAProgramVersion = 72;
inline constexpr int kFieldBlockASaveVersion = 73;
inline constexpr int kFieldBlockAMapVersion = 74;
inline constexpr int kFieldBlockAChecksum = 75;
inline constexpr int kFieldBlockBProgramVersion = 241;
inline constexpr int kFieldBlockBSaveVersion = 242;
inline constexpr int kFieldBlockBMapVersion = 243;
inline constexpr int kFieldBlockBChecksum = 244;
inline constexpr int kFieldBlockCProgramVersion = 309;
inline constexpr int kFieldBlockCSaveVersion = 310;
inline constexpr int kFieldBlockCMapVersion = 311;
inline constexpr int kFieldBlockCChecksum = 312;

// Prompt-block directory in the character-set area.
inline constexpr int kFieldPromptDirectory = 122;  // 2540: four (start, size) pairs

// Section directory in block B.
inline constexpr int kFieldSectionDirectory = 229;  // 6624: six (start, size) pairs

// Entries replaced from the directories by LoadSectionPointers.
inline constexpr int kFieldLogoSection = 245;
inline constexpr int kFieldFolderNameSection = 246;
inline constexpr int kFieldProfilePromptSection = 247;
inline constexpr int kFieldCodeFunctionNameSection = 248;
inline constexpr int kFieldCannedMessageSection = 249;
inline constexpr int kFieldBlockC = 250;
inline constexpr int kFieldPromptPart3 = 320;
inline constexpr int kFieldPromptPart1 = 321;
inline constexpr int kFieldPromptPart2 = 322;
inline constexpr int kFieldPromptPart4 = 323;

}  // namespace q5
