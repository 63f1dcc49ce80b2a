// diff: the settings in which two codeplugs differ, one line each, in dump order.
#include <algorithm>
#include <cstdio>
#include <map>

#include "cli/commands.h"
#include "cli/dump_settings.h"
#include "model/codeplug.h"

namespace q5::cli {
namespace {

// Settings whose values are never printed, only said to differ.
bool IsSecret(const std::string& entry) {
    static const char* const kSecrets[] = {
        "cpbDlc_Password_Scrambled", "otaPassword",     "cpwPfc_Rd_Msg_Ower_Pswd",
        "cpbPfc_Rd_Msg_Super_Pswd",  "cpbGsc_Pin_Code", "cpbGss_GPRS_Password",
    };
    // Entries of a list carry an index, so the name is cut at the first '['; e.g. "otaPassword[2]"
    // is checked as "otaPassword", and a name without '[' is kept whole.
    const std::string name = entry.substr(0, entry.find('['));
    return std::find(std::begin(kSecrets), std::end(kSecrets), name) != std::end(kSecrets);
}

}  // namespace

int RunDiff(const Arguments& args) {
    if (WantsHelp(args) || args.size() != 2)
        return Usage(args,
                     "usage: q5qel-cli diff A.cp B.cp\n"
                     "Prints one line per setting that differs, NAME: value-in-A -> value-in-B,\n"
                     "in dump order (list entries as NAME[i]); passwords and the SIM PIN are\n"
                     "only said to differ. Exit 0 when equal, 1 when different, 2 on an error.\n");
    Codeplug a;
    Codeplug b;
    // A file that fails to load returns 2, because 1 already means the codeplugs differ.
    if (!LoadForCommand(args[0], a) || !LoadForCommand(args[1], b)) return kExitUsage;
    std::vector<SettingEntry> entriesA;
    std::vector<SettingEntry> entriesB;
    DumpWorkingSettings(a.settings, &entriesA);
    DumpWorkingSettings(b.settings, &entriesB);
    // Lists can differ in length (canned messages): an entry one side lacks shows as (none).
    std::map<std::string, std::string> valuesB(entriesB.begin(), entriesB.end());
    std::vector<SettingEntry> lines;
    for (const auto& [name, value] : entriesA) {
        const auto it = valuesB.find(name);
        const std::string other = it == valuesB.end() ? "(none)" : it->second;
        if (it != valuesB.end()) valuesB.erase(it);
        if (other != value) lines.emplace_back(name, value + " -> " + other);
    }
    // Walks B's own entries rather than the map, so the names only B has come out in B's dump
    // order.
    for (const auto& [name, value] : entriesB)
        if (valuesB.count(name) != 0) lines.emplace_back(name, "(none) -> " + value);
    for (const auto& [name, change] : lines) {
        // Secret names are hidden whether the entry changed or exists on one side only.
        if (IsSecret(name))
            std::printf("%s: differs (secret, not shown)\n", name.c_str());
        else
            std::printf("%s: %s\n", name.c_str(), change.c_str());
    }
    // Exit 0 when no line was printed, 1 when any setting differs.
    return lines.empty() ? kExitOk : kExitFailure;
}

}  // namespace q5::cli
