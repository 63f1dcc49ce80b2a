// guide: the user guide writer without its window.
#include "cli/guide_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_messages.h"
#include "cli/terminal_link_host.h"
#include "link/monotonic_delay.h"
#include "link/port_inventory.h"
#include "link/tcomm.h"
#include "model/codeplug.h"
#include "model/status_codes.h"
#include "tools/guide/guide_loader.h"
#include "tools/guide/guide_procedure.h"

namespace q5::cli {
namespace {

constexpr const char* kGuideUsage =
    "usage: q5qel-cli guide --port DEV --english EN.s2 --german DE.s2 IN.cp\n"
    "                       [--password TEXT]\n"
    "Writes a user guide to the pager as the user guide writer does: the English or the German\n"
    "file, as IN.cp's prompt character set says, is checked and sent with the guide exchange.\n"
    "  --password TEXT   the pager password (visible to other local users; prefer the prompt)\n";

// The password is optional, so an absent password stays distinct from an empty one when
// TerminalLinkHost receives it.
struct GuideArguments {
    std::string port, english, german, codeplug;
    std::optional<std::string> password;
};

// An option that takes a value consumes the next argument. The first bare argument becomes the
// codeplug. Anything else fails parsing: an unknown option, an option at the end without its
// value, or a second bare argument. The English and German files are not required here; RunGuide
// checks them and refuses with the window's text instead of printing usage.
bool Parse(const Arguments& args, GuideArguments& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--port" && hasValue)
            parsed.port = args[++i];
        else if (a == "--english" && hasValue)
            parsed.english = args[++i];
        else if (a == "--german" && hasValue)
            parsed.german = args[++i];
        else if (a == "--password" && hasValue)
            parsed.password = args[++i];
        else if (!a.starts_with("-") && parsed.codeplug.empty())
            parsed.codeplug = a;
        else
            return false;
    }
    return !parsed.port.empty() && !parsed.codeplug.empty();
}

// The window's box text on one line.
int Refuse(QString boxText) {
    // " \n" is replaced first so that a break after a blank leaves one blank, not two; e.g. "a
    // \nb\nc" becomes "a b c".
    boxText.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(u'\n', u' ');
    std::fprintf(stderr, "error: %s\n", boxText.toLocal8Bit().constData());
    return kExitFailure;
}

}  // namespace

int RunGuide(const Arguments& args) {
    GuideArguments parsed;
    if (WantsHelp(args) || !Parse(args, parsed)) return Usage(args, kGuideUsage);

    // QCoreApplication keeps references to argc and argv, so both must stay alive in this scope
    // for as long as app does.
    int argc = 1;
    char name[] = "q5qel-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Codeplug codeplug;
    if (!LoadForCommand(parsed.codeplug, codeplug)) return kExitFailure;

    const QString english = QString::fromLocal8Bit(parsed.english.c_str());
    const QString german = QString::fromLocal8Bit(parsed.german.c_str());
    if (english.isEmpty() || german.isEmpty()) return Refuse(QString::fromLatin1(kGuideNoFileText));
    // The codeplug's prompt character set picks the English or German file; an empty path means
    // the set is neither.
    const GuideChoice choice =
        ChooseGuideFile(codeplug.settings.texts.cpbDis_Character_set, english, german);
    if (choice.path.isEmpty())
        return Refuse(
            QStringLiteral("the codeplug's prompt character "
                           "set is neither English nor German"));
    // Both paths are known to be non-empty by now, but only the chosen file has to exist.
    if (!QFileInfo::exists(choice.path)) return Refuse(QString::fromLatin1(kGuideNoFileText));
    GuideBytes guide;
    // An empty result means success; otherwise it is the refusal text the window would show.
    const QString refusal = LoadGuideFile(choice.path, choice.languageDigit, guide);
    if (!refusal.isEmpty()) return Refuse(refusal);

    CalibrateDelay();
    TComm comm;
    comm.SetSelectedPortName(PortNameForDevice(parsed.port));
    TerminalLinkHost host("writing the user guide", parsed.password);
    LinkState state;
    OpenCodeplugIdentity openIdentity;
    // The context holds references to these locals, and they all outlive WriteGuide.
    LinkContext context{comm, host, state, codeplug, openIdentity};
    const int r = WriteGuide(context, guide);
    if (r != kOk) {
        // The failure text names the device and adds the port's open-failure reason.
        ReportError(r, LinkFailureText(r, parsed.port, comm.OpenFailureReason()));
        return kExitFailure;
    }
    std::puts(kGuideWrittenText);
    return kExitOk;
}

}  // namespace q5::cli
