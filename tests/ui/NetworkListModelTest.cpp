/*
 * Checks the model that presents an observable list of network items to a view. Changes to the
 * list must arrive as matching row signals, and changes to an item as dataChanged for its current
 * row and role. The tests change the list or the items directly and then read through the model's
 * roles, as a view does. Further tests cover letting go of the source, the text forms that depend
 * on the locale, and the mapping between role names and numbers.
 */
#include "ui/NetworkListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QVector4D>
#include <gtest/gtest.h>
#include <memory>

using Connectivity::WiFi::NetworkItem;
using Tolvane::NetworkListModel;

namespace {

// All rows share one BSSID, so the tests tell them apart by their SSID alone. The caller keeps a
// shared pointer and can change the item after it is in the list.
std::shared_ptr<NetworkItem> Row(const char* ssid) {
    auto item = std::make_shared<NetworkItem>();
    item->SetSsid(QString::fromUtf8(ssid));
    item->SetBssid(QStringLiteral("00:11:22:33:44:55"));
    return item;
}

// Reads through the model rather than the list, so a row that the model missed shows up here.
QStringList Ssids(const NetworkListModel& model) {
    QStringList ssids;
    for (int row = 0; row < model.rowCount(); ++row) {
        ssids << model.data(model.index(row), NetworkListModel::SsidRole).toString();
    }
    return ssids;
}

class NetworkListModelTest : public testing::Test {
protected:
    // Declared before the model, which holds a pointer to it, and so destroyed after it. The
    // tester in turn comes after the model it watches.
    NetworkListModel::List list;
    NetworkListModel model{&list};
    // Checks after every change that the rows and the change signals agree.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NetworkListModelTest, FollowsInsertRemoveMoveAndClear) {
    list.Add(Row("a"));
    list.Add(Row("b"));
    list.Insert(0, Row("c"));
    EXPECT_EQ(Ssids(model), (QStringList{"c", "a", "b"}));

    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    // The second argument is the final index: c leaves index 0 and ends up at index 2. Qt's
    // beginMoveRows instead names the row before which the item lands, which is 3 for this move
    // down, so this direction needs its own check.
    list.Move(0, 2);
    EXPECT_EQ(Ssids(model), (QStringList{"a", "b", "c"}));
    list.Move(2, 0);
    EXPECT_EQ(Ssids(model), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(moved.count(), 2) << "a move is a move for the view, not a remove and an insert";

    list.RemoveAt(1);
    EXPECT_EQ(Ssids(model), (QStringList{"c", "b"}));

    // Clearing is announced as a single reset.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    list.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(NetworkListModelTest, ARowChangeUpdatesThatRowAndRoleOnly) {
    list.Add(Row("a"));
    list.Add(Row("b"));
    // Swaps the rows first, so list[0] is now b, which was added second. The model has to report
    // the item's current row, not the one it was added at.
    list.Move(1, 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    list[0]->SetSsid(QStringLiteral("renamed"));
    ASSERT_EQ(changed.count(), 1);
    // The first and last index of the change are both row 0, so the view does not redraw the other
    // row.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{NetworkListModel::SsidRole});
    EXPECT_EQ(model.data(model.index(0), NetworkListModel::SsidRole), QStringLiteral("renamed"));

    // The spy keeps its earlier entry, so this second change is found at index 1.
    list[1]->SetStarColor(platform::MakeBrush({255, 0, 120, 215}));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[1][2].value<QList<int>>(), QList<int>{NetworkListModel::StarColorRole});

    // Properties the row does not show change nothing in it.
    list[1]->SetUptime(std::chrono::seconds(90));
    list[1]->SetLastUpdate(QDateTime::currentDateTime());
    list[1]->Dbm().push_back(-60.0);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(NetworkListModelTest, ARemovedRowIsNoLongerFollowed) {
    auto kept = Row("kept");
    auto gone = Row("gone");
    list.Add(kept);
    list.Add(gone);
    // The local pointer keeps the item alive after its removal, so it can still change and would
    // reach the model if the model were still listening.
    list.Remove(gone);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    gone->SetSsid(QStringLiteral("still here?"));
    EXPECT_EQ(changed.count(), 0);
    // Proves that the spy does catch changes, which gives the zero above its meaning.
    kept->SetSsid(QStringLiteral("renamed"));
    EXPECT_EQ(changed.count(), 1);
}

// Much of this test has no assertion: it passes if later changes to the list and its items do not
// reach a model that is destroyed or detached.
TEST(NetworkListModel, LetsGoOfItsRowsWhenDestroyedOrDetached) {
    NetworkListModel::List list;
    auto row = Row("a");
    list.Add(row);
    { NetworkListModel model(&list); }
    list.Add(Row("b")); // no model listens any more
    row->SetSsid(QStringLiteral("b"));

    // A model made on a filled list takes over the rows already there.
    NetworkListModel model(&list);
    EXPECT_EQ(model.rowCount(), 2);
    // The model itself lives on here, but has to drop both the list and its items.
    model.SetSource(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    list.RemoveAt(0);
    row->SetSsid(QStringLiteral("c"));
}

TEST(NetworkListModel, ShowsValuesInTheFormsTheRowSets) {
    NetworkListModel::List list;
    auto row = std::make_shared<NetworkItem>(); // a fresh row: null texts
    row->SetChannelNumber(0);
    row->SetChannelCenterFrequencyInGigahertz(5.18);
    row->SetNetworkRssiInDecibelMilliwatts(-67.0);
    row->SetIsOutOfRange(platform::Visibility::Collapsed);
    row->SetNetworkRssiInPercentageTextMargin({4.0, 0.0, 0.0, 2.0});
    row->SetRightSpaceOfPregressBar(platform::GridLength(132.0));
    list.Add(row);
    NetworkListModel model(&list);
    const QModelIndex at = model.index(0);

    EXPECT_EQ(model.data(at, NetworkListModel::ChannelNumberRole), QStringLiteral("0"));
    EXPECT_EQ(model.data(at, NetworkListModel::ChannelCenterFrequencyInGigahertzRole),
              QStringLiteral("5.18"));
    EXPECT_EQ(model.data(at, NetworkListModel::NetworkRssiInDecibelMilliwattsRole),
              QStringLiteral("-67"));
    // These texts were never set on the row.
    for (const int role : {NetworkListModel::SsidRole, NetworkListModel::BssidRole,
                           NetworkListModel::ManufacturerRole}) {
        const QVariant text = model.data(at, role);
        // The type is checked too, since an invalid QVariant would also turn into an empty string.
        EXPECT_EQ(text.typeId(), QMetaType::QString);
        EXPECT_EQ(text.toString(), QString()) << "a null text shows as an empty one";
    }
    // Collapsed reaches the view as the plain number 1.
    EXPECT_EQ(model.data(at, NetworkListModel::IsOutOfRangeRole), 1);
    EXPECT_EQ(
        model.data(at, NetworkListModel::NetworkRssiInPercentageTextMarginRole).value<QVector4D>(),
        QVector4D(4, 0, 0, 2));
    EXPECT_EQ(model.data(at, NetworkListModel::RightSpaceOfPregressBarRole), 132.0);
    EXPECT_FALSE(model.data(at, NetworkListModel::StarColorRole).isValid()) << "no brush set";

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The numbers are formatted by the model, so a new locale changes texts although no item
    // changed. One dataChanged makes the view read them again.
    model.SetLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.data(at, NetworkListModel::ChannelCenterFrequencyInGigahertzRole),
              QStringLiteral("5,18"));
    row->SetNetworkRssiInDecibelMilliwatts(-1234.5);
    EXPECT_EQ(model.data(at, NetworkListModel::NetworkRssiInDecibelMilliwattsRole),
              QStringLiteral("-1234,5"))
        << "no group separators in the general format";
}

TEST(NetworkListModel, HasOneRolePerShownPropertyNamedAsIt) {
    const NetworkListModel model;
    const auto names = model.roleNames();
    // Pins the number of roles, so adding or removing one has to be confirmed here.
    EXPECT_EQ(names.size(), 29);
    for (auto it = names.begin(); it != names.end(); ++it) {
        const std::string name = it.value().toStdString();
        // Looks each name up again and expects the same role, which keeps roleNames and RoleOf
        // from drifting apart.
        EXPECT_EQ(NetworkListModel::RoleOf(name), it.key()) << name;
    }
    // 0 stands for a name without a role.
    EXPECT_EQ(NetworkListModel::RoleOf("Uptime"), 0);
    EXPECT_EQ(NetworkListModel::RoleOf("Dbm"), 0);
    EXPECT_EQ(NetworkListModel::RoleOf("IsFrequencyView"), 0);
}

} // namespace
