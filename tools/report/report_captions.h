#pragma once

#include <QStringList>
#include <QtGlobal>

#include "tools/report/report_builder.h"

namespace q5 {

// Caption lookup from the language files of a language, read through a language pack of its
// own (so the pages' pack keeps the file it loaded last). Each file is read once.
ReportCaptionLookup LanguageFileCaptions(const QStringList& baseFolders, quint16 language);

}  // namespace q5
