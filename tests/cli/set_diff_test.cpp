// set enters edits through the pages and stores them with the pages' checks; diff names the
// settings two codeplugs differ in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "tests/cli/cli_run.h"

namespace q5 {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::RunCli;

// A profile's 64 source bytes as dump lists them, with the first byte given.
std::string SourceBytes(int first) {
    // Yields "[first,0,...,0]" with 64 numbers; SourceBytes(3) gives a 3 followed by 63 zeros.
    std::string list = "[" + std::to_string(first);
    for (int i = 1; i < 64; ++i) list += ",0";
    return list + "]";
}

// Each test gets a folder named by the run's seed and the test name, cleared first. A Basic and a
// GSM factory default are written there before the test starts, and out_ is the single output path
// every Set reuses.
class CliSetDiff : public testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("q5qel-cli-set-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing before creating removes a folder left by an earlier run with the same seed and
        // test name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        basic_ = (folder_ / "basic.cp").string();
        ASSERT_EQ(WriteCodeplugImageFile(MakeFactoryDefaultImage({}), basic_), 1);
        PagerIdentity gsm;
        // Production type 0xC gives the image the cases call GSM.
        gsm.productionType = 0xC;
        gsm_ = (folder_ / "gsm.cp").string();
        ASSERT_EQ(WriteCodeplugImageFile(MakeFactoryDefaultImage(gsm), gsm_), 1);
        out_ = (folder_ / "out.cp").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The codeplug a case starts from: Basic, GSM, "Dual Freq", or Basic with feature 17 (which
    // shows the Code page's "Network ID" box).
    enum File { kBasic = 0, kGsm = 1, kDual = 2, kFeature17 = 3 };
    // The Dual Freq and feature-17 files are made at most once per test, through the tool itself,
    // and kept in dual_ and feature17_ for later cases. Any value other than kGsm, kDual or
    // kFeature17 gives the Basic file.
    const std::string& In(int file) {
        if (file == kGsm) return gsm_;
        if (file == kDual && dual_.empty()) {
            dual_ = (folder_ / "dual.cp").string();
            // The tool's own new --dual command makes this file, so the Dual Freq cases also
            // depend on that command working.
            EXPECT_EQ(RunCli("new '" + dual_ + "' --dual").exitCode, 0);
        }
        if (file == kFeature17 && feature17_.empty()) {
            feature17_ = (folder_ / "feature17.cp").string();
            // FeatureFlag is indexed from 0, so feature 17 is FeatureFlag[16].
            EXPECT_EQ(
                RunCli("set '" + basic_ + "' '" + feature17_ + "' 'FeatureFlag[16]=1'").exitCode,
                0);
        }
        return file == kDual ? dual_ : file == kFeature17 ? feature17_ : basic_;
    }

    // Removing out_ first lets a case tell that a refused or bad edit wrote nothing, rather than
    // finding the previous case's file.
    CliRun Set(const std::string& in, const std::string& edits) {
        fs::remove(out_);
        // Edits are appended as given, so each case quotes its own edits that hold brackets,
        // blanks or commas.
        return RunCli("set '" + in + "' '" + out_ + "' " + edits);
    }

    fs::path folder_;
    std::string basic_;
    std::string gsm_;
    // Stays empty until In first builds the Dual Freq file; feature17_ works the same way.
    std::string dual_;
    std::string feature17_;
    std::string out_;
};

// Each page: an edit it accepts, and exactly the settings that then differ (with what the
// page derives from the edit).
TEST_F(CliSetDiff, AcceptedEditsChangeExactlyTheirSettings) {
    // Each case pairs an edit with diff's exact expected text, one "name: old -> new" line per
    // changed setting, including the settings the page derives. For example, ticking duplicate
    // detection alone also moves Recorrect 0 to 1, matched characters 0 to 4, error characters 0
    // to 1 and the lockout period 0 to 2.
    const struct {
        // Labels the case in every failure message.
        const char* page;
        // Holds a File value. The cases written false or true convert to 0 and 1, that is kBasic
        // and kGsm.
        int file;
        // Several edits in one case are stored together. A rapid call attribute typed 4 is stored
        // as 5. Turning off OTA programming sets FunctionFolder[124] to [127] to 31. The
        // self-programming option sets menuOptionBytes[2] to 64 (bit 6), and the emergency ACK
        // option sets menuOptionBytes[0] to 128 (bit 7).
        std::string edits;
        // The expected text shows diff's ordering. The relay case types cpfFma_Rmm_duplication
        // near the end, yet its line comes first, so diff's order does not follow the edit order.
        // The typed "Yes" in gsmCanMessages[2] appears as the character codes 89, 101 and 115.
        std::string diff;
    } cases[] = {
        {"General", false, "ed_frequency=143.0250",
         "ed_frequency: \"142.5125\" -> \"143.0250\"\nfrequency: 142512500 -> 143025000\n"},
        {"General, second frequency", false, "ed_frequency2=143.5000 cpbPsd_Support_FreqCnt=1",
         "ed_frequency2: \"000.0000\" -> \"143.5000\"\nfrequency2: -21400000 -> 143500000\n"
         "ModelCode: 1 -> 9\ncpbPsd_Support_FreqCnt: 0 -> 1\n"},
        {"Code", false, "'CodeText[3]=1234567'",
         "CodeText[3]: \"\" -> \"1234567\"\nCodeAttribute[3]: 0 -> 1\n"},
        {"Code functions", false, "'FunctionType[1]=N' 'CodeFunctionNames[1]=Fire crew'",
         "FunctionType[1]: \"A\" -> \"N\"\nCodeFunctionNames[1]: \"\" -> \"Fire crew\"\n"},
        {"Folder", false, "'FolderNames[0]=Fire'", "FolderNames[0]: \"\" -> \"Fire\"\n"},
        {"Profile", false, "'ProfilePrompt[0]=Day shift'",
         "ProfilePrompt[0]: \"\" -> \"Day shift\"\n"},
        {"Profile option", false, "cpfPfc_Multi_Profile_Active=1",
         "cpfPfc_Multi_Profile_Active: 0 -> 1\n"},
        {"Alert", false, "cpbMpc_Alert_Duration=2", "cpbMpc_Alert_Duration: 1 -> 2\n"},
        {"Features", false, "cpbPsd_Fma_Rmm_Eot_Char=05 cpfBlc_Normal_Backlight=2",
         "cpbPsd_Fma_Rmm_Eot_Char: \"04\" -> \"05\"\ncpfBlc_Normal_Backlight: 0 -> 2\n"},
        {"Features, duplicate detection box", false, "cpfFma_Rmm_duplication=1",
         "cpfFma_Rmm_duplication: 0 -> 1\ncpfFma_Duplication_Recorrect: 0 -> 1\n"
         "cpwFma_Repeat_Allow_Match_CharNum: 0 -> 4\ncpbFma_Repeat_Allow_Error_CharNum: 0 -> 1\n"
         "cpbFma_Seq_Lockout_Period: 0 -> 2\n"},
        {"Password / OTA", false, "otaPassword=1234 cpbDlc_security=1",
         "otaPassword: differs (secret, not shown)\ncpbDlc_security: 0 -> 1\n"},
        // The last code (RIC 32) serves the OTA profile: its functions go to folder 32.
        {"Password / OTA, OTA programming", false, "cpfFma_Rf_Programming_Disabled=1",
         "cpfFma_Rf_Programming_Disabled: 0 -> 1\nFunctionFolder[124]: 0 -> 31\n"
         "FunctionFolder[125]: 0 -> 31\nFunctionFolder[126]: 0 -> 31\n"
         "FunctionFolder[127]: 0 -> 31\n"},
        // The menu's flag sits in byte 2 of the menu options (bit 6).
        {"Features, self-programming menu", false, "cpfUif_Self_Prgm_Option=1",
         "menuOptionBytes[2]: 0 -> 64\ncpfUif_Self_Prgm_Option: 0 -> 1\n"},
        {"Rapid call", false, "'RapidCallCodeAttribute[0]=4' 'RapidCallCodeText[0]=1234'",
         "RapidCallCodeText[0]: \"\" -> \"1234\"\nRapidCallCodeAttribute[0]: 0 -> 5\n"},
        {"GSM", true, "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321",
         // The page's store fills the blank emergency text and ACK format with its defaults.
         "cpbGsc_Msg_PagerID: \"\" -> \"1234567\"\ncpbGsc_Pin_Code: differs (secret, not shown)\n"
         "cpbGss_Emergency_ACK_Context: \"\" -> \"This is Q5 Emergency Message.\"\n"
         "cpbGss_GSM_ACK_Format: \"\" -> \"#S#I#M\"\n"},
        {"Canned messages", true, "'CannedMessages[1]=On my way'",
         // An empty error message gets the page's default text when the page stores.
         "CannedMessages[0]: \"\" -> \"Error canned message.\"\n"
         "CannedMessages[1]: (none) -> \"On my way\"\n"},
        {"Code, frequency boxes", kDual, "'CodeAttribute[0]=3'", "CodeAttribute[0]: 1 -> 3\n"},
        {"Code, network ID box", kFeature17, "cpbFma_OOR_Act_Source_Index=2",
         "cpbFma_OOR_Act_Source_Index: 0 -> 2\n"},
        {"Rapid call timeout", kBasic, "cpwPsd_Rc_Addr_Drop_PatchNum_Index=4",
         "cpwPsd_Rc_Addr_Drop_PatchNum_Index: 3 -> 4\n"},
        {"Folder leading code", kBasic,
         "'cpbPsd_Dynamic_Folder_Leadcode[2]=65' 'cpbPsd_Dynamic_Folder_Leadcode[3]=66'",
         "cpbPsd_Dynamic_Folder_Leadcode[2]: 128 -> 65\ncpbPsd_Dynamic_Folder_Leadcode[3]: 128 -> "
         "66\n"},
        // Clicking duplicate detection ticks "Recorrect"; the later edit clears it again.
        {"Features, relay, timeouts, features and prompts", kBasic,
         "cpbDlc_Relay_On_By_Capcode=1 cpbDlc_Relay_Auto_Off_Timeout=30 "
         "cpbUif_Auto_Key_Lock_Time=9 cpbUif_Read_Msg_State_Timeout=40 "
         "'MessagePromptFlag[2]=[1,0]' "
         "'FeatureFlag[3]=1' cpfFma_Rmm_duplication=1 cpfFma_Duplication_Recorrect=0",
         "cpfFma_Rmm_duplication: 0 -> 1\ncpwFma_Repeat_Allow_Match_CharNum: 0 -> 4\n"
         "cpbFma_Repeat_Allow_Error_CharNum: 0 -> 1\ncpbFma_Seq_Lockout_Period: 0 -> 2\n"
         "FeatureFlag[3]: 0 -> 1\nMessagePromptFlag[2][0]: 0 -> 1\n"
         "cpbDlc_Relay_On_By_Capcode: 0 -> 1\ncpbDlc_Relay_Auto_Off_Timeout: 0 -> 30\n"
         "cpbUif_Auto_Key_Lock_Time: 1 -> 9\ncpbUif_Read_Msg_State_Timeout: 0 -> 40\n"},
        // Functions C and D of RIC 1 leave profile 1.
        {"Profile source lists", kBasic, "'ProfileValidSources[0]=" + SourceBytes(3) + "'",
         "ProfileValidSources[0][0]: 15 -> 3\n"},
        {"Alert option box", kBasic, "'AlertListFlag[5]=1'", "AlertListFlag[5]: 0 -> 1\n"},
        {"GSM servers and ports", kGsm,
         "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321 cpbGss_GPRS_Enable=1 "
         "cpbGsc_GPRS_IP_Address=10.0.0.1 cpbGsc_GPRS_IP_PORT=8080 "
         "GSM_ACK_Server_Redundancy_Function=1 secondGsmAckServerAddress=1.2.3.4 "
         "secondGsmAckServerPort=123",
         "secondGsmAckServerAddress: \"\" -> \"1.2.3.4\"\nsecondGsmAckServerPort: \"\" -> \"123\"\n"
         "cpbGsc_Msg_PagerID: \"\" -> \"1234567\"\ncpbGss_GPRS_Enable: 0 -> 1\n"
         "cpbGsc_Pin_Code: differs (secret, not shown)\n"
         "cpbGsc_GPRS_IP_Address: \"\" -> \"10.0.0.1\"\ncpbGsc_GPRS_IP_PORT: \"\" -> \"8080\"\n"
         "cpbGss_Emergency_ACK_Context: \"\" -> \"This is Q5 Emergency Message.\"\n"
         "GSM_ACK_Server_Redundancy_Function: 0 -> 1\ncpbGss_GSM_ACK_Format: \"\" -> \"#S#I#M\"\n"},
        {"GSM ACK leading codes and CAN messages", kGsm,
         "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321 'cpwFma_Customer_ACK_Leading_Code[0]=AB' "
         "'leadingCodeFlags[0]=[1,0,1,1]' 'gsmCanMessages[2]=Yes' GSM_CAN_Message_ACK_Function=1 "
         "GSM_CAN_Message_Transmitted_Path=1",
         "GSM_CAN_Message_ACK_Function: 0 -> 1\ncpbGsc_Msg_PagerID: \"\" -> \"1234567\"\n"
         "cpbGsc_Pin_Code: differs (secret, not shown)\ngsmCanMessages[2][0]: 0 -> 89\n"
         "gsmCanMessages[2][1]: 0 -> 101\ngsmCanMessages[2][2]: 0 -> 115\n"
         "cpbGss_Emergency_ACK_Context: \"\" -> \"This is Q5 Emergency Message.\"\n"
         "GSM_CAN_Message_Transmitted_Path: 0 -> 1\ncpbGss_GSM_ACK_Format: \"\" -> \"#S#I#M\"\n"
         "cpwFma_Customer_ACK_Leading_Code[0]: \"\" -> \"AB\"\nleadingCodeFlags[0][0]: 0 -> 1\n"
         "leadingCodeFlags[0][2]: 0 -> 1\nleadingCodeFlags[0][3]: 0 -> 1\n"},
        {"GSM emergency ACK, ACK format, manual ACK and GPRS lists", kGsm,
         "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321 cpfUif_Emergency_ACK_Message_Option=1 "
         "'cpbGss_Emergency_ACK_Context=Help me' cpbGss_GSM_ACK_Format=#I#M "
         "Manual_ACK_Timeout_Time=7 cpbGss_GPRS_Server_Total_Retry=9 Out_Of_GPRS_Counter=5",
         "menuOptionBytes[0]: 0 -> 128\ncpfUif_Emergency_ACK_Message_Option: 0 -> 1\n"
         "Manual_ACK_Timeout_Time: 0 -> 7\ncpbGsc_Msg_PagerID: \"\" -> \"1234567\"\n"
         "cpbGsc_Pin_Code: differs (secret, not shown)\n"
         "cpbGss_Emergency_ACK_Context: \"\" -> \"Help me\"\ncpbGss_GSM_ACK_Format: \"\" -> "
         "\"#I#M\"\n"
         "cpbGss_GPRS_Server_Total_Retry: 0 -> 9\nOut_Of_GPRS_Counter: 0 -> 5\n"},
    };
    // Every case starts from its own input and overwrites out_. Diff's output must match exactly,
    // so any setting the page changes beyond those listed fails the case.
    for (const auto& c : cases) {
        // May create the Dual Freq or feature-17 file on first use.
        const std::string& in = In(c.file);
        // The test stops at the first edit that is not accepted, since the diff below would have
        // no out_ to read.
        const CliRun set = Set(in, c.edits);
        ASSERT_EQ(set.exitCode, 0) << c.page << ": " << set.out;
        const CliRun diff = RunCli("diff '" + in + "' '" + out_ + "'");
        // Exit 1 from diff means the files differ; 0 would mean the edit changed nothing.
        EXPECT_EQ(diff.exitCode, 1) << c.page;
        EXPECT_EQ(diff.out, c.diff) << c.page;
    }
}

// The OTA password typed as 1234 is stored zero-padded to ten digits, "0000001234". The code typed
// as 0000123 comes back from dump as "123", while CodeText[0] keeps the default "1000" and entries
// 1 to 3 stay empty.
TEST_F(CliSetDiff, TheStoredValueIsWhatThePageMakesOfTheTypedOne) {
    ASSERT_EQ(Set(basic_, "otaPassword=1234 'CodeText[4]=0000123'").exitCode, 0);
    const CliRun dump = RunCli("dump '" + out_ + "'");
    // The OTA password edit pads with zeros; a code keeps the digits typed.
    EXPECT_NE(dump.out.find("\"otaPassword\": \"0000001234\""), std::string::npos);
    // On failure only 60 characters from "CodeText" are printed, enough to show the first entries.
    EXPECT_NE(dump.out.find("\"CodeText\": [\"1000\",\"\",\"\",\"\",\"123\""), std::string::npos)
        << dump.out.substr(dump.out.find("\"CodeText\""), 60);
}

// Per page, an edit its checks refuse: exit 1, the code and its message, no file.
TEST_F(CliSetDiff, RefusedEditsExitOneWithTheCheckAndWriteNothing) {
    // Each case is a set of edits that parses but that a page check rejects, with the start of the
    // expected error line.
    const struct {
        const char* check;
        // As in the accepted cases, false and true mean kBasic and kGsm. Only the last case needs
        // the Dual Freq file.
        int file;
        // The code 7 is refused as below 8 (-13). 1000 in CodeText[1] or RapidCallCodeText[0]
        // repeats RIC 1's default code (-22). Leading-code bytes 65 then 0 give a code of one
        // character (-99), 65 then 32 one containing a blank (-101), and 65, 66 at both positions
        // 0–1 and 4–5 a code shared by two folders (-102). "AB" as an ACK code equals the folder
        // pair 65, 66, since those are the character codes of A and B (-96).
        std::string edits;
        // Matched as a prefix of the output, so the message may continue after this text.
        std::string line;
    } cases[] = {
        {"frequency out of band", false, "ed_frequency=450.0000",
         "error -19: A frequency is outside the pager's band"},
        {"same code twice on one frequency", false, "'CodeText[1]=1000'",
         "error -22: The same code is entered twice for the same frequency."},
        {"code below 8", false, "'CodeText[2]=7'", "error -13: A code number is not valid."},
        {"out-of-range duration shorter than the interval", false,
         "cpbPsd_Out_Of_Range_Time=5 cpbUif_Out_Of_Range_Timeout=1",
         "error -88: The out-of-range alert duration is shorter than the out-of-range interval."},
        {"reminder timeout shorter than the interval", false,
         "cpfPsd_Reminder_Alert=1 cpbPsd_Reminder_Alert_interval=3 "
         "cpbPfc_Reminder_Timeout_Period=0",
         "error -73: The reminder timeout is shorter than the reminder interval."},
        {"end-of-message character 0A", false, "cpbPsd_Fma_Rmm_Eot_Char=0A",
         "error -30: The end-of-message character is not accepted."},
        {"admin password not 12 keys", false, "cpbPfc_Rd_Msg_Super_Pswd=LRUD",
         "error -54: The message admin password must consist of exactly 12 keys"},
        {"owner password of one key", false, "cpwPfc_Rd_Msg_Ower_Pswd=L",
         "error -55: The message owner password must consist of 2 to 8 keys"},
        {"rapid call code equal to RIC 1", false,
         "'RapidCallCodeAttribute[0]=4' 'RapidCallCodeText[0]=1000'",
         "error -22: The same code is entered twice"},
        {"PIN of two digits", true, "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=12",
         "error -84: The PIN code must have at least 4 digits."},
        {"empty pager ID", true, "cpbGss_GPRS_Enable=1 cpbGss_GPRS_APN=internet",
         "error -86: The pager ID is empty. Enter the pager ID."},
        {"GPRS server port empty", true,
         "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321 "
         "cpbGss_GPRS_Enable=1 cpbGsc_GPRS_IP_Address=10.0.0.1",
         "error -85: A GPRS port number is empty."},
        {"second ACK server port past 65535", true,
         "cpbGsc_Msg_PagerID=1234567 "
         "cpbGsc_Pin_Code=4321 GSM_ACK_Server_Redundancy_Function=1 secondGsmAckServerPort=70000",
         "error -87: A GPRS port number is outside 0 to 65535."},
        {"IP address of three numbers", true,
         "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321 "
         "cpbGss_GPRS_Enable=1 cpbGsc_GPRS_IP_Address=10.0.1 cpbGsc_GPRS_IP_PORT=8080",
         "error -83: An IP address is not valid."},
        {"ACK leading code of one character", true,
         "cpbGsc_Msg_PagerID=1234567 "
         "cpbGsc_Pin_Code=4321 'cpwFma_Customer_ACK_Leading_Code[0]=A' "
         "'leadingCodeFlags[0]=1,0,0,0'",
         "error -95: A leading code used by an acknowledgement must have exactly 2 characters."},
        {"ACK leading code equal to a folder's", true,
         "cpbGsc_Msg_PagerID=1234567 "
         "cpbGsc_Pin_Code=4321 'cpbPsd_Dynamic_Folder_Leadcode[0]=65' "
         "'cpbPsd_Dynamic_Folder_Leadcode[1]=66' 'cpwFma_Customer_ACK_Leading_Code[3]=AB'",
         "error -96: A leading code of the acknowledgements is the same as a folder leading code."},
        {"ACK leading code with a blank", true,
         "cpbGsc_Msg_PagerID=1234567 "
         "cpbGsc_Pin_Code=4321 'cpwFma_Customer_ACK_Leading_Code[0]=A ' "
         "'leadingCodeFlags[0]=1,0,0,0'",
         "error -97: A leading code used by an acknowledgement must not contain a blank."},
        {"two equal ACK leading codes", true,
         "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=4321 "
         "'cpwFma_Customer_ACK_Leading_Code[0]=AB' 'cpwFma_Customer_ACK_Leading_Code[1]=AB'",
         "error -98: Two acknowledgement leading codes are the same."},
        {"folder leading code of one character", false,
         "'cpbPsd_Dynamic_Folder_Leadcode[0]=65' 'cpbPsd_Dynamic_Folder_Leadcode[1]=0'",
         "error -99: A ticked folder leading code must have exactly 2 characters."},
        {"folder leading code with a blank", false,
         "'cpbPsd_Dynamic_Folder_Leadcode[0]=65' 'cpbPsd_Dynamic_Folder_Leadcode[1]=32'",
         "error -101: A folder leading code must not contain a blank."},
        {"two folders with one leading code", false,
         "'cpbPsd_Dynamic_Folder_Leadcode[0]=65' 'cpbPsd_Dynamic_Folder_Leadcode[1]=66' "
         "'cpbPsd_Dynamic_Folder_Leadcode[4]=65' 'cpbPsd_Dynamic_Folder_Leadcode[5]=66'",
         "error -102: Two folders have the same leading code."},
        {"code in use on no frequency", kDual, "'CodeAttribute[0]=0'",
         "error -67: A code that is in use is not activated on any frequency."},
    };
    // A refused edit must exit 1 and leave out_ absent; Set has removed any earlier out_ before
    // running.
    for (const auto& c : cases) {
        const CliRun run = Set(In(c.file), c.edits);
        EXPECT_EQ(run.exitCode, 1) << c.check << ": " << run.out;
        // rfind(..., 0) == 0 means the output begins with the expected line.
        EXPECT_EQ(run.out.rfind(c.line, 0), 0u) << c.check << ": " << run.out;
        EXPECT_FALSE(fs::exists(out_)) << c.check;
    }
}

// Usage errors exit 2, not the 1 that check refusals give, and the output need only contain the
// named text somewhere.
TEST_F(CliSetDiff, UsageErrorsNameTheSettingAndWriteNothing) {
    const struct {
        const char* what;
        // Some refusals depend on the starting file. ed_frequency2 and the F1/F2 boxes are refused
        // on Basic, while the self-programming flag and an empty code's boxes are refused on Dual
        // Freq.
        int file;
        // CodeText[40] lies inside the 128-entry list that dump prints but past the pager's 32
        // codes. ProfilePrompt[5] is reported as profile 6 and CodeAttribute[5] as RIC 6, counting
        // from 1. FunctionFolder[0]=31 names the folder the OTA case gives the last code's
        // functions. A relay timeout of 3 falls between manual 0 and the range 5 to 255.
        // SourceBytes(3) was accepted above, while SourceBytes(31) is refused.
        std::string edits;
        std::string named;
    } cases[] = {
        {"a name no page edits", false, "radioByte25=3", "radioByte25: no page edits"},
        {"an unknown name", false, "Bogus=1", "Bogus: no page edits"},
        {"no value", false, "ed_frequency", "not NAME=VALUE"},
        {"a list without index", false, "CodeText=1234", "CodeText: the setting is a list"},
        {"an index past the list", false, "'FolderNames[32]=x'", "FolderNames[32]: the list has"},
        {"a code the pager does not have", false, "'CodeText[40]=1234'",
         "CodeText[40]: the pager has 32 codes"},
        {"letters in a code", false, "'CodeText[0]=12a4'",
         "CodeText[0]: '12a4' holds a character the edit does not take"},
        {"eight digits", false, "'CodeText[0]=12345678'", "CodeText[0]: the text is longer"},
        {"a frequency with a comma", false, "ed_frequency=143,0250", "ed_frequency: '143,0250'"},
        {"the hidden second frequency", false, "ed_frequency2=143.5000",
         "ed_frequency2: shown only with \"Dual Freq\""},
        {"a list position past the list", false, "codingFormat=3", "codingFormat: '3' is not"},
        {"a stored value no list item shows", false, "cpbMpc_Alert_Duration=99",
         "cpbMpc_Alert_Duration: '99' is not a value the list offers"},
        {"a function type letter", false, "'FunctionType[0]=Q'", "FunctionType[0]: 'Q'"},
        {"the reserved OTA folder", false, "'FunctionFolder[0]=31'", "FunctionFolder[0]: folder"},
        {"a profile not in use", false, "'ProfilePrompt[5]=x'", "ProfilePrompt[5]: profile 6"},
        {"a key that is not L, R, U, D", false, "cpwPfc_Rd_Msg_Ower_Pswd=LRX",
         "cpwPfc_Rd_Msg_Ower_Pswd: 'LRX'"},
        {"the GSM page on a Basic pager", false, "cpbGsc_Pin_Code=1234",
         "cpbGsc_Pin_Code: the GSM page is shown only"},
        {"a rapid call code not in use", false, "'RapidCallCodeText[1]=1234'",
         "RapidCallCodeText[1]: the code is not in use"},
        {"a canned message past the grid", true, "'CannedMessages[13]=x'",
         "CannedMessages[13]: the grid has 12"},
        {"frequency boxes of a one-frequency pager", kBasic, "'CodeAttribute[0]=2'",
         "CodeAttribute[0]: the F1 and F2 boxes are shown only with \"Dual Freq\""},
        {"the hidden self-programming flag", kDual, "'CodeAttribute[0]=5'",
         "CodeAttribute[0]: the self-programming flag (4) has no box"},
        {"frequency boxes of an empty code", kDual, "'CodeAttribute[5]=1'",
         "CodeAttribute[5]: RIC 6 has no code"},
        {"the network ID box without feature 17", kBasic, "cpbFma_OOR_Act_Source_Index=1",
         "cpbFma_OOR_Act_Source_Index: the \"Network ID\" box is shown only"},
        {"the relay timeout with the relay off", kBasic, "cpbDlc_Relay_Auto_Off_Timeout=30",
         "cpbDlc_Relay_Auto_Off_Timeout: the relay is off"},
        {"a relay timeout under 5 seconds", kBasic,
         "cpbDlc_Relay_On_By_Capcode=1 cpbDlc_Relay_Auto_Off_Timeout=3",
         "cpbDlc_Relay_Auto_Off_Timeout: '3' is neither 0 (manual) nor from 5 to 255"},
        {"a prompt pair of one number", kBasic, "'MessagePromptFlag[0]=1'",
         "MessagePromptFlag[0]: '1' is not a list of 2 numbers"},
        {"a source of a code not in use", kBasic,
         "'ProfileValidSources[0]=" + SourceBytes(31) + "'",
         "ProfileValidSources[0]: function A of RIC 2 is not in the source lists"},
        {"a hidden Alert control", kBasic, "cpfMpc_chirp=1", "cpfMpc_chirp: no page edits"},
        {"the hidden cell phone number", kGsm, "cpbGss_Cell_Phone_Number=123",
         "cpbGss_Cell_Phone_Number: no page edits"},
        {"the APN with GPRS off", kGsm, "cpbGss_GPRS_APN=internet",
         "cpbGss_GPRS_APN: enabled only with GPRS on"},
        {"ACK flags of a row without leading code", kGsm, "'leadingCodeFlags[2]=1,0,0,0'",
         "leadingCodeFlags[2]: ACK 3 has no leading code"},
        {"a receiving setting of a pager that does not receive", kGsm,
         "In_Range_RX_GPRS_Interval=5",
         "In_Range_RX_GPRS_Interval: shown only when the pager receives"},
        {"a retry count past its list", kGsm, "cpbGss_GPRS_Server_Total_Retry=256",
         "cpbGss_GPRS_Server_Total_Retry: '256' is not"},
    };
    // Set deletes out_ beforehand, so its absence afterwards shows that the usage error wrote
    // nothing.
    for (const auto& c : cases) {
        const CliRun run = Set(In(c.file), c.edits);
        EXPECT_EQ(run.exitCode, 2) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find(c.named), std::string::npos) << c.what << ": " << run.out;
        EXPECT_FALSE(fs::exists(out_)) << c.what;
    }
}

// A file compared with itself exits 0 with no output at all. A set that only re-enters an already
// empty FolderNames[0] must also give a file diff finds equal. A missing second file exits 2.
TEST_F(CliSetDiff, DiffOfAFileWithItselfIsEmptyAndAnUnreadableFileIsAnError) {
    const CliRun same = RunCli("diff '" + basic_ + "' '" + basic_ + "'");
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
    // A codeplug saved again without edits differs in nothing.
    ASSERT_EQ(Set(basic_, "'FolderNames[0]='").exitCode, 0);
    EXPECT_EQ(RunCli("diff '" + basic_ + "' '" + out_ + "'").exitCode, 0);
    const CliRun missing = RunCli("diff '" + basic_ + "' '" + (folder_ / "none.cp").string() + "'");
    EXPECT_EQ(missing.exitCode, 2) << missing.out;
}

// The help of both verbs must show the NAME[i]=VALUE form, that indices count from 0, the list
// form and the two flag examples.
TEST_F(CliSetDiff, SetAndWriteHelpDescribeNamesAndValueForms) {
    for (const char* verb : {"set", "write"}) {
        const CliRun help = RunCli(std::string(verb) + " --help");
        EXPECT_EQ(help.exitCode, 0) << verb;
        for (const char* form : {"NAME[i]=VALUE", "counted from 0", "[a,b,...]",
                                 "cpfFma_Rf_Programming_Disabled=1", "cpfUif_Self_Prgm_Option=1"})
            EXPECT_NE(help.out.find(form), std::string::npos) << verb << " --help lacks " << form;
    }
}

// Each typed secret value must be absent from diff's output, and each secret setting must appear
// only as "differs (secret, not shown)".
TEST_F(CliSetDiff, DiffNeverPrintsSecrets) {
    ASSERT_EQ(Set(gsm_,
                  "cpbGsc_Msg_PagerID=1234567 cpbGsc_Pin_Code=97531 "
                  "cpbGss_GPRS_Enable=1 cpbGsc_GPRS_IP_PORT=9000 "
                  "cpbGss_GPRS_Password=hunter2 otaPassword=86420 "
                  "cpbDlc_Password=TOPSECRET cpwPfc_Rd_Msg_Ower_Pswd=LLRR")
                  .exitCode,
              0);
    // Diff must exit 1, since the edits change the file.
    const CliRun diff = RunCli("diff '" + gsm_ + "' '" + out_ + "'");
    EXPECT_EQ(diff.exitCode, 1);
    for (const char* secret : {"97531", "hunter2", "86420", "LLRR"})
        EXPECT_EQ(diff.out.find(secret), std::string::npos) << secret << " in\n" << diff.out;
    // cpbDlc_Password is expected under its scrambled name, the form that dump shows in its place.
    for (const char* name : {"cpbGsc_Pin_Code", "cpbGss_GPRS_Password", "otaPassword",
                             "cpbDlc_Password_Scrambled", "cpwPfc_Rd_Msg_Ower_Pswd"})
        EXPECT_NE(diff.out.find(std::string(name) + ": differs (secret, not shown)"),
                  std::string::npos)
            << name << " in\n"
            << diff.out;
}

}  // namespace
}  // namespace q5
