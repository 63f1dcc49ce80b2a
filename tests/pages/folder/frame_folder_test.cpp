/*
 * Drives the folder settings page TFrameFolder against a fake page host and an English language
 * pack built in a temporary folder. It checks each folder row's controls, how a store and the
 * shared-value exchange treat them, and the page's captions and tone preview. initTestCase builds
 * the pack once and hands it to the host. init clears the host's messages and the played list
 * before each test, since those members outlive every test. Most tests go through Shown, then
 * click or type into controls found by object name.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/working_settings.h"
#include "pages/folder/frame_folder.h"
#include "tests/pages/folder/decoded_settings.h"
#include "tests/shell/fake_page_host.h"
#include "texts/code_message_decision.h"
#include "texts/lang_pack.h"
#include "texts/tone_player.h"

using namespace q5;

namespace {

// Stands in for the pack's tone player. Each Play appends only the file name of the path to the
// test's list and reports success, and Stop does nothing, so a preview can be checked without
// sound.
class RecordingTonePlayer : public TonePlayer {
  public:
    explicit RecordingTonePlayer(QStringList& played) : played_(played) {}
    bool Play(const QString& path) override {
        played_ << QFileInfo(path).fileName();
        return true;
    }
    void Stop() override {}

  private:
    // Refers to the test's played_ list, which has to exist whenever Play is called.
    QStringList& played_;
};

// The English files, and a tone folder holding the tones a test may play.
bool MakeDataFolder(const QString& root) {
    const QDir source(QStringLiteral(Q5QEL_LANG_SOURCE_DIR));
    // Copies every file of the english and help/english folders from the build's language source
    // folder; one failed copy stops the setup with false.
    for (const QString& sub : {QStringLiteral("english"), QStringLiteral("help/english")}) {
        QDir().mkpath(root + "/lang/" + sub);
        const QDir from(source.filePath(sub));
        for (const QString& name : from.entryList(QDir::Files))
            if (!QFile::copy(from.filePath(name), root + "/lang/" + sub + "/" + name)) return false;
    }
    // Writes 18 tone files, "STD Tone 1.mid" to "STD Tone 18.mid", with four bytes each. The
    // preview test expects list position 4 to play "STD Tone 5.mid", and the captions test expects
    // the 18th pattern item.
    QDir().mkpath(root + "/tone");
    for (int t = 1; t <= 18; ++t) {
        QFile tone(root + QStringLiteral("/tone/STD Tone %1.mid").arg(t));
        if (!tone.open(QIODevice::WriteOnly)) return false;
        tone.write("MThd");
    }
    return true;
}

}  // namespace

class FrameFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    qelLangPack pack_;
    FakePageHost host_;
    QStringList played_;

    // Returns null after a warning that names the control, so a missing name shows in the test log
    // even where the result is dereferenced without a check.
    template <typename T>
    static T* Find(QWidget& frame, const QString& name) {
        T* child = frame.findChild<T*>(name);
        if (!child) qWarning("missing control %s", qPrintable(name));
        return child;
    }

    // Settings are taken before ShowValues puts them into the controls, and only then is the frame
    // shown.
    std::unique_ptr<TFrameFolder> Shown(const WorkingSettings& settings) {
        auto frame = std::make_unique<TFrameFolder>(host_);
        frame->TakeSettings(settings);
        frame->ShowValues();
        frame->show();
        return frame;
    }

  private slots:
    // Base folders must be set before CheckLanguageFiles looks for the English files. The pack
    // then owns the recording player, and the host reaches the pack through a plain pointer.
    void initTestCase() {
        QVERIFY(MakeDataFolder(dir_.path()));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        pack_.SetTonePlayer(std::make_unique<RecordingTonePlayer>(played_));
        host_.langPack = &pack_;
    }

    void init() {
        host_.messages.clear();
        played_.clear();
    }

    // All 32 rows must have every control. The ck_priority, ck_crescendo, ck_fixAlert,
    // ck_interruptVib and backlight names count from 0 while the others count from 1, so row 7 has
    // ck_priority6. The row 7 edits and the first backlight list must also carry the Tag numbers
    // compared below.
    void everyRowIsBuiltWithItsNames() {
        TFrameFolder frame(host_);
        for (int n = 1; n <= 32; ++n) {
            QVERIFY(Find<QCheckBox>(frame, QStringLiteral("ck_cplPsd_Folder_Enable%1").arg(n)));
            QVERIFY(Find<QCheckBox>(frame,
                                    QStringLiteral("ck_cpbPsd_Dynamic_Folder_Leadcode%1").arg(n)));
            QVERIFY(Find<QLineEdit>(frame,
                                    QStringLiteral("ed_cpbPsd_Dynamic_Folder_Leadcode%1").arg(n)));
            QVERIFY(Find<QLineEdit>(frame, QStringLiteral("ed_folderPrompt%1").arg(n)));
            QVERIFY(Find<QCheckBox>(frame, QStringLiteral("ck_priority%1").arg(n - 1)));
            QVERIFY(Find<QCheckBox>(frame, QStringLiteral("ck_crescendo%1").arg(n - 1)));
            QVERIFY(Find<QCheckBox>(frame, QStringLiteral("ck_fixAlert%1").arg(n - 1)));
            QVERIFY(Find<QCheckBox>(frame, QStringLiteral("ck_interruptVib%1").arg(n - 1)));
            QVERIFY(Find<QComboBox>(frame, QStringLiteral("cb_alertMode%1").arg(n)));
            QVERIFY(Find<QComboBox>(frame, QStringLiteral("cb_alertPattern%1").arg(n)));
            QVERIFY(Find<QComboBox>(
                frame, QStringLiteral("cb_cpbMpc_Message_Paging_backlight%1").arg(n - 1)));
        }
        QCOMPARE(
            Find<QLineEdit>(frame, QStringLiteral("ed_folderPrompt7"))->property("Tag").toInt(), 3);
        QCOMPARE(Find<QLineEdit>(frame, QStringLiteral("ed_cpbPsd_Dynamic_Folder_Leadcode7"))
                     ->property("Tag")
                     .toInt(),
                 4);
        QCOMPARE(Find<QComboBox>(frame, QStringLiteral("cb_cpbMpc_Message_Paging_backlight0"))
                     ->property("Tag")
                     .toInt(),
                 11);
    }

    // Ticking folder 3's leading-code box enables its edit. With the text "A" the store returns
    // -99, posts nothing itself and leaves LeadCodeTicked(2) false, because folder n sits at index
    // n-1. CheckBeforeSave then returns the same code and posts one message. Once the text is "Ab"
    // the store succeeds, and PublishShared carries the code and prompt to index 2 and sets bit
    // 0x4, which is 1 << 2.
    void aFailingStoreKeepsTheValuesAndASuccessfulOneHandsThemOn() {
        auto frame = Shown(test::DecodedSettings());
        auto* box = Find<QCheckBox>(*frame, QStringLiteral("ck_cpbPsd_Dynamic_Folder_Leadcode3"));
        auto* edit = Find<QLineEdit>(*frame, QStringLiteral("ed_cpbPsd_Dynamic_Folder_Leadcode3"));
        QVERIFY(box->isEnabled());  // folder 3 is enabled in the factory default
        QVERIFY(!edit->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(box->isChecked());
        QVERIFY(edit->isEnabled());
        QTest::keyClicks(edit, QStringLiteral("A"));

        QCOMPARE(frame->StoreValues(), -99);
        QVERIFY(host_.messages.empty());  // the caller shows it
        QCOMPARE(frame->Rules().LeadCodeTicked(2), false);
        QCOMPARE(frame->CheckBeforeSave(), -99);
        QCOMPARE(host_.messages.size(), std::size_t{1});
        QCOMPARE(host_.messages[0].first, -99);
        QCOMPARE(edit->text(), QStringLiteral("A"));  // the controls stay as the user left them

        QTest::keyClicks(edit, QStringLiteral("b"));
        auto* prompt = Find<QLineEdit>(*frame, QStringLiteral("ed_folderPrompt3"));
        prompt->setText(QStringLiteral("Night shift"));
        QCOMPARE(frame->StoreValues(), 1);
        SharedValues shared;
        frame->PublishShared(shared);
        QCOMPARE(shared.folderLeadingCodes[2], QStringLiteral("Ab"));
        QCOMPARE(shared.folderNames[2], QStringLiteral("Night shift"));
        QVERIFY(shared.folderEnable & 0x4);
    }

    // Folder 2 is ticked in the decoded settings. Unticking it disables that row's leading-code
    // box and prompt, and after a store bit 0x2 (1 << 1) is clear in the enable mask.
    void uncheckingAFolderDisablesItsRow() {
        auto frame = Shown(test::DecodedSettings());
        auto* enable = Find<QCheckBox>(*frame, QStringLiteral("ck_cplPsd_Folder_Enable2"));
        QVERIFY(enable->isChecked());
        QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(4, enable->height() / 2));
        QVERIFY(!Find<QCheckBox>(*frame, QStringLiteral("ck_cpbPsd_Dynamic_Folder_Leadcode2"))
                     ->isEnabled());
        QVERIFY(!Find<QLineEdit>(*frame, QStringLiteral("ed_folderPrompt2"))->isEnabled());
        QCOMPARE(frame->StoreValues(), 1);
        QVERIFY(!(frame->Rules().Values().enable & 0x2));
    }

    // With alertByFolder off, the alert mode list and pattern label start hidden. The flag arrives
    // only through ReceiveShared with a mask naming AlertByFolder, and the columns appear only
    // after ShowValues runs again; ck_priority31 is the last row's box.
    void alertColumnsFollowAlertByFolder() {
        auto frame = Shown(test::DecodedSettings());
        QVERIFY(Find<QComboBox>(*frame, QStringLiteral("cb_alertMode1"))->isHidden());
        QVERIFY(Find<QLabel>(*frame, QStringLiteral("lb_alertPattern"))->isHidden());
        SharedValues shared;
        shared.alertByFolder = true;
        frame->ReceiveShared(shared, Mask(SharedValue::AlertByFolder));
        frame->ShowValues();
        QVERIFY(!Find<QComboBox>(*frame, QStringLiteral("cb_alertMode1"))->isHidden());
        QVERIFY(!Find<QCheckBox>(*frame, QStringLiteral("ck_priority31"))->isHidden());
    }

    // Alert-by-folder is set in the settings so folder 3's pattern list and preview button are in
    // use. Choosing position 4 must play exactly one file, "STD Tone 5.mid", one above the
    // position.
    void previewPlaysTheChosenTone() {
        WorkingSettings s = test::DecodedSettings();
        s.blockB.cpfFma_Pfc_Mpc_Alert_By_Folder = 1;
        auto frame = Shown(s);
        Find<QComboBox>(*frame, QStringLiteral("cb_alertPattern3"))->setCurrentIndex(4);
        Find<QPushButton>(*frame, QStringLiteral("bt_tonePreview3"))->click();
        QCOMPARE(played_, QStringList{QStringLiteral("STD Tone 5.mid")});
    }

    // With this pager identity the test expects folders 1 to 10 shown and folder 11 hidden.
    void basicLiteShowsTenFolders() {
        auto frame = Shown(test::DecodedSettings(PagerIdentity{2, 0}));
        QVERIFY(!Find<QCheckBox>(*frame, QStringLiteral("ck_cplPsd_Folder_Enable10"))->isHidden());
        QVERIFY(Find<QCheckBox>(*frame, QStringLiteral("ck_cplPsd_Folder_Enable11"))->isHidden());
    }

    // Loads msg.l and requires a non-blank line, found through MessageLineIndex, for each of the
    // five leading-code error codes; the character error's line must mention ASCII.
    void everyLeadingCodeFailureHasAMessage() {
        QVERIFY(pack_.LoadPage(QStringLiteral("msg.l")));
        for (int code : {kErrFolderLeadCodeLength, kErrFolderLeadCodeIsAck, kErrFolderLeadCodeBlank,
                         kErrFolderLeadCodeTwice, kErrFolderLeadCodeCharacter})
            QVERIFY2(!pack_.Text(MessageLineIndex(code)).trimmed().isEmpty(),
                     qPrintable(QString::number(code)));
        QVERIFY(pack_.Text(MessageLineIndex(kErrFolderLeadCodeCharacter)).contains("ASCII"));
    }

    // Item 17 is the eighteenth pattern, and the mode text is compared exactly as folder.l spells
    // it.
    void captionsComeFromFolderL() {
        TFrameFolder frame(host_);
        frame.LoadCaptions(QStringLiteral("folder.l"));
        QCOMPARE(Find<QLabel>(frame, QStringLiteral("lb_crescendo"))->text(),
                 QStringLiteral("Escalating"));
        QCOMPARE(Find<QComboBox>(frame, QStringLiteral("cb_alertPattern1"))->itemText(17),
                 QStringLiteral("STD Tone 18"));
        QCOMPARE(Find<QComboBox>(frame, QStringLiteral("cb_alertMode2"))->itemText(3),
                 QStringLiteral("Chrip"));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because this source defines the Q_OBJECT
// class.
QTEST_MAIN(FrameFolderTest)
#include "frame_folder_test.moc"
