// Builds the user manual's PDF from its Markdown text at build time:
//   q5qel-manual-pdf MANUAL.md OUT.pdf
// Pictures named in the text are looked up beside the Markdown file and scaled down to the
// page width; tables get ruled cells; every top-level section starts on a new page.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace {

// Text width of an A4 page inside 2 cm margins, in the 96 dpi units that image sizes are given
// in.
constexpr double kTextWidth = (21.0 - 4.0) / 2.54 * 96.0;

void ScalePictures(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QVariant data = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
            const QImage picture = data.value<QImage>();
            if (picture.isNull()) continue;
            doc.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            const double scale = std::min(1.0, kTextWidth / picture.width());
            image.setWidth(picture.width() * scale);
            image.setHeight(picture.height() * scale);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

// Columns share the width by the length of their longest text, so a column of short codes stays
// narrow beside a column of sentences.
QList<QTextLength> ColumnWidths(const QTextTable& table) {
    QList<double> weight(table.columns(), 8.0);
    for (int c = 0; c < table.columns(); ++c) {
        for (int r = 0; r < table.rows(); ++r) {
            const QTextTableCell cell = table.cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            weight[c] = std::max(weight[c], std::min(60.0, double(cursor.selectedText().size())));
        }
    }
    double total = 0;
    for (double w : weight) total += w;
    QList<QTextLength> widths;
    for (double w : weight) widths << QTextLength(QTextLength::PercentageLength, 100.0 * w / total);
    return widths;
}

void RuleTables(QTextDocument& doc) {
    QSet<QTextTable*> done;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (table == nullptr || done.contains(table)) continue;
        done.insert(table);
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::gray);
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(ColumnWidths(*table));
        table->setFormat(format);
    }
}

void BreakBeforeSections(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2) continue;
        if (first) {  // the first section follows the title and contents on page 1
            first = false;
            continue;
        }
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Lays the document out on the writer's pages and draws them one by one, with the page number
// at the foot of each.
void PrintPages(QTextDocument& doc, QPdfWriter& pdf) {
    QPainter painter(&pdf);
    doc.documentLayout()->setPaintDevice(&pdf);
    const QRectF body = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QFontMetricsF metrics(doc.defaultFont(), &pdf);
    const double footer = 3 * metrics.height();
    const QSizeF page(body.width(), body.height() - footer);
    doc.setPageSize(page);
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) pdf.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(QFont(doc.defaultFont(), &pdf));
        painter.drawText(
            QRectF(0, body.height() - metrics.height(), page.width(), metrics.height()),
            Qt::AlignRight, QString::number(i + 1));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // A build step: it never shows a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: q5qel-manual-pdf MANUAL.md OUT.pdf\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "q5qel-manual-pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());

    QTextDocument doc;
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    doc.setDefaultFont(font);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    if (doc.isEmpty()) {
        std::fprintf(stderr, "q5qel-manual-pdf: %s is empty\n", argv[1]);
        return 1;
    }
    ScalePictures(doc);
    RuleTables(doc);
    BreakBeforeSections(doc);

    // Written to a temporary file first, so a failed run never leaves half a manual behind.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "q5qel-manual-pdf: cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter pdf(&out);
        pdf.setTitle(QStringLiteral("Q5 QEL Programming Manual"));
        pdf.setCreator(QStringLiteral("Q5 QEL"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 18, 20, 15), QPageLayout::Millimeter));
        PrintPages(doc, pdf);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "q5qel-manual-pdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
