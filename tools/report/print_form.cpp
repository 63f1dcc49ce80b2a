/*
 * Shows the settings report of a codeplug in a read-only grid and saves the grid as a
 * tab-separated ".csv" file. ShowReportWindow loads the report captions for the language pack's
 * language, builds the rows with BuildReport, makes a TPrintForm, fills it and runs it through the
 * runner a test may install, or through exec() otherwise. FillReport places each row from
 * kReportFirstRow down, in grid columns 1 onwards, sizes the columns and trims the spare rows; the
 * filled_ flag makes every later call do nothing. SaveReport reads the text back out of the grid,
 * turns it into file bytes with ReportFileBytes and writes them with SaveReportFile, which asks
 * through the message sink before replacing a file.
 */
#include "tools/report/print_form.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/code_message_sink.h"
#include "model/codeplug.h"
#include "model/status_codes.h"
#include "pages/general/general_rules.h"
#include "texts/lang_pack.h"
#include "tools/report/report_captions.h"
#include "tools/report/report_save.h"
#include "tools/report/report_text.h"

namespace q5 {

namespace {
constexpr int kFirstColumnWidth = 20;
constexpr int kColumnPadding = 6;
// Spare rows below the last one: more after a report that ends with the canned messages.
constexpr int kSpareRows = 12;
// GSM codeplugs get two more spare rows than others.
constexpr int kSpareRowsGsm = 14;
// The file dialog's filters: ".csv" files first, then every file.
const char* const kSaveFilter = "Print Files ( *.csv);;All  ( *.* )";

// Function-local static holding the window runner; it stays empty until SetReportWindowRunner sets
// it.
std::function<void(TPrintForm&)>& Runner() {
    static std::function<void(TPrintForm&)> runner;
    return runner;
}
}  // namespace

void SetReportWindowRunner(std::function<void(TPrintForm&)> runner) {
    Runner() = std::move(runner);
}

void ShowReportWindow(QWidget* parent, CodeMessageSink& messages, const qelLangPack& langPack,
                      const Codeplug& codeplug, const QString& codeplugName) {
    ReportCaptionLookup captions =
        LanguageFileCaptions(langPack.BaseFolders(), langPack.Language());
    std::vector<ReportRow> rows = BuildReport(codeplug, captions);
    const bool gsm = GeneralRules::IsGsmType(codeplug.settings.blockA.cpb_Production_Type);
    TPrintForm form({messages, std::move(captions)}, std::move(rows), gsm, codeplugName, parent);
    // Filled before the runner gets the form, so a runner that never shows the window still finds
    // the grid filled.
    form.FillReport();
    if (Runner())
        Runner()(form);
    else
        form.exec();
}

TPrintForm::TPrintForm(const Services& services, std::vector<ReportRow> rows, bool gsmSections,
                       const QString& codeplugName, QWidget* parent)
    : QDialog(parent), services_(services), rows_(std::move(rows)), gsmSections_(gsmSections) {
    setObjectName(QStringLiteral("PrintForm"));
    const ReportTexts texts(services_.captions);
    setWindowTitle(QString::fromStdString(texts.Line("print.l", 7, "Settings Report")));

    // Only the file name of the codeplug appears in the header, e.g. "C:/data/site.cpl" shows
    // "site.cpl".
    header_ = new QLabel(QFileInfo(codeplugName).fileName());
    header_->setObjectName(QStringLiteral("lb_print_header"));
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);

    grid_ = new QTableWidget(0, kReportGridColumns);
    grid_->setObjectName(QStringLiteral("TntStringGrid1"));
    grid_->setFont(QFont(QStringLiteral("Tahoma"), 8));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    // Column 0 is narrower than a header section's default minimum.
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->hide();
    // Row height is the font height plus 4, room for the 2-pixel top padding the style sheet adds
    // to each item.
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 4);
    grid_->setStyleSheet(
        QStringLiteral("QTableWidget::item { padding-left: 2px; padding-top: 2px; }"));

    exit_ = new QPushButton(QString::fromStdString(texts.Line("print.l", 5, "Exit")));
    exit_->setObjectName(QStringLiteral("TntButton1"));
    save_ = new QPushButton(QString::fromStdString(texts.Line("print.l", 6, "Save")));
    save_->setObjectName(QStringLiteral("TntButton2"));
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    connect(save_, &QPushButton::clicked, this, &TPrintForm::SaveReport);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(header_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(grid_, 1);
    resize(900, 600);
}

