/*
 * Stages a guide file's S2 records into the guide buffer, then checks the file's little-endian
 * language word.
 */
#include "model/guide_file.h"

#include "model/srecord_staging.h"

namespace q5 {

GuideFileResult ParseGuideFile(std::string_view text, int languageDigit, GuideBytes& guide) {
    if (StageSRecords(text, kGuideRecords, guide) != StageResult::Staged) {
        guide.fill(0);
        return GuideFileResult::Invalid;
    }
    // For example, bytes 2 = 0x01 and 3 = 0x00 give 1.
    const int language = guide[2] | guide[3] << 8;
    return language == languageDigit ? GuideFileResult::Ok : GuideFileResult::LanguageMismatch;
}

}  // namespace q5
