// The switches set from the command line give exactly the file that switching them in the
// window and saving gives.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/decode_all.h"
#include "tests/pages/driver/busy_settings.h"
#include "tests/pages/program_window.h"

using namespace q5;

namespace {

enum class Switch { SelfProgramming, Ota, Both };

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(Switch)

class SwitchInWindowTest : public QObject, protected test::ProgramWindow {
    Q_OBJECT

    // The busy codeplug of that start, saved to a file.
    QString WriteBusy(const test::Start& start) {
        Codeplug codeplug;
        codeplug.image = MakeFactoryDefaultImage(test::IdentityOf(start));
        LoadFieldOffsets(codeplug, codeplug.image.ModelCode());
        LoadSectionPointers(codeplug);
        SilentMessageSink sink;
        DecodeAll(codeplug, sink);
        test::MakeBusy(codeplug.settings, start);
        const QString path = QDir(dir_->path()).filePath(QStringLiteral("busy.cp"));
        return SaveCodeplugFile(codeplug, path.toStdString()) == 1 ? path : QString();
    }

  private slots:
    void cleanup() { StopProgram(); }

    void setGivesTheFileTheWindowSaves_data() {
        QTest::addColumn<bool>("menuAtStart");
        QTest::addColumn<bool>("otaAtStart");
        QTest::addColumn<Switch>("which");
        QTest::newRow("self programming on") << false << false << Switch::SelfProgramming;
        QTest::newRow("self programming off") << true << false << Switch::SelfProgramming;
        QTest::newRow("OTA programming on") << false << false << Switch::Ota;
        QTest::newRow("OTA programming off") << false << true << Switch::Ota;
        QTest::newRow("OTA programming on beside the menu") << true << false << Switch::Ota;
        QTest::newRow("both on") << false << false << Switch::Both;
    }

    void setGivesTheFileTheWindowSaves() {
        QFETCH(bool, menuAtStart);
        QFETCH(bool, otaAtStart);
        QFETCH(Switch, which);
        QVERIFY(StartProgram());
        messages_.presetAnswer = kButtonYes;
        test::Start start;
        start.selfProgrammingMenu = start.spProfileFlag = menuAtStart;
        start.otaProgramming = start.otaProfileFlag = otaAtStart;
        const QString busy = WriteBusy(start);
        QVERIFY(!busy.isEmpty());

        // In the window: the switch's page, one click (Password / OTA first, as the tree
        // orders them), Save As.
        form_->OpenFiles({busy});
        QCOMPARE(form_->OpenWindowCount(), 1);
        QStringList edits;
        if (which != Switch::SelfProgramming) {
            QVERIFY(Select(kCaptionPasswordOta));
            const char* name =
                otaAtStart ? "rb_cpfFma_Rf_Programming_Disable" : "rb_cpfFma_Rf_Programming_Enable";
            auto* button = Control<QRadioButton>(PageKind::Password, name);
            QVERIFY(button);
            QVERIFY(!button->isChecked());
            button->click();
            edits << QStringLiteral("cpfFma_Rf_Programming_Disabled=%1").arg(otaAtStart ? 0 : 1);
        }
        if (which != Switch::Ota) {
            QVERIFY(Select(kCaptionFeatures));
            auto* box = Control<QCheckBox>(PageKind::Features, "ck_cpfUif_Self_Prgm_Option");
            QVERIFY(box);
            QCOMPARE(box->isChecked(), menuAtStart);
            box->click();
            edits << QStringLiteral("cpfUif_Self_Prgm_Option=%1").arg(menuAtStart ? 0 : 1);
        }
        const QString saved = QDir(dir_->path()).filePath(QStringLiteral("window.cp"));
        chooser_.saveAnswers.push_back(saved);
        form_->SaveAs();
        QVERIFY2(QFileInfo::exists(saved), "Save As wrote nothing");

        // From the command line.
        const QString set = QDir(dir_->path()).filePath(QStringLiteral("set.cp"));
        QProcess cli;
        cli.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-cli"),
                  QStringList{QStringLiteral("set"), busy, set} + edits);
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);

