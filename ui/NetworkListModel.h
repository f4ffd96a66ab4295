#pragma once

#include "platform/ObservableList.h"
#include "wifi/NetworkItem.h"

#include "shell/NumberFormat.h"
#include <QAbstractListModel>

#include <QLocale>
#include <unordered_map>
#include <vector>

namespace Tolvane {

// The network rows of an observable list as a list model for the network-row template. One role
// per row property the template shows, named as the property; each role's value is in the form
// the template sets on its element: texts ("" for a null text), numbers shown as text in the
// culture's general format, visibilities as 0/1, margins as (left, top, right, bottom), column
// widths in pixels, brushes as a colour (undefined for no brush).
//
// A row follows its item: a property-changed notification of a shown property becomes
// dataChanged for that row and that role only, an empty name for all roles, any other name
// nothing. Insertions, removals, moves and clearing of the list become the model's row changes.
// The list must outlive the model, or be detached with SetSource(nullptr) first.
class NetworkListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)

public:
    using List = platform::ObservableList<Connectivity::WiFi::NetworkItem>;

    enum Role {
        IsWiFiDirectRole = Qt::UserRole + 1,
        IsAdHocRole,
        IsAdvancedRole,
        SecurityIconRole,
        StarColorRole,
        SecurityStringRole,
        UptimeStringRole,
        PhyKindRole,
        ChannelCenterFrequencyInGigahertzRole,
        ProgressBarGridWidthRole,
        RightSpaceOfPregressBarRole,
        NetworkRssiInPercentageRole,
        ProgressBarWidthRole,
        ProgressbarColorRole,
        NetworkRssiInPercentageTextMarginRole,
        IsNotOutOfRangeRole,
        OutOfRangeTextRole,
        OutOfRangeColorRole,
        IsOutOfRangeRole,
        NetworkRssiInDecibelMilliwattsRole,
        ChannelNumberRole,
        SsidRole,
        BssidRole,
        ManufacturerRole,
        SimpleNetworkEncryptionRole,
        SimpleNetworkEncryptionVisibleRole,
        SimpleNetworkEncryptionMarginRole,
        SignalBarsStringRole,
        IsNotSecureRole,
    };

    explicit NetworkListModel(QObject* parent = nullptr);
    explicit NetworkListModel(List* source, QObject* parent = nullptr);
    ~NetworkListModel() override;

    NetworkListModel(const NetworkListModel&) = delete;
    NetworkListModel& operator=(const NetworkListModel&) = delete;

    List* Source() const { return source_; }
    void SetSource(List* source);

    // The culture whose digits and decimal separator the numbers shown as text use.
    const QLocale& Locale() const { return numbers_.Locale(); }
    void SetLocale(const QLocale& locale);

    int Count() const { return rowCount(); }

    // The role a property of the row is shown by; 0 for a property the template does not show.
    static int RoleOf(std::string_view propertyName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void CountChanged();

private:
    void OnListChange(const platform::ListChange& change, platform::ListPhase phase);
    void OnItemChanged(const Connectivity::WiFi::NetworkItem& item, std::string_view property);
    platform::SubscriptionId Track(const List::Item& item);
    void Untrack(const List::Item& item, platform::SubscriptionId id);
    void UntrackAll();
    int RowOf(const Connectivity::WiFi::NetworkItem* item) const;
    QString NumberText(double value) const;

    List* source_ = nullptr;
    platform::SubscriptionId listSubscription_ = 0;
    // One subscription per row, in row order.
    std::vector<platform::SubscriptionId> itemSubscriptions_;
    mutable std::unordered_map<const Connectivity::WiFi::NetworkItem*, int> rows_;
    mutable bool rowsValid_ = false;
    NumberFormat numbers_;
};

} // namespace Tolvane
