// The one smoke test of the real message box: a timer answers it as a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "model/status_codes.h"
#include "shell/widget_message_box_presenter.h"

namespace q5 {

class MessageBoxWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    // A zero-delay single shot runs once the modal box's event loop is spinning inside Show. It
    // records the text, caption and icon before answering No, which Show must return as kButtonNo.
    void ShowsTheRequestAndReturnsTheButtonNumber() {
        QString seenText;
        QString seenCaption;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seenText = box->text();
            seenCaption = box->windowTitle();
            seenIcon = box->icon();
            box->button(QMessageBox::No)->click();
        });
        WidgetMessageBoxPresenter presenter;
        const int answer = presenter.Show({QStringLiteral("Quit?"), QStringLiteral("Attention"),
                                           MessageIcon::Question, MessageButtons::YesNo});
        QCOMPARE(answer, kButtonNo);
        QCOMPARE(seenText, QStringLiteral("Quit?"));
        QCOMPARE(seenCaption, QStringLiteral("Attention"));
        QCOMPARE(seenIcon, QMessageBox::Question);

        // Closing a retry question with Escape counts as Cancel.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Escape on a Retry/Cancel box returns kButtonCancel.
        QCOMPARE(presenter.Show({QStringLiteral("Try again?"), QStringLiteral("Retry"),
                                 MessageIcon::Question, MessageButtons::RetryCancel}),
                 kButtonCancel);

        // The save question: Save and Discard answer as Yes and No, Escape cancels.
        const MessageBoxRequest save{QStringLiteral("Save?"), QStringLiteral("Attention"),
                                     MessageIcon::Question, MessageButtons::SaveDiscardCancel};
        // NoButton marks the Escape case. Each pass queues its own timer before calling Show, so
        // every answer meets its own box.
        for (const auto& [button, expected] :
             {std::pair{QMessageBox::Save, kButtonYes}, std::pair{QMessageBox::Discard, kButtonNo},
              std::pair{QMessageBox::NoButton, kButtonCancel}}) {
            // Captures the button by value because the loop variable changes on the next pass.
            QTimer::singleShot(0, [button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                if (button == QMessageBox::NoButton)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->button(button)->click();
            });
            QCOMPARE(presenter.Show(save), expected);
        }
    }
};

}  // namespace q5

// QTEST_MAIN creates the application object that the real message box needs.
QTEST_MAIN(q5::MessageBoxWidgetTest)
#include "message_box_widget_test.moc"
