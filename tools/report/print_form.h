#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "tools/report/report_builder.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace q5 {

class CodeMessageSink;
class qelLangPack;
struct Codeplug;

// The settings report window: the rows of the report in a grid, saved as a tab-separated
// ".csv" file. It shows the report on screen; it has no paper output of its own.
class TPrintForm : public QDialog {
    Q_OBJECT
  public:
    struct Services {
        CodeMessageSink& messages;
        // Language file lines (print.l, vt.l and the pages' caption files).
        ReportCaptionLookup captions;
        // The save dialog; an empty name when cancelled. Not set: a file dialog.
        std::function<QString(QWidget* parent)> chooseFile = {};
    };

    // rows: the report of the codeplug, codeplugName its full name; gsmSections when the report
    // ends with the GSM and Canned Message sections.
    TPrintForm(const Services& services, std::vector<ReportRow> rows, bool gsmSections,
               const QString& codeplugName, QWidget* parent = nullptr);

    // Fills the grid (done once, when the window is first shown or asked for).
    void FillReport();
    // "Save": asks for the file and writes the grid.
    void SaveReport();

    QTableWidget* Grid() const { return grid_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString ChooseFile();

    Services services_;
    std::vector<ReportRow> rows_;
    bool gsmSections_ = false;
    bool filled_ = false;
    QLabel* header_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* save_ = nullptr;
};

// The Printer command's last step: the report of codeplug (its working settings hold the pages'
// values) in a modal report window with the texts of the language pack's language.
void ShowReportWindow(QWidget* parent, CodeMessageSink& messages, const qelLangPack& langPack,
                      const Codeplug& codeplug, const QString& codeplugName);

// How ShowReportWindow runs the window: exec() unless a test replaces it.
void SetReportWindowRunner(std::function<void(TPrintForm&)> runner);

}  // namespace q5
