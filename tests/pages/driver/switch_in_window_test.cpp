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
#include "tests/pages/page_round_trip.h"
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
        Codeplug codeplug = test::DecodedImage(MakeFactoryDefaultImage(test::IdentityOf(start)));
        test::MakeBusy(codeplug.settings, start);
        const QString path = QDir(dir_->path()).filePath(QStringLiteral("busy.cp"));
        return SaveCodeplugFile(codeplug, path.toStdString()) == 1 ? path : QString();
    }

    // The program started with the busy codeplug of that start open: its file, or "".
    QString OpenBusy(const test::Start& start) {
        if (!StartProgram()) return {};
        messages_.presetAnswer = kButtonYes;
        const QString busy = WriteBusy(start);
        if (busy.isEmpty()) return {};
        form_->OpenFiles({busy});
        return form_->OpenWindowCount() == 1 ? busy : QString();
    }

    QString WindowFile() const { return QDir(dir_->path()).filePath(QStringLiteral("window.cp")); }
    QString SetFile() const { return QDir(dir_->path()).filePath(QStringLiteral("set.cp")); }

    // Save As from the window to WindowFile(): its bytes, empty when nothing was written.
    QByteArray SaveFromWindow() {
        chooser_.saveAnswers.push_back(WindowFile());
        form_->SaveAs();
        return Bytes(WindowFile());
    }
    // q5qel-cli set of in with the edits into SetFile(): its bytes, empty when set failed.
    QByteArray SetFromCommandLine(const QString& in, const QStringList& edits) {
        QProcess cli;
        cli.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-cli"),
                  QStringList{QStringLiteral("set"), in, SetFile()} + edits);
        if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
        return Bytes(SetFile());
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
        test::Start start;
        start.selfProgrammingMenu = start.spProfileFlag = menuAtStart;
        start.otaProgramming = start.otaProfileFlag = otaAtStart;
        const QString busy = OpenBusy(start);
        QVERIFY(!busy.isEmpty());

        // In the window: the switch's page, one click (Password / OTA first, as the tree
        // orders them), Save As.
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
        const QByteArray fromWindow = SaveFromWindow();
        QVERIFY2(!fromWindow.isEmpty(), "Save As wrote nothing");
        const QByteArray fromSet = SetFromCommandLine(busy, edits);
        QVERIFY2(!fromSet.isEmpty(), "q5qel-cli set failed");

        // The switch changed the file: the comparison is not of two untouched copies.
        QVERIFY(fromWindow != Bytes(busy));
        if (fromSet != fromWindow) {
            // Name the settings that differ.
            QProcess diff;
            diff.start(QStringLiteral(Q5QEL_BIN_DIR "/q5qel-cli"),
                       {QStringLiteral("diff"), WindowFile(), SetFile()});
            diff.waitForFinished(30000);
            QFAIL(qPrintable(QStringLiteral("window -> set:\n") +
                             QString::fromUtf8(diff.readAllStandardOutput())));
        }
    }

    // A code typed after the switch: the Code page is shown after it, so the last code keeps its
    // text in both.
    void aCodeTypedAfterTheSwitchGivesTheFileTheWindowSaves() {
        const QString busy = OpenBusy({});
        QVERIFY(!busy.isEmpty());
        QVERIFY(Select(kCaptionPasswordOta));
        auto* enable = Control<QRadioButton>(PageKind::Password, "rb_cpfFma_Rf_Programming_Enable");
        QVERIFY(enable);
        enable->click();
        ConfigTreeWidget* tree = Tree();  // rebuilt by the click
        QVERIFY(tree);
        QVERIFY(tree->SelectNode(tree->TreeModel().RicIndex(4)));
        QCOMPARE(Window()->VisiblePage(), PageKind::Code);
        Control<QLineEdit>(PageKind::Code, "ed_code")->setText(QStringLiteral("1654321"));
        const QByteArray fromWindow = SaveFromWindow();
        QVERIFY2(!fromWindow.isEmpty(), "Save As wrote nothing");
        QCOMPARE(SetFromCommandLine(busy, {QStringLiteral("cpfFma_Rf_Programming_Disabled=1"),
                                           QStringLiteral("CodeText[4]=1654321")}),
                 fromWindow);
    }

    // The same for the "Enable Profile" list: the count chosen in the window, the bitmap dump
    // shows on the command line.
    void profileCountGivesTheFileTheWindowSaves() {
        const QString busy = OpenBusy({});
        QVERIFY(!busy.isEmpty());
        QVERIFY(Select(kCaptionProfile));
        auto* list = Control<QComboBox>(PageKind::ProfileOption, "cb_cplPsd_Profile_Enable");
        QVERIFY(list);
        list->setCurrentIndex(2);  // 3 profiles
        emit list->activated(2);
        const QByteArray fromWindow = SaveFromWindow();
        QVERIFY2(!fromWindow.isEmpty(), "Save As wrote nothing");
        QVERIFY(fromWindow != Bytes(busy));
        QCOMPARE(SetFromCommandLine(busy, {QStringLiteral("cplPsd_Profile_Enable=7")}), fromWindow);
    }
};

QTEST_MAIN(SwitchInWindowTest)
#include "switch_in_window_test.moc"
