// logo, and the --logo option of write: the power-on logo converter without its window.
#include "cli/logo_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "cli/cli_messages.h"
#include "model/codeplug.h"
#include "model/status_codes.h"
#include "tools/logo/logo_converter.h"

namespace q5::cli {
namespace {

constexpr const char* kLogoUsage =
    "usage: q5qel-cli logo PICTURE -o OUT.bmp\n"
    "Converts a picture as the power-on logo converter does (64 x 64, black and white) and\n"
    "writes it as an 8-bit BMP for a look. write --logo PICTURE sends it to a pager.\n";

// The conversion, with its failure printed as the converter window would show it.
bool Convert(const std::string& picture, ConvertedLogo& logo) {
    // A missing file gets "no such file" without ConvertPicture being called. Any failure is
    // reported under kErrPictureOpen, with the picture name and the error text in parentheses.
    const QString path = QString::fromLocal8Bit(picture.c_str());
    QString error;
    if (!QFileInfo::exists(path)) error = QStringLiteral("no such file");
    if (error.isEmpty() && ConvertPicture(path, logo, &error)) return true;
    ReportError(kErrPictureOpen, MessageText(kErrPictureOpen) + " (" + picture + ": " +
                                     error.toLocal8Bit().toStdString() + ")");
    return false;
}

}  // namespace

// Removes every "--logo PICTURE" pair from args. A second --logo, or a --logo with no value after
// it, returns false. Stepping i back makes the loop look at the element that moved into slot i;
// e.g. ["--port","p","--logo","x.png","IN.cp"] gives picture "x.png" and args
// ["--port","p","IN.cp"].
bool TakeLogoOption(Arguments& args, std::optional<std::string>& picture) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--logo") continue;
        if (i + 1 >= args.size() || picture) return false;
        picture = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        --i;
    }
    return true;
}

bool PlaceLogoForWrite(const std::string& picture, Codeplug& codeplug) {
    ConvertedLogo logo;
    if (!Convert(picture, logo)) return false;
    StderrMessageSink messages;
    TextSettings& texts = codeplug.settings.texts;
    // PackLogo fills LogoBuffer, and the logo counts as pending only when it returns 1. Packing
    // messages go to standard error.
    texts.LogoPending = PackLogo(logo.bmp, texts.LogoBuffer, messages) == 1;
    return texts.LogoPending;
}

int RunLogo(const Arguments& args) {
    std::string picture, out;
    // Takes at most one -o and one picture; any other argument, including a repeated one, shows
    // usage.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && out.empty())
            out = args[++i];
        else if (!args[i].starts_with("-") && picture.empty())
            picture = args[i];
        else
            return Usage(args, kLogoUsage);
    }
    if (WantsHelp(args) || picture.empty() || out.empty()) return Usage(args, kLogoUsage);

    int argc = 1;
    char name[] = "q5qel-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);  // finds the picture format plug-ins
    ConvertedLogo logo;
    if (!Convert(picture, logo)) return kExitFailure;
    // A failed BMP save is reported as a save failure of OUT.bmp.
    if (!SaveLogoBmp(logo, QString::fromLocal8Bit(out.c_str()))) {
        ReportSaveFailure(out, "the file cannot be written");
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace q5::cli
