// The logo converter window on the offscreen platform.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/status_codes.h"
#include "tools/logo/tform3.h"

namespace q5 {
namespace {

// Keeps each code it is asked to show and answers OK, so a failed open can be checked by its code.
class RecordingSink final : public CodeMessageSink {
  public:
    int ShowCodeMessage(int code, MessageStyle) override {
        codes.push_back(code);
        return kButtonOk;
    }
    std::vector<int> codes;
};

}  // namespace

class TForm3Test : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    RecordingSink messages_;
    QString answer_;  // what the picture chooser answers

    // Draws a 200 x 100 white picture with a black 50 x 25 corner. Scaled to 64 x 64, that corner
    // covers 16 columns (50/200 of 64) and 16 rows (25/100 of 64).
    QString Picture() {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(0, 0, 50, 25, Qt::black);  // a 16 x 16 logo corner
        const QString path = dir_.filePath(QStringLiteral("logo.png"));
        image.save(path);
        return path;
    }

    // Makes and shows a window whose picture chooser answers with answer_.
    std::unique_ptr<TForm3> Shown() {
        auto form = std::make_unique<TForm3>(
            messages_, [this](QWidget*) { return answer_; }, nullptr);
        form->show();
        return form;
    }

    template <typename T>
    static T* Child(QWidget& form, const char* name) {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no control %s", name);
        return child;
    }

  private slots:
    // ProgramLogo() is shared by all tests, so each one starts with a fresh pending logo and no
    // recorded codes.
    void init() {
        messages_.codes.clear();
        ProgramLogo() = PendingLogo{};
    }

    // Showing the window drops a logo left pending, starts with no picture and keeps the pager
    // button disabled.
    void showingClearsThePendingLogo() {
        ProgramLogo().LogoPending = true;
        auto form = Shown();
        QVERIFY(!ProgramLogo().LogoPending);
        QVERIFY(form->ChosenPicture().isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Power On Logo Converter"));
        QVERIFY(!Child<QPushButton>(*form, "TntBitBtn1")->isEnabled());
    }

    // Opening converts the chosen picture at once. The edit shows the full path, the label only
    // the file name, and a preview file is written.
    void openConvertsAndConverterToPagerMarksTheLogo() {
        answer_ = Picture();
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "TntBitBtn2"), Qt::LeftButton);
        QCOMPARE(form->ChosenPicture(), answer_);
        QCOMPARE(Child<QLineEdit>(*form, "ed_archPath1")->text(), answer_);
        QCOMPARE(Child<QLabel>(*form, "TntLabel6")->text(), QStringLiteral("logo.png"));
        QCOMPARE(form->Converted().picture.size(), QSize(64, 64));
        QVERIFY(!Child<QLabel>(*form, "Image1")->pixmap().isNull());
        QVERIFY(QFile::exists(LogoPreviewPath()));
        QPushButton* toPager = Child<QPushButton>(*form, "TntBitBtn1");
        QVERIFY(toPager->isEnabled());

        // Sending to the pager accepts the dialog and leaves the converted bytes pending. Byte 0
        // is expected full from the black corner and byte 63 empty.
        QTest::mouseClick(toPager, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(ProgramLogo().LogoPending);
        QCOMPARE(ProgramLogo().LogoBuffer[0], std::uint8_t{0xFF});  // the black corner
        QCOMPARE(ProgramLogo().LogoBuffer[63], std::uint8_t{0x00});
        QVERIFY(messages_.codes.empty());
    }

    // An empty chooser answer is a cancel and shows nothing. A file that holds no picture reports
    // kErrPictureOpen once and leaves nothing chosen.
    void cancelledOrFailedOpenConvertsNothing() {
        answer_.clear();
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "TntBitBtn2"), Qt::LeftButton);
        QVERIFY(form->ChosenPicture().isEmpty());
        QVERIFY(messages_.codes.empty());

        answer_ = dir_.filePath(QStringLiteral("broken.png"));
        QFile broken(answer_);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no picture");
        broken.close();
        QTest::mouseClick(Child<QPushButton>(*form, "TntBitBtn2"), Qt::LeftButton);
        QVERIFY(form->ChosenPicture().isEmpty());
        QCOMPARE(messages_.codes, std::vector<int>{kErrPictureOpen});
        QVERIFY(!Child<QPushButton>(*form, "TntBitBtn1")->isEnabled());
    }

    // Typing alone neither presses Return nor moves focus, so editingFinished is emitted by hand.
    // The typed path becomes the choice but is never converted.
    void aTypedPathIsChosenButNotConverted() {
        auto form = Shown();
        QLineEdit* path = Child<QLineEdit>(*form, "ed_archPath1");
        path->setFocus();
        QTest::keyClicks(path, QStringLiteral("/somewhere/typed.png"));
        emit path->editingFinished();
        QCOMPARE(form->ChosenPicture(), QStringLiteral("/somewhere/typed.png"));
        QVERIFY(!Child<QPushButton>(*form, "TntBitBtn1")->isEnabled());
        QVERIFY(form->Converted().bmp.isEmpty());
    }

    // Cancel after a successful conversion hides the window without marking the logo pending.
    void cancelLeavesNothingPending() {
        answer_ = Picture();
        auto form = Shown();
        QTest::mouseClick(Child<QPushButton>(*form, "TntBitBtn2"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(!ProgramLogo().LogoPending);
    }
};

}  // namespace q5

// The offscreen platform is set before QApplication reads it.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    q5::TForm3Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tform3_test.moc"
