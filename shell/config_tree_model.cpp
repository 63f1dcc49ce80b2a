/*
 * Presents a ConfigTreeLayout as a Qt item model: one root, its first-level page nodes, and RIC
 * and profile nodes under the Code and Profile pages. Each index carries its node kind in
 * internalId, so parent() and rowCount() need no stored node objects. Texts and check marks are
 * never cached: every data() call asks the ConfigTreeSource, and RefreshTexts only tells views to
 * ask again. With a null source the model shows default RIC facts, empty prompts and no checks.
 */
#include "shell/config_tree_model.h"

#include <algorithm>

namespace q5 {

namespace {

// internalId: the node kind in the high bits, its row in the low bits. The root has its own
// id; page nodes are children of the root, RIC and profile nodes of their page node.
constexpr quintptr kRootId = 1;
// Only page ids carry the row, as kPageBase + row. RIC and profile ids are the bare base, and
// their position comes from QModelIndex::row().
constexpr quintptr kPageBase = 0x1000;
constexpr quintptr kRicBase = 0x2000;
constexpr quintptr kProfileBase = 0x3000;
constexpr quintptr kBaseMask = 0xF000;

}  // namespace

ConfigTreeModel::ConfigTreeModel(ConfigTreeLayout layout, TreeCaptions captions,
                                 ConfigTreeSource* source, QObject* parent)
    : QAbstractItemModel(parent),
      layout_(std::move(layout)),
      captions_(std::move(captions)),
      source_(source) {}

int ConfigTreeModel::FirstLevelRow(TreeCaption caption) const {
    const auto it = std::find(layout_.firstLevel.begin(), layout_.firstLevel.end(), caption);
    // Gives -1 when the caption is not a first-level node, for example GSM on models without it.
    // FirstLevelIndex then returns an invalid index.
    return it == layout_.firstLevel.end() ? -1 : static_cast<int>(it - layout_.firstLevel.begin());
}

QModelIndex ConfigTreeModel::RootIndex() const {
    return createIndex(0, 0, kRootId);
}

QModelIndex ConfigTreeModel::FirstLevelIndex(TreeCaption caption) const {
    const int row = FirstLevelRow(caption);
    return row < 0 ? QModelIndex() : createIndex(row, 0, kPageBase + static_cast<quintptr>(row));
}

QModelIndex ConfigTreeModel::RicIndex(int code) const {
    if (code < 0 || code >= layout_.RicCount()) return {};
    // All RIC indexes share one internalId, so parent() finds the Code page through its caption,
    // not through the id.
    return createIndex(code, 0, kRicBase);
}

QModelIndex ConfigTreeModel::ProfileIndex(int nodeIndex) const {
    if (nodeIndex < 0 || nodeIndex >= layout_.ProfileNodeCount()) return {};
    return createIndex(nodeIndex, 0, kProfileBase);
}

NodeKind ConfigTreeModel::KindOf(const QModelIndex& index) const {
    const quintptr id = index.internalId();
    if (id == kRootId) return NodeKind::Root;
    // A page id such as 0x1003 (row 3) masks to 0x1000 and falls to the default, so every id that
    // is neither root, RIC nor profile reads as a page.
    switch (id & kBaseMask) {
        case kRicBase:
            return NodeKind::Ric;
        case kProfileBase:
            return NodeKind::Profile;
        default:
            return NodeKind::Page;
    }
}

int ConfigTreeModel::ItemOf(const QModelIndex& index) const {
    return index.row();
}

QString ConfigTreeModel::NodeText(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const ProfileBranchState& state = layout_.input.profiles;
    switch (KindOf(index)) {
        case NodeKind::Root:
            return captions_[kCaptionRoot];
        case NodeKind::Page:
            // Page rows index firstLevel, which maps them to a caption.
            return captions_[layout_.firstLevel[static_cast<std::size_t>(index.row())]];
        case NodeKind::Ric: {
            const int codeCount =
                source_ && source_->CodeCount() > 0 ? source_->CodeCount() : layout_.RicCount();
            return RicNodeText(index.row(), codeCount,
                               source_ ? source_->RicFacts(index.row()) : RicNodeFacts{}, state);
        }
        case NodeKind::Profile:
            // The lambda asks the source again each time, so a prompt stored on the Profile page
            // shows on the next repaint.
            return ProfileNodeText(index.row(), layout_.positions, state, [this](int slot) {
                return source_ ? source_->ProfilePromptText(slot) : QString();
            });
    }
    return {};
}

void ConfigTreeModel::RefreshTexts() {
    const QModelIndex codes = FirstLevelIndex(kCaptionCode);
    const QModelIndex profiles = FirstLevelIndex(kCaptionProfile);
    // Only the children of Code and Profile are announced, because page captions do not depend on
    // stored values.
    if (layout_.RicCount() > 0)
        emit dataChanged(index(0, 0, codes), index(layout_.RicCount() - 1, 0, codes));
    if (layout_.ProfileNodeCount() > 0)
        emit dataChanged(index(0, 0, profiles), index(layout_.ProfileNodeCount() - 1, 0, profiles));
}

QModelIndex ConfigTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    // Under the invisible top level there is exactly one row, the root node.
    if (!parent.isValid()) return row == 0 ? RootIndex() : QModelIndex();
    switch (KindOf(parent)) {
        case NodeKind::Root:
            if (row >= static_cast<int>(layout_.firstLevel.size())) return {};
            return createIndex(row, 0, kPageBase + static_cast<quintptr>(row));
        case NodeKind::Page: {
            const TreeCaption caption = layout_.firstLevel[static_cast<std::size_t>(parent.row())];
            // Of all the page nodes, only Code and Profile have children; rows past their counts
            // give invalid indexes.
            if (caption == kCaptionCode) return RicIndex(row);
            if (caption == kCaptionProfile) return ProfileIndex(row);
            return {};
        }
        default:
            return {};
    }
}

