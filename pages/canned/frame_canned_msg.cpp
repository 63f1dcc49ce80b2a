/*
 * Builds the Canned messages page widgets and ties them to CannedRules, which holds the values.
 * TakeSettings and GiveSettings pass straight to the rules. ShowValues writes Shown() into the
 * grid and the error edit, and StoreValues reads them back through Store(). Grid row 0 is a fixed
 * heading, so grid row r holds message r. Key filters cap typing in the message cells and the
 * error edit. The page's own event filter turns a mouse press on a tagged control into a host help
 * entry, and ReceiveShared keeps the rules' character set in step.
 */
#include "pages/canned/frame_canned_msg.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// Name of the widget property that holds a control's help number.
const char* const kTag = "Tag";
constexpr int kNumberColumnWidth = 64;
constexpr int kTextColumnWidth = 814;
constexpr int kRowHeight = 24;

// Copies the UTF-16 units unchanged; no character-set conversion takes place here.
std::u16string U16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}
QString FromU16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Message cells refuse further keys once the most characters that may be typed are in.
class MessageKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            auto* key = static_cast<QKeyEvent*>(event);
            // Only printable text counts as typing, so arrows, delete and other editing keys
            // always pass through.
            const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
            const bool backspace = key->key() == Qt::Key_Backspace;
            // With a selection, a typed key replaces text, so it is let through; returning true
            // swallows the key.
            if (edit && typing && !edit->hasSelectedText() &&
                !CannedRules::AcceptKey(U16(edit->text()), backspace))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class MessageDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only a QLineEdit editor gets the filter. The filter is parented to the edit, so it is
        // deleted together with it.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setObjectName(QStringLiteral("CannedMessageCellEditor"));
            edit->installEventFilter(new MessageKeyFilter(edit));
        }
        return editor;
    }
};

}  // namespace

TFrameCannedMsg::TFrameCannedMsg(CodeplugPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameCannedMsg"));
    BuildControls();
}

void TFrameCannedMsg::BuildControls() {
    auto* page = new QVBoxLayout(this);
    lb_header = new QLabel(QStringLiteral("Canned Message"), this);
    lb_header->setObjectName(QStringLiteral("lb_header"));
    QFont heading = lb_header->font();
    heading.setBold(true);
    lb_header->setFont(heading);
    page->addWidget(lb_header);

    auto* revision = new QHBoxLayout;
    lb_cpbFma_can_revsion_check1 = new QLabel(QStringLiteral("Version:"), this);
    lb_cpbFma_can_revsion_check1->setObjectName(QStringLiteral("lb_cpbFma_can_revsion_check1"));
    lb_cpbFma_can_revsion_check2 = new QLabel(this);
    lb_cpbFma_can_revsion_check2->setObjectName(QStringLiteral("lb_cpbFma_can_revsion_check2"));
    ed_cpbFma_can_revsion_check = new QLineEdit(this);
    ed_cpbFma_can_revsion_check->setObjectName(QStringLiteral("ed_cpbFma_can_revsion_check"));
    ed_cpbFma_can_revsion_check->setInputMask(QStringLiteral("99"));
    revision->addWidget(lb_cpbFma_can_revsion_check1);
    revision->addWidget(lb_cpbFma_can_revsion_check2);
    revision->addWidget(ed_cpbFma_can_revsion_check);
    revision->addStretch();
    page->addLayout(revision);

    TntStringGrid1 = new QTableWidget(this);
    TntStringGrid1->setObjectName(QStringLiteral("TntStringGrid1"));
    // Presses land on the grid's viewport, so the event filter maps them back to the grid to find
    // this help number.
    TntStringGrid1->setProperty(kTag, kGeneralHelpCannedMessages);
    TntStringGrid1->setColumnCount(2);
    TntStringGrid1->horizontalHeader()->setVisible(false);
    TntStringGrid1->verticalHeader()->setVisible(false);
    TntStringGrid1->setColumnWidth(0, kNumberColumnWidth);
    TntStringGrid1->setColumnWidth(1, kTextColumnWidth);
    TntStringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Only the text column gets the limiting editor; the number column has no editable items.
    TntStringGrid1->setItemDelegateForColumn(1, new MessageDelegate(TntStringGrid1));
    page->addWidget(TntStringGrid1, 1);

    auto* error = new QHBoxLayout;
    lb_err_canned_text_msg = new QLabel(QStringLiteral("Error Message :"), this);
    lb_err_canned_text_msg->setObjectName(QStringLiteral("lb_err_canned_text_msg"));
    lb_err_canned_text_msg->setProperty(kTag, kGeneralHelpCannedErrorMessage);
    ed_err_canned_text_msg = new QLineEdit(this);
    ed_err_canned_text_msg->setObjectName(QStringLiteral("ed_err_canned_text_msg"));
    ed_err_canned_text_msg->setProperty(kTag, kGeneralHelpCannedErrorMessage);
    // A stored error message may be longer than what can be typed: it is shown whole, and
    // typing stops at the limit.
    ed_err_canned_text_msg->setMaxLength(kCannedStoredLength);
    ed_err_canned_text_msg->installEventFilter(new MessageKeyFilter(ed_err_canned_text_msg));
    error->addWidget(lb_err_canned_text_msg);
    error->addWidget(ed_err_canned_text_msg, 1);
    page->addLayout(error);

    cs_Text_Can_Msg_items = new QSpinBox(this);
    cs_Text_Can_Msg_items->setObjectName(QStringLiteral("cs_Text_Can_Msg_items"));
    cs_Text_Can_Msg_items->setRange(1, kCannedGridRows);
    cs_Text_Can_Msg_items->setValue(kCannedGridRows);
    cs_Text_Can_Msg_items->setVisible(false);
    page->addWidget(cs_Text_Can_Msg_items);
    // The hidden row count only grows or shrinks the grid while every row holds a message.
    connect(cs_Text_Can_Msg_items, &QSpinBox::valueChanged, this, [this](int value) {
        for (const std::u16string& row : ReadControls().rows)
            if (row.empty()) return;
        // The row count is held to 1..kCannedGridRows, although the spin box already has that
        // range.
        SetRowCount(std::clamp(value, 1, kCannedGridRows));
    });

    // With rules_ still empty this gives 12 message rows, so 13 grid rows in total.
    SetRowCount(rules_.GridRows());
    // Installed once at build time, so widgets created later, such as cell editors, are not
    // watched for help clicks.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(kTag).isValid()) child->installEventFilter(this);
    TntStringGrid1->viewport()->installEventFilter(this);
}

