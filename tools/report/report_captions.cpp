/*
 * Builds a caption lookup that reads each language file once, through a language pack of its own.
 * The lines are kept in a cache that every copy of the returned function shares.
 */
#include "tools/report/report_captions.h"

#include <map>
#include <memory>

#include "texts/lang_pack.h"

namespace q5 {

ReportCaptionLookup LanguageFileCaptions(const QStringList& baseFolders, quint16 language) {
    struct Cache {
        qelLangPack pack;
        std::map<std::string, std::vector<std::string>> files;
    };
    auto cache = std::make_shared<Cache>();
    cache->pack.SetBaseFolders(baseFolders);
    cache->pack.SetLanguage(language);
    return [cache](const std::string& file, int line) -> std::string {
        auto it = cache->files.find(file);
        if (it == cache->files.end()) {
            std::vector<std::string> lines;
            // A file that fails to load is cached as an empty list, so it is not tried again.
            // Every line of it then gives an empty text, which the report replaces with the design
            // text.
            if (cache->pack.LoadPage(QString::fromStdString(file)))
                for (int n = 0; n < cache->pack.PageLineCount(); ++n)
                    lines.push_back(cache->pack.Text(n).toStdString());
            it = cache->files.emplace(file, std::move(lines)).first;
        }
        const auto& lines = it->second;
        return line >= 0 && line < static_cast<int>(lines.size())
                   ? lines[static_cast<std::size_t>(line)]
                   : std::string();
    };
}

}  // namespace q5
