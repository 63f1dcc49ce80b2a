/*
 * Qt Test cases for the password page widget TFramePwd, run against a FakePageHost that records
 * the messages, tree rebuilds and hand-ons the page asks for. Each case builds a frame and feeds
 * it settings with TakeSettings and then ShowValues. It then edits controls found by object name
 * and checks what StoreValues returns, what the host recorded and what GiveSettings writes. The
 * language pack is built once, in a temporary folder, in initTestCase. init empties the host's
 * records before each case, so a count such as one message refers to the current case only.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/password_keys.h"
#include "model/working_settings.h"
#include "pages/password/frame_pwd.h"
#include "tests/pages/page_round_trip.h"
#include "tests/pages/alert/page_test_support.h"
#include "tests/shell/fake_page_host.h"

using namespace q5;

class FramePwdTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Loaded from dir_ in initTestCase and reached by the page through host_.langPack; it is
    // declared before host_, so it is built before host_ and destroyed after it.
    qelLangPack pack_;
    FakePageHost host_;

    // Looks a control up by object name; when the control is missing, it logs a warning naming it
    // and returns a null pointer.
    template <typename T>
    T* Find(QWidget& frame, const char* name) {
        T* child = frame.findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }
    QLineEdit* Edit(QWidget& frame, const char* name) { return Find<QLineEdit>(frame, name); }

    // 3725 seconds is 1 h 2 min 5 s (3600 + 120 + 5), the three edit texts the first case checks;
    // the word 0xFFFF with a key count of 9 is the nine-key owner password.
    static WorkingSettings Settings() {
        WorkingSettings s;
        SetSlotText(s.blockB.cpbDlc_Password, "ABC");
        SetSlotText(s.blockB.otaPassword, "0000OTA123");
        s.blockB.cpbPfc_Rd_Msg_Super_Pswd = PackPasswordKeys("LRUDLRUDLRUD");
        s.blockB.cpwPfc_Rd_Msg_Ower_Pswd = 0xFFFF;  // nine keys: "LDDDDDDDD"
        s.blockB.ownerPasswordKeyCount = 9;
        s.blockB.cpwPfc_Rd_Msg_Valid_Duration = 3725;
        s.blockA.cpfFma_Rf_Programming_Disabled = 0;
        return s;
    }

  private slots:
    void initTestCase() {
        QVERIFY(test::MakeDataFolder(dir_.path()));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        host_.langPack = &pack_;
    }

    // Clears what earlier cases recorded on the shared host, so the size checks below see only
    // this case.
    void init() {
        host_.messages.clear();
        host_.rebuilds.clear();
        host_.handOns.clear();
    }

    // With the hours set to 13 the timeout is 13:02:05, over twelve hours, so the page clamps it
    // with notice -51 and writes "12" back into the hours edit. The eleven-key admin password
    // still fails the store with -54, and the rules keep their old values. Once twelve keys are
    // typed the store succeeds, the timeout stays at twelve hours (43200 s), and the owner
    // password, never edited, comes back as it went in.
    void aShortAdminPasswordFailsThenTheStoreSucceeds() {
        TFramePwd frame(host_);
        frame.TakeSettings(Settings());
        frame.ShowValues();
        QCOMPARE(Edit(frame, "ed_cpwPfc_Rd_Msg_Valid_Duration_h")->text(), QStringLiteral("1"));
        QCOMPARE(Edit(frame, "ed_cpwPfc_Rd_Msg_Valid_Duration_m")->text(), QStringLiteral("2"));
        QCOMPARE(Edit(frame, "ed_cpwPfc_Rd_Msg_Valid_Duration_s")->text(), QStringLiteral("5"));
        // The stored nine-key owner password is shown whole.
        QCOMPARE(Edit(frame, "ed_cpwPfc_Rd_Msg_Ower_Pswd")->text(), QStringLiteral("LDDDDDDDD"));

        auto* admin = Edit(frame, "ed_cpbPfc_Rd_Msg_Super_Pswd");
        admin->setText(QStringLiteral("LRUDLRUDLRU"));
        Edit(frame, "ed_cpwPfc_Rd_Msg_Valid_Duration_h")->setText(QStringLiteral("13"));
        const PasswordValues before = frame.Rules().Values();
        QCOMPARE(frame.StoreValues(), -54);
        QCOMPARE(frame.Rules().Values(), before);
        // The timeout notice is the page's own; the failure is shown by whoever stored.
        QCOMPARE(host_.messages.size(), std::size_t{1});
        QCOMPARE(host_.messages[0].first, -51);
        QCOMPARE(Edit(frame, "ed_cpwPfc_Rd_Msg_Valid_Duration_h")->text(), QStringLiteral("12"));

        admin->clear();
        admin->setFocus();
        // The edit upper-cases typed letters and drops any character that is not L, R, U or D, so
        // thirteen typed characters leave twelve keys.
        QTest::keyClicks(admin, QStringLiteral("lrudxlrudlrud"));  // "x" is not a key
        QCOMPARE(admin->text(), QStringLiteral("LRUDLRUDLRUD"));
        QCOMPARE(frame.StoreValues(), 1);
        WorkingSettings out = Settings();
        frame.GiveSettings(out);
        QCOMPARE(out.blockB.cpbPfc_Rd_Msg_Super_Pswd, PackPasswordKeys("LRUDLRUDLRUD"));
        QCOMPARE(int(out.blockB.cpwPfc_Rd_Msg_Valid_Duration), 43200);
        QCOMPARE(int(out.blockB.cpwPfc_Rd_Msg_Ower_Pswd), 0xFFFF);
        QCOMPARE(int(out.blockB.ownerPasswordKeyCount), 9);
    }

    // There are two inputs: the accepted factory default, and the same default with the security
    // byte, the owner password length and keys, and the admin keys erased to 0xFF. Each must store
    // with 1, raise no message and come back unchanged.
    void aVisitThroughTheControlsChangesNothing() {
        const WorkingSettings cases[] = {
            test::DefaultSettings(),
            test::SettingsWithErased({{kFieldSecurityByte, 0},
                                      {kFieldOwnerPasswordLength, 0},
                                      {kFieldOwnerPasswordKeys, 0},
                                      {kFieldOwnerPasswordKeys, 1},
                                      {kFieldSuperPasswordKeys, 0},
                                      {kFieldSuperPasswordKeys, 1},
                                      {kFieldSuperPasswordKeys, 2},
                                      {kFieldSuperPasswordKeys, 3}}),
        };
        for (const WorkingSettings& in : cases) {
            TFramePwd frame(host_);
            frame.TakeSettings(in);
            frame.ShowValues();
            QCOMPARE(frame.StoreValues(), 1);
            QVERIFY(host_.messages.empty());
            // Starting from a copy of the input means that fields the page does not write still
            // compare equal.
            WorkingSettings out = in;
            frame.GiveSettings(out);
            QVERIFY(out == in);
        }
    }

    // All five password edits start masked, and the check box unmasks every one of them. Typing
    // into the programming password marks it as edited, and the typed "d" is appended as "D".
    void passwordsAreMaskedUntilShown() {
        TFramePwd frame(host_);
        frame.TakeSettings(Settings());
        frame.ShowValues();
        const char* const secrets[] = {"ed_cpbDlc_Password", "ed_otaPassword",
                                       "ed_cpbMdc_Aes_Decryption_Key",
                                       "ed_cpbPfc_Rd_Msg_Super_Pswd", "ed_cpwPfc_Rd_Msg_Ower_Pswd"};
        for (const char* name : secrets)
            QCOMPARE(Edit(frame, name)->echoMode(), QLineEdit::Password);
        Find<QCheckBox>(frame, "ck_show_passwords")->setChecked(true);
        for (const char* name : secrets) QCOMPARE(Edit(frame, name)->echoMode(), QLineEdit::Normal);
        QVERIFY(!frame.ProgrammingPasswordEdited());
        auto* programming = Edit(frame, "ed_cpbDlc_Password");
        programming->setFocus();
        QTest::keyClicks(programming, QStringLiteral("d"));
        QVERIFY(frame.ProgrammingPasswordEdited());
        QCOMPARE(programming->text(), QStringLiteral("ABCD"));
    }

    void theOtaPasswordIsPaddedWhenLeft() {
        TFramePwd frame(host_);
        frame.TakeSettings(Settings());
        frame.ShowValues();
        auto* ota = Edit(frame, "ed_otaPassword");
        ota->clear();
        ota->setFocus();
        QTest::keyClicks(ota, QStringLiteral("ab12"));
        // keyClicks does not end editing, so the signal is emitted by hand to run the padding:
        // "ab12" is upper-cased and filled with zeros on the left to ten characters.
        emit ota->editingFinished();
        QCOMPARE(ota->text(), QStringLiteral("000000AB12"));
    }

    // With all 32 profiles in use, turning OTA programming on resets the profile count to 1. The
    // page therefore hands the OTA value on once and asks the host for one tree rebuild with one
    // profile, the unchanged 64 codes and a hand-on.
    void enablingOtaWithAllProfilesInUseRebuildsTheTree() {
        TFramePwd frame(host_);
        frame.TakeSettings(Settings());
        SharedValues shared;
        shared.profileCount = 32;
        shared.codeCount = 64;
        shared.productionType = 4;
        // The mask tells the page which of the shared fields to take.
        frame.ReceiveShared(shared, SharedValue::ProfileCount | SharedValue::CodeCount |
                                        SharedValue::ProductionType);
        frame.ShowValues();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* enable = Find<QRadioButton>(frame, "rb_cpfFma_Rf_Programming_Enable");
        QVERIFY(!enable->isChecked());
        enable->click();
        QCOMPARE(frame.Rules().Values().otaProgramming, 1);
        QCOMPARE(host_.handOns.size(), std::size_t{1});
        QCOMPARE(host_.handOns[0].first, PageKind::Password);
        QCOMPARE(host_.handOns[0].second, Mask(SharedValue::OtaProgramming));
        QCOMPARE(host_.rebuilds.size(), std::size_t{1});
        QCOMPARE(host_.rebuilds[0].profileCount, 1);
        QCOMPARE(host_.rebuilds[0].codeCount, 64);
        QVERIFY(host_.rebuilds[0].handOn);
        SharedValues published;
        frame.PublishShared(published);
        QVERIFY(published.otaProgramming);
    }
};

QTEST_MAIN(FramePwdTest)
#include "frame_pwd_test.moc"
