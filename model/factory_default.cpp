#include "model/factory_default.h"

#include "model/block_a_codec.h"
#include "model/block_versions.h"
#include "model/code_codec.h"
#include "model/codeplug.h"
#include "model/encode_all.h"
#include "model/frequency.h"
#include "model/language_template.h"
#include "model/password_keys.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"

namespace q5 {
namespace {

struct DirectoryEntry {
    std::size_t offset;
    std::uint16_t start;
    std::uint16_t size;
};

// Section directory of block B and prompt-block directory of the character-set area.
constexpr DirectoryEntry kDefaultDirectories[] = {
    {6624, 6656, 1280},  {6628, 7936, 768},   {6632, 8704, 768},    {6636, 9472, 17664},
    {6640, 27136, 4864}, {6644, 32000, 1280}, {2540, 39424, 11008}, {2544, 50432, 14848},
    {2548, 39424, 0},    {2552, 65280, 256},
};

constexpr const char* kDefaultCapcode = "1000";
constexpr std::uint32_t kDefaultFolders = 0x0000000F;  // folders 1..4
constexpr std::uint8_t kNoLeadingCode = 0x80;          // both bytes: the folder has none
constexpr const char* kDefaultOwnerKeys = "UDLR";
constexpr std::uint8_t kClampedMinimum = 19;                  // bytes that decode as at least 19
constexpr std::uint16_t kDefaultPasswordTimeout = 12 * 3600;  // seconds

// The identity bytes, directories and version words that the encoders build on.
CodeplugImage IdentityImage(const PagerIdentity& identity) {
    CodeplugImage image;
    const bool family = identity.productionType == 0xA || identity.productionType == 0xC;
    // A pager of this family keeps its type in ProductionByte and the older type in ModelCode
    // (0 for Basic, 4 for GSM); the write compares that nibble with the pager's own.
    const std::uint8_t storedType = identity.productionType == kProductionBasic ? 0x0
                                    : identity.productionType == kProductionGsm
                                        ? 0x4
                                        : identity.productionType;
    image.SetByte(kFormatByteOffset, 0);
    image.SetByte(kModelCodeOffset, static_cast<std::uint8_t>((storedType << 4) |
                                                              (identity.dualFrequency ? 0x08 : 0) |
                                                              (identity.capacityIndex & 0x07)));
    image.SetByte(kBandByteOffset, static_cast<std::uint8_t>((identity.wideNarrow ? 0x80 : 0) |
                                                             ((identity.band & 0x07) << 4) |
                                                             (identity.countryCode & 0x0F)));
    image.SetByte(kProductionByteOffset,
                  static_cast<std::uint8_t>(family ? identity.productionType << 4 : 0));
    for (const DirectoryEntry& entry : kDefaultDirectories) {
        image.SetWordLE(entry.offset, entry.start);
        image.SetWordLE(entry.offset + 2, entry.size);
    }
    for (const BlockLayout& block : kAllBlocks) image.SetWordBE(block.programWord, kOwnVersionWord);
    return image;
}

// Sensible settings for a new pager: one code (functions A..D alphanumeric in folder 1), one
// profile listening to it, the first folders enabled, OTA programming off, no passwords.
void FillDefaults(WorkingSettings& s, const PagerIdentity& identity) {
    BlockASettings& a = s.blockA;
    a.cpbPsd_Support_FreqCnt = identity.dualFrequency ? 1 : 0;
    a.freqBand = static_cast<ListIndex>(identity.band);
    a.cpbQel_Pll_Ic_Type = 1;
    a.frequency = ManufacturingFrequencies(identity.band).middle;
    a.frequency2 = identity.dualFrequency ? a.frequency : 0;
    a.codingFormat = 1;  // POCSAG 1200
    a.cpwPsd_Rc_Addr_Drop_PatchNum_Index = kRcDropPatchDefaultPosition;
    a.cpb_Production_Type = static_cast<ListIndex>(ProductionTypePosition(identity.productionType));
    a.cpfFma_Rf_Programming_Disabled = 0;
    SetSlotText(a.cpbPsd_Fma_Rmm_Eot_Char, "04");  // EOT

    CodeSettings& c = s.codes;
    c.FunctionType.fill('X');
    SetSlotText(c.CodeText[0], kDefaultCapcode);
    c.CodeAttribute[0] = kCapcodeF1;
    for (int f = 0; f < 4; ++f) c.FunctionType[f] = 'A';

    BlockBSettings& b = s.blockB;
    b.cplPsd_Folder_Enable = kDefaultFolders;
    b.cpbPsd_Dynamic_Folder_Leadcode.fill(kNoLeadingCode);
    b.reminderAlertValue = kClampedMinimum;
    b.byte3993 = kClampedMinimum;
    b.byte6296 = kClampedMinimum;
    b.byte6302 = kClampedMinimum;
    b.byte6303 = kClampedMinimum;
    b.cpfMpc_Alert_Volume = 2;
    b.cpbPsd_Out_Of_Range_Time = 2;  // "2 min", within the 3 minutes' alert
    b.cpbFma_Max_Msgs_In_Folder = 3;
    b.cpbMpc_Alert_Duration = 1;
    b.cpbUif_Out_Of_Range_Timeout = 3;
    b.cpbDis_Optimal_Contrast = 4;
    b.cpbBlc_Normal_Backlight_Duty = 0;
    b.cpbUif_Saved_Window_Timeout = 0;
    b.cpbUif_Toolbar_Prompt_Timeout = 1;
    b.menuOptionFlags.fill(1);
    SetSlotText(b.otaPassword, "0000000000");
    SetSlotText(b.cpbDlc_Password, "          ");
    b.ownerPasswordKeyCount = 4;
    b.cpwPfc_Rd_Msg_Ower_Pswd = static_cast<std::uint16_t>(PackPasswordKeys(kDefaultOwnerKeys));
    b.cpwPfc_Rd_Msg_Valid_Duration = kDefaultPasswordTimeout;
    b.cpbUif_Auto_Key_Lock_Time = 1;
    b.cplPsd_Profile_Enable = 1;
    b.ProfileActive[0] = 2;
    b.ProfileValidSources[0][0] = 0x0F;  // code 1, functions A..D

    // Every text slot at its full length, as in the pager's own images: the pages write that
    // length whenever they store a text, so a mere visit would otherwise change the codeplug.
    s.texts.FolderNameLength.fill(kPromptTextLength);
    s.texts.ProfilePromptLength.fill(kPromptTextLength);
    s.texts.CodeFunctionNameLength.fill(kFunctionNameLength);

    // Within the ranges the pages keep, so that opening and saving a new codeplug changes nothing.
    BlockCSettings& c3 = s.blockC;
    c3.cpbGss_Max_ACK_Timeout_Timer = 30;
    c3.cpbFma_OTA_Dummy_Max_Period_Timer = 60;
    c3.cpbFma_OTA_Dummy_Min_Period_Timer = 5;
    c3.cpbPfc_OTA_Dummy_Out_Range_Cnt = 1;
    c3.cpbPfc_OTA_Dummy_In_Range_Cnt = 1;
}

}  // namespace

CodeplugImage MakeFactoryDefaultImage(const PagerIdentity& identity) {
    Codeplug codeplug;
    codeplug.image = IdentityImage(identity);
    if (LoadFieldOffsets(codeplug, codeplug.image.ModelCode()) != kOk) {
        // Not a pager this program supports: identity and stamps only, for the caller to refuse.
        StampVersions(codeplug.image, false);
        return codeplug.image;
    }
    LoadSectionPointers(codeplug);
    FillDefaults(codeplug.settings, identity);
    SynthesizeFrequency(codeplug, codeplug.settings.blockA.frequency, FrequencySlot::Primary);
    if (identity.dualFrequency)
        SynthesizeFrequency(codeplug, codeplug.settings.blockA.frequency2,
                            FrequencySlot::Secondary);
    ApplyLanguageTemplate(codeplug);
    EncodeAllForFile(codeplug);
    return codeplug.image;
}

}  // namespace q5
