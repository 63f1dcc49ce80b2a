/*
 * Keeps the Profile page's values apart from its widgets: 32 slots of prompt, source bits, active
 * byte and schedule, with inputs handed in from other pages. TakeSettings fills slots_ and inputs_
 * from WorkingSettings, ShowProfile turns one slot into ProfileControls and remembers them in
 * lastShown_, and StoreProfile writes back only what differs from that snapshot. Sticky marks set
 * by UpdateMarks let SpecialProfileReset clear the SP or OTA slot once its reservation flips,
 * before each show and in GiveSettings. ApplyActivationRules, EnsureOneActive and OnlyFirstActive
 * keep at least one slot active, and only one unless multi-profile is on.
 */
#include "pages/profile/profile_rules.h"

#include <algorithm>

#include "model/character_sets.h"
#include "model/working_settings.h"
#include "pages/general/general_rules.h"

namespace q5 {

namespace {

constexpr std::uint16_t kStoredPromptLength = 22;
// Tested against inputs_.codeAttributes: when SP is reserved, nodes of such codes are shown
// disabled.
constexpr std::uint8_t kSelfProgrammingCode = 0x04;  // cpbPsd_Capcode_F3
constexpr std::uint16_t kByUserBit = 0x80;
constexpr std::uint8_t kScheduleEnabledBit = 0x80;

// Converts a signed index for std::array and vector subscripts; callers range-check first where
// needed.
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// ASCII-only upper-casing; other characters pass unchanged.
char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// Case-insensitive on text only, so prefix must already be upper case: "ota2" matches u"OTA".
bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Upper(text[i]) != prefix[i]) return false;
    return true;
}

// Decimal text of n widened to UTF-16, e.g. 34 -> u"34".
std::u16string Number(int n) {
    std::u16string text;
    for (char c : std::to_string(n)) text += static_cast<char16_t>(c);
    return text;
}

}  // namespace

// ---- counts and node texts ----

int ProfileRules::MaxOrdinaryProfiles(bool basicLite, bool spReserved, bool otaReserved) {
    return GeneralRules::MaxOrdinaryProfiles(basicLite, spReserved, otaReserved);
}

int ProfileRules::ProfileCountOfBitmap(std::uint32_t bitmap, bool basicLite, bool spReserved,
                                       bool otaReserved) {
    // Basic-lite pagers have 3 slots. Special slots are skipped without ending the run, so bitmap
    // 0b011 with basic lite and OTA reserved counts 2.
    const int slots = basicLite ? 3 : kProfileSlotCount;
    int count = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const bool special = (basicLite && otaReserved && slot == kOtaSlotBasicLite) ||
                             (!basicLite && spReserved && slot == kSpSlot) ||
                             (!basicLite && otaReserved && slot == kOtaSlot);
        if (special) continue;
        // The run ends at the first clear bit: 0b1011 counts 2, not 3.
        if (((bitmap >> slot) & 1u) == 0) break;
        ++count;
    }
    return std::min(count, MaxOrdinaryProfiles(basicLite, spReserved, otaReserved));
}

int ProfileRules::ProfileOfNodeText(const std::u16string& nodeText, bool basicLite) {
    // An empty node text is read as the first profile, so it yields slot 0.
    const std::u16string text = nodeText.empty() ? std::u16string(u"P1 ") : nodeText;
    std::u16string upper;
    for (char16_t c : text) upper += Upper(c);
    if (upper == u"PROFIL" || upper == u"PROFILE") return kNoProfile;
    if (StartsWith(text, u"SP")) return kSpSlot;
    if (StartsWith(text, u"OTA")) return basicLite ? kOtaSlotBasicLite : kOtaSlot;
    // Rejects a bare "P" and any text whose second character is 'a' or 'A', such as "Profile 1".
    if (!StartsWith(text, u"P") || text.size() < 2 || text[1] == u'a' || text[1] == u'A')
        return kNoProfile;
    int number = 0;
    std::size_t i = 1;
    // Reads digits up to the first space or the end; any other character, or a number grown past
    // 1000, gives kNoProfile. "P12 - x" gives slot 11.
    for (; i < text.size() && text[i] != u' '; ++i) {
        if (text[i] < u'0' || text[i] > u'9' || number > 1000) return kNoProfile;
        number = number * 10 + (text[i] - u'0');
    }
    return i == 1 ? kNoProfile : number - 1;
}

