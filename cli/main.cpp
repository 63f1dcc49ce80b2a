// q5qel-cli: the command-line companion of Q5 QEL, for scripts, fleets and tests.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include <QSettings>

#include "cli/commands.h"
#include "cli/guide_command.h"
#include "cli/logo_command.h"
#include "link/read_backup.h"
#include "link/scramble_alphabet_setting.h"
#include "texts/app_identity.h"

namespace q5::cli {

// Every argument is scanned, not only the first, so a --help placed after other operands still
// selects help.
bool WantsHelp(const Arguments& args) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

// One text serves as both help and usage error. When help was asked for, it goes to stdout with
// kExitOk; otherwise it goes to stderr with kExitUsage, so a script can tell a request from a
// mistake.
int Usage(const Arguments& args, const char* text) {
    const bool help = WantsHelp(args);
    std::fputs(text, help ? stdout : stderr);
    return help ? kExitOk : kExitUsage;
}

}  // namespace q5::cli

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: q5qel-cli VERB [ARGS]\n"
        "verbs:\n"
        "  verify FILE.cp          load and decode a codeplug file\n"
        "  info FILE.cp            identity, model, band and versions of a codeplug\n"
        "  resave IN.cp OUT.cp     load and save again as Save As does\n"
        "  dump FILE.cp            every working setting as JSON\n"
        "  new OUT.cp [OPTIONS]    write a factory-default codeplug\n"
        "  set IN.cp OUT.cp NAME=VALUE...  edit settings with the pages' checks and save\n"
        "  diff A.cp B.cp          the settings that differ (exit 1 when any do)\n"
        "  ports                   list the serial ports and which are pager ports\n"
        "  read --port DEV -o OUT.cp   read the pager's codeplug into a file\n"
        "  write --port DEV IN.cp [--set NAME=VALUE...]  write a codeplug file to the pager\n"
        "  report IN.cp -o OUT.csv the settings report of a codeplug as a CSV file\n"
        "  logo PICTURE -o OUT.bmp convert a picture to the pager's power-on logo\n"
        "  guide --port DEV --english EN.s2 --german DE.s2 IN.cp   write a user guide\n"
        "Each verb takes --help. Exit 0 on success, 1 on failure, 2 on a usage error.\n",
        out);
    // The read-backup folder is appended after the verb list, converted to the local 8-bit
    // encoding for the terminal.
    std::fprintf(out, "Every read is also kept, exactly as read, in %s\n",
                 q5::ReadBackupFolder().toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace q5::cli;
    // With no verb at all, the usage goes to stderr and the run ends as a usage error.
    if (argc < 2) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const std::string verb = argv[1];
    // Help is caught here only when it takes the verb's place. A --help after a verb reaches that
    // verb, which prints its own usage through WantsHelp.
    if (verb == "--help" || verb == "-h" || verb == "help") {
        PrintUsage(stdout);
        return kExitOk;
    }
    // Lookup is exact and case-sensitive. Each handler receives only the arguments after the verb.
    const std::map<std::string, std::function<int(const Arguments&)>> verbs = {
        {"verify", RunVerify}, {"info", RunInfo},   {"resave", RunResave}, {"dump", RunDump},
        {"new", RunNew},       {"ports", RunPorts}, {"read", RunRead},     {"write", RunWrite},
        {"set", RunSet},       {"diff", RunDiff},   {"report", RunReport}, {"logo", RunLogo},
        {"guide", RunGuide},
    };
    const auto it = verbs.find(verb);
    // An unknown verb is reported by name before the full usage, and no settings are read.
    if (it == verbs.end()) {
        std::fprintf(stderr, "q5qel-cli: unknown verb '%s'\n", verb.c_str());
        PrintUsage(stderr);
        return kExitUsage;
    }
    // The pager password scramble alphabet is a setting of the desktop program; read it only.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLatin1(q5::kSettingsOrganisation),
                       QString::fromLatin1(q5::kSettingsApplication));
    // This runs only after the verb is known, so every verb starts with the scramble alphabet
    // already taken from the desktop program's settings.
    q5::ApplyScrambleAlphabetSetting(settings, false);
    // The program name and the verb are dropped, so args[0] is the verb's first operand.
    return it->second(Arguments(argv + 2, argv + argc));
}
