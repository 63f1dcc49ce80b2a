/*
 * Drives the rapid call frame as a real widget, on a fake page host that carries the English
 * language files copied into a temporary folder. Each test hands the frame WorkingSettings through
 * TakeSettings. It then either clicks and types into the frame's named child controls, or calls
 * ShowValues, StoreValues and GiveSettings directly. The checks cover enabling, visibility, the
 * stored code text and attribute, and the result codes. initTestCase must run before any test,
 * because each frame reads its captions through the pack that is set on host_.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "model/code_codec.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/factory_default.h"
#include "model/working_settings.h"
#include "pages/rapid/frame_rapid.h"
#include "tests/shell/fake_page_host.h"
#include "texts/lang_pack.h"

using namespace q5;

namespace {

// Copies the english and help/english folders from the source language folder into root/lang. It
// returns false at the first file that cannot be copied, and QFile::copy also fails when the
// target file already exists.
bool CopyLanguageFolder(const QString& root) {
    const QDir source(QStringLiteral(Q5QEL_LANG_SOURCE_DIR));
    for (const QString& sub : {QStringLiteral("english"), QStringLiteral("help/english")}) {
        QDir().mkpath(root + "/lang/" + sub);
        const QDir from(source.filePath(sub));
        for (const QString& name : from.entryList(QDir::Files))
            if (!QFile::copy(from.filePath(name), root + "/lang/" + sub + "/" + name)) return false;
    }
    return true;
}

}  // namespace

class FrameRapidTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    qelLangPack pack_;
    FakePageHost host_;

    // Finds a descendant widget by its object name. When there is none, the warning names the
    // control, so a renamed control is easy to trace.
    template <typename T>
    static T* Find(QWidget& frame, const char* name) {
        T* child = frame.findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }

  private slots:
    // The English files must be present and checked before any frame is built, since every frame
    // gets the pack through host_.
    void initTestCase() {
        QVERIFY(CopyLanguageFolder(dir_.path()));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        host_.langPack = &pack_;
    }

    // The frame starts with pager code 1 set to 1234 on F1 and the frequency count field set to 1.
    // The rules tests treat that value as a two-frequency pager.
    void aStartCodeIsEnteredThroughRefusalsAndAStore() {
        WorkingSettings s;
        s.blockA.cpbPsd_Support_FreqCnt = 1;
        SetSlotText(s.codes.CodeText[0], "1234");
        s.codes.CodeAttribute[0] = kCapcodeF1;
        TFrameRapid frame(host_);
        frame.TakeSettings(s);
        frame.LoadCaptions(QStringLiteral("rapid.l"));
        frame.show();
        QCOMPARE(Find<QLabel>(frame, "lb_rcDelimterDisable")->text(), QStringLiteral("Rapid Call"));

        auto* start = Find<QCheckBox>(frame, "ck_rcDelimterDisable");
        auto* alpha = Find<QCheckBox>(frame, "ck_rcAlphaDisable");
        auto* code = Find<QLineEdit>(frame, "ed_rcRicDelimiter");
        auto* alphaCode = Find<QLineEdit>(frame, "ed_rcRicAlpha");
        // While the start box is unticked, its code and the alpha box are disabled but the timeout
        // combo stays enabled, as in the RapidEnabling table.
        QVERIFY(!code->isEnabled());
        QVERIFY(!alpha->isEnabled());
        QVERIFY(Find<QComboBox>(frame, "cb_cpwPsd_Rc_Addr_Drop_PatchNum_Index")->isEnabled());
        // Ticking start enables the start code and the alpha box; the alpha code still waits for
        // its own box.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(code->isEnabled());
        QVERIFY(alpha->isEnabled());
        QVERIFY(!alphaCode->isEnabled());
        QTest::mouseClick(alpha, Qt::LeftButton);
        QVERIFY(alphaCode->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);  // the alpha box stays ticked
        QVERIFY(alpha->isChecked());
        // Unticking start disables the alpha code and the alpha F1 box, even though the alpha box
        // stays checked.
        QVERIFY(!alphaCode->isEnabled());
        QVERIFY(!Find<QCheckBox>(frame, "ck_cpbPsd_Rapid_Alp_Capcode_F1")->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);

        QVERIFY(Find<QCheckBox>(frame, "ck_cpbPsd_Rapid_Del_Capcode_F2")->isVisible());
        code->setFocus();
        // The letter is refused while typing, so only the digits 1234 reach the field.
        QTest::keyClicks(code, "12a34");
        QCOMPARE(code->text(), QStringLiteral("1234"));
        // editingFinished is emitted by hand because the frame field is only recomputed then: 1234
        // gives frame "2", as in the FrameText table.
        emit code->editingFinished();
        QCOMPARE(Find<QLineEdit>(frame, "ed_rcRicDelimiterFrame")->text(), QStringLiteral("2"));

        QCOMPARE(frame.StoreValues(), -67);  // on no frequency
        auto* f1 = Find<QCheckBox>(frame, "ck_cpbPsd_Rapid_Del_Capcode_F1");
        auto* f2 = Find<QCheckBox>(frame, "ck_cpbPsd_Rapid_Del_Capcode_F2");
        f1->setChecked(true);
        QCOMPARE(frame.StoreValues(), -22);  // the pager's own code 1 is 1234 on the primary
        // A refused store leaves the stored start code empty.
        QVERIFY(frame.Rules().Values().codeText[kRapidStart].empty());
        f1->setChecked(false);
        f2->setChecked(true);
        // A successful store pads the code to seven digits. The attribute 0x06 is in use (0x04)
        // plus F2 (0x02).
        QCOMPARE(frame.StoreValues(), 1);
        QCOMPARE(code->text(), QStringLiteral("0001234"));
        QCOMPARE(frame.Rules().Values().attribute[kRapidStart], 0x06);

        SharedValues shared;
        // PublishShared hands over the same padded text and attribute that Store kept.
        frame.PublishShared(shared);
        QCOMPARE(shared.rapidCallCodes[kRapidStart], QStringLiteral("0001234"));
        QCOMPARE(shared.rapidCallAttributes[kRapidStart], 0x06);
    }

    // Take, show, store and give back: a decoded codeplug comes back unchanged, also with an
    // erased timeout word and a rapid call code on no frequency.
    void aVisitChangesNothing() {
        // Runs once on the decoded factory default. It runs again with the timeout word at 0xFFFF
        // and alpha code "99" that carries only the in-use bit and no frequency.
        for (const bool erased : {false, true}) {
            Codeplug codeplug;
            codeplug.image = MakeFactoryDefaultImage({});
            // Each loading step must give its expected result before the decoded settings are
            // worth comparing.
            QCOMPARE(LoadFieldOffsets(codeplug, codeplug.image.ModelCode()), 1);
            LoadSectionPointers(codeplug);
            SilentMessageSink messages;
            QCOMPARE(DecodeAll(codeplug, messages), 0);
            WorkingSettings decoded = codeplug.settings;
            if (erased) {
                decoded.blockA.cpwPsd_Rc_Addr_Drop_PatchNum_Index = 0xFFFF;
                SetSlotText(decoded.codes.RapidCallCodeText[1], "99");
                decoded.codes.RapidCallCodeAttribute[1] = kRapidInUseBit;
            }
            TFrameRapid frame(host_);
            frame.TakeSettings(decoded);
            frame.ShowValues();
            QCOMPARE(frame.StoreValues(), 1);
            WorkingSettings given = decoded;
            frame.GiveSettings(given);
            // GiveSettings writes into a copy, so equality shows that the erased word and the
            // frequency-less code were left as decoded.
            QVERIFY(given == decoded);
        }
    }

    // Default settings count as a one-frequency pager: the frequency panel stays hidden, and the
    // empty start code shows on F1.
    void oneFrequencyHidesThePanels() {
        WorkingSettings s;
        TFrameRapid frame(host_);
        frame.TakeSettings(s);
        frame.ShowValues();
        frame.show();
        QVERIFY(!Find<QWidget>(frame, "pnl_cpbPsd_Rapid_Del_Capcode")->isVisible());
        QVERIFY(Find<QCheckBox>(frame, "ck_cpbPsd_Rapid_Del_Capcode_F1")->isChecked());
    }
};

QTEST_MAIN(FrameRapidTest)
#include "frame_rapid_test.moc"