int ProfileRules::VisibleListCount() const {
    // Only the exact counts 64, 96 and 128 show more than one list; 16, 32 or any other count
    // shows one.
    switch (inputs_.codeCount) {
        case 64:
            return 2;
        case 96:
            return 3;
        case 128:
            return 4;
        default:
            return 1;
    }
}

int ProfileRules::ListNodeCount(int list) const {
    return list == 0 && BasicLite() ? kSourceListNodesBasicLite : kSourceListNodes;
}

std::u16string ProfileRules::NodeText(int list, int node) const {
    // Each list holds 32 codes of four functions. List 1, node 5 gives code 33, function B, text
    // "34B - " plus functionNames[133].
    const int code = 32 * list + node / 4;
    const int function = node % 4;
    const char16_t letters[] = u"ABCD";
    std::u16string text = Number(code + 1);
    text += letters[function];
    text += u" - ";
    const int slot = 4 * code + function;
    if (slot >= 0 && slot < kProfileFunctions) text += inputs_.functionNames[At(slot)];
    return text;
}

std::u16string ProfileRules::PromptText(int index) const {
    if (index < 0 || index >= kProfileSlotCount) return {};
    return PagerTextToPage(slots_[At(index)].prompt, inputs_.characterSet);
}

bool ProfileRules::Active(int index) const {
    return index >= 0 && index < kProfileSlotCount && slots_[At(index)].active != 0;
}

std::u16string ProfileRules::Caption(int index, bool* selectAllEnabled) const {
    const std::u16string prompt = PromptText(index);
    bool enabled = true;
    // Ordinary label "P<n> - "; a reserved SP or OTA slot disables Select All and is relabelled
    // only when its flag says the profile is present.
    std::u16string label = u"P" + Number(index + 1) + u" - ";
    if (index == kSpSlot && SpReserved()) {
        enabled = false;
        if (SpPresent()) label = u"SP - ";
    } else if (index == OtaSlot() && OtaReserved()) {
        enabled = false;
        if (OtaPresent()) label = u"OTA - ";
    }
    if (selectAllEnabled != nullptr) *selectAllEnabled = enabled;
    return label + prompt;
}

// ---- settings ----

void ProfileRules::TakeSettings(const WorkingSettings& s) {
    for (int p = 0; p < kProfileSlotCount; ++p) {
        ProfileSlotValues& slot = slots_[At(p)];
        // Schedule fields are not read here; they keep whatever the page held before.
        slot.prompt = std::string(SlotText(s.texts.ProfilePrompt[At(p)]));
        slot.promptLength = s.texts.ProfilePromptLength[At(p)];
        slot.sources = s.blockB.ProfileValidSources[At(p)];
        slot.active = s.blockB.ProfileActive[At(p)] != 0 ? kProfileActive : 0;
    }
    spFlag_ = s.blockA.SelfProgrammingProfileFlag != 0;
    otaFlag_ = s.blockA.OtaProfileFlag != 0;

    // Until the other pages hand theirs, the settings' own values.
    ProfileInputs& in = inputs_;
    in.productionType = s.blockA.cpb_Production_Type;
    // The code count comes from the production type and the pager-type position of the capcode
    // index.
    in.codeCount = GeneralRules::CodeCount(
        in.productionType,
        GeneralRules::PagerTypePosition(in.productionType, s.blockA.cpbQel_Capcode_Num_Index));
    in.characterSet = s.texts.cpbDis_Character_set;
    in.selfProgrammingMenu = s.blockB.cpfUif_Self_Prgm_Option != 0;
    in.otaProgramming = s.blockA.cpfFma_Rf_Programming_Disabled != 0;
    in.multiProfile = s.blockB.cpfPfc_Multi_Profile_Active != 0;
    in.profileCount = ProfileCountOfBitmap(s.blockB.cplPsd_Profile_Enable, BasicLite(),
                                           SpReserved(), OtaReserved());
    for (int i = 0; i < kProfileFunctions; ++i)
        in.functionNames[At(i)] =
            PagerTextToPage(SlotText(s.texts.CodeFunctionNames[At(i)]), in.characterSet);
    for (int c = 0; c < kProfileCodes; ++c) {
        in.codeAttributes[At(c)] = s.codes.CodeAttribute[At(c)];
        // A code counts as enabled when its stored text is non-empty; disabled codes never show or
        // store a checked source.
        in.codeEnabled[At(c)] = !SlotText(s.codes.CodeText[At(c)]).empty();
    }

    // One active profile unless several may be.
    if (!in.multiProfile) OnlyFirstActive(0, kProfileSlotCount - 1);
    // Clearing the snapshot makes the next StoreProfile treat every slot as newly shown, so prompt
    // and lists are written from the controls.
    lastShown_ = {};
}

