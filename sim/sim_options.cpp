/*
 * Parses the simulator's command line into SimOptions, checking each value as it is read. It also
 * holds the usage text printed with every parse error and for --help. Parsing stops at the first
 * bad argument, so options may already hold earlier values when an error comes back.
 */
#include "sim/sim_options.h"

#include "sim/pager_password.h"

namespace q5::sim {

const char* const kSimUsage =
    "usage: q5qel-sim [--image FILE.cp] [--password TEXT] [--firmware 130509]\n"
    "                 [--status N|O|Y|U|B|D] [--fault KIND] [--save-image OUT.cp]\n"
    "                 [--save-guide FILE] [--link PATH] [--inventory FILE]\n"
    "Plays a Q5 pager on a pseudo-terminal and prints its device path.\n"
    "  --image FILE.cp     the codeplug the pager holds (default: a factory default)\n"
    "  --password TEXT     the pager asks for this password (up to 10 letters, digits, blanks)\n"
    "  --firmware VERSION  six characters reported as the firmware version\n"
    "  --status LETTER     status byte reported in every answer\n"
    "  --fault KIND        silent, bad-checksum, refuse-chunk or wrong-password\n"
    "  --save-image OUT.cp write the pager's image after each complete write\n"
    "  --save-guide FILE   write the user guide bytes after each guide write\n"
    "  --link PATH         also reach the device through a symbolic link at PATH\n"
    "  --inventory FILE    write a port inventory naming the device as a pager port\n";

namespace {

// Accepts "none" as well as the four faults in the usage text. Any other word yields no value,
// which the caller turns into an error.
std::optional<PagerFault> ParseFault(const std::string& text) {
    if (text == "silent") return PagerFault::Silent;
    if (text == "bad-checksum") return PagerFault::BadChecksum;
    if (text == "refuse-chunk") return PagerFault::RefuseChunk;
    if (text == "wrong-password") return PagerFault::WrongPassword;
    if (text == "none") return PagerFault::None;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseSimOptions(const std::vector<std::string>& args,
                                           SimOptions& options) {
    // Help is the only option without a value, and every other option consumes the next argument.
    // So an option with nothing after it, or an unknown option at the end, gets the "missing value
    // or unknown option" text.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= args.size()) return "missing value or unknown option: " + a;
        const std::string& value = args[++i];
        if (a == "--image") {
            options.imagePath = value;
        } else if (a == "--password") {
            if (!IsValidPagerPassword(value))
                return "a pager password is up to 10 letters, digits or blanks";
            options.password = value;
        } else if (a == "--firmware") {
            // Only the length is checked; any characters are taken.
            if (value.empty() || value.size() > 6)
                return "a firmware version has 1 to 6 characters";
            options.firmware = value;
        } else if (a == "--status") {
            // Takes exactly one character from N, O, Y, U, B, D and stores its character code, so
            // "Y" becomes 0x59.
            if (value.size() != 1 || std::string_view("NOYUBD").find(value[0]) == std::string::npos)
                return "--status takes one of N, O, Y, U, B, D";
            options.status = static_cast<std::uint8_t>(value[0]);
        } else if (a == "--fault") {
            const auto fault = ParseFault(value);
            if (!fault) return "unknown fault: " + value;
            options.fault = *fault;
        } else if (a == "--save-image") {
            options.saveImagePath = value;
        } else if (a == "--save-guide") {
            options.saveGuidePath = value;
        } else if (a == "--link") {
            options.linkPath = value;
        } else if (a == "--inventory") {
            options.inventoryPath = value;
        } else {
            // An unknown option in the middle of the list has already consumed the argument after
            // it as its value before this error is returned.
            return "unknown option: " + a;
        }
    }
    return std::nullopt;
}

}  // namespace q5::sim