        const QByteArray fromWindow = Bytes(saved);
        QVERIFY(!fromWindow.isEmpty());
        // The switch changed the file: the comparison is not of two untouched copies.
        QVERIFY(fromWindow != Bytes(busy));
        if (Bytes(set) != fromWindow) {
            // Name the settings that differ.
            QProcess diff;
            diff.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-cli"),
                       {QStringLiteral("diff"), saved, set});
            diff.waitForFinished(30000);
            QFAIL(qPrintable(QStringLiteral("window -> set:\n") +
                             QString::fromUtf8(diff.readAllStandardOutput())));
        }
    }

    // A code typed after the switch: the Code page is shown after it, so the last code keeps its
    // text in both.
    void aCodeTypedAfterTheSwitchGivesTheFileTheWindowSaves() {
        QVERIFY(StartProgram());
        messages_.presetAnswer = kButtonYes;
        const QString busy = WriteBusy({});
        QVERIFY(!busy.isEmpty());
        form_->OpenFiles({busy});
        QCOMPARE(form_->OpenWindowCount(), 1);
        QVERIFY(Select(kCaptionPasswordOta));
        auto* enable = Control<QRadioButton>(PageKind::Password, "rb_cpfFma_Rf_Programming_Enable");
        QVERIFY(enable);
        enable->click();
        ConfigTreeWidget* tree = Tree();  // rebuilt by the click
        QVERIFY(tree);
        QVERIFY(tree->SelectNode(tree->TreeModel().RicIndex(4)));
        QCOMPARE(Window()->VisiblePage(), PageKind::Code);
        Control<QLineEdit>(PageKind::Code, "ed_code")->setText(QStringLiteral("1654321"));
        const QString saved = QDir(dir_->path()).filePath(QStringLiteral("window.cp"));
        chooser_.saveAnswers.push_back(saved);
        form_->SaveAs();
        QVERIFY2(QFileInfo::exists(saved), "Save As wrote nothing");

        const QString set = QDir(dir_->path()).filePath(QStringLiteral("set.cp"));
        QProcess cli;
        cli.start(
            QStringLiteral(Q5QEL_BIN_DIR "/q5qel-cli"),
            {QStringLiteral("set"), busy, set, QStringLiteral("cpfFma_Rf_Programming_Disabled=1"),
             QStringLiteral("CodeText[4]=1654321")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(Bytes(set), Bytes(saved));
    }

    // The same for the "Enable Profile" list: the count chosen in the window, the bitmap dump
    // shows on the command line.
    void profileCountGivesTheFileTheWindowSaves() {
        QVERIFY(StartProgram());
        messages_.presetAnswer = kButtonYes;
        const QString busy = WriteBusy({});
        QVERIFY(!busy.isEmpty());
        form_->OpenFiles({busy});
        QCOMPARE(form_->OpenWindowCount(), 1);
        QVERIFY(Select(kCaptionProfile));
        auto* list = Control<QComboBox>(PageKind::ProfileOption, "cb_cplPsd_Profile_Enable");
        QVERIFY(list);
        list->setCurrentIndex(2);  // 3 profiles
        emit list->activated(2);
        const QString saved = QDir(dir_->path()).filePath(QStringLiteral("window.cp"));
        chooser_.saveAnswers.push_back(saved);
        form_->SaveAs();
        QVERIFY2(QFileInfo::exists(saved), "Save As wrote nothing");

        const QString set = QDir(dir_->path()).filePath(QStringLiteral("set.cp"));
        QProcess cli;
        cli.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-cli"),
                  {QStringLiteral("set"), busy, set, QStringLiteral("cplPsd_Profile_Enable=7")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        const QByteArray fromWindow = Bytes(saved);
        QVERIFY(fromWindow != Bytes(busy));
        QCOMPARE(Bytes(set), fromWindow);
    }
};

QTEST_MAIN(SwitchInWindowTest)
#include "switch_in_window_test.moc"