void ProfileRules::GiveSettings(WorkingSettings& s) {
    // The reset runs first so a pending SP or OTA clear reaches the settings; the schedule fields
    // are not written.
    SpecialProfileReset();
    for (int p = 0; p < kProfileSlotCount; ++p) {
        const ProfileSlotValues& slot = slots_[At(p)];
        SetSlotText(s.texts.ProfilePrompt[At(p)], slot.prompt);
        s.texts.ProfilePromptLength[At(p)] = slot.promptLength;
        s.blockB.ProfileValidSources[At(p)] = slot.sources;
        s.blockB.ProfileActive[At(p)] = slot.active;
    }
}

// ---- special profiles ----

void ProfileRules::UpdateMarks() {
    // Marks are sticky: set here, cleared only by SpecialProfileReset when the matching
    // reservation change is seen.
    if (!OtaReserved() && !otaFlag_) otaUnreservedMark_ = true;
    if (OtaPresent()) otaPresentMark_ = true;
    if (!SpReserved() && !spFlag_) spUnreservedMark_ = true;
    if (SpPresent()) spPresentMark_ = true;
}

void ProfileRules::SpecialProfileReset() {
    const bool ota = OtaReserved();
    // The OTA slot is cleared when OTA became reserved after being seen unreserved without a flag,
    // or became unreserved after being seen present; the mark that fired is cleared.
    if ((ota && otaUnreservedMark_) || (!ota && otaPresentMark_)) {
        (ota ? otaUnreservedMark_ : otaPresentMark_) = false;
        ProfileSlotValues& slot = slots_[At(OtaSlot())];
        slot.active = 0;
        ApplyActivationRules();
        EnsureOneActive();
        // Uses thresholds rather than exact counts: 100 codes gives 3 lists, so the first 48
        // source bytes of the OTA slot are zeroed.
        const int lists = inputs_.codeCount >= 128  ? 4
                          : inputs_.codeCount >= 96 ? 3
                          : inputs_.codeCount >= 64 ? 2
                                                    : 1;
        std::fill_n(slot.sources.begin(), 16 * lists, std::uint8_t{0});
    }
    // Basic-lite pagers have no SP slot, so only the OTA case applies.
    if (BasicLite()) return;
    const bool m = inputs_.selfProgrammingMenu;
    if ((m && spUnreservedMark_) || (!m && spPresentMark_)) {
        (m ? spUnreservedMark_ : spPresentMark_) = false;
        slots_[At(kSpSlot)].active = 0;
        ApplyActivationRules();
        EnsureOneActive();
    }
}

void ProfileRules::NoteShown() {
    UpdateMarks();
}

// ---- show and store ----

bool ProfileRules::SourceBit(int index, int k) const {
    // Source bit k lives in byte k/8, least significant bit first: k = 130 is byte 16, bit 2. Each
    // list of 128 nodes takes 16 bytes.
    return ((slots_[At(index)].sources[At(k / 8)] >> (k % 8)) & 1u) != 0;
}

void ProfileRules::SetSourceBit(int index, int k, bool on) {
    std::uint8_t& byte = slots_[At(index)].sources[At(k / 8)];
    const auto bit = static_cast<std::uint8_t>(1u << (k % 8));
    byte = on ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
}

