#pragma once

// Each page's entry of its edits: into the controls state, with the events the controls fire,
// then the page's store and its values given back. False ends the run; entry says why.

#include <map>
#include <string>
#include <vector>

#include "pages/alert/alert_rules.h"
#include "pages/driver/edit_entry.h"
#include "pages/features/features_rules.h"
#include "pages/gsm/gsm_rules.h"

namespace q5 {
struct WorkingSettings;
class ProfileOptionRules;
}  // namespace q5

namespace q5::page_driver {

// The dump names of the Alert page's lists, the Features page's lists and its check boxes.
const std::map<std::string, int AlertValues::*>& AlertLists();
const std::map<std::string, int FeatureValues::*>& FeatureLists();
const std::map<std::string, int FeatureValues::*>& FeatureBoxes();

bool EnterGeneral(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterCode(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterFolder(Entry& in, WorkingSettings& s, const Edits& edits);
// taken: the page as an earlier step left it, or null to take it from s.
bool EnterProfileOption(Entry& in, WorkingSettings& s, const Edits& edits,
                        ProfileOptionRules* taken = nullptr);
bool EnterProfile(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterAlert(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterPassword(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterFeatures(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterRapid(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterGsm(Entry& in, WorkingSettings& s, const Edits& edits);
bool EnterCanned(Entry& in, WorkingSettings& s, const Edits& edits);

// The dump names of the GSM page's plain settings (its lists of entries are named apart).
std::vector<std::string> GsmSettingNames();

// What the GSM page takes from the Folder page and the General page.
GsmShared SharedForGsm(const WorkingSettings& s);

}  // namespace q5::page_driver
