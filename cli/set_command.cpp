// set: edits of a codeplug entered through the pages' rules, then saved as Save As saves.
#include <cstdio>
#include <string>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/setting_forms.h"
#include "model/codeplug_file.h"
#include "model/status_codes.h"
#include "model/synthesizer.h"
#include "pages/driver/page_driver.h"

namespace q5::cli {

// Every pair is parsed before any edit is applied, so one malformed pair exits 2 with the codeplug
// untouched. The parsed edits are then applied together in one call, and the exit code to return
// is reported.
int ApplyEditArguments(const std::string& verb, const Arguments& pairs, Codeplug& codeplug) {
    std::vector<SettingEdit> edits;
    for (const std::string& pair : pairs) {
        SettingEdit edit;
        std::string reason;
        if (!ParseSettingEdit(pair, edit, reason)) {
            std::fprintf(stderr, "q5qel-cli %s: %s\n", verb.c_str(), reason.c_str());
            return kExitUsage;
        }
        edits.push_back(std::move(edit));
    }
    const EditResult result = ApplySettingEdits(codeplug.settings, edits);
    // Notices are printed before the outcome is examined, so the warnings show even when an edit
    // is refused.
    for (int notice : result.notices)
        std::fprintf(stderr, "warning %d: %s\n", notice, MessageText(notice).c_str());
    // A Usage result names the setting with its reason and exits 2. A Refused result prints the
    // check's status code and exits 1.
    switch (result.kind) {
        case EditResult::Kind::Ok:
            break;
        case EditResult::Kind::Usage:
            std::fprintf(stderr, "q5qel-cli %s: %s: %s\n", verb.c_str(), result.setting.c_str(),
                         result.reason.c_str());
            return kExitUsage;
        case EditResult::Kind::Refused:
            ReportError(result.code);
            return kExitFailure;
    }
    return kExitOk;
}

int RunSet(const Arguments& args) {
    // IN.cp, OUT.cp and at least one edit are required, so fewer than three arguments is a usage
    // error.
    if (WantsHelp(args) || args.size() < 3) {
        // The shared NAME=VALUE grammar is joined after the verb's own lines.
        static const std::string usage =
            std::string(
                "usage: q5qel-cli set IN.cp OUT.cp NAME=VALUE...\n"
                "Edits settings through the pages that show them, with the pages' checks, and\n"
                "saves the result as Save As does. A failed check exits 1 and writes nothing; a\n"
                "setting no page edits, or a value not in its control's form, is a usage error\n"
                "(exit 2). The programming password is set as cpbDlc_Password. A password given\n"
                "on a command line can be seen by other users of the machine while it runs.\n") +
            kSettingForms;
        return Usage(args, usage.c_str());
    }
    Codeplug codeplug;
    if (!LoadForCommand(args[0], codeplug)) return kExitFailure;
    // The edits start at args[2], after IN.cp (args[0]) and OUT.cp (args[1]).
    if (const int exit =
            ApplyEditArguments("set", Arguments(args.begin() + 2, args.end()), codeplug);
        exit != kExitOk)
        return exit;
    // Frequencies are synthesized after the edits, so an edited frequency is the one saved. A
    // failure here exits before any file is written.
    if (SynthesizeFrequenciesForSave(codeplug) != kOk) {
        ReportError(kErrFrequency, "a frequency of the codeplug cannot be synthesized");
        return kExitFailure;
    }
    std::string reason;
    // Saving comes last, so any earlier failure leaves OUT.cp unwritten, as the usage promises.
    if (SaveCodeplugFile(codeplug, args[1], &reason) != kOk) {
        ReportSaveFailure(args[1], reason);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace q5::cli
