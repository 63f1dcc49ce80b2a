// new: writes a factory-default codeplug for a chosen pager identity.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "model/identity.h"

namespace q5::cli {
namespace {

constexpr const char* kNewUsage =
    "usage: q5qel-cli new OUT.cp [--type basic|gsm|lite] [--capacity 0..4] [--dual]\n"
    "                     [--band 0..5] [--wide-narrow] [--country 0|5..8]\n"
    "Writes a factory-default codeplug (default: Q5 Basic Type, 32 codes, VHF A).\n";

// strtol in base 10 is accepted only when it consumes the whole text and lands in [low, high]. The
// empty check is needed because an empty text leaves end at a '\0'. With 0..4, "3" gives 3, while
// "3x", "" and "5" fail and leave value untouched.
bool ParseInt(const std::string& text, int low, int high, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int RunNew(const Arguments& args) {
    // With no arguments there is no OUT.cp, so only the usage can be printed.
    if (WantsHelp(args) || args.empty()) return Usage(args, kNewUsage);
    PagerIdentity identity;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but comes last fails the hasValue test. It then drops
        // through to the final branch as a usage error.
        const bool hasValue = i + 1 < args.size();
        if (a == "--dual") {
            identity.dualFrequency = true;
        } else if (a == "--wide-narrow") {
            identity.wideNarrow = true;
        } else if (a == "--type" && hasValue) {
            const std::string type = args[++i];
            if (type == "basic")
                identity.productionType = kProductionBasic;
            else if (type == "gsm")
                identity.productionType = kProductionGsm;
            else if (type == "lite")
                identity.productionType = 0x2, identity.capacityIndex = 0;
            else
                return Usage(args, kNewUsage);
        } else if (a == "--capacity" && hasValue) {
            if (!ParseInt(args[++i], 0, 4, identity.capacityIndex)) return Usage(args, kNewUsage);
        } else if (a == "--band" && hasValue) {
            if (!ParseInt(args[++i], 0, 5, identity.band)) return Usage(args, kNewUsage);
        } else if (a == "--country" && hasValue) {
            if (!ParseInt(args[++i], 0, 8, identity.countryCode)) return Usage(args, kNewUsage);
        } else if (!a.starts_with("--") && output.empty()) {
            output = a;
        } else {
            return Usage(args, kNewUsage);
        }
    }
    if (output.empty()) return Usage(args, kNewUsage);
    // The image is built first and then checked, so a model and band combination the program does
    // not accept is refused before any file is written.
    const CodeplugImage image = MakeFactoryDefaultImage(identity);
    if (!IsAcceptedModelCode(EffectiveModelCode(image.ModelCode(), image.ProductionByte())) ||
        CheckPromptLanguage(image.BandByte()) != 1) {
        ReportError(-15, "that combination is not a pager this program supports");
        return kExitFailure;
    }
    std::string reason;
    // A result of 1 means written; any other result prints the path with the reason and exits 1.
    if (WriteCodeplugImageFile(image, output, &reason) != 1) {
        ReportSaveFailure(output, reason);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace q5::cli
