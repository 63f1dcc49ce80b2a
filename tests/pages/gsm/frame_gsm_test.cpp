/*
 * Exercises the GSM page widget through its named controls. Each test builds a TFrameGsm on a fake
 * host with `Shown`, then edits controls through key clicks, `setText`, `setChecked` or index
 * changes. It then checks what `StoreValues` returns, what the controls show, and what
 * `GiveSettings` or `PublishShared` writes back. `Shown` keeps a fixed order: settings, shared
 * folder values, `SetUpOnce`, `ShowValues`, `show`. `initTestCase` writes a numbered caption page
 * once and points the host at the language pack, so caption tests can expect texts like "L3". One
 * test saves the edited codeplug to a file and reloads it to check the stored bytes.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "model/code_message_sink.h"
#include "model/codeplug_file.h"
#include "model/decode_all.h"
#include "model/factory_default.h"
#include "model/working_settings.h"
#include "pages/gsm/frame_gsm.h"
#include "tests/pages/numbered_language_page.h"
#include "tests/pages/page_round_trip.h"
#include "tests/shell/fake_page_host.h"
#include "texts/lang_pack.h"

using namespace q5;

namespace {

// Production type 0xC is the value these tests give a GSM pager. The image is decoded the way a
// loaded file would be, so the page sees ordinary working settings.
Codeplug GsmCodeplug() {
    PagerIdentity gsm;
    gsm.productionType = 0xC;
    return test::DecodedImage(MakeFactoryDefaultImage(gsm));
}

// Copies the slot's text into a std::string so QCOMPARE can compare it with a string literal.
std::string Text(const auto& slot) {
    return std::string(SlotText(slot));
}

}  // namespace

// `dir_` holds both the caption folder and the saved codeplug file. `host_` is shared by every
// frame built in a test and reaches the language pack through `host_.langPack`.
class FrameGsmTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    qelLangPack pack_;
    FakePageHost host_;

    // Settings are taken before the shared values, and both before `SetUpOnce` and `ShowValues`,
    // so the first display already has the folder lists. Bitmap 0x0F enables folders one to four.
    // The folder leading code "WK" on the second folder is what makes typing "WK" into an ACK
    // leading code fail with -96.
    std::unique_ptr<TFrameGsm> Shown(const WorkingSettings& settings) {
        auto frame = std::make_unique<TFrameGsm>(host_);
        frame->TakeSettings(settings);
        SharedValues shared;
        shared.folderEnable = 0x0F;
        shared.folderNames[0] = QStringLiteral("Inbox");
        shared.folderLeadingCodes[1] = QStringLiteral("WK");
        frame->ReceiveShared(shared, SharedValue::FolderEnable | SharedValue::FolderNames |
                                         SharedValue::FolderLeadingCodes);
        frame->SetUpOnce();
        frame->ShowValues();
        frame->show();
        return frame;
    }
    // Logs the object name when no child matches and returns null, so a renamed control is named
    // in the test output.
    template <typename T>
    static T* Find(QWidget& frame, const char* name) {
        T* child = frame.findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }
    // Selects the whole text and then types through key events, as a user would, so the edit's
    // input handling runs rather than a plain `setText`.
    static void Type(QWidget& frame, const char* name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(frame, name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

  private slots:
    // Writes `gsm.l` as a numbered page of 125 lines with prefix "L", so a caption read from line
    // n shows as "L" followed by n. Then it checks that the English files are found.
    void initTestCase() {
        QVERIFY(test::MakeLanguageFolderWithNumberedPage(dir_.path(), QStringLiteral("gsm.l"),
                                                         QStringLiteral("L"), 125));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        host_.langPack = &pack_;
    }

    // First store fails with -86 while the pager ID is empty, and the rules' values must equal the
    // ones taken. Then PIN "12" fails with -84. Switching GPRS on with an empty port fails with
    // -85. With every check passing the store returns 1 and the pager ID "123" comes back padded
    // to "0000123".
    void aFailedStoreKeepsThePageValuesThenAStoreSucceedsAndIsSaved() {
        Codeplug codeplug = GsmCodeplug();
        auto frame = Shown(codeplug.settings);
        const GsmValues before = frame->Rules().Values();
        Type(*frame, "ed_GSM_CAN_Message_Content_01", QStringLiteral("Yes"));
        QCOMPARE(frame->StoreValues(), -86);  // no pager ID yet
        QCOMPARE(frame->Rules().Values(), before);

        Type(*frame, "ed_cpbGsc_Msg_PagerID", QStringLiteral("123"));
        Type(*frame, "ed_cpbGsc_Pin_Code", QStringLiteral("12"));
        QCOMPARE(frame->StoreValues(), -84);
        Type(*frame, "ed_cpbGsc_Pin_Code", QStringLiteral("4321"));
        Find<QComboBox>(*frame, "cb_cpbGss_GPRS_Enable")->setCurrentIndex(1);
        Type(*frame, "ed_cpbGsc_GPRS_IP_PORT", QStringLiteral(""));
        QCOMPARE(frame->StoreValues(), -85);
        Type(*frame, "ed_cpbGsc_GPRS_IP_PORT", QStringLiteral("9000"));
        Type(*frame, "ed_cpbGss_GPRS_APN", QStringLiteral("internet"));
        Type(*frame, "ed_cpbGss_SMS_Phone_Number", QStringLiteral("+49+30"));
        Find<QLineEdit>(*frame, "ed_cpbGsc_GPRS_IP_Address")->setText(QStringLiteral("10.0.0.1"));
        // Index 0 is the first enabled folder, whose stored value is 0, as checked after the
        // reload.
        Find<QComboBox>(*frame, "cb_GPRS_Folder")->setCurrentIndex(0);
        Type(*frame, "ed_cpwFma_Customer_ACK_Leading_Code1", QStringLiteral("AK"));
        // This checkbox is the second flag of the first leading-code row, read back below as
        // `leadingCodeFlags[0][1]`.
        Find<QCheckBox>(*frame, "ck_cpbFma_Customer_ACK_Mode_Selete_b1_1")->setChecked(true);
        Type(*frame, "ed_GSM_CAN_Message_Content_03", QStringLiteral("On my way"));
        QCOMPARE(frame->StoreValues(), 1);
        QCOMPARE(Find<QLineEdit>(*frame, "ed_cpbGsc_Msg_PagerID")->text(),
                 QStringLiteral("0000123"));
        // Writes the stored page values into the codeplug. Without it the file would still hold
        // the factory default values.
        frame->GiveSettings(codeplug.settings);

        // Save As and load again.
        const QString path = dir_.filePath(QStringLiteral("gsm.cp"));
        QCOMPARE(SaveCodeplugFile(codeplug, path.toStdString()), 1);
        Codeplug loaded;
        OpenCodeplugIdentity identity;
        SilentMessageSink sink;
        QCOMPARE(LoadCodeplugFile(loaded, identity, path.toStdString(), sink), 1);
        const BlockCSettings& c = loaded.settings.blockC;
        QCOMPARE(Text(c.cpbGsc_Msg_PagerID), std::string("0000123"));
        QCOMPARE(Text(c.cpbGsc_Pin_Code), std::string("4321"));
        QCOMPARE(Text(c.cpbGss_GPRS_APN), std::string("internet"));
        QCOMPARE(Text(c.cpbGsc_GPRS_IP_PORT), std::string("9000"));
        QCOMPARE(Text(c.cpbGsc_GPRS_IP_Address), std::string("10.0.0.1"));
        // The second '+' is dropped on store and the length byte counts the five characters of
        // "+4930".
        QCOMPARE(Text(c.cpbGss_SMS_Phone_Number), std::string("+4930"));
        QCOMPARE(c.smsPhoneNumberLength, std::uint8_t{5});
        QCOMPARE(Text(c.cpwFma_Customer_ACK_Leading_Code[0]), std::string("AK"));
        QCOMPARE(c.leadingCodeFlags[0][1], Flag{1});
        QCOMPARE(std::string(reinterpret_cast<const char*>(c.gsmCanMessages[0].data())),
                 std::string("Yes"));
        QCOMPARE(std::string(reinterpret_cast<const char*>(c.gsmCanMessages[2].data())),
                 std::string("On my way"));
        QCOMPARE(loaded.settings.codes.FunctionFolder[kGsmGprsSource], std::uint8_t{0});
        // The store's defaults and limits.
        QCOMPARE(Text(c.cpbGss_GSM_ACK_Format), std::string("#S#I#M"));
        QCOMPARE(Text(c.cpbGss_Emergency_ACK_Context),
                 std::string("This is Q5 Emergency Message."));
        QCOMPARE(c.cpbGss_Max_ACK_Timeout_Timer, std::uint8_t{30});
        // The unset receiving server was not edited: it stays unset.
        QCOMPARE(Text(c.gprsReceivedServerAddress), std::string());
    }

    // "WK" matches the leading code shared for folder two, so the store fails with -96 and
    // switches the tab widget to the leading-code tab, index 1. A pager ID and a valid PIN are
    // typed first so the earlier checks pass.
    void aLeadingCodeCheckSelectsItsTab() {
        auto frame = Shown(GsmCodeplug().settings);
        Type(*frame, "ed_cpbGsc_Msg_PagerID", QStringLiteral("1"));
        Type(*frame, "ed_cpbGsc_Pin_Code", QStringLiteral("1234"));
        Type(*frame, "ed_cpwFma_Customer_ACK_Leading_Code3", QStringLiteral("WK"));
        QCOMPARE(frame->StoreValues(), -96);
        QCOMPARE(Find<QTabWidget>(*frame, "PageControl_Gsm")->currentIndex(), 1);
    }

    void secretsAreMaskedUntilRevealed() {
        auto frame = Shown(GsmCodeplug().settings);
        // Pairs each secret edit with its reveal checkbox and toggles the echo mode both ways.
        for (const auto& [edit, reveal] :
             {std::pair{"ed_cpbGsc_Pin_Code", "ck_Show_Pin_Code"},
              std::pair{"ed_cpbGss_GPRS_Password", "ck_Show_GPRS_Password"}}) {
            QLineEdit* secret = Find<QLineEdit>(*frame, edit);
            QCOMPARE(secret->echoMode(), QLineEdit::Password);
            Find<QCheckBox>(*frame, reveal)->setChecked(true);
            QCOMPARE(secret->echoMode(), QLineEdit::Normal);
            Find<QCheckBox>(*frame, reveal)->setChecked(false);
            QCOMPARE(secret->echoMode(), QLineEdit::Password);
        }
    }

    // The first row gets code "AK" with its first two flags set, so its received checkbox starts
    // checked and enabled. Clearing the code unchecks and disables that checkbox and disables the
    // row's combo box.
    void enablingFollowsTheListsAndAnEmptyLeadingCodeUnchecksItsRow() {
        WorkingSettings s = GsmCodeplug().settings;
        SetSlotText(s.blockC.cpwFma_Customer_ACK_Leading_Code[0], "AK");
        s.blockC.leadingCodeFlags[0] = {1, 1, 0, 0};
        auto frame = Shown(s);
        QLineEdit* apn = Find<QLineEdit>(*frame, "ed_cpbGss_GPRS_APN");
        QVERIFY(!apn->isEnabled());
        Find<QComboBox>(*frame, "cb_cpbGss_GPRS_Enable")->setCurrentIndex(1);
        QVERIFY(apn->isEnabled());

        QCheckBox* received = Find<QCheckBox>(*frame, "ck_cpbFma_Customer_ACK_Mode_Selete_b0_1");
        QVERIFY(received->isChecked() && received->isEnabled());
        Find<QLineEdit>(*frame, "ed_cpwFma_Customer_ACK_Leading_Code1")->clear();
        QVERIFY(!received->isChecked());
        QVERIFY(!received->isEnabled());
        QVERIFY(!Find<QComboBox>(*frame, "cb_cpbFma_Customer_ACK_Mode_Selete_b3_1")->isEnabled());

        QComboBox* emergency = Find<QComboBox>(*frame, "cb_cpfUif_Emergency_ACK_Message_Option");
        QLineEdit* context = Find<QLineEdit>(*frame, "ed_cpbGss_Emergency_ACK_Context");
        // `setCurrentIndex` does not emit `activated`, which Qt sends only for user choices, so
        // the test emits it by hand to run the page's handler. Choosing index 0 empties the
        // context text and disables its edit.
        emergency->setCurrentIndex(1);
        emit emergency->activated(1);
        QVERIFY(context->isEnabled());
        context->setText(QStringLiteral("Help"));
        emergency->setCurrentIndex(0);
        emit emergency->activated(0);
        QVERIFY(context->text().isEmpty());
        QVERIFY(!context->isEnabled());
    }

    void messageReceivingSettingsAreShownOnlyWhenSupported() {
        WorkingSettings s = GsmCodeplug().settings;
        auto hidden = Shown(s);
        QVERIFY(Find<QGroupBox>(*hidden, "gb_GPRS_Received_Server")->isHidden());
        QVERIFY(Find<QWidget>(*hidden, "pn_Message_Receiving")->isHidden());
        s.blockA.cpfQel_Support_GSM_Message_Receives = 1;
        auto shown = Shown(s);
        QVERIFY(!Find<QGroupBox>(*shown, "gb_GPRS_Received_Server")->isHidden());
        QCOMPARE(Find<QLineEdit>(*shown, "ed_GPRS_Received_Server_IP_Address")->text(),
                 QStringLiteral("255.255.255.255"));
        QCOMPARE(Find<QLineEdit>(*shown, "ed_GPRS_Received_Server_IP_Port_Number")->text(),
                 QStringLiteral("9000"));
        QCOMPARE(Find<QComboBox>(*shown, "cb_In_Range_RX_GPRS_Interval")->count(), 120);
        QCOMPARE(Find<QComboBox>(*shown, "cb_cpbUif_OutRange_GPRS_Preiod_Duration")->count(), 248);
        QCOMPARE(Find<QComboBox>(*shown, "cb_cpbGss_GPRS_Server_Total_Retry")->count(), 256);
    }

    void aVisitWithoutEditsChangesNothing() {
        // Values the controls cannot show as they are: an out-of-range spin value, a longer
        // APN than the edit takes, list values no item stands for, an unset address.
        WorkingSettings s = GsmCodeplug().settings;
        BlockCSettings& c = s.blockC;
        SetSlotText(c.cpbGsc_Msg_PagerID, "0000123");
        SetSlotText(c.cpbGsc_Pin_Code, "1234");
        SetSlotText(c.cpbGsc_GPRS_IP_PORT, "9000");
        SetSlotText(c.cpbGss_GPRS_APN, std::string(32, 'A'));
        c.GPRS_Received_Alive_Message_Interval = 0;
        c.cpbGsc_Check_Sys_Reg_Time_Out = 0;
        c.GPRS_Message_Format = 0xFF;
        c.In_Range_RX_GPRS_Interval = 127;
        s.codes.FunctionAlertPattern[kGsmSmsSource] = 31;
        s.codes.FunctionFolder[kGsmSmsSource] = 30;
        s.blockA.cpfQel_Support_GSM_Message_Receives = 1;
        auto frame = Shown(s);
        // Giving back before any store captures what a bare visit yields. A store with no edits
        // must then give back exactly the same settings.
        WorkingSettings untouched = s;
        frame->GiveSettings(untouched);
        QCOMPARE(frame->StoreValues(), 1);
        WorkingSettings visited = s;
        frame->GiveSettings(visited);
        QVERIFY(visited == untouched);
        QCOMPARE(Text(visited.blockC.cpbGss_GPRS_APN), std::string(32, 'A'));
        QCOMPARE(visited.blockC.GPRS_Received_Alive_Message_Interval, std::uint16_t{0});
        // SMS folder value 30 is not among the four enabled folders, so the combo box shows no
        // item. The value itself survives the store.
        QCOMPARE(Find<QComboBox>(*frame, "cb_SMS_Folder")->currentIndex(), -1);
    }

    void captionsComeFromTheCaptionFile() {
        auto frame = Shown(GsmCodeplug().settings);
        frame->LoadCaptions(QStringLiteral("gsm.l"));
        QCOMPARE(Find<QLabel>(*frame, "lb_cpbGsc_Msg_PagerID")->text(), QStringLiteral("L3"));
        QCOMPARE(Find<QTabWidget>(*frame, "PageControl_Gsm")->tabText(3), QStringLiteral("L104"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_GPRS_Alert_Pattern")->itemText(2),
                 QStringLiteral("L87 3"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_SMS_Alert_Pattern")->itemText(2),
                 QStringLiteral("STD Tone 3"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_Manual_ACK_Timeout_Function")->itemText(1),
                 QStringLiteral("L53"));
        QVERIFY(!Find<QTabWidget>(*frame, "PageControl_Gsm")->isTabVisible(4));
    }

    // With Q5QEL_SCREENSHOT_DIR set, the page is saved as a picture for the documentation.
    void screenshot() {
        const QString folder = qEnvironmentVariable("Q5QEL_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("Q5QEL_SCREENSHOT_DIR is not set");
        // Fills in a pager ID, PIN, SMS number, ACK format, second received address and timers, so
        // the picture shows a configured page.
        WorkingSettings s = GsmCodeplug().settings;
        BlockCSettings& c = s.blockC;
        SetSlotText(c.cpbGsc_Msg_PagerID, "0000123");
        SetSlotText(c.cpbGsc_Pin_Code, "1234");
        SetSlotText(c.cpbGss_SMS_Phone_Number, "+4930123456");
        SetSlotText(c.cpbGss_GSM_ACK_Format, "#S#I#M");
        SetSlotText(c.secondGprsReceivedServerAddress, "10.0.0.1");
        c.cpbGss_Max_ACK_Timeout_Timer = 120;
        s.blockB.Manual_ACK_Timeout_Time = 5;
        c.cpbPfc_OTA_Dummy_Out_Range_Cnt = 30;
        c.cpbPfc_OTA_Dummy_In_Range_Cnt = 30;
        auto frame = Shown(s);  // the design texts are the English captions
        frame->resize(1100, 760);
        // `grab` renders the widget into a pixmap. The test fails if the PNG cannot be written
        // into the folder.
        QVERIFY(frame->grab().save(QDir(folder).filePath(QStringLiteral("gsm-page.png"))));
    }

    void theAckLeadingCodesAreHandedOn() {
        WorkingSettings s = GsmCodeplug().settings;
        // Only the seventh ACK leading code is set.
        SetSlotText(s.blockC.cpwFma_Customer_ACK_Leading_Code[6], "ZZ");
        auto frame = Shown(s);
        SharedValues shared;
        // `PublishShared` copies the page's ACK leading codes into the shared values by index, so
        // index 6 carries "ZZ" and the empty first code stays an empty string.
        frame->PublishShared(shared);
        QCOMPARE(shared.ackLeadingCodes[6], QStringLiteral("ZZ"));
        QCOMPARE(shared.ackLeadingCodes[0], QString());
    }
};

QTEST_MAIN(FrameGsmTest)
#include "frame_gsm_test.moc"
