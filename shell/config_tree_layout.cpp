/*
 * Turns the pager's code and profile settings into the configuration tree's nodes and their texts,
 * and maps a node's text back to the page it opens. Build clamps the RIC count and works out where
 * the SP and OTA nodes sit among the profile nodes. ProfileSlotOfPosition and ProfileNodeText use
 * those positions to turn a node into a slot and a label. RicIndexOfNode and PageForNodeText parse
 * node texts, so they depend on the formats RicNodeText and ProfileNodeText write and on the
 * captions that TreeCaptions::Load may replace.
 */
#include "shell/config_tree_layout.h"

#include <algorithm>

#include "shell/caption_lines.h"

namespace q5 {

namespace {

// Case-insensitive, so "ric 05=" and "RIC 05=" count as the same RIC node.
bool StartsWith(const QString& text, const char* prefix) {
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool SameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The capcode as the node shows it: the text read as a number, at least seven digits.
QString CapcodeForNode(const QString& capcodeText) {
    // An empty capcode gives an empty suffix, not "0000000"; a text that starts with a non-digit
    // still gives "0000000".
    if (capcodeText.isEmpty()) return {};
    qint64 value = 0;
    for (QChar c : capcodeText) {
        // Only the leading digits count: "12a5" reads as 12 and shows as "0000012".
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
        if (value > 9999999999LL) break;  // longer than any capcode; keep the number sane
    }
    // Pads to seven digits with zeros, so "1234" shows as "0001234". Longer numbers are not cut.
    return QStringLiteral("%1").arg(value, 7, 10, QLatin1Char('0'));
}

}  // namespace

TreeCaptions TreeCaptions::Defaults() {
    TreeCaptions c;
    c.text = {QStringLiteral("Main Configuration"),
              QStringLiteral("General"),
              QStringLiteral("Code"),
              QStringLiteral("Folder"),
              QStringLiteral("Profile"),
              QStringLiteral("Alert"),
              QStringLiteral("Password / OTA"),
              QStringLiteral("Features"),
              QStringLiteral("Rapid Call"),
              QStringLiteral("Canned Message"),
              QStringLiteral("Self Programming Profile"),
              QStringLiteral("PROFILE"),
              QStringLiteral("GSM")};
    return c;
}

void TreeCaptions::Load(const std::function<QString(int line)>& lineText) {
    for (int i = 0; i < kTreeCaptionCount; ++i) {
        // A negative entry in kTreeCaptionLines means that caption has no language line, so it
        // keeps its default.
        const int line = kTreeCaptionLines[i];
        if (line < 0) continue;
        const QString loaded = lineText(line);
        // An empty line also keeps the current text, so a partial language file falls back to
        // English caption by caption.
        if (!loaded.isEmpty()) text[static_cast<std::size_t>(i)] = loaded;
    }
}

SpecialProfilePositions ComputeSpecialProfilePositions(const ProfileBranchState& state) {
    // A profile count read from a codeplug may not leave room for the reserved slots; the
    // branch never shows more nodes than there are slots.
    const int reserved = (state.spReserved ? 1 : 0) + (state.otaReserved ? 1 : 0);
    // f is the number of ordinary profile nodes. Below, it shrinks so that f plus the reserved
    // special nodes stays within kProfileSlots.
    int f = std::clamp(state.profileCount, 0, kProfileSlots);
    SpecialProfilePositions p;
    if (state.spReserved && state.otaReserved) {
        f = std::min(f, kProfileSlots - reserved);
        // Both reserved: SP follows the ordinary nodes and OTA comes last. For example, 5 profiles
        // give sp 6, ota 7 and 7 nodes.
        p.sp = f + 1;
        p.ota = f + 2;
        p.nodeCount = f + 2;
    } else if (state.spReserved) {
        f = std::min(f, kProfileSlots - reserved);
        // With f at 31, the most it can be here, the SP node takes position 31 itself rather than
        // 32.
        p.sp = f > 30 ? f : f + 1;
        p.nodeCount = f + 1;
    } else if (state.otaReserved) {
        f = std::min(f, kProfileSlots - reserved);
        p.ota = f + 1;
        p.nodeCount = f + 1;
    } else {
        p.nodeCount = f;
    }
    return p;
}

int ProfileSlotOfPosition(int position, const SpecialProfilePositions& positions, bool basicLite) {
    // Special positions come first. Every other 1-based position p maps to slot p - 1, so position
    // 3 is slot 2.
    if (positions.sp != 0 && position == positions.sp) return kSpProfileSlot;
    if (positions.ota != 0 && position == positions.ota)
        return basicLite ? kOtaProfileSlotBasicLite : kOtaProfileSlot;
    return position - 1;
}

QString RicNodeText(int index, int codeCount, const RicNodeFacts& facts,
                    const ProfileBranchState& state) {
    const int number = index + 1;
    QString text = QStringLiteral("RIC ");
    // Numbers below 10 are zero-padded to two digits ("RIC 05"), which is the format
    // RicIndexOfNode reads back.
    text += number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number);
    text += QStringLiteral("= ");
    text += CapcodeForNode(facts.capcodeText);

