// The user guide writer window on the offscreen platform, with a recorded guide write.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/status_codes.h"
#include "texts/recording_message_box_presenter.h"
#include "tools/guide/guide_loader.h"
#include "tools/guide/tform2.h"

namespace q5 {
namespace {

// Records every code it is asked to show, in order, and answers each with the OK button without
// showing anything.
class RecordingSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle) override {
        codes.push_back(code);
        return kButtonOk;
    }
    // Codes in the order they were asked for; init empties it before each test.
    std::vector<int> codes;
};

// A guide file of `total` data bytes in S2 records of 32, language word `language`.
QString WriteGuideFile(const QString& path, int total, int language) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    // Each record carries 32 data bytes, the last one whatever remains. 65536 bytes make 2048 full
    // records, while 65535 make 2047 full ones and a final record of 31.
    for (int at = 0; at < total; at += 32) {
        const int n = std::min(32, total - at);
        QByteArray data(n, char(0x41));
        // Only the first record carries the language word, in data bytes 2 and 3, which the tests
        // read back as byte 2 of the written guide.
        if (at == 0) {
            data[2] = char(language);
            data[3] = 0;
        }
        // Each line is S2, a two-digit hex count of n + 3, a four-digit hex offset, the data in
        // hex and a fixed FF field, uppercased as a whole before writing.
        file.write(QStringLiteral("S2%1%2%3FF\r\n")
                       .arg(n + 3, 2, 16, QChar(u'0'))
                       .arg(at, 4, 16, QChar(u'0'))
                       .arg(QString::fromLatin1(data.toHex()))
                       .toUpper()
                       .toLatin1());
    }
    return path;
}

}  // namespace

