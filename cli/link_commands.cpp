// ports, read and write: the verbs that talk to a pager through the link.
#include <QCoreApplication>
#include <QDateTime>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/line_trace_file.h"
#include "cli/logo_command.h"
#include "cli/setting_forms.h"
#include "cli/terminal_link_host.h"
#include "cli/write_frequencies.h"
#include "link/link_procedure.h"
#include "link/monotonic_delay.h"
#include "link/port_check.h"
#include "link/port_inventory.h"
#include "link/read_backup.h"
#include "link/tcomm.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "model/identity.h"
#include "model/image_as_read.h"
#include "model/status_codes.h"

namespace q5::cli {
namespace {

constexpr const char* kPortsUsage =
    "usage: q5qel-cli ports\n"
    "Lists the serial ports: device, display name, hardware id and whether it is a pager port.\n";

constexpr const char* kReadUsage =
    "usage: q5qel-cli read --port DEV -o OUT.cp [--password TEXT | --password-stdin]\n"
    "                      [--trace FILE]\n"
    "Reads the pager's codeplug and saves it exactly as read; a copy is also kept in the backup\n"
    "folder that q5qel-cli --help names.\n"
    "  --password TEXT   the pager password (visible to other local users; prefer the prompt\n"
    "                    or --password-stdin)\n"
    "  --password-stdin  read the pager password from the first line of standard input\n"
    "  --trace FILE      write every byte sent and received with a time stamp\n";

constexpr const char* kWriteUsage =
    "usage: q5qel-cli write --port DEV IN.cp [--password TEXT | --password-stdin]\n"
    "                       [--trace FILE] [--set NAME=VALUE...] [--logo PICTURE]\n"
    "Writes a codeplug file to the pager: verify pass, synthesis, encoding, clock, head, body.\n"
    "  --set NAME=VALUE...  edit settings first as `q5qel-cli set` does (forms below); the file\n"
    "                    is unchanged\n"
    "  --logo PICTURE    convert the picture to the power-on logo and write it with the codeplug\n"
    "  --password TEXT   the pager password (visible to other local users; prefer the prompt\n"
    "                    or --password-stdin)\n"
    "  --password-stdin  read the pager password from the first line of standard input\n"
    "  --trace FILE      write every byte sent and received with a time stamp\n";

// The text is built once, on the first call, to append the setting forms, and is returned by
// reference so the c_str that Usage receives stays valid.
const std::string& WriteUsage() {
    static const std::string usage = std::string(kWriteUsage) + kSettingForms;
    return usage;
}

// What read and write share on their command lines.
struct LinkArguments {
    std::string port;
    std::string file;
    std::optional<std::string> password;
    std::string tracePath;
    Arguments edits;  // write --set
};

// Accepts 0 to 10 characters, each an ASCII letter, digit or blank, so an empty text passes. For
// example "abc 12" passes, while "pass-1" fails at the '-'.
bool IsPagerPasswordText(const std::string& text) {
    if (text.size() > 10) return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == ' '))
            return false;
    return true;
}

