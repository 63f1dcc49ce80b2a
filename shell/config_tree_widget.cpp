/*
 * The tree view on a codeplug window: it shows a ConfigTreeModel fed by a HostTreeSource, and lets
 * the current node move only after the host has stored the page being left. GuardedSelectionModel
 * asks LeaveCurrentNode before each change of the current node, and a refusal also blocks the
 * select call the view makes next. Once the current node changes, or a profile mark changes, the
 * node's text is mapped to a page, the host is asked to show it, and the texts are refreshed.
 * RadioItemDelegate draws radio-role items as radio buttons, and RegisterConfigTree installs the
 * factory that builds these trees.
 */
#include "shell/config_tree_widget.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include "model/code_message_sink.h"

namespace q5 {

namespace {

// Profile nodes are radio items while multi-profile is off: drawn as radio buttons, checked
// exclusively by the Profile page's rule.
class RadioItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Items without the radio role keep the standard check-box drawing.
        if (!index.data(ConfigTreeModel::kRadioRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect indicator =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
        const Qt::CheckState state = item.checkState;
        // Draw the item with an empty check area, then a radio button where the box would be.
        item.checkState = Qt::Unchecked;
        item.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        // The item is drawn from just right of the indicator, so its text and background never
        // cover the radio button drawn there.
        item.rect.setLeft(indicator.right() + 1);
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        QStyleOptionButton radio;
        radio.rect = indicator;
        // Only the enabled and active states are passed to the radio button, so the row's
        // selection or hover state never changes how the button looks.
        radio.state = option.state & (QStyle::State_Enabled | QStyle::State_Active);
        radio.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter, widget);
    }
};

}  // namespace

GuardedSelectionModel::GuardedSelectionModel(QAbstractItemModel* model, Guard guard,
                                             QObject* parent)
    : QItemSelectionModel(model, parent), guard_(std::move(guard)) {}

void GuardedSelectionModel::setCurrentIndex(const QModelIndex& index,
                                            QItemSelectionModel::SelectionFlags command) {
    // The flag is reset on every call, so a refusal affects only the select calls that follow this
    // one and not a later move.
    refused_ = false;
    // The guard is asked only for a real move. Re-setting the current node, or having no guard at
    // all, always goes through.
    if (index != currentIndex() && guard_ && !guard_(currentIndex(), index)) {
        refused_ = true;  // the view's selection step that follows is refused too
        return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}

bool GuardedSelectionModel::Allowed(const QItemSelection& selection) const {
    // While the last move was refused, every selection is dropped. This keeps the old node
    // highlighted along with the old current node.
    if (refused_) return false;
    // The selection follows the current node; it never moves to a node that is not current.
    for (const QModelIndex& i : selection.indexes())
        if (i != currentIndex()) return false;
    return true;
}

void GuardedSelectionModel::select(const QModelIndex& index,
                                   QItemSelectionModel::SelectionFlags command) {
    // The single-index overload goes through the range overload, so both pass the same Allowed
    // check.
    select(QItemSelection(index, index), command);
}

void GuardedSelectionModel::select(const QItemSelection& selection,
                                   QItemSelectionModel::SelectionFlags command) {
    if (!Allowed(selection)) return;
    QItemSelectionModel::select(selection, command);
}

ConfigTreeWidget::ConfigTreeWidget(CodeplugPageHost& host, const TreeBuildRequest& request,
                                   const TreeCaptions& captions, QWidget* parent)
    : QTreeView(parent), host_(host), source_(std::make_unique<HostTreeSource>(host)) {
    setObjectName(QStringLiteral("configTree"));
    TreeBuildInput input;
    input.codeCount = request.codeCount;
    input.productionType = request.productionType;
    // The source must exist before the model, which keeps a raw pointer to it. The member order
    // host_, source_, model_ gives that order.
    input.profiles = source_->BranchState(request.profileCount, request.productionType);
    model_ =
        std::make_unique<ConfigTreeModel>(ConfigTreeLayout::Build(input), captions, source_.get());
    setModel(model_.get());
    // setModel gave the view a default selection model. The view does not delete it when it is
    // replaced, so it is deleted here once the guarded one is installed.
    QItemSelectionModel* old = selectionModel();
    setSelectionModel(new GuardedSelectionModel(
        model_.get(),
        [this](const QModelIndex& from, const QModelIndex& to) {
            return LeaveCurrentNode(from, to);
        },
        this));
    delete old;
    setItemDelegate(new RadioItemDelegate(this));

    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    expand(model_->RootIndex());

    // This is connected after the replacement, so it listens to the guarded model, and only moves
    // the guard allowed reach NodeGotFocus.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { NodeGotFocus(current); });
    connect(model_.get(), &ConfigTreeModel::ProfileCheckChanged, this,
            [this](const QModelIndex& index) { ProfileCheckChanged(index); });
}

ConfigTreeWidget::~ConfigTreeWidget() {
    // The view must let go of the model before the model goes.
    setModel(nullptr);
}

void ConfigTreeWidget::Refresh() {
    model_->RefreshTexts();
    viewport()->update();
}

bool ConfigTreeWidget::SelectNode(const QModelIndex& index) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // The result is true when the node is current afterwards. That includes a node that was
    // already current, and is false when the guard refused.
    return selectionModel()->currentIndex() == index;
}

bool ConfigTreeWidget::LeaveCurrentNode(const QModelIndex&, const QModelIndex&) {
    const int result = host_.StoreCurrentPage();
    // StoreCurrentPage gives 1 on success. Any other value is a message code, shown here as an
    // error before the move is refused.
    if (result == 1) return true;
    host_.Messages().ShowCodeMessage(result, MessageStyle::Error);
    return false;
}

void ConfigTreeWidget::NodeGotFocus(const QModelIndex& index) {
    if (!index.isValid()) return;
    const QString text = model_->NodeText(index);
    // A node whose text names no page, such as the root, shows nothing, but the texts are still
    // refreshed.
    if (const auto page = PageForNodeText(text, model_->Captions()))
        host_.ShowPageFromNode(*page, text);
    Refresh();
}

void ConfigTreeWidget::ProfileCheckChanged(const QModelIndex& index) {
    const QString text = model_->NodeText(index);
    if (const auto page = PageForNodeText(text, model_->Captions()))
        host_.ShowPageFromNode(*page, text);
    Refresh();
}

void RegisterConfigTree(std::function<TreeCaptions()> captions) {
    // The captions function is called each time a tree is built, so later caption changes reach
    // new trees. An empty function gives the default captions.
    TreeRegistry::Default() = [captions = std::move(captions)](CodeplugPageHost& host,
                                                               const TreeBuildRequest& request,
                                                               QWidget* parent) {
        return std::make_unique<ConfigTreeWidget>(
            host, request, captions ? captions() : TreeCaptions::Defaults(), parent);
    };
}

}  // namespace q5