ProfileControls ProfileRules::ShowProfile(int index) {
    if (index < 0 || index >= kProfileSlotCount) {
        // An index outside the slots only updates the marks and empties the snapshot, so the next
        // store sees a different profile.
        NoteShown();
        lastShown_ = {};
        return {};
    }
    // Reset before the marks are updated, so a reservation change noted by the previous show is
    // acted on first.
    SpecialProfileReset();
    UpdateMarks();

    ProfileControls c;
    c.profile = index;
    // As the edit holds it: a stored prompt of 22 bytes shows its first 21, and a visit that
    // leaves it so must not count as a new prompt.
    c.prompt = PromptText(index).substr(0, kProfilePromptMaxLength);
    c.caption = Caption(index, &c.selectAllEnabled);
    c.scheduleVisible = false;
    const ProfileSlotValues& slot = slots_[At(index)];
    // weekCycle bit 7 enables the schedule; bits 0..6 are the days.
    c.schedule.enabled = (slot.weekCycle & kScheduleEnabledBit) != 0;
    for (int d = 0; d < 7; ++d) c.schedule.days[At(d)] = ((slot.weekCycle >> d) & 1u) != 0;
    c.schedule.minute = slot.onMinute;
    // Bit 7 of onHour is the by-user flag, stripped from the shown hour.
    c.schedule.hour = slot.onHour & ~kByUserBit;
    c.schedule.byUser = (slot.onHour & kByUserBit) != 0;

    const int visible = VisibleListCount();
    const int nc = inputs_.codeCount;
    for (int l = 0; l < kSourceListCount; ++l) {
        SourceList& list = c.lists[At(l)];
        list.visible = l < visible;
        list.nodes.assign(At(ListNodeCount(l)), SourceNode{});
        for (int k = 0; k < ListNodeCount(l); ++k) {
            const int code = 32 * l + k / 4;
            SourceNode& node = list.nodes[At(k)];
            // Node k of list l is source bit 128 * l + k; a checked bit of a disabled code shows
            // unchecked.
            node.checked = SourceBit(index, 128 * l + k) && inputs_.codeEnabled[At(code)];
        }
    }

    // Which nodes can be changed.
    if (BasicLite()) {
        // On basic lite, nodes are disabled only on the OTA slot, and only when OTA is reserved
        // with 16 codes; otherwise they keep their default enabled state.
        if (OtaReserved() && nc == 16)
            for (SourceNode& node : c.lists[0].nodes) node.enabled = index != kOtaSlotBasicLite;
    } else {
        // List 0 with fewer than 32 codes keeps its default enabled nodes.
        auto touched = [&](int l) { return c.lists[At(l)].visible && (l > 0 || nc >= 32); };
        for (int l = 0; l < kSourceListCount; ++l) {
            if (!touched(l)) continue;
            for (int k = 0; k < ListNodeCount(l); ++k) {
                const int code = 32 * l + k / 4;
                c.lists[At(l)].nodes[At(k)].enabled =
                    !(SpReserved() && (inputs_.codeAttributes[At(code)] & kSelfProgrammingCode));
            }
        }
        if (index == kSpSlot && SpReserved())
            for (int l = 0; l < kSourceListCount; ++l)
                if (touched(l))
                    for (SourceNode& node : c.lists[At(l)].nodes) node.enabled = false;
        // Unlike the SP case, every visible list is disabled here, including list 0 below 32
        // codes.
        if (index == kOtaSlot && OtaReserved())
            for (SourceList& list : c.lists)
                if (list.visible)
                    for (SourceNode& node : list.nodes) node.enabled = false;
    }
    lastShown_ = c;
    return c;
}

