/*
 * Tests the canned message page widget through a fake page host and a language folder holding a
 * numbered caption page made in initTestCase. The Shown helper builds a frame and calls
 * TakeSettings, SetUpOnce, ShowValues and show in that order, and tests then work on the grid, its
 * cell editor and the error message edit found by object name. Checks cover the grid layout, the
 * 39-character typing limit, compaction on store and the saved file, character set conversion
 * received as a shared value, an unedited round trip and the captions. One test writes a picture
 * only when an environment variable names a folder.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "model/code_message_sink.h"
#include "model/codeplug_file.h"
#include "model/decode_all.h"
#include "model/factory_default.h"
#include "model/working_settings.h"
#include "pages/canned/frame_canned_msg.h"
#include "tests/pages/numbered_language_page.h"
#include "tests/pages/page_round_trip.h"
#include "tests/shell/fake_page_host.h"
#include "texts/lang_pack.h"

using namespace q5;

namespace {

// Decodes the factory default image for an identity with production type 0xC.
Codeplug GsmCodeplug() {
    PagerIdentity gsm;
    gsm.productionType = 0xC;
    return test::DecodedImage(MakeFactoryDefaultImage(gsm));
}

}  // namespace

class FrameCannedMsgTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Reads the caption file written into dir_ during initTestCase.
    qelLangPack pack_;
    FakePageHost host_;

    // The frame is returned as an owning pointer so each test keeps it alive while it uses the
    // grid and editors found in it.
    std::unique_ptr<TFrameCannedMsg> Shown(const WorkingSettings& settings) {
        auto frame = std::make_unique<TFrameCannedMsg>(host_);
        frame->TakeSettings(settings);
        frame->SetUpOnce();
        frame->ShowValues();
        frame->show();
        return frame;
    }
    static QTableWidget* Grid(QWidget& frame) {
        // The grid is found by object name; null if the page names it differently.
        return frame.findChild<QTableWidget*>(QStringLiteral("TntStringGrid1"));
    }

  private slots:
    void initTestCase() {
        // Writes canned.l with captions numbered from the prefix "C", which the captions test
        // expects as "C0" and "C1".
        QVERIFY(test::MakeLanguageFolderWithNumberedPage(dir_.path(), QStringLiteral("canned.l"),
                                                         QStringLiteral("C"), 2));
        pack_.SetBaseFolders({dir_.path()});
        QVERIFY(pack_.CheckLanguageFiles(kLanguageEnglish));
        host_.langPack = &pack_;
    }

    // The grid has a header row plus twelve numbered rows, so 13 rows in all, and the revision
    // edit stays hidden.
    void theGridHasTwelveNumberedRowsAndAHiddenRevision() {
        auto frame = Shown(GsmCodeplug().settings);
        QTableWidget* grid = Grid(*frame);
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 13);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral(" Text"));
        QCOMPARE(grid->item(12, 0)->text(), QStringLiteral(" 12"));
        QVERIFY(!frame->findChild<QLineEdit*>(QStringLiteral("ed_cpbFma_can_revsion_check"))
                     ->isVisibleTo(frame.get()));
        // The grid carries a "Tag" property that must be 168.
        QCOMPARE(grid->property("Tag").toInt(), 168);
    }

    void aFortiethCharacterIsRefused() {
        auto frame = Shown(GsmCodeplug().settings);
        QTableWidget* grid = Grid(*frame);
        grid->setCurrentCell(1, 1);
        // editItem opens the page's cell editor, a line edit found by its object name.
        grid->editItem(grid->item(1, 1));
        auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("CannedMessageCellEditor"));
        QVERIFY(editor);
        // Of 45 typed keys only 39 are kept; Backspace still works at the limit.
        QTest::keyClicks(editor, QString(45, QLatin1Char('x')));
        QCOMPARE(editor->text().size(), 39);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(editor->text().size(), 38);

        auto* error = frame->findChild<QLineEdit*>(QStringLiteral("ed_err_canned_text_msg"));
        // The error message edit has the same 39-character limit.
        QTest::keyClicks(error, QString(45, QLatin1Char('e')));
        QCOMPARE(error->text().size(), 39);
    }

    void aStoreCompactsTheMessagesAndASaveKeepsThem() {
        Codeplug codeplug = GsmCodeplug();
        auto frame = Shown(codeplug.settings);
        QTableWidget* grid = Grid(*frame);
        // Rows 1, 3 and 5 are filled; storing compacts them into slots 1 to 3.
        grid->item(1, 1)->setText(QStringLiteral("Yes"));
        grid->item(3, 1)->setText(QStringLiteral("No"));
        grid->item(5, 1)->setText(QStringLiteral("Later"));
        // Clearing the error message makes the store write the default error text.
        frame->findChild<QLineEdit*>(QStringLiteral("ed_err_canned_text_msg"))->clear();
        QCOMPARE(frame->StoreValues(), 1);
        frame->GiveSettings(codeplug.settings);

        const QString path = dir_.filePath(QStringLiteral("canned.cp"));
        // The settings are saved to a file and read back, so the check covers the file format as
        // well as the page.
        QCOMPARE(SaveCodeplugFile(codeplug, path.toStdString()), 1);
        Codeplug loaded;
        OpenCodeplugIdentity identity;
        SilentMessageSink sink;
        QCOMPARE(LoadCodeplugFile(loaded, identity, path.toStdString(), sink), 1);
        const TextSettings& t = loaded.settings.texts;
        QCOMPARE(t.CannedMessageCount, std::uint16_t{3});
        QCOMPARE(QString::fromLatin1(t.CannedMessages[0].data()),
                 QStringLiteral("Error canned message."));
        QCOMPARE(QString::fromLatin1(t.CannedMessages[1].data()), QStringLiteral("Yes"));
        QCOMPARE(QString::fromLatin1(t.CannedMessages[2].data()), QStringLiteral("No"));
        QCOMPARE(QString::fromLatin1(t.CannedMessages[3].data()), QStringLiteral("Later"));
    }

    void germanTextIsShownAndStoredInThePagerSet() {
        // Slot 1 holds a single pager byte, length 2 with the terminator, as the only message.
        WorkingSettings s = GsmCodeplug().settings;
        s.texts.CannedMessages[1] = {};
        s.texts.CannedMessages[1][0] = 0x5B;
        s.texts.CannedMessageLength[1] = 2;
        s.texts.CannedMessageCount = 1;
        s.texts.CannedSlotCount = 2;
        auto frame = std::make_unique<TFrameCannedMsg>(host_);
        frame->TakeSettings(s);
        SharedValues shared;
        shared.characterSet = 1;
        // The character set arrives as a shared value before ShowValues, so the grid shows the
        // converted text.
        frame->ReceiveShared(shared, Mask(SharedValue::CharacterSet));
        frame->ShowValues();
        QTableWidget* grid = Grid(*frame);
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Ä"));
        grid->item(2, 1)->setText(QStringLiteral("Öl"));
        QCOMPARE(frame->StoreValues(), 1);
        // The typed German text is stored as pager bytes in slot 2.
        QCOMPARE(frame->Rules().Values().texts[2], std::string("\x5Cl"));
    }

    // With Q5QEL_SCREENSHOT_DIR set, the page is saved as a picture for the documentation.
    void screenshot() {
        const QString folder = qEnvironmentVariable("Q5QEL_SCREENSHOT_DIR");
        // The test is skipped unless Q5QEL_SCREENSHOT_DIR names a folder.
        if (folder.isEmpty()) QSKIP("Q5QEL_SCREENSHOT_DIR is not set");
        auto frame = Shown(GsmCodeplug().settings);
        QTableWidget* grid = Grid(*frame);
        const char* const samples[] = {"Yes", "No", "On my way", "Call me back",
                                       "In a meeting, will call later"};
        // Rows 1 to 5 get the five sample texts; row 0 is the header.
        for (int i = 0; i < 5; ++i) grid->item(i + 1, 1)->setText(QLatin1String(samples[i]));
        frame->findChild<QLineEdit*>(QStringLiteral("ed_err_canned_text_msg"))
            ->setText(QStringLiteral("Error canned message."));
        frame->resize(1000, 460);
        QVERIFY(frame->grab().save(QDir(folder).filePath(QStringLiteral("canned-page.png"))));
    }

    void aVisitWithoutEditsChangesNothing() {
        // Fifteen messages (more than the grid's usual twelve rows) and an error message longer
        // than can be typed.
        WorkingSettings s = GsmCodeplug().settings;
        TextSettings& t = s.texts;
        // Sixty characters, more than the 39 that can be typed, with the terminator counted in its
        // length of 61.
        const std::string error(60, 'E');
        std::copy(error.begin(), error.end(), t.CannedMessages[0].begin());
        t.CannedMessageLength[0] = 61;
        for (int i = 1; i <= 15; ++i) {
            const std::string text = "Message " + std::to_string(i);
            auto& slot = t.CannedMessages[static_cast<std::size_t>(i)];
            slot.fill('\0');
            std::copy(text.begin(), text.end(), slot.begin());
            t.CannedMessageLength[static_cast<std::size_t>(i)] =
                static_cast<std::uint16_t>(text.size() + 1);
        }
        t.CannedMessageCount = 15;
        t.CannedSlotCount = 16;
        auto frame = Shown(s);
        // The grid grows to a header row plus fifteen message rows.
        QCOMPARE(Grid(*frame)->rowCount(), 16);
        QCOMPARE(frame->StoreValues(), 1);
        WorkingSettings given = s;
        frame->GiveSettings(given);
        // Storing without edits must keep the overlong error message and all fifteen messages.
        QVERIFY(given.texts == s.texts);
    }

    void captionsComeFromTheCaptionFile() {
        auto frame = Shown(GsmCodeplug().settings);
        // Captions come from the file written in initTestCase: the error label gets C1 and the
        // revision label C0.
        frame->LoadCaptions(QStringLiteral("canned.l"));
        QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("lb_err_canned_text_msg"))->text(),
                 QStringLiteral("C1"));
        QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("lb_cpbFma_can_revsion_check1"))->text(),
                 QStringLiteral("C0"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots in
// declaration order.
QTEST_MAIN(FrameCannedMsgTest)
#include "frame_canned_msg_test.moc"
