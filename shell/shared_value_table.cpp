/*
 * Lists, for each of the 19 SharedValue bits, the page that owns the value and the pages that
 * receive it. FileNames is the one value with no owning page (nullopt): the window supplies it
 * itself. A page can own one value while receiving another from a page it feeds. For example,
 * Folder hands FolderLeadingCodes to Gsm and takes AckLeadingCodes back from it.
 */
#include "shell/shared_value_table.h"

namespace q5 {

namespace {
using P = PageKind;
using V = SharedValue;
}  // namespace

// The array size must equal the number of SharedValue entries, and the rows follow the enum's bit
// order, so a new value needs a new row here and a larger count. Routes vary widely: CodeCount
// reaches seven pages, while MultiProfile goes only from ProfileOption to Profile.
const std::array<SharedValueRoute, 19> kSharedValueRoutes = {{
    {V::CodeCount, P::General,
     PagesOf({P::Code, P::CodeOption, P::Password, P::Profile, P::ProfileOption, P::RapidCall,
              P::Features})},
    {V::ProductionType, P::General,
     PagesOf({P::Code, P::CodeOption, P::Profile, P::ProfileOption, P::Features, P::Folder,
              P::Password})},
    {V::CharacterSet, P::General,
     PagesOf({P::Code, P::Folder, P::Profile, P::Gsm, P::CannedMessage, P::Features})},
    {V::ReceiveFrequencyCount, P::General, PagesOf({P::Code, P::RapidCall})},
    {V::AlertByFolder, P::General, PagesOf({P::Code, P::Folder})},
    {V::SelfProgrammingMenu, P::Features,
     PagesOf({P::General, P::Code, P::Folder, P::Profile, P::ProfileOption, P::Password})},
    {V::FeatureFlag17, P::Features, PagesOf({P::Code})},
    {V::OtaProgramming, P::Password,
     PagesOf({P::General, P::Code, P::Profile, P::ProfileOption, P::Folder, P::Features})},
    {V::ProfileCount, P::ProfileOption,
     PagesOf({P::CodeOption, P::General, P::Profile, P::Features, P::Password})},
    {V::MultiProfile, P::ProfileOption, PagesOf({P::Profile})},
    {V::EnabledCodeCount, P::CodeOption, PagesOf({P::ProfileOption, P::Password, P::Features})},
    {V::CodeFunctions, P::Code, PagesOf({P::Profile})},
    {V::CodeTexts, P::Code, PagesOf({P::RapidCall})},
    {V::FolderEnable, P::Folder, PagesOf({P::Code, P::Gsm})},
    {V::FolderNames, P::Folder, PagesOf({P::Code, P::Gsm})},
    {V::FolderLeadingCodes, P::Folder, PagesOf({P::Gsm})},
    {V::AckLeadingCodes, P::Gsm, PagesOf({P::Folder})},
    {V::RapidCallCodes, P::RapidCall, PagesOf({P::Code})},
    {V::FileNames, std::nullopt,
     PagesOf({P::General, P::CodeOption, P::Features, P::Profile, P::ProfileOption, P::Password,
              P::CannedMessage, P::Gsm})},
}};

}  // namespace q5
