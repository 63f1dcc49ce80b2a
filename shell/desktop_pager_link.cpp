/*
 * The desktop pager link runs the link library's read, write and guide commands over one TComm
 * port and one LinkState kept across calls. Each command first resets the once-only message sink,
 * then points progress at the caller's window or callback. It builds a LinkContext over comm_,
 * state_ and a codeplug, runs the command, and then drops the progress target. While a command
 * runs, the library calls back into the private LinkHost methods for events, progress, the
 * password dialog and disabling the main window.
 */
#include "shell/desktop_pager_link.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>

#include "link/link_context.h"
#include "link/link_procedure.h"
#include "link/read_backup.h"
#include "model/codeplug.h"
#include "model/frequency.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"
#include "shell/progress_window.h"
#include "shell/security_dialog.h"
#include "tools/guide/guide_procedure.h"

namespace q5 {

DesktopPagerLink::DesktopPagerLink(const Services& services) : services_(services) {}

void DesktopPagerLink::SetSelectedPortName(const QString& name) {
    comm_.SetSelectedPortName(name.toStdString());
}

QString DesktopPagerLink::SelectedPortName() const {
    return QString::fromStdString(comm_.SelectedPortName());
}

void DesktopPagerLink::ClosePort() {
    comm_.ClosePort();
}

std::optional<std::vector<SerialPortEntry>> DesktopPagerLink::Inventory() {
    return inventory_.Ports();
}

int DesktopPagerLink::Read(ProgressWindow& progress, Codeplug& target) {
    // The reset makes FailureShown report only messages from this read.
    messages_.Reset();
    progress_ = &progress;
    LinkContext context{comm_, *this, state_, target, services_.openIdentity};
    const int result = ReadPagerCommand(context);
    // The progress pointer is dropped as soon as the command returns, so later progress reports
    // never reach this window.
    progress_ = nullptr;
    if (result == kOk) {
        // The read stands whether or not its backup could be kept; the user is told.
        const QString folder =
            services_.backupFolder.isEmpty() ? ReadBackupFolder() : services_.backupFolder;
        const ReadBackupResult backup =
            KeepReadBackup(target.image, QDateTime::currentDateTime(), folder);
        if (!backup.kept)
            services_.messages.ShowCodeMessageWithReason(kWarnReadNotKept, MessageStyle::Warning,
                                                         backup.failure.toStdString());
    }
    return result;
}

std::optional<CodeplugIdentity> DesktopPagerLink::LastReadIdentity() const {
    const PagerIdent& ident = state_.lastReadIdent;
    // A negative format or band byte means no pager has been identified yet, so there is no
    // identity to give.
    if (ident.formatByte < 0 || ident.bandByte < 0) return std::nullopt;
    return CodeplugIdentity{static_cast<std::uint8_t>(ident.formatByte),
                            static_cast<std::uint8_t>(ident.modelCode),
                            static_cast<std::uint8_t>(ident.bandByte)};
}

int DesktopPagerLink::Write(ProgressWindow& progress, Codeplug& codeplug,
                            const std::optional<CodeplugIdentity>& windowIdentity) {
    const BlockASettings& a = codeplug.settings.blockA;
    WriteRequest request;
    // Without a window identity, the identity is taken from the codeplug image's format byte,
    // model code and band byte.
    request.windowIdent = windowIdentity.value_or(
        CodeplugIdentity{codeplug.image.Byte(kFormatByteOffset), codeplug.image.ModelCode(),
                         codeplug.image.BandByte()});
    request.primaryFrequency = FormatFrequency(a.frequency, state_.decimalSeparator);
    request.secondaryFrequency = FormatFrequency(a.frequency2, state_.decimalSeparator);
    // Dual frequency is used only when the count field is exactly 1.
    request.dualFrequency = a.cpbPsd_Support_FreqCnt == 1;
    // The lambda holds the codeplug by reference, so it may be called only while WritePagerCommand
    // runs.
    request.synthesize = [&codeplug](std::int64_t hz, bool primary) {
        return SynthesizeFrequency(codeplug, hz,
                                   primary ? FrequencySlot::Primary : FrequencySlot::Secondary);
    };
    messages_.Reset();
    progress_ = &progress;
    LinkContext context{comm_, *this, state_, codeplug, services_.openIdentity};
    const int result = WritePagerCommand(context, request);
    progress_ = nullptr;
    return result;
}

int DesktopPagerLink::WriteGuide(const GuideBytes& guide,
                                 const std::function<void(int)>& progress) {
    messages_.Reset();
    // LinkContext needs a codeplug reference, so a blank one on the heap fills that place for the
    // guide exchange.
    auto unused = std::make_unique<Codeplug>();  // a guide exchange touches no codeplug
    guideProgress_ = progress;
    LinkContext context{comm_, *this, state_, *unused, services_.openIdentity};
    const int result = q5::WriteGuide(context, guide);
    guideProgress_ = nullptr;
    return result;
}

void DesktopPagerLink::ProcessEvents() {
    // Repaint and keep the progress bar moving; input goes nowhere while the window is disabled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DesktopPagerLink::ReportProgress(int percent) {
    // Both targets are checked, but each command sets only one of them, so a report reaches one
    // receiver.
    if (progress_ != nullptr) progress_->SetPosition(percent);
    if (guideProgress_) guideProgress_(percent);
}

std::optional<std::string> DesktopPagerLink::AskPagerPassword(bool passwordEdited) {
    TFmSecurity dialog(services_.langPack, services_.boxes, passwordEdited, mainWindow_);
    const std::optional<QString> typed = dialog.Ask();
    // This is checked whether or not a password was typed. The close is queued, so it runs only
    // after the procedure gives control back to the event loop.
    if (!dialog.LanguageFilesFound() && mainWindow_) {
        // Without its language files the program cannot go on.
        QMetaObject::invokeMethod(mainWindow_, "close", Qt::QueuedConnection);
    }
    // No text from the dialog means no password, and the procedure gets nullopt.
    if (!typed) return std::nullopt;
    return typed->toStdString();
}

void DesktopPagerLink::SetProcedureRunning(bool running) {
    // mainWindow_ is a QPointer, so a window destroyed during a transfer is skipped and not
    // touched.
    if (mainWindow_) mainWindow_->setEnabled(!running);
}

}  // namespace q5
