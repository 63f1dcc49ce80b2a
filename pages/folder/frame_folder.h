/*
 * Declares the Folder settings page as a QWidget that also implements SettingPage, so the host
 * drives it through the overrides. The page's values live in a FolderRules object. ReadControls
 * and WriteControls convert between the row widgets and a FolderControls value, and FillLists
 * supplies the list items.
 */
#pragma once

// The Folder page: one row of controls per message folder, built in code.

#include <QWidget>
#include <array>

#include "pages/folder/folder_rules.h"
#include "shell/setting_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace q5 {

class TFrameFolder : public QWidget, public SettingPage {
    Q_OBJECT
  public:
    TFrameFolder(CodeplugPageHost& host, QWidget* parent = nullptr);

    PageKind Kind() const override { return PageKind::Folder; }
    // The page is its own widget, so the host is handed this object directly.
    QWidget* Widget() override { return this; }
    void TakeSettings(const WorkingSettings& settings) override;
    void ShowValues() override;
    int StoreValues() override;
    void GiveSettings(WorkingSettings& settings) const override;
    void LoadCaptions(const QString& captionFileName) override;
    void PublishShared(SharedValues& shared) const override;
    void ReceiveShared(const SharedValues& shared, SharedValueMask handed) override;
    // CheckFolderLeadCodes before Save As; shows the message of a failure.
    int CheckBeforeSave() override;

    // Gives read-only access to the rule state that holds the page values.
    const FolderRules& Rules() const { return rules_; }

  private:
    // Holds the widgets of one folder row; every pointer stays null until the row is built.
    struct RowControls {
        QCheckBox* enable = nullptr;
        QCheckBox* leadBox = nullptr;
        QLineEdit* leadEdit = nullptr;
        QLineEdit* prompt = nullptr;
        QCheckBox* priority = nullptr;
        QCheckBox* escalating = nullptr;
        QCheckBox* fixAlert = nullptr;
        QCheckBox* vibrationInterval = nullptr;
        QComboBox* alertMode = nullptr;
        QComboBox* alertPattern = nullptr;
        QPushButton* preview = nullptr;
        QComboBox* backlight = nullptr;
    };

    void BuildControls();
    FolderControls ReadControls() const;
    void WriteControls(const FolderControls& controls);
    void FillLists();

    CodeplugPageHost& host_;
    // Giving back applies the pending reserved-folder resets to the page values as well.
    mutable FolderRules rules_;
    FolderControls shown_;  // access and layout of the last show
    // The item texts of the alert-mode and backlight lists, sized by kFolderAlertModeItems and
    // kBacklightItems.
    std::array<QString, kFolderAlertModeItems> alertModeItems_;
    QString toneName_ = QStringLiteral("STD Tone");
    std::array<QString, kBacklightItems> backlightItems_;

    // Holds kFolders rows, one per folder; the braces value-initialize them, so every row pointer
    // starts null.
    std::array<RowControls, kFolders> rows_{};
    QLabel* lb_folder = nullptr;
    QLabel* lb_leading = nullptr;
    QLabel* lb_folderPrompt = nullptr;
    QLabel* lb_priority = nullptr;
    QLabel* lb_crescendo = nullptr;
    QLabel* lb_fixAlert = nullptr;
    QLabel* lb_interruptVib = nullptr;
    QLabel* lb_alertMode = nullptr;
    QLabel* lb_alertPattern = nullptr;
    QLabel* lb_pagingBacklight = nullptr;
};

}  // namespace q5
