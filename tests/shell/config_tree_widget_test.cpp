/*
 * Drives ConfigTreeWidget against a FakePageHost that counts stores, records shown pages and
 * messages, and returns a chosen store result. Selecting a node stores the host's current page
 * first and shows the node's page only if that store succeeds. A failed store keeps the current
 * node, whether the move came from code, the mouse or the keyboard. Other tests cover the tree
 * built through the registry, radio marks on profile nodes with multi-profile off, and special
 * profile nodes that cannot be selected.
 */
#include <QSignalSpy>
#include <QtTest>

#include "shell/config_tree_widget.h"
#include "tests/shell/fake_page_host.h"

using namespace q5;

class ConfigTreeWidgetTest : public QObject {
    Q_OBJECT

  private:
    // Builds a tree request with the given code count, profile count and production type; the file
    // name part is fixed.
    static TreeBuildRequest Request(int codes, int profiles, int type) {
        TreeBuildRequest r;
        r.fileNamePart = "test";
        r.codeCount = codes;
        r.profileCount = profiles;
        r.productionType = type;
        return r;
    }

  private slots:
    // Installs the tree factory once for the whole case, since the first test builds its tree
    // through TreeRegistry::Default().
    void initTestCase() { RegisterConfigTree(nullptr); }

    // Type 5 is a GSM type, so the root has ten children with GSM at row 8. The root starts
    // expanded and Code collapsed. RIC 5's text comes from host.shared.codeTexts[4].
    void showsTheLayoutOfTheCodeplug() {
        FakePageHost host;
        host.shared.codeTexts[4] = "1234";
        auto view = TreeRegistry::Default()(host, Request(16, 2, 5), nullptr);
        auto* tree = qobject_cast<ConfigTreeWidget*>(view->Widget());
        QVERIFY(tree);
        ConfigTreeModel& model = tree->TreeModel();
        QVERIFY(tree->isExpanded(model.RootIndex()));
        QVERIFY(!tree->isExpanded(model.FirstLevelIndex(kCaptionCode)));
        QCOMPARE(model.rowCount(model.RootIndex()), 10);  // GSM type: GSM and Canned Message
        QCOMPARE(model.NodeText(model.index(8, 0, model.RootIndex())), QString("GSM"));
        QCOMPARE(model.NodeText(model.RicIndex(4)), QString("RIC 05= 0001234"));
        QCOMPARE(model.rowCount(model.FirstLevelIndex(kCaptionProfile)), 2);
    }

    // Each selection stores first and then shows the node's page; a RIC with no capcode shows as
    // "RIC 10= ". Selecting the root stores but shows nothing, so stores reach 3 while shown pages
    // stay at 2.
    void selectingANodeStoresThenShowsItsPage() {
        FakePageHost host;
        ConfigTreeWidget tree(host, Request(32, 1, 4), TreeCaptions::Defaults());
        ConfigTreeModel& model = tree.TreeModel();
        QVERIFY(tree.SelectNode(model.FirstLevelIndex(kCaptionAlert)));
        QVERIFY(tree.SelectNode(model.RicIndex(9)));
        QCOMPARE(host.stores, 2);
        QCOMPARE(host.shownPages.size(), std::size_t(2));
        QCOMPARE(host.shownPages[0].first, PageKind::Alert);
        QCOMPARE(host.shownPages[1].first, PageKind::Code);
        QCOMPARE(host.shownPages[1].second, QString("RIC 10= "));

        // The root stores the page but shows none.
        QVERIFY(tree.SelectNode(model.RootIndex()));
        QCOMPARE(host.stores, 3);
        QCOMPARE(host.shownPages.size(), std::size_t(2));
    }

    // The tree is shown and exposed so the mouse and key events have real geometry. A store result
    // of -35 fails all three moves, and each failure is reported as an error with that code.
    void aFailingStoreKeepsTheTreeOnItsNode() {
        FakePageHost host;
        ConfigTreeWidget tree(host, Request(32, 1, 4), TreeCaptions::Defaults());
        tree.resize(300, 600);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        ConfigTreeModel& model = tree.TreeModel();
        const QModelIndex general = model.FirstLevelIndex(kCaptionGeneral);
        QVERIFY(tree.SelectNode(general));

        host.storeResult = -35;
        const QModelIndex alert = model.FirstLevelIndex(kCaptionAlert);
        // By program, by mouse and by keyboard.
        QVERIFY(!tree.SelectNode(alert));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(alert).center());
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Down);

        QCOMPARE(tree.currentIndex(), general);
        QCOMPARE(tree.selectionModel()->selectedIndexes(), QModelIndexList{general});
        QCOMPARE(host.shownPages.size(), std::size_t(1));
        QVERIFY(host.messages.size() >= 3);
        for (const auto& [code, style] : host.messages) {
            QCOMPARE(code, -35);
            QCOMPARE(style, MessageStyle::Error);
        }

        // Once the page stores, the move goes through.
        host.storeResult = 1;
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(alert).center());
        QCOMPARE(tree.currentIndex(), alert);
        QCOMPARE(host.shownPages.back().first, PageKind::Alert);
    }

    // With three profiles and multi-profile off, P1 starts checked. Checking P3 unchecks P1 and
    // shows P3's page under the text "P3 - ". setData accepts the uncheck of the only active
    // profile but leaves it checked.
    void profileMarksAreRadioItemsWithMultiProfileOff() {
        FakePageHost host;
        host.shared.multiProfile = false;
        ConfigTreeWidget tree(host, Request(32, 3, 4), TreeCaptions::Defaults());
        ConfigTreeModel& model = tree.TreeModel();
        const QModelIndex p1 = model.ProfileIndex(0);
        const QModelIndex p3 = model.ProfileIndex(2);
        QCOMPARE(model.data(p1, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(model.data(p1, ConfigTreeModel::kRadioRole).toBool());
        QVERIFY(model.setData(p3, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model.data(p1, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(model.data(p3, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The checked node's page is shown.
        QCOMPARE(host.shownPages.back().first, PageKind::Profile);
        QCOMPARE(host.shownPages.back().second, QString("P3 - "));
        // The only active profile cannot be cleared.
        QVERIFY(model.setData(p3, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(model.data(p3, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // The self-programming and OTA flags add the SP and OTA nodes, giving four rows. The tree is
    // expanded and made tall so the SP node can be clicked, and the click neither moves the
    // current node nor shows a profile page.
    void specialProfileNodesCannotBeSelected() {
        FakePageHost host;
        host.shared.selfProgrammingMenu = true;
        host.shared.otaProgramming = true;
        ConfigTreeWidget tree(host, Request(32, 2, 4), TreeCaptions::Defaults());
        ConfigTreeModel& model = tree.TreeModel();
        QCOMPARE(model.rowCount(model.FirstLevelIndex(kCaptionProfile)), 4);
        tree.expandAll();
        tree.resize(300, 2000);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QModelIndex sp = model.ProfileIndex(2);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(sp).center());
        QVERIFY(tree.currentIndex() != sp);
        QVERIFY(host.shownPages.empty() || host.shownPages.back().first != PageKind::Profile);
    }
};

// QTEST_MAIN creates the application object and runs every private slot of the class.
QTEST_MAIN(ConfigTreeWidgetTest)
#include "config_tree_widget_test.moc"
