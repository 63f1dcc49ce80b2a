/*
 * Names the positions in the live FieldOffsetTable. A codec passes one of these names, with a byte
 * delta, to FieldDecoder or FieldEncoder, and their At adds that delta to the offset stored at the
 * position. The values are table positions, not image offsets. They are grouped here by block
 * rather than in numeric order, so changing a value makes its codec use whatever offset
 * kStaticFieldLayout holds at the new position. Each value must stay below kFieldCount (369),
 * because past that the table answers 0 and ignores Set. Until a model check loads the table,
 * every name here resolves to offset 0.
 */
#pragma once

// Names of the field offset table entries. Codecs name their field by one of these indices and
// ask the live table for its offset; the codec areas add the names they use.
namespace q5 {

// Positions that no name in this header uses, such as 25 or 30, still exist in the table, but
// nothing here reaches them.
inline constexpr int kFieldFormatByte = 0;
inline constexpr int kFieldModelCode = 1;
inline constexpr int kFieldBandByte = 2;
inline constexpr int kFieldProductionByte = 31;

// Block version words (program, save, map) and checksums.
inline constexpr int kFieldBlockAProgramVersion = 72;
// Each block has four consecutive entries in the same order: program, save, map and checksum.
// Block A's run 72..75 is repeated as 241..244 for block B and 309..312 for block C.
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
// The six section names, 245..250, match the six (start, size) pairs of the block B section
// directory, and their live offsets come from those pairs rather than from the static layout
// alone.
inline constexpr int kFieldFolderNameSection = 246;
inline constexpr int kFieldProfilePromptSection = 247;
inline constexpr int kFieldCodeFunctionNameSection = 248;
inline constexpr int kFieldCannedMessageSection = 249;
inline constexpr int kFieldBlockC = 250;
// The four prompt parts, 320..323, match the four pairs of the prompt directory. In position order
// they run part 3, 1, 2, 4, so a codec relies on the name and not on the position to pick a part.
inline constexpr int kFieldPromptPart3 = 320;
inline constexpr int kFieldPromptPart1 = 321;
inline constexpr int kFieldPromptPart2 = 322;
inline constexpr int kFieldPromptPart4 = 323;

// Block A: radio and system settings.
inline constexpr int kFieldPrimaryNWord = 3;
inline constexpr int kFieldPrimaryRWord = 4;
inline constexpr int kFieldSecondaryNWord = 5;
inline constexpr int kFieldSecondaryRWord = 6;
inline constexpr int kFieldSelfProgrammingNWord = 7;
inline constexpr int kFieldSelfProgrammingRWord = 8;
inline constexpr int kFieldRadioByte21 = 9;
inline constexpr int kFieldSelfProgrammingByte = 10;
inline constexpr int kFieldFeatureByte23 = 11;
inline constexpr int kFieldCodingFormat = 12;
inline constexpr int kFieldRadioByte25 = 13;
inline constexpr int kFieldRadioByte26 = 14;
inline constexpr int kFieldRadioByte27 = 15;
inline constexpr int kFieldRadioByte28 = 16;
inline constexpr int kFieldRadioByte29 = 17;
inline constexpr int kFieldRadioWord30 = 18;
inline constexpr int kFieldRadioWord32 = 19;
inline constexpr int kFieldRadioByte34 = 20;
inline constexpr int kFieldRadioByte35 = 21;
inline constexpr int kFieldRadioWord36 = 22;
inline constexpr int kFieldRadioWord38 = 23;
inline constexpr int kFieldRadioByte40 = 24;
inline constexpr int kFieldCodingTiming1 = 26;
inline constexpr int kFieldCodingTiming2 = 27;
// This area holds 512 slots, four for each of the 128 code triples at kFieldCodeTriples. The same
// count recurs in kFieldEncryptionBits as 64 bytes times 8 bits, and in kFieldFunctionAlerts as
// 512 two-byte entries.
inline constexpr int kFieldFunctionBytes = 28;  // 512 bytes: function type and folder
inline constexpr int kFieldRcAddrDropPatchNum = 29;
inline constexpr int kFieldPagerIdentityText1 = 32;
inline constexpr int kFieldPagerIdentityText2 = 33;
inline constexpr int kFieldEncryptionBits = 34;    // 64 bytes, one bit per function slot
// 681..879 inclusive is 199 bytes. The table supplies only the start, while the count reaches the
// encoder's Fill from the codec, so a changed range has to be changed in both places.
inline constexpr int kFieldProductionFiller = 35;  // 681..879, zero-filled on encode
inline constexpr int kFieldRfProgrammingDisabled = 36;
inline constexpr int kFieldDecodeErrorByte = 37;
inline constexpr int kFieldRmmEotChar = 38;
inline constexpr int kFieldSynthesizerByte1 = 39;
inline constexpr int kFieldSynthesizerByte2 = 40;
inline constexpr int kFieldRadioWord885 = 41;
inline constexpr int kFieldRadioWord887 = 42;
// Only the first of the seven groups has a name. The other six take positions 44..49, which is why
// the next name starts at 50.
inline constexpr int kFieldRadioTriples = 43;    // seven 3-byte groups, 43..49
// Both ranges are inclusive and back to back: 910..1955 is 1046 bytes, and 1956..2039 adds a
// further 84 bytes.
inline constexpr int kFieldBlockAZeroFill = 50;  // 910..1955
inline constexpr int kFieldBlockAF3Fill = 51;    // 1956..2039

// Block B: option groups, codes, alerts, passwords, features, profiles.
inline constexpr int kFieldOptionGroup1 = 132;  // byte, 7+1 byte, flag byte
inline constexpr int kFieldOptionGroup2 = 135;
// 128 codes at 3 bytes each is 384 bytes, which matches the largest capacity in PagerIdentity
// (index 4 = 128 codes).
inline constexpr int kFieldCodeTriples = 138;  // 128 x 3 bytes
inline constexpr int kFieldRapidCallCode1 = 139;
inline constexpr int kFieldRapidCallCode2 = 140;
inline constexpr int kFieldFolderEnable = 141;
inline constexpr int kFieldFunctionAlerts = 142;  // 512 x 2 bytes
inline constexpr int kFieldReminderAlert = 143;
inline constexpr int kFieldReminderTimeout = 144;
inline constexpr int kFieldAlertModeByte = 145;
inline constexpr int kFieldChirpByte = 146;
inline constexpr int kFieldOutOfRangeTime = 147;
inline constexpr int kFieldBytes3990 = 148;
inline constexpr int kFieldByte3992 = 149;
inline constexpr int kFieldByte3993 = 150;
inline constexpr int kFieldByte3994 = 151;
inline constexpr int kFieldOtaPasswordArea = 152;  // the password text starts 6 bytes in
inline constexpr int kFieldBytes4011 = 153;
inline constexpr int kFieldBytes4017 = 154;
inline constexpr int kFieldProgrammingPassword = 155;
inline constexpr int kFieldOwnerPasswordLength = 156;
inline constexpr int kFieldReadMsgValidDuration = 157;
inline constexpr int kFieldOorActSource = 158;
inline constexpr int kFieldOutOfRangeTimeout = 159;
inline constexpr int kFieldOwnerPasswordKeys = 161;
inline constexpr int kFieldSuperPasswordKeys = 162;
inline constexpr int kFieldFeatureByte4045 = 163;
inline constexpr int kFieldRepeatMatchCharNum = 164;
inline constexpr int kFieldRepeatErrorCharNum = 165;
inline constexpr int kFieldConstant4049 = 166;
inline constexpr int kFieldMaxMsgsInFolder = 167;
inline constexpr int kFieldSeqLockoutPeriod = 168;
inline constexpr int kFieldFeatureByte4052 = 169;
inline constexpr int kFieldMessagePrompt1 = 170;
inline constexpr int kFieldMessagePrompt2 = 171;
inline constexpr int kFieldFeatureByte4055 = 172;
inline constexpr int kFieldDisplayByte4056 = 173;
inline constexpr int kFieldBacklightByte = 174;
inline constexpr int kFieldOptimalContrast = 175;
inline constexpr int kFieldTurnOnPager = 176;
inline constexpr int kFieldDutyAndSavedWindow = 177;
inline constexpr int kFieldByte4061 = 178;
inline constexpr int kFieldStateTimeout = 179;
inline constexpr int kFieldByte4063 = 180;
inline constexpr int kFieldProfileValidSources = 181;
inline constexpr int kFieldProfileEnable = 182;
inline constexpr int kFieldProfileActive = 183;
inline constexpr int kFieldProfileBytes = 184;
inline constexpr int kFieldProfileBytes6152 = 185;
inline constexpr int kFieldFolderLeadCodes = 186;
inline constexpr int kFieldMenuOptions = 187;  // 6280, 6281, 6282
inline constexpr int kFieldConstant6283 = 189;
inline constexpr int kFieldLedRedCycle = 190;
inline constexpr int kFieldLedGreenCycle = 191;
inline constexpr int kFieldWord6286 = 192;
inline constexpr int kFieldWord6288 = 193;
inline constexpr int kFieldByte6290 = 194;
inline constexpr int kFieldAlertDuration = 195;
// Each of the four bytes has its own entry, 196..199, so the next name, kFieldByte6296, sits at
// 200. The five alert durations follow the same pattern, ending at 219 just before kFieldKeyLock
// at 220.
inline constexpr int kFieldBytes6292 = 196;  // 6292..6295, entries 196..199
inline constexpr int kFieldByte6296 = 200;
inline constexpr int kFieldByte6297 = 201;
inline constexpr int kFieldByte6298 = 202;
inline constexpr int kFieldByte6299 = 203;
inline constexpr int kFieldPriorityAlertPattern = 204;
inline constexpr int kFieldByte6302 = 205;
inline constexpr int kFieldByte6303 = 206;
inline constexpr int kFieldByte6304 = 207;
inline constexpr int kFieldSecurityByte = 208;
inline constexpr int kFieldToolbarPromptByte = 209;
inline constexpr int kFieldStandbyPromptLine1 = 210;
inline constexpr int kFieldStandbyPromptLine2 = 211;
inline constexpr int kFieldStandbyPromptLine3 = 212;
inline constexpr int kFieldRelayAutoOffTimeout = 213;
inline constexpr int kFieldBacklightOpByte = 214;
inline constexpr int kFieldAlertDurations = 215;  // five bytes, entries 215..219
inline constexpr int kFieldKeyLock = 220;
inline constexpr int kFieldCustomerSerialNumber = 221;
inline constexpr int kFieldReadMsgStateTimeout = 222;
inline constexpr int kFieldManualAckTimeout = 223;
inline constexpr int kFieldManualAckByte = 224;
inline constexpr int kFieldUniversalAlertByte = 225;
inline constexpr int kFieldSecondAckServerAddress = 226;
inline constexpr int kFieldSecondAckServerPort = 227;
// 6427..6623 is 197 bytes and ends one byte before the section directory at 6624, so filling this
// range leaves the directory untouched.
inline constexpr int kFieldBlockBZeroFill = 228;  // 6427..6623

// Block C: GSM and rapid-call settings.
inline constexpr int kFieldInRangeGprs = 251;
// Block C positions 251..307 follow directly after the block C section entry at 250. Positions
// 294, 299 and 302 in that run have no name.
inline constexpr int kFieldInRangeGprsDuration = 252;
inline constexpr int kFieldMsgPagerId = 253;
inline constexpr int kFieldGsmFlags = 254;
inline constexpr int kFieldCheckSysRegTimeOut = 255;
inline constexpr int kFieldByte32020 = 256;
inline constexpr int kFieldByte32021 = 257;
inline constexpr int kFieldPinCode = 258;
inline constexpr int kFieldGprsApn = 259;
inline constexpr int kFieldGprsName = 260;
inline constexpr int kFieldGprsUsername = 261;
inline constexpr int kFieldGprsPassword = 262;
inline constexpr int kFieldGprsIpAddress = 263;
inline constexpr int kFieldGprsIpPort = 264;
inline constexpr int kFieldGsmByte32136 = 265;
inline constexpr int kFieldCellPhoneNumber = 266;
inline constexpr int kFieldSmsNumberLength = 267;
inline constexpr int kFieldSmsPhoneNumber = 268;
inline constexpr int kFieldGsmTimeOutCounts = 269;
inline constexpr int kFieldIdleAutoTurnOff = 270;
inline constexpr int kFieldByte32180 = 271;
inline constexpr int kFieldByte32181 = 272;
inline constexpr int kFieldByte32182 = 273;
inline constexpr int kFieldByte32183 = 274;
inline constexpr int kFieldWord32184 = 275;
inline constexpr int kFieldByte32186 = 276;
inline constexpr int kFieldCannedMessageOptions = 277;
inline constexpr int kFieldBytes32189 = 278;
inline constexpr int kFieldGsmByte32590 = 279;
inline constexpr int kFieldGsmCanMessages = 280;
inline constexpr int kFieldGprsConnectMessage = 281;
inline constexpr int kFieldGprsDisconnectMessage = 282;
inline constexpr int kFieldEmergencyAckContext = 283;
inline constexpr int kFieldGprsAliveMessage = 284;
inline constexpr int kFieldGprsOptions = 285;
inline constexpr int kFieldGprsReceivedServerAddress = 286;
inline constexpr int kFieldGprsReceivedServerPort = 287;
inline constexpr int kFieldGsmAckFormat = 288;
inline constexpr int kFieldMaxAckTimeoutTimer = 289;
inline constexpr int kFieldGsmByte33214 = 290;
inline constexpr int kFieldAckPathByte = 291;
inline constexpr int kFieldCustomerAckLeadingCodes = 292;
inline constexpr int kFieldLeadingCodeFlags = 293;
inline constexpr int kFieldOtaDummyMaxPeriod = 295;
inline constexpr int kFieldOtaDummyMinPeriod = 296;
inline constexpr int kFieldOtaDummyOutRangeCnt = 297;
inline constexpr int kFieldOtaDummyInRangeCnt = 298;
inline constexpr int kFieldSecondGprsServerAddress = 300;
inline constexpr int kFieldSecondGprsServerPort = 301;
inline constexpr int kFieldGprsServerTotalRetry = 303;
inline constexpr int kFieldGprsMessageFormat = 304;
inline constexpr int kFieldOutRangeGprsPeriod = 305;
inline constexpr int kFieldOutRangeGprsDuration = 306;
inline constexpr int kFieldOutOfGprsRange = 307;

// GSM fields kept in the pager prompt block.
inline constexpr int kFieldGprsConnectFormat = 359;
inline constexpr int kFieldPromptConstants1 = 360;
inline constexpr int kFieldPromptByte65371 = 361;
inline constexpr int kFieldPromptConstants2 = 362;
inline constexpr int kFieldPromptByte65374 = 363;

}  // namespace q5
