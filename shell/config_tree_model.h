#pragma once

// The configuration tree as an item model: the layout of one build, with node texts and check
// marks read from their owners each time the view asks, so that a stored capcode or prompt
// shows at once.

#include <QAbstractItemModel>

#include "shell/config_tree_layout.h"

namespace q5 {

// Where the tree reads the values it shows and sends the profile check marks the user
// changes. The codeplug window answers from its pages.
class ConfigTreeSource {
  public:
    virtual ~ConfigTreeSource() = default;
    virtual RicNodeFacts RicFacts(int code) const = 0;
    // NC as the Code page holds it, or 0 to take the tree's own RIC count. The last code serves
    // OTA even when the RIC option lists fewer nodes than the pager has codes.
    virtual int CodeCount() const { return 0; }
    // Prompt of a profile slot as the page shows it (already converted from the pager's
    // character set).
    virtual QString ProfilePromptText(int slot) const = 0;
    virtual bool ProfileActive(int slot) const = 0;
    // The user checked or unchecked a profile; the owner applies its activation rule, and the
    // tree then reads every mark back.
    virtual void SetProfileActive(int slot, bool active) = 0;
};

class ConfigTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    // True for the profile nodes that are drawn as radio buttons (multi-profile off).
    static constexpr int kRadioRole = Qt::UserRole + 1;

    ConfigTreeModel(ConfigTreeLayout layout, TreeCaptions captions, ConfigTreeSource* source,
                    QObject* parent = nullptr);

    const ConfigTreeLayout& Layout() const { return layout_; }
    const TreeCaptions& Captions() const { return captions_; }

    QModelIndex RootIndex() const;
    QModelIndex FirstLevelIndex(TreeCaption caption) const;
    QModelIndex RicIndex(int code) const;
    QModelIndex ProfileIndex(int nodeIndex) const;
    QString NodeText(const QModelIndex& index) const;
    NodeKind KindOf(const QModelIndex& index) const;
    // Node index among its siblings of a RIC or profile node.
    int ItemOf(const QModelIndex& index) const;

    // The values behind the texts changed (a page stored its values).
    void RefreshTexts();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    // The user changed the check mark of a profile node (after the source applied it).
    void ProfileCheckChanged(const QModelIndex& index);

  private:
    int FirstLevelRow(TreeCaption caption) const;

    ConfigTreeLayout layout_;
    TreeCaptions captions_;
    ConfigTreeSource* source_;
};

}  // namespace q5