    // "Last" compares against the code count the caller passes, which can differ from the number
    // of RIC nodes shown.
    const bool last = number == codeCount;
    // With SP reserved and OTA present, the last code is marked OTA even if it is also flagged
    // self-programming. Here, unlike the next branch, the SP mark does not need spPresent.
    if (state.spReserved && state.otaPresent) {
        if (last)
            text += QStringLiteral(" (OTA)");
        else if (facts.selfProgramming)
            text += QStringLiteral(" (SP)");
    } else if (state.spReserved) {
        if (state.spPresent && facts.selfProgramming) text += QStringLiteral(" (SP)");
    } else if (state.otaPresent && last) {
        text += QStringLiteral(" (OTA)");
    }
    return text;
}

QString ProfileNodeText(int index, const SpecialProfilePositions& positions,
                        const ProfileBranchState& state,
                        const std::function<QString(int slot)>& prompt) {
    const int position = index + 1;
    const QString label = QStringLiteral("P%1 - ").arg(position);
    // The label alone when the prompt of the slot at this position is empty, even at a special
    // node: this is how the pager's own software has always labelled an unnamed SP or OTA node.
    const QString ownPrompt = prompt(index);
    if (ownPrompt.isEmpty()) return label;
    if (positions.sp != 0 && position == positions.sp) {
        // Unlike ordinary nodes, the head replaces the "P<position>" label: "SP - " when the SP
        // profile is present, otherwise the slot's own number.
        return (state.spPresent ? QStringLiteral("SP - ") : QStringLiteral("P31 - ")) +
               prompt(kSpProfileSlot);
    }
    if (positions.ota != 0 && position == positions.ota) {
        // On basic lite models the OTA profile lives in slot 3, so an absent OTA reads "P3 - ".
        const int slot = state.basicLite ? kOtaProfileSlotBasicLite : kOtaProfileSlot;
        QString head;
        if (state.otaPresent)
            head = QStringLiteral("OTA - ");
        else if (state.basicLite)
            head = QStringLiteral("P3 - ");
        else
            head = QStringLiteral("P32 - ");
        return head + prompt(slot);
    }
    return label + ownPrompt;
}

int RicIndexOfNode(QString& nodeText) {
    // Writes the default back into the caller's string, so the caller's node text changes too.
    if (nodeText.isEmpty()) nodeText = QStringLiteral("RIC 01=");
    if (!StartsWith(nodeText, "RIC")) return kNoRic;
    // Characters 5 and 6 (1-based) hold the number, or 5 to 7 from RIC 100 on.
    const bool twoDigits = nodeText.size() >= 7 && nodeText.at(6) == QLatin1Char('=');
    const QString digits = nodeText.mid(4, twoDigits ? 2 : 3);
    bool ok = false;
    const int number = digits.toInt(&ok);
    // A text that carries no usable number names no RIC, rather than RIC -1.
    if (!ok || number < 1 || number > kMaxCodes) return kNoRic;
    return number - 1;
}

std::optional<PageKind> PageForNodeText(const QString& t, const TreeCaptions& c) {
    // Every test runs, in this order; the page of the last one that matches is the one shown.
    std::optional<PageKind> page;
    if (SameText(t, c[kCaptionGeneral])) page = PageKind::General;
    if (StartsWith(t, "RIC")) page = PageKind::Code;
    // Any "RIC" text already gave Code above, so this matches only the Code caption itself.
    if (!StartsWith(t, "RIC") && SameText(t, c[kCaptionCode])) page = PageKind::CodeOption;
    if (SameText(t, c[kCaptionAlert])) page = PageKind::Alert;
    if (SameText(t, c[kCaptionPasswordOta])) page = PageKind::Password;
    if (SameText(t, c[kCaptionFeatures])) page = PageKind::Features;
    if (SameText(t, c[kCaptionProfile])) page = PageKind::ProfileOption;
    // Catches profile node texts ("P3 - ...", "SP - ...", "OTA - ..."). It leaves out the two
    // first-level captions that also start with P; the comparison ignores case, so "PROFILE"
    // counts as the Profile caption.
    if ((StartsWith(t, "P") && !SameText(t, c[kCaptionPasswordOta]) &&
         !SameText(t, c[kCaptionProfile])) ||
        StartsWith(t, "SP") || StartsWith(t, "OTA"))
        page = PageKind::Profile;
    if (SameText(t, c[kCaptionFolder])) page = PageKind::Folder;
    if (SameText(t, c[kCaptionRapidCall])) page = PageKind::RapidCall;
    if (SameText(t, c[kCaptionCannedMessage])) page = PageKind::CannedMessage;
    if (SameText(t, c[kCaptionGsm])) page = PageKind::Gsm;
    return page;
}

bool HasGsmNodes(int productionType) {
    // Only these two "Pager Model" positions get the GSM and Canned Message nodes.
    return productionType == 2 || productionType == 5;
}

ConfigTreeLayout ConfigTreeLayout::Build(const TreeBuildInput& input) {
    ConfigTreeLayout layout;
    layout.input = input;
    // The clamped count, 0..kMaxCodes, becomes the number of RIC nodes. The profile count is
    // clamped inside ComputeSpecialProfilePositions instead.
    layout.input.codeCount = std::clamp(input.codeCount, 0, kMaxCodes);
    layout.positions = ComputeSpecialProfilePositions(input.profiles);
    layout.firstLevel = {kCaptionGeneral, kCaptionCode,        kCaptionFolder,   kCaptionProfile,
                         kCaptionAlert,   kCaptionPasswordOta, kCaptionFeatures, kCaptionRapidCall};
    if (HasGsmNodes(input.productionType)) {
        // These two nodes go after the eight fixed ones, so their rows are 8 and 9.
        layout.firstLevel.push_back(kCaptionGsm);
        layout.firstLevel.push_back(kCaptionCannedMessage);
    }
    return layout;
}

bool ConfigTreeLayout::IsSpecialProfileNode(int index) const {
    // index is 0-based and the stored positions are 1-based.
    const int position = index + 1;
    return (positions.sp != 0 && position == positions.sp) ||
           (positions.ota != 0 && position == positions.ota);
}

int ConfigTreeLayout::SlotOfProfileNode(int index) const {
    return ProfileSlotOfPosition(index + 1, positions, input.profiles.basicLite);
}

}  // namespace q5