void TPrintForm::showEvent(QShowEvent* event) {
    FillReport();
    QDialog::showEvent(event);
}

void TPrintForm::FillReport() {
    if (filled_) return;
    filled_ = true;
    // Painting is switched off while the items go in and switched back on at the end.
    grid_->setUpdatesEnabled(false);
    // The full row count is set first so every setItem below has a row to land in; it is trimmed
    // at the end.
    grid_->setRowCount(kReportGridRows);
    // Rows that do not fit below kReportFirstRow are dropped from the grid, and so from the saved
    // file too.
    const int last =
        std::min<int>(static_cast<int>(rows_.size()), kReportGridRows - kReportFirstRow);
    for (int i = 0; i < last; ++i) {
        const ReportRow& row = rows_[static_cast<std::size_t>(i)];
        // The grid has columns 1 to 15 for a row's cells; column 0 stays empty.
        const int cells = std::min<int>(static_cast<int>(row.size()), kReportGridColumns - 1);
        for (int c = 0; c < cells; ++c) {
            const std::string& text = row[static_cast<std::size_t>(c)];
            // Empty cells get no item at all, so item() returns null for them later, both here and
            // in SaveReport.
            if (!text.empty())
                grid_->setItem(kReportFirstRow + i, c + 1,
                               new QTableWidgetItem(QString::fromStdString(text)));
        }
    }
    const QFontMetrics metrics(grid_->font());
    // Each report column gets the width of its widest text plus kColumnPadding, so a column with
    // no text is 6 pixels wide.
    grid_->setColumnWidth(0, kFirstColumnWidth);
    for (int c = 1; c < kReportGridColumns; ++c) {
        int widest = 0;
        for (int r = kReportFirstRow; r < kReportFirstRow + last; ++r)
            if (const QTableWidgetItem* item = grid_->item(r, c))
                widest = std::max(widest, metrics.horizontalAdvance(item->text()));
        grid_->setColumnWidth(c, widest + kColumnPadding);
    }
    const int spare = gsmSections_ ? kSpareRowsGsm : kSpareRows;
    // Keeps the filled rows plus the spare ones, capped at the grid size: with 100 report rows a
    // non-GSM report keeps kReportFirstRow + 112 rows.
    grid_->setRowCount(std::min(kReportGridRows, kReportFirstRow + last + spare));
    grid_->setUpdatesEnabled(true);
}

QString TPrintForm::ChooseFile() {
    // A chooser from Services replaces the file dialog entirely.
    if (services_.chooseFile) return services_.chooseFile(this);
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromLatin1(kSaveFilter));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The replace question is ours (-17).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancelling, or accepting with no file selected, gives an empty name, which SaveReport treats
    // as "do not save".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void TPrintForm::SaveReport() {
    QString path = ChooseFile();
    if (path.isEmpty()) return;
    // A name without a suffix gets ".csv": "report" becomes "report.csv", while "report.txt" is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");

    // The file holds what the grid holds.
    FillReport();
    std::vector<ReportRow> rows;
    // Every grid row from kReportFirstRow to the trimmed row count is written, spare rows
    // included; a cell without an item becomes an empty string.
    for (int r = kReportFirstRow; r < grid_->rowCount(); ++r) {
        ReportRow row;
        for (int c = 1; c < kReportGridColumns; ++c) {
            const QTableWidgetItem* item = grid_->item(r, c);
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        rows.push_back(std::move(row));
    }
    CodeMessageSink& messages = services_.messages;
    // The replace question is asked through the message sink; only a Yes answer lets the existing
    // file be replaced.
    const ReportSaveResult result = SaveReportFile(path, ReportFileBytes(rows), [&messages] {
        return messages.ShowCodeMessage(kAskReplaceCsv, MessageStyle::Question) == kButtonYes;
    });
    // Only a full disk and a failed save are reported here; any other result code shows nothing
    // more.
    if (result.code == kErrDiskFull)
        messages.ShowCodeMessage(kErrDiskFull, MessageStyle::Warning);
    else if (result.code == kErrReportNotSaved)
        messages.ShowCodeMessageWithReason(kErrReportNotSaved, MessageStyle::Error,
                                           result.reason.toStdString());
}

}  // namespace q5