int ProfileRules::StoreProfile(const ProfileControls& c) {
    const int index = c.profile;
    if (index < 0 || index >= kProfileSlotCount) return 1;
    ProfileSlotValues& slot = slots_[At(index)];
    const bool sameProfile = lastShown_.profile == index;

    // The stored length is set to 22 on every store, whatever the prompt holds.
    slot.promptLength = kStoredPromptLength;
    // Re-encoding an untouched prompt could change its pager bytes, so it is rewritten only when
    // another profile was shown or the text differs.
    if (!sameProfile || c.prompt != lastShown_.prompt)
        slot.prompt =
            PageTextToPager(c.prompt.substr(0, kProfilePromptMaxLength), inputs_.characterSet);

    // Lists the user left as shown keep their bits, whatever the bits hold.
    bool listsChanged = !sameProfile;
    // One changed visible list rewrites every visible list; hidden lists are never written.
    for (int l = 0; l < kSourceListCount && !listsChanged; ++l)
        if (c.lists[At(l)].visible && c.lists[At(l)].nodes != lastShown_.lists[At(l)].nodes)
            listsChanged = true;
    if (listsChanged) {
        for (int l = 0; l < kSourceListCount; ++l) {
            const SourceList& list = c.lists[At(l)];
            if (!list.visible) continue;
            const int nodes = std::min<int>(ListNodeCount(l), static_cast<int>(list.nodes.size()));
            for (int k = 0; k < nodes; ++k) {
                const SourceNode& node = list.nodes[At(k)];
                const int code = 32 * l + k / 4;
                bool checked = node.checked;
                // With the SP menu on, a disabled node stores unchecked except on the SP slot
                // itself.
                if (inputs_.selfProgrammingMenu && index != kSpSlot && !node.enabled)
                    checked = false;
                if (!inputs_.codeEnabled[At(code)]) checked = false;
                SetSourceBit(index, 128 * l + k, checked);
            }
        }
    }

    // While the schedule is hidden its values pass through: the spin edits would clamp values
    // they cannot show.
    if (c.scheduleVisible) {
        std::uint8_t cycle = c.schedule.enabled ? kScheduleEnabledBit : 0;
        for (int d = 0; d < 7; ++d)
            if (c.schedule.days[At(d)]) cycle = static_cast<std::uint8_t>(cycle | (1u << d));
        slot.weekCycle = cycle;
        // Out-of-range values are clamped: minute 75 stores 59, hour 30 stores 23, then the
        // by-user flag is ORed in as bit 7.
        slot.onMinute = static_cast<std::uint16_t>(std::clamp(c.schedule.minute, 0, 59));
        slot.onHour = static_cast<std::uint16_t>(std::clamp(c.schedule.hour, 0, 23) |
                                                 (c.schedule.byUser ? kByUserBit : 0));
    }

    lastShown_ = c;
    // The snapshot holds the prompt as it reads back from pager bytes, so an immediate second
    // store sees no change.
    lastShown_.prompt = PromptText(index).substr(0, kProfilePromptMaxLength);
    lastShown_.caption = Caption(index, &lastShown_.selectAllEnabled);
    return 1;
}

void ProfileRules::SelectAllClicked(ProfileControls& c) const {
    // Checking the box arms it; before that, an unchecked state changes nothing. Once armed,
    // unchecking clears every visible node.
    if (c.selectAllChecked) c.selectAllArmed = true;
    if (!c.selectAllArmed) return;
    for (SourceList& list : c.lists) {
        if (!list.visible) continue;
        for (SourceNode& node : list.nodes) {
            node.checked = c.selectAllChecked;
            if (SpReserved() && !node.enabled) node.checked = false;
        }
    }
}

// ---- activation ----

void ProfileRules::OnlyFirstActive(int first, int last) {
    bool found = false;
    // Keeps the first active slot in [first, last] and clears every later one.
    for (int p = first; p <= last; ++p) {
        if (slots_[At(p)].active == 0) continue;
        if (found) slots_[At(p)].active = 0;
        found = true;
    }
}

void ProfileRules::EnsureOneActive() {
    for (const ProfileSlotValues& slot : slots_)
        if (slot.active != 0) return;
    // Slot 0 is the fallback when no slot is active.
    slots_[0].active = kProfileActive;
}