class TForm2Test : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    RecordingMessageBoxPresenter boxes_;
    RecordingSink messages_;
    // Answer of the character-set service: 1 shows German, 5 shows NULL, and 3 writes no guide at
    // all.
    int characterSet_ = 0;
    // Each guide handed to the writer, so a test can count writes and inspect their bytes.
    std::vector<GuideBytes> written_;
    // What the writer returns; 1 unless a test sets a failure code.
    int writeResult_ = 1;
    std::vector<bool> programModes_;
    // Paths the file chooser answers with; a cancelled choice is an empty list.
    QStringList picked_;
    // Runs inside the write between the 50 and 100 progress reports, so a test can inspect or poke
    // the window mid-write.
    std::function<void()> duringWrite_;

    // Builds a shown window wired to these members, in the order Services declares them:
    // presenter, sink, character set, guide writer, file chooser and program-mode setter.
    std::unique_ptr<TForm2> Shown() {
        TForm2::Services services{
            boxes_,
            messages_,
            [this] { return characterSet_; },
            [this](const GuideBytes& guide, const std::function<void(int)>& progress) {
                progress(50);
                if (duringWrite_) duringWrite_();
                progress(100);
                written_.push_back(guide);
                return writeResult_;
            },
            [this](QWidget*) { return picked_; },
            [this](bool mode) { programModes_.push_back(mode); }};
        auto form = std::make_unique<TForm2>(std::move(services));
        form->show();
        return form;
    }

    // Finds a control by object name. A missing name aborts the run at once instead of failing
    // later on a null pointer.
    template <typename T>
    static T* Child(QWidget& form, const char* name) {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no control %s", name);
        return child;
    }

    QStringList BoxTexts() const {
        QStringList texts;
        for (const auto& box : boxes_.shown) texts << box.text;
        return texts;
    }

    void ChoosePaths(const QString& english, const QString& german) {
        ProgramGuide().EnglishGuidePath = english;
        ProgramGuide().GermanGuidePath = german;
    }

  private slots:
    // ProgramGuide() is one shared settings object, so it and every recorder are reset before each
    // test. This keeps one test's paths, flags and buffer from reaching the next.
    void init() {
        boxes_.shown.clear();
        messages_.codes.clear();
        written_.clear();
        programModes_.clear();
        duringWrite_ = nullptr;
        writeResult_ = 1;
        characterSet_ = 0;
        ProgramGuide() = GuideSettings{};
    }

    // Each new window reads the character set when shown: 1 labels German, and after closing, 5
    // labels NULL.
    void showShowsTheRememberedChoicesAndTheCharacterSet() {
        ChoosePaths(QStringLiteral("/e.s2"), QStringLiteral("/g.s2"));
        ProgramGuide().GuideWithCodeplug = true;
        characterSet_ = 1;
        auto form = Shown();
        QCOMPARE(Child<QLineEdit>(*form, "ed_archPath1")->text(), QStringLiteral("/e.s2"));
        QCOMPARE(Child<QLineEdit>(*form, "ed_archPath2")->text(), QStringLiteral("/g.s2"));
        QVERIFY(Child<QCheckBox>(*form, "CheckBox1")->isChecked());
        QCOMPARE(Child<QLabel>(*form, "Panel1")->text(),
                 QStringLiteral("Prompt Character Set : German"));
        form->close();
        characterSet_ = 5;
        form = Shown();
        QCOMPARE(Child<QLabel>(*form, "Panel1")->text(),
                 QStringLiteral("Prompt Character Set : NULL"));
    }

    // The chooser answers an existing file, then a missing one, so the window keeps a, the last
    // that exists. An empty answer then clears the stored path.
    void browserTakesTheLastPickedFileThatExists() {
        const QString a = WriteGuideFile(dir_.filePath(QStringLiteral("a.s2")), 32, 0);
        picked_ = {a, dir_.filePath(QStringLiteral("missing.s2"))};
        ProgramGuide().GermanGuidePath = QStringLiteral("/old.s2");
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn4"), Qt::LeftButton);
        QCOMPARE(ProgramGuide().GermanGuidePath, a);
        QCOMPARE(Child<QLineEdit>(*form, "ed_archPath2")->text(), a);
        picked_.clear();  // cancelled: the path is cleared
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn4"), Qt::LeftButton);
        QVERIFY(ProgramGuide().GermanGuidePath.isEmpty());
    }

    // With the German path empty, both Apply and Program refuse with the same error box. The
    // window stays open, nothing is written and no program mode is set.
    void onlyOnePathIsRefusedByApplyAndProgramOnly() {
        ChoosePaths(QStringLiteral("/e.s2"), QString());
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn5"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        const QString text = QStringLiteral("File name not found. \nPlease select a file again.");
        QCOMPARE(BoxTexts(), (QStringList{text, text}));
        QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Error"));
        QVERIFY(form->isVisible());
        QVERIFY(written_.empty());
        QVERIFY(programModes_.empty());
    }

    // Apply stores the checkbox in the shared settings, passes it on once as the program mode and
    // hides the window.
    void applyKeepsTheCheckBoxAndSetsTheProgramMode() {
        ChoosePaths(QStringLiteral("/e.s2"), QStringLiteral("/g.s2"));
        auto form = Shown();
        Child<QCheckBox>(*form, "CheckBox1")->setChecked(true);
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn5"), Qt::LeftButton);
        QVERIFY(ProgramGuide().GuideWithCodeplug);
        QCOMPARE(programModes_, std::vector<bool>{true});
        QVERIFY(!form->isVisible());
    }

    // With character set 1 the German file is written: byte 2 holds 1, byte 100 the fill byte, and
    // the stored language digit becomes 1. Afterwards the gauge stays at 100 and Program is
    // enabled again.
    void aGermanGuideIsWrittenForAGermanCodeplug() {
        const QString german = WriteGuideFile(dir_.filePath(QStringLiteral("de.s2")), 65536, 1);
        const QString english = WriteGuideFile(dir_.filePath(QStringLiteral("en.s2")), 65536, 0);
        ChoosePaths(english, german);
        characterSet_ = 1;
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(written_.size(), std::size_t{1});
        QCOMPARE(int(written_[0][2]), 1);
        QCOMPARE(int(written_[0][100]), 0x41);
        QCOMPARE(ProgramGuide().GuideLanguageDigit, QStringLiteral("1"));
        QCOMPARE(BoxTexts(), QStringList{QStringLiteral("Write user guide successfully.")});
        QCOMPARE(boxes_.shown[0].caption, QStringLiteral("Information"));
        QCOMPARE(Child<QProgressBar>(*form, "CGauge1")->value(), 100);
        QVERIFY(Child<QPushButton>(*form, "BitBtn3")->isEnabled());
        QVERIFY(!form->Writing());
    }

    // With the default character set 0, the English slot must hold an English file. A German one
    // there is refused as a language mismatch and empties both stored paths and the edit.
    void aMismatchedOrShortFileWritesNothingAndEmptiesThePaths() {
        const QString german = WriteGuideFile(dir_.filePath(QStringLiteral("de.s2")), 65536, 1);
        const QString shortFile = WriteGuideFile(dir_.filePath(QStringLiteral("s.s2")), 65535, 0);
        // English codeplug, German-language file in the English slot: a mismatch.
        ChoosePaths(german, german);
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(BoxTexts(),
                 QStringList{QStringLiteral("Invalid User Guide file. (Language mismatch)")});
        QVERIFY(written_.empty());
        QVERIFY(ProgramGuide().EnglishGuidePath.isEmpty());
        QVERIFY(ProgramGuide().GermanGuidePath.isEmpty());
        QVERIFY(Child<QLineEdit>(*form, "ed_archPath1")->text().isEmpty());

        boxes_.shown.clear();
        // A file of 65535 bytes, one short of 65536, is refused as invalid and must leave the
        // guide buffer all zero.
        ChoosePaths(shortFile, german);
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(BoxTexts(), QStringList{QStringLiteral("Invalid User Guide file.")});
        QVERIFY(written_.empty());
        // No stale bytes of the German file remain for a later write.
        for (std::uint8_t b : ProgramGuide().GuideBuffer) QCOMPARE(int(b), 0);
    }

    // Character set 3 takes neither guide: nothing is written, no box appears, and both stored
    // paths are emptied.
    void anotherCharacterSetWritesNothingAndEmptiesThePaths() {
        const QString english = WriteGuideFile(dir_.filePath(QStringLiteral("en.s2")), 65536, 0);
        ChoosePaths(english, english);
        characterSet_ = 3;
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        QVERIFY(written_.empty());
        QVERIFY(boxes_.shown.empty());
        QVERIFY(ProgramGuide().EnglishGuidePath.isEmpty());
        QVERIFY(ProgramGuide().GermanGuidePath.isEmpty());
    }

    // While the write runs, Apply is disabled and Writing() is true, and neither close() nor
    // Escape hides the window. Both work again once the write returns.
    void theWindowStaysOpenAndLockedDuringTheWrite() {
        const QString english = WriteGuideFile(dir_.filePath(QStringLiteral("en.s2")), 65536, 0);
        ChoosePaths(english, english);
        auto form = Shown();
        bool stayedOpen = false, locked = false;
        duringWrite_ = [&] {
            locked = !Child<QPushButton>(*form, "BitBtn5")->isEnabled() && form->Writing();
            form->close();
            QTest::keyClick(form.get(), Qt::Key_Escape);
            stayedOpen = form->isVisible();
        };
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        QVERIFY(locked);
        QVERIFY(stayedOpen);
        QVERIFY(Child<QPushButton>(*form, "BitBtn5")->isEnabled());
        form->close();
        QVERIFY(!form->isVisible());
    }

    // A writer result of kErrNoGoAhead still counts as one write but brings no success box, and
    // the English path is kept.
    void aFailedWriteShowsNoSuccessBox() {
        const QString english = WriteGuideFile(dir_.filePath(QStringLiteral("en.s2")), 65536, 0);
        ChoosePaths(english, english);
        writeResult_ = kErrNoGoAhead;
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(written_.size(), std::size_t{1});
        QVERIFY(boxes_.shown.empty());
        QCOMPARE(ProgramGuide().EnglishGuidePath, english);  // the file itself was sound
    }
};

}  // namespace q5

// The platform and theme variables are set before QApplication exists because it reads them when
// constructed. Offscreen lets windows show without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    q5::TForm2Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tform2_test.moc"