// Parses the arguments of read (withOutputOption) or write; false on a usage error.
bool ParseLinkArguments(const Arguments& args, bool withOutputOption, LinkArguments& parsed) {
    // Standard input is read only after the loop. A usage error in the arguments therefore returns
    // before anything is taken from stdin.
    bool passwordFromStdin = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--port" && hasValue) {
            parsed.port = args[++i];
        } else if (a == "-o" && hasValue && withOutputOption) {
            parsed.file = args[++i];
        } else if (a == "--password" && hasValue) {
            parsed.password = args[++i];
        } else if (a == "--password-stdin") {
            passwordFromStdin = true;
        } else if (a == "--trace" && hasValue) {
            parsed.tracePath = args[++i];
        } else if (a == "--set" && hasValue && !withOutputOption) {
            // Every following argument that contains '=' and does not start with '-' is taken as
            // an edit. For example, "--set a=1 b=2 IN.cp" takes a=1 and b=2 and stops at IN.cp. A
            // --set with no edit after it is a usage error, while repeated --set options add up.
            const std::size_t before = parsed.edits.size();
            while (i + 1 < args.size() && args[i + 1].find('=') != std::string::npos &&
                   !args[i + 1].starts_with("-"))
                parsed.edits.push_back(args[++i]);
            if (parsed.edits.size() == before) return false;
        } else if (!withOutputOption && !a.starts_with("-") && parsed.file.empty()) {
            parsed.file = a;
        } else {
            return false;
        }
    }
    if (passwordFromStdin) {
        // Giving both --password and --password-stdin is a usage error.
        if (parsed.password) return false;
        std::string line;
        std::getline(std::cin, line);
        // Only the first line is read. A trailing CR is dropped so that CRLF input gives the same
        // password, and an input at end of file gives an empty password.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parsed.password = line;
    }
    // This check covers both sources, the command line and standard input.
    if (parsed.password && !IsPagerPasswordText(*parsed.password)) {
        std::fputs("q5qel-cli: a pager password is up to 10 letters, digits or blanks\n", stderr);
        return false;
    }
    return !parsed.port.empty() && !parsed.file.empty();
}

// One link procedure's surroundings: the Qt application the serial port needs, the port, the
// trace and the host.
struct LinkSession {
    // The constructor body runs after every member is built. By then the application object and
    // port exist, so the delay is calibrated and the port chosen before any procedure starts.
    LinkSession(const LinkArguments& args, const char* action) : host(action, args.password) {
        CalibrateDelay();
        comm.SetSelectedPortName(PortNameForDevice(args.port));
    }

    // An empty path means no trace and counts as success. The trace is attached to the port only
    // once its file is open.
    bool StartTrace(const std::string& path) {
        if (path.empty()) return true;
        if (!trace.Open(path)) return false;
        comm.SetTrace(&trace);
        return true;
    }

    // Member order matters here: argc and argv are built before app, which keeps references to
    // them, and app is built before the port and destroyed after it.
    int argc = 1;
    char name[10] = "q5qel-cli";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    TComm comm;
    LineTraceFile trace;
    TerminalLinkHost host;
    LinkState state;
    OpenCodeplugIdentity openIdentity;
};

int ReportLinkFailure(int code, const std::string& device, const TComm& comm) {
    ReportError(code, LinkFailureText(code, device, comm.OpenFailureReason()));
    return kExitFailure;
}

// Every read is also kept in the user's backup folder; a failure to keep it is said, and the
// read goes on.
void KeepBackupOfRead(const CodeplugImage& linkedBlocks) {
    // The backup is named from the current local date and time.
    const ReadBackupResult backup = KeepReadBackup(linkedBlocks, QDateTime::currentDateTime());
    if (backup.kept)
        std::fprintf(stderr, "backup kept: %s\n", backup.path.toLocal8Bit().constData());
    else
        std::fprintf(stderr, "warning: no backup of this read was kept: %s\n",
                     backup.failure.toLocal8Bit().constData());
}

}  // namespace

// Takes no arguments. Each port is printed as one tab-separated line, with "-" for an empty
// hardware id, and the hardware id alone decides whether it is called a pager port.
int RunPorts(const Arguments& args) {
    if (WantsHelp(args) || !args.empty()) return Usage(args, kPortsUsage);
    int argc = 1;
    char name[] = "q5qel-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    SystemPortInventory inventory;
    const auto ports = inventory.Ports();
    // An empty optional means the inventory could not be read, which differs from an empty list of
    // ports.
    if (!ports) {
        ReportError(kErrNotPagerPort, "the serial port inventory cannot be read");
        return kExitFailure;
    }
    if (ports->empty()) std::puts("no serial ports found");
    for (const SerialPortEntry& port : *ports)
        std::printf("%s\t%s\t%s\t%s\n", port.device.c_str(), port.displayName.c_str(),
                    port.hardwareId.empty() ? "-" : port.hardwareId.c_str(),
                    IsPagerHardwareId(port.hardwareId) ? "pager port" : "not a pager port");
    return kExitOk;
}

