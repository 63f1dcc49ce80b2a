/*
 * Tests the General page TFrameGeneral on its own, with a fake page host and an English pack whose
 * general.l is replaced by numbered lines starting with "G", so each caption names the line it
 * came from. Most tests build the page through Shown from band 1 settings, then edit controls or
 * fire their signals. They read the results back through StoreValues and GiveSettings, the host's
 * recorded rebuild requests and help entries, or the controls themselves. init resets what the
 * host recorded so each test sees only its own calls.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/working_settings.h"
#include "pages/general/frame_general.h"
#include "shell/caption_lines.h"
#include "tests/pages/numbered_language_page.h"
#include "tests/shell/fake_page_host.h"
#include "texts/lang_pack.h"

using namespace q5;

namespace {

// Copies the English language files and replaces general.l by one whose line n reads "G<n>",
WorkingSettings BandOneSettings() {
    // Production type 4, capcode index 2, band 1. Frequencies are whole hertz, so 150000000 reads
    // as 150.0000 MHz, and the secondary 170000000 lies above band 1's highest accepted value,
    // 161997500.
    WorkingSettings s;
    s.blockA.cpb_Production_Type = 4;
    s.blockA.cpbQel_Capcode_Num_Index = 2;
    s.blockA.freqBand = 1;
    s.blockA.frequency = 150000000;
    s.blockA.frequency2 = 170000000;
    return s;
}

}  // namespace

class FrameGeneralTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    qelLangPack pack_;
    FakePageHost host_;

    // Returns null after a warning naming the control; QLatin1String turns the C string into the
    // object name findChild compares.
    template <typename T>
    T* Find(QWidget& frame, const char* name) {
        T* child = frame.findChild<T*>(QLatin1String(name));
        if (!child) qWarning("missing control %s", name);
        return child;
    }

    // Settings are taken before ShowValues copies them into the controls, and the frame is shown
    // last.
    std::unique_ptr<TFrameGeneral> Shown(const WorkingSettings& settings) {
        auto frame = std::make_unique<TFrameGeneral>(host_);
        frame->TakeSettings(settings);
        frame->ShowValues();
        frame->show();
        return frame;
    }

  private slots:
    // The C locale fixes the default number formatting. general.l is swapped for the numbered page
    // before CheckLanguageFiles checks the folder.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(test::MakeLanguageFolderWithNumberedPage(dir_.path(), QStringLiteral("general.l"),
                                                         QStringLiteral("G"), 42));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        host_.langPack = &pack_;
    }

    // host_ is shared by all tests, so its rebuild list, help entries and marked flag are reset
    // before each one.
    void init() {
        host_.rebuilds.clear();
        host_.helpEntries.clear();
        host_.marked = false;
    }

    // QVERIFY2 prints the failing name. Two controls must also carry their help numbers in the
    // dynamic Tag property.
    void controlsCarryTheirNamesAndHelpNumbers() {
        TFrameGeneral frame(host_);
        const char* names[] = {"cb_codingFormat",
                               "cb_cpbPsd_Support_FreqCnt",
                               "ck_cpfPsd_Data_Inverse",
                               "ck_cpfFma_Pfc_Mpc_Alert_By_Folder",
                               "ed_frequency",
                               "gb_frequency",
                               "cb_cpfQel_Channel_Space_Freq1",
                               "ed_frequency2",
                               "gb_frequency2",
                               "cb_cpfQel_Channel_Space_Freq2",
                               "ed_cpbPager_Serial_Number",
                               "ed_cpbCns_Customer_Serial_Number_Str",
                               "ed_sp_freq",
                               "cb_sp_codingFormat",
                               "gb_sp_info",
                               "cb_cpb_Production_Type",
                               "cb_cpbQel_Capcode_Num_Index",
                               "cb_freqBand",
                               "cb_nwBand",
                               "cb_cpbQel_Country_Code",
                               "cb_cpbDis_Character_set",
                               "cb_cpbQel_Pll_Ic_Type",
                               "rg_cpfGsc_GSM_Factory",
                               "cb_cpfQel_Support_GSM_Message_Receives",
                               "ed_mfg_freq1",
                               "ed_mfg_freq2",
                               "ed_mfg_freq3",
                               "ed_cpbD_Board_Inventory_No",
                               "ed_cpbR_Board_Inventory_No",
                               "ed_cpbSv_Board_Inventory_No",
                               "ed_cpbGsm_Board_Inventory_No",
                               "ed_ICN",
                               "gb_cus1",
                               "info_label1",
                               "info_label4",
                               "info_label5",
                               "info_label6",
                               "info_label8",
                               "info_label9",
                               "gb_mfg1",
                               "gb_mfg2",
                               "gb_settings",
                               "lb_ICN",
                               "lb_cpbPsd_Support_FreqCnt"};
        for (const char* name : names) QVERIFY2(Find<QWidget>(frame, name), name);
        QCOMPARE(Find<QWidget>(frame, "cb_cpbQel_Country_Code")->property("Tag").toInt(),
                 kGeneralHelpInternationalPrompt);
        QCOMPARE(Find<QWidget>(frame, "ed_frequency")->property("Tag").toInt(),
                 kGeneralHelpFrequency);
    }

    void captionsComeFromTheirLines() {
        auto frame = Shown(BandOneSettings());
        frame->LoadCaptions("general.l");
        QCOMPARE(Find<QLabel>(*frame, "lb_codingFormat")->text(), QString("G3"));
        QCOMPARE(Find<QLabel>(*frame, "lb_cpbPsd_Support_FreqCnt")->text(), QString("G22"));
        QCOMPARE(Find<QLabel>(*frame, "lb_ICN")->text(), QString("G2"));
        QCOMPARE(Find<QLabel>(*frame, "info_label3")->text(), QString("G39"));
        QCOMPARE(Find<QGroupBox>(*frame, "gb_frequency2")->title(), QString("G7"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_cpb_Production_Type")->itemText(1), QString("G32"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_cpb_Production_Type")->itemText(4),
                 QString("Q5 Basic Type"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_cpfQel_Channel_Space_Freq2")->itemText(1),
                 QString("G9"));
        auto* frequencyType = Find<QComboBox>(*frame, "cb_cpbPsd_Support_FreqCnt");
        QCOMPARE(frequencyType->itemText(1), QString("G41"));
        QCOMPARE(Find<QGroupBox>(*frame, "gb_frequency")->title(), QString("G5"));
        frequencyType->setCurrentIndex(1);
        QCOMPARE(Find<QGroupBox>(*frame, "gb_frequency")->title(), QString("G6"));
        // Item texts survive the list being rebuilt for another production type.
        QCOMPARE(frequencyType->itemText(1), QString("G41"));

        // A missing caption file leaves the texts as they are.
        TFrameGeneral fresh(host_);
        // A page asked to load a missing caption file keeps its built-in texts, and the pack still
        // passes CheckLanguageFiles afterwards.
        fresh.LoadCaptions("missing.l");
        QCOMPARE(Find<QLabel>(fresh, "lb_codingFormat")->text(), QString("Coding Format"));
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
    }

    // The second frequency group is hidden while a single frequency is chosen. Choosing Dual Freq
    // shows it, and because 170.0000 is outside band 1 it replaces the secondary by the band's
    // lowest value, 148.0125. GiveSettings hands that back as 148012500 Hz with the frequency
    // count flag set.
    void dualFreqFallsBackToTheBandsLowFrequency() {
        auto frame = Shown(BandOneSettings());
        QVERIFY(!Find<QWidget>(*frame, "gb_frequency2")->isVisibleTo(frame.get()));
        Find<QComboBox>(*frame, "cb_cpbPsd_Support_FreqCnt")->setCurrentIndex(1);
        QVERIFY(Find<QWidget>(*frame, "gb_frequency2")->isVisibleTo(frame.get()));
        QCOMPARE(Find<QLineEdit>(*frame, "ed_frequency2")->text(), QString("148.0125"));
        QCOMPARE(frame->StoreValues(), 1);
        WorkingSettings out;
        frame->GiveSettings(out);
        QCOMPARE(out.blockA.frequency2, std::int64_t(148012500));
        QCOMPARE(out.blockA.cpbPsd_Support_FreqCnt, Flag(1));
    }

    // Starts on band 4 at 460 MHz with two frequencies. setCurrentIndex never emits activated, so
    // the test emits it to run the page's handling of a user choice. Basic Lite then leaves one
    // pager type item, three band items with band 4 reset to the first, and one frequency type
    // item. It also disables the GSM factory group and asks the host for exactly one tree rebuild
    // with 16 codes.
    void basicLiteOffersOnlyItsItems() {
        WorkingSettings s = BandOneSettings();
        s.blockA.freqBand = 4;
        s.blockA.frequency = 460000000;
        s.blockA.cpbPsd_Support_FreqCnt = 1;
        auto frame = Shown(s);
        auto* type = Find<QComboBox>(*frame, "cb_cpb_Production_Type");
        type->setCurrentIndex(kTypeBasicLite);
        emit type->activated(kTypeBasicLite);
        auto* pagerType = Find<QComboBox>(*frame, "cb_cpbQel_Capcode_Num_Index");
        auto* band = Find<QComboBox>(*frame, "cb_freqBand");
        auto* frequencyType = Find<QComboBox>(*frame, "cb_cpbPsd_Support_FreqCnt");
        QCOMPARE(pagerType->count(), 1);
        QCOMPARE(pagerType->currentText(), QString("16 RICs"));
        QCOMPARE(band->count(), 3);
        QCOMPARE(band->currentText(), QString("VHF A (High)"));
        QCOMPARE(frequencyType->count(), 1);
        QCOMPARE(frequencyType->currentText(), QString("Single Freq"));
        QCOMPARE(Find<QLabel>(*frame, "info_label4")->text(), QString("16 RICs"));
        QCOMPARE(Find<QLabel>(*frame, "info_label9")->text(), QString("(No USE) Basic Lite"));
        QVERIFY(!Find<QWidget>(*frame, "rg_cpfGsc_GSM_Factory")->isEnabled());
        QCOMPARE(host_.rebuilds.size(), std::size_t(1));
        QCOMPARE(host_.rebuilds[0].codeCount, 16);
        QCOMPARE(host_.rebuilds[0].productionType, kTypeBasicLite);
    }

    // After five profiles arrive through ReceiveShared, switching to Basic Lite requests one
    // rebuild that cuts the profiles to one and sets handOn.
    void basicLiteWithManyProfilesFallsBackToOne() {
        auto frame = Shown(BandOneSettings());
        SharedValues shared;
        shared.profileCount = 5;
        frame->ReceiveShared(shared, Mask(SharedValue::ProfileCount));
        auto* type = Find<QComboBox>(*frame, "cb_cpb_Production_Type");
        type->setCurrentIndex(kTypeBasicLite);
        emit type->activated(kTypeBasicLite);
        QCOMPARE(host_.rebuilds.size(), std::size_t(1));
        QCOMPARE(host_.rebuilds[0].profileCount, 1);
        QVERIFY(host_.rebuilds[0].handOn);
    }

    // Thirty-two profiles and OTA programming arrive together under an ORed mask. Choosing pager
    // type position 3 then requests one rebuild with 128 codes and one profile, and the capacity
    // label reads "128 RICs".
    void capacityChangeKeepsProfilesWithinTheMaximum() {
        auto frame = Shown(BandOneSettings());
        SharedValues shared;
        shared.profileCount = 32;
        shared.otaProgramming = true;
        frame->ReceiveShared(shared, SharedValue::ProfileCount | SharedValue::OtaProgramming);
        auto* pagerType = Find<QComboBox>(*frame, "cb_cpbQel_Capcode_Num_Index");
        pagerType->setCurrentIndex(3);
        emit pagerType->activated(3);
        QCOMPARE(host_.rebuilds.size(), std::size_t(1));
        QCOMPARE(host_.rebuilds[0].codeCount, 128);
        QCOMPARE(host_.rebuilds[0].profileCount, 1);
        QCOMPARE(Find<QLabel>(*frame, "info_label4")->text(), QString("128 RICs"));
    }

    // Starting from character set 3, choosing country position 2, Dutch, switches the character
    // set list to US.
    void dutchPromptsUseTheUsCharacterSet() {
        WorkingSettings s = BandOneSettings();
        s.texts.cpbDis_Character_set = 3;
        auto frame = Shown(s);
        auto* country = Find<QComboBox>(*frame, "cb_cpbQel_Country_Code");
        country->setCurrentIndex(2);
        emit country->activated(2);
        QCOMPARE(country->currentText(), QString("Dutch"));
        QCOMPARE(Find<QComboBox>(*frame, "cb_cpbDis_Character_set")->currentText(), QString("US"));
    }

    // Each refused store returns its code and keeps nothing. 162.0000 lies just above band 1 and
    // gives -19, an empty text gives -35, and GiveSettings still returns 150000000. 161.9975 is
    // accepted and returned as 161997500 Hz.
    void storeRefusesFrequenciesOutsideTheBand() {
        auto frame = Shown(BandOneSettings());
        auto* primary = Find<QLineEdit>(*frame, "ed_frequency");
        primary->setText("162.0000");
        QCOMPARE(frame->StoreValues(), -19);
        primary->setText("");
        QCOMPARE(frame->StoreValues(), -35);
        WorkingSettings out;
        frame->GiveSettings(out);
        QCOMPARE(out.blockA.frequency, std::int64_t(150000000));  // refused stores kept nothing
        QCOMPARE(primary->text(), QString("."));                  // the controls stay as left
        primary->setText("161.9975");
        QCOMPARE(frame->StoreValues(), 1);
        frame->GiveSettings(out);
        QCOMPARE(out.blockA.frequency, std::int64_t(161997500));
    }

    // Even after being shown by hand, both manufacturing groups are hidden again by ShowValues.
    // Their fields still hold band 1's low and high limits, 148.0125 and 160.9875.
    void manufacturingGroupsStayHidden() {
        auto frame = Shown(BandOneSettings());
        auto* mfg1 = Find<QWidget>(*frame, "gb_mfg1");
        auto* mfg2 = Find<QWidget>(*frame, "gb_mfg2");
        QVERIFY(!mfg1->isVisibleTo(frame.get()));
        mfg1->show();
        mfg2->show();
        frame->ShowValues();
        QVERIFY(!mfg1->isVisibleTo(frame.get()));
        QVERIFY(!mfg2->isVisibleTo(frame.get()));
        QCOMPARE(Find<QLineEdit>(*frame, "ed_mfg_freq1")->text(), QString("148.0125"));
        QCOMPARE(Find<QLineEdit>(*frame, "ed_mfg_freq3")->text(), QString("160.9875"));
    }

    // nwBand 1 comes from the settings, yet the spacing list starts disabled. Switching the
    // wide/narrow list to 0 and back to 1 enables both spacing lists, and returning to 0 disables
    // them.
    void channelSpacingListsOpenOnlyWithWideNarrowChosen() {
        WorkingSettings s = BandOneSettings();
        s.blockA.nwBand = 1;
        auto frame = Shown(s);
        auto* spacing = Find<QWidget>(*frame, "cb_cpfQel_Channel_Space_Freq1");
        QVERIFY(!spacing->isEnabled());
        auto* support = Find<QComboBox>(*frame, "cb_nwBand");
        support->setCurrentIndex(0);
        support->setCurrentIndex(1);
        QVERIFY(spacing->isEnabled());
        QVERIFY(Find<QWidget>(*frame, "cb_cpfQel_Channel_Space_Freq2")->isEnabled());
        support->setCurrentIndex(0);
        QVERIFY(!spacing->isEnabled());
    }

    // Pressing a label records its help number with the host. The GSM factory group records
    // nothing while host_.marked is false and adds its own entry once it is true.
    void pressingAControlShowsItsHelp() {
        auto frame = Shown(BandOneSettings());
        QTest::mousePress(Find<QWidget>(*frame, "lb_codingFormat"), Qt::LeftButton);
        QCOMPARE(host_.helpEntries, std::vector<int>{kGeneralHelpCodingFormat});
        // The radio group explains itself only after a tree selection.
        auto* group = Find<QWidget>(*frame, "rg_cpfGsc_GSM_Factory");
        QTest::mousePress(group, Qt::LeftButton);
        QCOMPARE(host_.helpEntries.size(), std::size_t(1));
        host_.marked = true;
        QTest::mousePress(group, Qt::LeftButton);
        QCOMPARE(host_.helpEntries.back(), kGeneralHelpGsmFactory);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT class defined here.
QTEST_MAIN(FrameGeneralTest)
#include "frame_general_test.moc"
