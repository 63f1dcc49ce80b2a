/*
 * Widget tests of TFrameRic, the Code page frame, and TFrameRicEnable, the RIC option frame. They
 * run against a FakePageHost that records messages, tree rebuilds and hand-ons instead of a real
 * window. initTestCase copies the English language and help files plus a stub tone file into a
 * temporary folder so captions load. It also installs a tone player that only records paths, and
 * init clears the host's records before each test. The frame picks its code from the host's
 * current node text. It stores edited controls into its CodeRules through StoreValues and
 * publishes codes and names to SharedValues, which HostTreeSource feeds to the tree's RIC nodes.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/code_codec.h"
#include "model/codeplug.h"
#include "model/decode_all.h"
#include "model/factory_default.h"
#include "model/working_settings.h"
#include "pages/code/frame_ric.h"
#include "pages/code/frame_ric_enable.h"
#include "shell/config_tree_model.h"
#include "shell/config_tree_source.h"
#include "tests/shell/fake_page_host.h"
#include "texts/lang_pack.h"
#include "texts/tone_player.h"

using namespace q5;

namespace {

// Copies the english and help/english files into root/lang and writes a four-byte stub named STD
// Tone 5. It returns false on any failed copy or write.
bool CopyLanguageFolder(const QString& root) {
    const QDir source(QStringLiteral(Q5QEL_LANG_SOURCE_DIR));
    for (const QString& sub : {QStringLiteral("english"), QStringLiteral("help/english")}) {
        QDir().mkpath(root + "/lang/" + sub);
        const QDir from(source.filePath(sub));
        for (const QString& name : from.entryList(QDir::Files))
            if (!QFile::copy(from.filePath(name), root + "/lang/" + sub + "/" + name)) return false;
    }
    // A tone file to find; the player below never reads it.
    QDir().mkpath(root + "/tone");
    QFile tone(root + "/tone/STD Tone 5.mid");
    return tone.open(QIODevice::WriteOnly) && tone.write("MThd") == 4;
}

// Records every requested path and reports no playback, so the tests see what would have played.
class RecordingTonePlayer final : public TonePlayer {
  public:
    explicit RecordingTonePlayer(QStringList& played) : played_(played) {}
    bool Play(const QString& path) override {
        played_.append(path);
        return false;  // as on a machine without sound
    }
    void Stop() override {}

  private:
    // Reference to the test's played_ list, which the tests read after a click.
    QStringList& played_;
};

// A dual-frequency pager with 32 codes, code 1 = 0001000 on the primary frequency.
WorkingSettings DualSettings() {
    // With these settings the frame shows the F1/F2 panel. Folder mask 0x7 enables folders 0 to 2,
    // and folder 1 is named WORK.
    WorkingSettings s;
    s.blockA.cpb_Production_Type = 4;
    s.blockA.cpbQel_Capcode_Num_Index = 1;
    s.blockA.cpbPsd_Support_FreqCnt = 1;
    s.blockA.cpfFma_Rf_Programming_Disabled = 0;
    s.blockB.cplPsd_Folder_Enable = 0x7;
    SetSlotText(s.texts.FolderNames[1], "WORK");
    s.codes.FunctionType.fill('X');
    SetSlotText(s.codes.CodeText[0], "1000");
    s.codes.CodeAttribute[0] = kCapcodeF1;
    return s;
}

// Settings decoded from a factory-default image; with erased list bytes, every function byte
// and alert byte pair reads 0xFF (values no list offers).
bool Decoded(bool erasedLists, WorkingSettings& settings) {
    // Decodes the way the program does. The image's field offsets must load (1) and DecodeAll must
    // return 0 before the settings are handed out; its messages are discarded.
    Codeplug codeplug;
    codeplug.image = MakeFactoryDefaultImage({});
    if (erasedLists) {
        for (int i = 0; i < kFunctionCount; ++i) codeplug.image.SetByte(46 + i, 0xFF);
        for (int i = 0; i < 2 * kFunctionCount; ++i) codeplug.image.SetByte(2960 + i, 0xFF);
    }
    if (LoadFieldOffsets(codeplug, codeplug.image.ModelCode()) != 1) return false;
    LoadSectionPointers(codeplug);
    SilentMessageSink messages;
    if (DecodeAll(codeplug, messages) != 0) return false;
    settings = codeplug.settings;
    return true;
}

}  // namespace

class FrameRicTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    qelLangPack pack_;
    QStringList played_;
    FakePageHost host_;

    // Looks a control up by object name and warns by name when it is absent, so a renamed control
    // is named in the log.
    template <typename T>
    static T* Find(QWidget& frame, const QString& name) {
        T* child = frame.findChild<T*>(name);
        if (!child) qWarning("missing control %s", qPrintable(name));
        return child;
    }

  private slots:
    // The pack must find the English files in the temporary folder, and host_ hands the pack to
    // every frame built later.
    void initTestCase() {
        QVERIFY(CopyLanguageFolder(dir_.path()));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        pack_.SetTonePlayer(std::make_unique<RecordingTonePlayer>(played_));
        host_.langPack = &pack_;
    }

    // host_ and played_ are shared by all tests, so each test starts with empty records.
    void init() {
        host_.messages.clear();
        host_.rebuilds.clear();
        host_.handOns.clear();
        played_.clear();
    }

    // The node text RIC 02 selects code index 1, and typed letters are dropped by the key filter.
    // Storing 1000 on the primary clashes with code index 0 and gives -22, touching neither Values
    // nor the edit. Unticking F1 gives -67. F2 alone is accepted, after which the edit shows
    // 0001000. The first function row of code index 1 is function 4 overall, so its name, type A
    // (combo position 3) and folder land at index 4.
    void aCodeIsEnteredThroughARefusalAndAStore() {
        TFrameRic frame(host_);
        frame.TakeSettings(DualSettings());
        host_.currentNodeText = QStringLiteral("RIC 02= ");
        frame.LoadCaptions(QStringLiteral("code.l"));
        frame.show();
        QCOMPARE(frame.CurrentCode(), 1);
        QCOMPARE(Find<QGroupBox>(frame, "gb_code")->title(), QStringLiteral("RIC 02"));
        QVERIFY(Find<QWidget>(frame, "pnl_cpbPsd_Capcode_F1F2")->isVisible());
        QVERIFY(!Find<QCheckBox>(frame, "ck_cpbPsd_Capcode_F3")->isVisible());
        QCOMPARE(Find<QLabel>(frame, "lb_function1")->text(), QStringLiteral("2A"));
        QCOMPARE(Find<QLabel>(frame, "lb_cpbPsd_Capcode_F1")->text(),
                 QStringLiteral("Activate in Primary Frequency"));

        auto* code = Find<QLineEdit>(frame, "ed_code");
        QTest::keyClicks(code, "1x0a00");  // letters are ignored
        QCOMPARE(code->text(), QStringLiteral("1000"));
        auto* f1 = Find<QCheckBox>(frame, "ck_cpbPsd_Capcode_F1");
        auto* f2 = Find<QCheckBox>(frame, "ck_cpbPsd_Capcode_F2");
        f1->setChecked(true);
        auto* name = Find<QLineEdit>(frame, "ed_sourcePrompt1");
        name->setText(QStringLiteral("Fire"));
        auto* type = Find<QComboBox>(frame, "cb_function00");
        type->setCurrentIndex(3);
        auto* folder = Find<QComboBox>(frame, "cb_cpbPsd_Fma_Msg_Info_Tbl_folder1");
        // The folder combo holds one item per enabled folder, with the folder number as item data.
        QCOMPARE(folder->count(), 3);
        QCOMPARE(folder->itemText(1), QStringLiteral("WORK"));
        QCOMPARE(folder->itemData(1).toInt(), 1);
        folder->setCurrentIndex(1);

        QCOMPARE(frame.StoreValues(), -22);  // 0001000 is code 1's on the primary already
        QCOMPARE(code->text(), QStringLiteral("1000"));  // the controls stay as the user left them
        QVERIFY(frame.Rules().Values().codeText[1].empty());

        f1->setChecked(false);
        QCOMPARE(frame.StoreValues(), -67);  // in use on no frequency
        f2->setChecked(true);
        QCOMPARE(frame.StoreValues(), 1);
        QCOMPARE(code->text(), QStringLiteral("0001000"));
        const CodeValues& v = frame.Rules().Values();
        QCOMPARE(v.codeText[1], std::string("0001000"));
        QCOMPARE(v.attribute[1], kCapcodeF2);
        QCOMPARE(v.names[4], std::string("Fire"));
        QCOMPARE(v.type[4], 'A');
        QCOMPARE(v.folder[4], 1);
        QVERIFY(host_.messages.empty());  // the window shows the store's message, not the page

        // PublishShared copies the stored codes, their enabled state and the function names into
        // SharedValues for the tree and other pages.
        SharedValues shared;
        frame.PublishShared(shared);
        QCOMPARE(shared.codeTexts[1], QStringLiteral("0001000"));
        QVERIFY(shared.codeEnabled[1]);
        QCOMPARE(shared.codeFunctionNames[4], QStringLiteral("Fire"));
    }

    // Taking, showing and storing every code, then giving back, changes no working setting.
    void visitingEveryCodeChangesNothing() {
        // For both images, every code is selected by its zero-padded node text, then shown and
        // stored unedited. Giving back must reproduce the decoded settings, and the RIC option
        // frame must do the same. With erased bytes, the alert mode combo shows no item.
        for (const bool erased : {false, true}) {
            WorkingSettings decoded;
            QVERIFY(Decoded(erased, decoded));
            TFrameRic frame(host_);
            frame.TakeSettings(decoded);
            for (int code = 0; code < frame.Rules().Context().codeCount; ++code) {
                host_.currentNodeText =
                    QStringLiteral("RIC %1= ").arg(code + 1, 2, 10, QLatin1Char('0'));
                frame.ShowValues();
                QCOMPARE(frame.CurrentCode(), code);
                QCOMPARE(frame.StoreValues(), 1);
            }
            if (erased) QCOMPARE(Find<QComboBox>(frame, "cb_alertMode1")->currentIndex(), -1);
            WorkingSettings given = decoded;
            frame.GiveSettings(given);
            QVERIFY2(given == decoded, erased ? "erased lists" : "factory default");

            TFrameRicEnable option(host_);
            option.TakeSettings(decoded);
            option.ShowValues();
            QCOMPARE(option.StoreValues(), 1);
            option.GiveSettings(given);
            QVERIFY(given == decoded);
        }
    }

    // With alert by folder set, and FeatureFlag[16], the per-function alert mode and priority
    // controls are hidden. The OOR source box is shown and ticked.
    void alertByFolderHidesTheAlertColumns() {
        WorkingSettings s = DualSettings();
        s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder = 1;
        s.blockB.FeatureFlag[16] = 1;
        TFrameRic frame(host_);
        frame.TakeSettings(s);
        host_.currentNodeText = QStringLiteral("RIC 01= 0001000");
        frame.ShowValues();
        frame.show();
        QVERIFY(!Find<QComboBox>(frame, "cb_alertMode1")->isVisible());
        QVERIFY(!Find<QCheckBox>(frame, "ck_priority00")->isVisible());
        QVERIFY(Find<QCheckBox>(frame, "ck_cpbFma_OOR_Act_Source_Index")->isVisible());
        QVERIFY(Find<QCheckBox>(frame, "ck_cpbFma_OOR_Act_Source_Index")->isChecked());
    }

    // The pattern combo lists 18 tones, with STD Tone 5 at position 4. Clicking BitBtn2 hands that
    // tone's path to the player once. Position 6 has no file in the temporary tone folder, so no
    // second path is passed.
    void tonePreviewPlaysTheChosenToneWithoutWaiting() {
        TFrameRic frame(host_);
        frame.TakeSettings(DualSettings());
        host_.currentNodeText = QStringLiteral("RIC 01= 0001000");
        frame.LoadCaptions(QStringLiteral("code.l"));
        auto* pattern = Find<QComboBox>(frame, "cb_alertPattern2");
        QCOMPARE(pattern->count(), 18);
        QCOMPARE(pattern->itemText(4), QStringLiteral("STD Tone 5"));
        pattern->setCurrentIndex(4);
        QTest::mouseClick(Find<QPushButton>(frame, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(played_.size(), 1);
        QVERIFY(played_.front().endsWith(QStringLiteral("tone/STD Tone 5.mid")));
        // A tone whose file is missing plays nothing.
        pattern->setCurrentIndex(6);
        QTest::mouseClick(Find<QPushButton>(frame, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(played_.size(), 1);
    }

    // Codes 7 and 9 hold 5 and 2, below the accepted range. Storing code index 0 still succeeds,
    // and each invalid code is reported through the host, the first as -13.
    void otherInvalidCodesAreEachReported() {
        WorkingSettings s = DualSettings();
        SetSlotText(s.codes.CodeText[7], "5");
        s.codes.CodeAttribute[7] = kCapcodeF1;
        SetSlotText(s.codes.CodeText[9], "2");
        s.codes.CodeAttribute[9] = kCapcodeF1;
        TFrameRic frame(host_);
        frame.TakeSettings(s);
        host_.currentNodeText = QStringLiteral("RIC 01= 0001000");
        frame.ShowValues();
        QCOMPARE(frame.StoreValues(), 1);
        QCOMPARE(host_.messages.size(), std::size_t{2});
        QCOMPARE(host_.messages[0].first, -13);
    }

    // The tree's RIC nodes read the codes the page publishes; the (OTA) mark stays on the
    // pager's last code when the RIC option lists fewer nodes.
    void treeNodesShowThePublishedCodes() {
        // Code index 2 is a self-programming code and index 31 is the pager's last. The node text
        // gains (SP) only when the layout reserves SP. When only three nodes are listed, node 2
        // shows its code without a mark.
        WorkingSettings s = DualSettings();
        SetSlotText(s.codes.CodeText[2], "8");
        s.codes.CodeAttribute[2] = kCapcodeF1 | kCapcodeSelfProgramming;
        SetSlotText(s.codes.CodeText[31], "77");
        s.codes.CodeAttribute[31] = kCapcodeF1;
        s.blockB.cpfUif_Self_Prgm_Option = 1;
        TFrameRic frame(host_);
        frame.TakeSettings(s);
        host_.shared = SharedValues{};
        host_.shared.codeCount = 32;
        frame.PublishShared(host_.shared);
        HostTreeSource source(host_);

        const struct {
            int listed;
            bool spReserved;
            int node;
            const char* text;
        } cases[] = {
            {32, false, 2, "RIC 03= 0000008"},
            {32, true, 2, "RIC 03= 0000008 (SP)"},
            {32, false, 31, "RIC 32= 0000077 (OTA)"},
            {3, false, 2, "RIC 03= 0000008"},
        };
        for (const auto& c : cases) {
            TreeBuildInput input;
            input.codeCount = c.listed;
            input.productionType = 4;
            input.profiles.profileCount = 1;
            input.profiles.spReserved = c.spReserved;
            input.profiles.otaReserved = input.profiles.otaPresent = true;
            ConfigTreeModel model(ConfigTreeLayout::Build(input), TreeCaptions::Defaults(),
                                  &source);
            QCOMPARE(model.NodeText(model.RicIndex(c.node)), QString::fromLatin1(c.text));
        }
    }

    // The combo starts at position 0 for the one code in use. Choosing position 4 and emitting
    // activated asks the host for one rebuild with five codes and one hand-on from the option
    // page, and 5 is then published as the enabled code count.
    void ricOptionChoiceRebuildsTheCodeNodes() {
        TFrameRicEnable frame(host_);
        frame.TakeSettings(DualSettings());
        frame.LoadCaptions(QStringLiteral("code.l"));
        auto* count = Find<QComboBox>(frame, "cb_show_capcode_count");
        QCOMPARE(count->count(), 32);
        QCOMPARE(count->currentIndex(), 0);  // one code in use
        count->setCurrentIndex(4);
        emit count->activated(4);
        QCOMPARE(host_.rebuilds.size(), std::size_t{1});
        QCOMPARE(host_.rebuilds[0].codeCount, 5);
        QCOMPARE(host_.handOns.size(), std::size_t{1});
        QCOMPARE(host_.handOns[0].first, PageKind::CodeOption);
        SharedValues shared;
        frame.PublishShared(shared);
        QCOMPARE(shared.enabledCodeCount, 5);
        QCOMPARE(frame.StoreValues(), 1);
    }
};

QTEST_MAIN(FrameRicTest)
#include "frame_ric_test.moc"