int RunRead(const Arguments& args) {
    LinkArguments parsed;
    if (WantsHelp(args) || !ParseLinkArguments(args, true, parsed)) return Usage(args, kReadUsage);
    LinkSession session(parsed, "reading");
    // The trace starts before the read so it holds the whole exchange. If the trace file cannot be
    // opened, the command stops before the pager is touched.
    if (!session.StartTrace(parsed.tracePath)) {
        ReportError(0, "cannot write the trace " + parsed.tracePath);
        return kExitFailure;
    }
    Codeplug codeplug;
    LinkContext context{session.comm, session.host, session.state, codeplug, session.openIdentity};
    const int r = ReadPagerCommand(context);
    if (r != kOk) return ReportLinkFailure(r, parsed.port, session.comm);
    // The backup is kept before OUT.cp is written, so it survives a failure to save OUT.cp. A
    // failed backup only warns.
    KeepBackupOfRead(codeplug.image);
    std::string reason;
    // The image is saved in its as-read form, and this call signals success with 1.
    if (WriteCodeplugImageFile(ImageAsRead(codeplug.image), parsed.file, &reason) != 1) {
        ReportSaveFailure(parsed.file, reason);
        return kExitFailure;
    }
    return kExitOk;
}

int RunWrite(const Arguments& args) {
    LinkArguments parsed;
    // The --logo pair is removed from a copy so the remaining arguments parse as usual, while
    // Usage still gets the original arguments.
    Arguments linkArgs = args;
    std::optional<std::string> logo;
    if (WantsHelp(args) || !TakeLogoOption(linkArgs, logo) ||
        !ParseLinkArguments(linkArgs, false, parsed))
        return Usage(args, WriteUsage().c_str());
    LinkSession session(parsed, "writing");
    Codeplug codeplug;
    RecordingMessageSink loadMessages;
    // Load messages are recorded rather than printed. The last code is reported if there is one,
    // otherwise errno's text.
    if (LoadCodeplugFile(codeplug, session.openIdentity, parsed.file, loadMessages) != kOk) {
        if (loadMessages.LastCode() != 0)
            ReportError(loadMessages.LastCode());
        else
            ReportError(0, "cannot read " + parsed.file + ": " + std::strerror(errno));
        return kExitFailure;
    }
    // One codeplug, many pagers: the edits change what is written, never the file.
    if (!parsed.edits.empty())
        if (const int edited = ApplyEditArguments("write", parsed.edits, codeplug);
            edited != kExitOk)
            return edited;
    // The logo is placed after the edits, so the codeplug that is written carries both.
    if (logo && !PlaceLogoForWrite(*logo, codeplug)) return kExitFailure;
    // The trace is opened only once the file, edits and logo have all succeeded, so bad input
    // never creates a trace file.
    if (!session.StartTrace(parsed.tracePath)) {
        ReportError(0, "cannot write the trace " + parsed.tracePath);
        return kExitFailure;
    }
    WriteRequest request;
    // The file's own identity is used when it has one. Otherwise an identity is built from the
    // image's format byte, model code and band byte.
    request.windowIdent = codeplug.fileIdentity.value_or(
        CodeplugIdentity{codeplug.image.Byte(kFormatByteOffset), codeplug.image.ModelCode(),
                         codeplug.image.BandByte()});
    FillWriteFrequencies(codeplug, request);
    LinkContext context{session.comm, session.host, session.state, codeplug, session.openIdentity};
    const int r = WritePagerCommand(context, request);
    if (r != kOk) return ReportLinkFailure(r, parsed.port, session.comm);
    return kExitOk;
}

}  // namespace q5::cli
