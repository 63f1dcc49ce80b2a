#pragma once

// The configuration tree on a left tab of the main window: shows a ConfigTreeModel, asks the
// codeplug window to store the page being left before the selection moves, and shows the page
// of the node that got the focus.

#include <QItemSelectionModel>
#include <QTreeView>
#include <functional>
#include <memory>

#include "shell/config_tree_model.h"
#include "shell/config_tree_source.h"
#include "shell/setting_page.h"

namespace q5 {

// A selection model that asks before the current node changes; a refused change leaves the
// current node and the selection as they were.
class GuardedSelectionModel : public QItemSelectionModel {
    Q_OBJECT
  public:
    using Guard = std::function<bool(const QModelIndex& from, const QModelIndex& to)>;
    GuardedSelectionModel(QAbstractItemModel* model, Guard guard, QObject* parent = nullptr);

    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override;
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override;

  private:
    bool Allowed(const QItemSelection& selection) const;

    Guard guard_;
    bool refused_ = false;
};

class ConfigTreeWidget : public QTreeView, public ConfigTreeView {
    Q_OBJECT
  public:
    // Builds the tree for a codeplug window: the layout from the request and the window's
    // shared values, texts from its pages.
    ConfigTreeWidget(CodeplugPageHost& host, const TreeBuildRequest& request,
                     const TreeCaptions& captions, QWidget* parent = nullptr);
    ~ConfigTreeWidget() override;

    QWidget* Widget() override { return this; }
    void Refresh() override;

    ConfigTreeModel& TreeModel() { return *model_; }
    // Selects the node as a user would (store-back first); false when refused.
    bool SelectNode(const QModelIndex& index);

  private:
    bool LeaveCurrentNode(const QModelIndex& from, const QModelIndex& to);
    void NodeGotFocus(const QModelIndex& index);
    void ProfileCheckChanged(const QModelIndex& index);

    CodeplugPageHost& host_;
    std::unique_ptr<HostTreeSource> source_;
    std::unique_ptr<ConfigTreeModel> model_;
};

// Puts the tree factory into TreeRegistry::Default(); the program calls it at start-up.
// captions() gives the TreeCaptions in force when a tree is built.
void RegisterConfigTree(std::function<TreeCaptions()> captions);

}  // namespace q5