void TFrameCannedMsg::SetUpOnce() {
    // The revision is kept but never shown.
    ed_cpbFma_can_revsion_check->setEnabled(false);
    ed_cpbFma_can_revsion_check->setVisible(false);
    lb_cpbFma_can_revsion_check1->setVisible(false);
    lb_cpbFma_can_revsion_check2->setVisible(false);
}

// Sets the grid to messageRows + 1 rows and creates items only for rows that are new, so existing
// rows keep their text. When the grid shrinks the loop does not run; for example going from 13
// rows to 21 rows creates items for rows 13 to 20.
void TFrameCannedMsg::SetRowCount(int messageRows) {
    const int old = TntStringGrid1->rowCount();
    TntStringGrid1->setRowCount(messageRows + 1);
    QFont cellFont(QStringLiteral("Tahoma"));
    cellFont.setPointSize(8);
    for (int row = std::max(0, old); row <= messageRows; ++row) {
        auto* number = new QTableWidgetItem(row == 0 ? QString() : QStringLiteral(" %1").arg(row));
        number->setFlags(Qt::ItemIsEnabled);
        TntStringGrid1->setItem(row, 0, number);
        auto* text = new QTableWidgetItem(row == 0 ? QStringLiteral(" Text") : QString());
        // The heading row and the number column have no editable flag, so only message cells can
        // be edited.
        if (row == 0) {
            text->setFlags(Qt::ItemIsEnabled);
        } else {
            text->setFont(cellFont);
        }
        TntStringGrid1->setItem(row, 1, text);
    }
}

CannedControls TFrameCannedMsg::ReadControls() const {
    CannedControls c;
    c.errorMessage = U16(ed_err_canned_text_msg->text());
    // Starts at 1 to skip the heading row; a row without an item reads as empty.
    for (int row = 1; row < TntStringGrid1->rowCount(); ++row) {
        const QTableWidgetItem* item = TntStringGrid1->item(row, 1);
        c.rows.push_back(item ? U16(item->text()) : std::u16string());
    }
    return c;
}

void TFrameCannedMsg::WriteControls(const CannedControls& c) {
    ed_err_canned_text_msg->setText(FromU16(c.errorMessage));
    // Resizing first makes sure that item(i + 1, 1) exists for every row written below.
    SetRowCount(static_cast<int>(c.rows.size()));
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        TntStringGrid1->item(static_cast<int>(i) + 1, 1)->setText(FromU16(c.rows[i]));
}

void TFrameCannedMsg::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameCannedMsg::ShowValues() {
    WriteControls(rules_.Shown());
    const QString revision = QString::fromStdString(rules_.RevisionText());
    lb_cpbFma_can_revsion_check2->setText(revision);
    const auto& r = rules_.Values().revision;
    // The hidden edit shows the two revision bytes as two characters.
    ed_cpbFma_can_revsion_check->setText(QString(QChar(r[0])) + QChar(r[1]));
}

int TFrameCannedMsg::StoreValues() {
    CannedControls c = ReadControls();
    const int result = rules_.Store(c);
    // Store cuts over-long texts in c, so writing c back shows what was kept; gaps left by empty
    // rows remain until the next ShowValues.
    WriteControls(c);
    return result;
}

void TFrameCannedMsg::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

void TFrameCannedMsg::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    // The character set changes only when the mask includes it.
    if (Has(handed, SharedValue::CharacterSet)) rules_.SetCharacterSet(shared.characterSet);
}

void TFrameCannedMsg::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // A caption is replaced only when the page file loads and its line is not empty; otherwise the
    // English default stays.
    if (pack.LoadPage(captionFileName)) {
        const QString version = pack.Text(kCannedLineVersion);
        if (!version.isEmpty()) lb_cpbFma_can_revsion_check1->setText(version);
        const QString error = pack.Text(kCannedLineErrorMessage);
        if (!error.isEmpty()) lb_err_canned_text_msg->setText(error);
    }
    // Values are shown again after the captions have loaded.
    if (pack.LanguageFilesOk()) ShowValues();
}

bool TFrameCannedMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        QObject* source = watched == TntStringGrid1->viewport() ? TntStringGrid1 : watched;
        const int tag = source->property(kTag).toInt();
        // Controls with no tag read as 0 and open no help.
        if (tag > 0) host_.ShowHelpEntry(tag);
    }
    // The press is passed on, so the control still handles the click.
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
