// q5qel-cli report: the Printer command's settings report of a codeplug file, saved as its Save
// does.
#include <cstdio>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "model/codeplug.h"
#include "model/status_codes.h"
#include "texts/lang_pack.h"
#include "tools/report/report_builder.h"
#include "tools/report/report_captions.h"
#include "tools/report/report_save.h"

namespace q5::cli {

int RunReport(const Arguments& args) {
    std::string in;
    std::string out;
    bool usage = WantsHelp(args);
    // Parsing stops at the first problem. -o takes the next argument, the first bare argument that
    // does not start with '-' is the input, and anything else is a usage error: a second input, an
    // unknown option, or -o given last.
    for (std::size_t i = 0; i < args.size() && !usage; ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            out = args[++i];
        else if (in.empty() && !args[i].empty() && args[i][0] != '-')
            in = args[i];
        else
            usage = true;
    }
    if (usage || in.empty() || out.empty())
        return Usage(args,
                     "usage: q5qel-cli report IN.cp -o OUT.csv\n"
                     "Writes the settings report of a codeplug, as the Printer command's Save\n"
                     "does: tab-separated, UTF-8 with a byte-order mark, CR LF line ends, 10000\n"
                     "lines. An existing OUT.csv is replaced. Exit 1 with -35 or -19 where the\n"
                     "report window would refuse the codeplug.\n");

    Codeplug codeplug;
    if (!LoadForCommand(in, codeplug)) return kExitFailure;
    // A result other than 1 is printed as the error code, and no report is built or saved.
    const int check = CheckReportable(codeplug);
    if (check != 1) {
        ReportError(check);
        return kExitFailure;
    }
    // Row captions come from the English language files in the default base folders, whatever
    // language the desktop program uses.
    const std::vector<ReportRow> rows = BuildReport(
        codeplug, LanguageFileCaptions(qelLangPack::DefaultBaseFolders(), kLanguageEnglish));
    const ReportSaveResult saved =
        SaveReportFile(QString::fromStdString(out), ReportFileBytes(rows), [] { return true; });
    if (saved.code != 1) {
        // Only kErrReportNotSaved is printed with the path and the save's reason text; other codes
        // are printed on their own.
        if (saved.code == kErrReportNotSaved)
            ReportError(saved.code, "cannot save " + out + ": " + saved.reason.toStdString());
        else
            ReportError(saved.code);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace q5::cli
