#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "link/error_once_sink.h"
#include "link/link_host.h"
#include "link/link_state.h"
#include "link/port_inventory.h"
#include "link/tcomm.h"
#include "shell/pager_link.h"

namespace q5 {

struct Codeplug;
class MessageBoxPresenter;
class qelLangPack;

// The pager on the selected serial port, for the desktop program: runs the link library's read
// and write commands on TComm and is their host (events, progress bar, password dialog,
// messages, the main window disabled while a transfer runs).
class DesktopPagerLink final : public PagerLink, private LinkHost {
  public:
    struct Services {
        OpenCodeplugIdentity& openIdentity;
        CodeMessageSink& messages;
        qelLangPack& langPack;
        MessageBoxPresenter& boxes;
        // Where every read is also kept; empty: the user's backup folder.
        QString backupFolder = {};
    };

    explicit DesktopPagerLink(const Services& services);

    // The window that is disabled during a transfer and owns the password dialog.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }

    void SetSelectedPortName(const QString& name);
    QString SelectedPortName() const;
    // The port dialog chose a port: the next procedure opens it afresh.
    void ClosePort();
    // The serial ports, for the port dialog.
    std::optional<std::vector<SerialPortEntry>> Inventory();

    int Read(ProgressWindow& progress, Codeplug& target) override;
    std::optional<CodeplugIdentity> LastReadIdentity() const override;
    int Write(ProgressWindow& progress, Codeplug& source,
              const std::optional<CodeplugIdentity>& windowIdentity) override;
    int WriteGuide(const GuideBytes& guide, const std::function<void(int)>& progress) override;
    bool FailureShown(int code) const override { return messages_.Shown(code); }
    void MarkPasswordEdited() override { state_.passwordEdited = true; }

  private:
    // LinkHost
    void ProcessEvents() override;
    void ReportProgress(int percent) override;
    std::optional<std::string> AskPagerPassword(bool passwordEdited) override;
    CodeMessageSink& Messages() override { return messages_; }
    void SetProcedureRunning(bool running) override;

    Services services_;
    ErrorOnceSink messages_{services_.messages};  // cleared when a procedure starts
    SystemPortInventory inventory_;
    TComm comm_;
    LinkState state_;
    ProgressWindow* progress_ = nullptr;
    std::function<void(int)> guideProgress_;
    QPointer<QWidget> mainWindow_;
};

}  // namespace q5