QModelIndex ConfigTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    switch (KindOf(child)) {
        case NodeKind::Root:
            return {};
        case NodeKind::Page:
            return RootIndex();
        case NodeKind::Ric:
            return FirstLevelIndex(kCaptionCode);
        case NodeKind::Profile:
            return FirstLevelIndex(kCaptionProfile);
    }
    return {};
}

int ConfigTreeModel::rowCount(const QModelIndex& parent) const {
    // The invisible top level has only the root node.
    if (!parent.isValid()) return 1;
    if (parent.column() != 0) return 0;
    switch (KindOf(parent)) {
        case NodeKind::Root:
            return static_cast<int>(layout_.firstLevel.size());
        case NodeKind::Page: {
            const TreeCaption caption = layout_.firstLevel[static_cast<std::size_t>(parent.row())];
            if (caption == kCaptionCode) return layout_.RicCount();
            if (caption == kCaptionProfile) return layout_.ProfileNodeCount();
            return 0;
        }
        default:
            return 0;
    }
}

int ConfigTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ConfigTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return NodeText(index);
    // Check and radio roles exist only on profile nodes; other kinds answer display text alone.
    if (KindOf(index) != NodeKind::Profile) return {};
    if (role == Qt::CheckStateRole) {
        const bool active =
            source_ && source_->ProfileActive(layout_.SlotOfProfileNode(index.row()));
        return active ? Qt::Checked : Qt::Unchecked;
    }
    if (role == kRadioRole) return !layout_.input.profiles.multiProfile;
    return {};
}

bool ConfigTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags test lets SP and OTA nodes through, since they keep ItemIsUserCheckable; only the
    // missing ItemIsEnabled keeps views from toggling them.
    if (!index.isValid() || role != Qt::CheckStateRole || KindOf(index) != NodeKind::Profile ||
        !(flags(index) & Qt::ItemIsUserCheckable) || !source_)
        return false;
    const bool active = value.toInt() == Qt::Checked;
    source_->SetProfileActive(layout_.SlotOfProfileNode(index.row()), active);
    // The owner's activation rule may have changed any mark: read them all back.
    RefreshTexts();
    // Sent after the source has applied its rule and the texts were refreshed, so listeners read
    // the final state.
    emit ProfileCheckChanged(index);
    return true;
}

Qt::ItemFlags ConfigTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (KindOf(index) != NodeKind::Profile) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The SP and OTA nodes show their mark but cannot be chosen.
    if (layout_.IsSpecialProfileNode(index.row())) return Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

}  // namespace q5