void ProfileRules::ApplyActivationRules() {
    const int count = inputs_.profileCount;
    // A slot active at or past the profile count is cleared and slot 0 made active: count 5 with
    // slot 7 active leaves slot 0 active.
    auto dropIfBeyondCount = [this, count](int p) {
        if (slots_[At(p)].active != 0 && p >= count) {
            slots_[At(p)].active = 0;
            slots_[0].active = kProfileActive;
        }
    };
    if (BasicLite()) {
        if (!inputs_.multiProfile) OnlyFirstActive(0, 2);
        // With OTA reserved, basic-lite slot 2 is left to the reserved-slot logic and not checked
        // against the count.
        const int slots = OtaReserved() ? 2 : 3;
        for (int p = 0; p < slots; ++p) dropIfBeyondCount(p);
        return;
    }
    if (!inputs_.multiProfile) OnlyFirstActive(0, kProfileSlotCount - 1);
    if (!SpReserved() && !OtaReserved()) {
        for (int p = 0; p < kProfileSlotCount; ++p) dropIfBeyondCount(p);
        return;
    }
    // With a reservation, the count check covers only slots 0..29; slots 30 and 31 follow their
    // reservations.
    for (int p = 0; p < 30; ++p) dropIfBeyondCount(p);
    auto dropIfCountAtMost30 = [this, count](int p) {
        if (slots_[At(p)].active != 0 && count <= 30) {
            slots_[At(p)].active = 0;
            slots_[0].active = kProfileActive;
        }
    };
    // A reserved special slot is left alone; the other special slot is cleared only when the count
    // leaves no room for it (30 or fewer).
    if (OtaReserved() && !SpReserved()) dropIfCountAtMost30(kSpSlot);
    if (SpReserved() && !OtaReserved()) dropIfCountAtMost30(kOtaSlot);
}

void ProfileRules::CheckProfileNode(int index, bool active) {
    if (index < 0 || index >= kProfileSlotCount) return;
    slots_[At(index)].active = active ? kProfileActive : 0;
    // Without multi-profile, a click makes this slot the only active one.
    if (!inputs_.multiProfile)
        for (int p = 0; p < kProfileSlotCount; ++p)
            if (p != index) slots_[At(p)].active = 0;
    bool any = false;
    for (const ProfileSlotValues& slot : slots_) any = any || slot.active != 0;
    // A click never leaves the pager without an active profile.
    if (!any) slots_[At(index)].active = kProfileActive;
    // Single mode trims back to the first active slot after the fallbacks.
    EnsureOneActive();
    if (!inputs_.multiProfile) OnlyFirstActive(0, kProfileSlotCount - 1);
}

void ProfileRules::SetProfileCount(int count) {
    // Each setter applies the rules only on an actual change, so repeated hand-overs cost nothing.
    if (count == inputs_.profileCount) return;
    inputs_.profileCount = count;
    ApplyActivationRules();
}

void ProfileRules::SetMultiProfile(bool multi) {
    if (multi == inputs_.multiProfile) return;
    inputs_.multiProfile = multi;
    ApplyActivationRules();
}

void ProfileRules::SetReservations(bool selfProgrammingMenu, bool otaProgramming) {
    if (selfProgrammingMenu == inputs_.selfProgrammingMenu &&
        otaProgramming == inputs_.otaProgramming)
        return;
    inputs_.selfProgrammingMenu = selfProgrammingMenu;
    inputs_.otaProgramming = otaProgramming;
    ApplyActivationRules();
}

std::vector<ProfileReportRow> ProfileRules::ReportRows() const {
    std::vector<int> slots;
    // Ordinary rows are the first profileCount slots; reserved SP and OTA slots are added once
    // when not already included.
    const int ordinary = std::min(inputs_.profileCount, kProfileSlotCount);
    for (int p = 0; p < ordinary; ++p) slots.push_back(p);
    if (SpReserved() && std::find(slots.begin(), slots.end(), kSpSlot) == slots.end())
        slots.push_back(kSpSlot);
    if (OtaReserved() && std::find(slots.begin(), slots.end(), OtaSlot()) == slots.end())
        slots.push_back(OtaSlot());
    std::vector<ProfileReportRow> rows;
    for (int p : slots) {
        ProfileReportRow row;
        row.slot = p;
        row.caption = Caption(p);
        row.prompt = PromptText(p);
        row.active = Active(p);
        // Function k is source bit k of the slot and belongs to code k / 4; it is listed only
        // while that code is enabled.
        for (int k = 0; k < kProfileFunctions; ++k)
            if (SourceBit(p, k) && inputs_.codeEnabled[At(k / 4)]) row.sources.push_back(k);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace q5
