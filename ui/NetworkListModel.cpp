#include "ui/NetworkListModel.h"

#include "platform/ui/UiTypes.h"
#include "ui/RoleNames.h"

#include <array>

namespace Tolvane {

using Connectivity::WiFi::NetworkItem;
using platform::ListChange;
using platform::ListPhase;
// The member of ListChange named Action hides its type's name there.
using ListAction = decltype(ListChange::Action);

namespace {

// Serves both directions: roleNames gives these names to the template, and RoleOf matches them
// against the names items send in their notifications. A name must therefore equal the item's
// property name exactly, or the value would load once and never refresh. The size has to grow with
// the list, as surplus entries don't compile.
constexpr std::array<RoleName, 29> kRoles = {{
    {NetworkListModel::IsWiFiDirectRole, "IsWiFiDirect"},
    {NetworkListModel::IsAdHocRole, "IsAdHoc"},
    {NetworkListModel::IsAdvancedRole, "IsAdvanced"},
    {NetworkListModel::SecurityIconRole, "SecurityIcon"},
    {NetworkListModel::StarColorRole, "StarColor"},
    {NetworkListModel::SecurityStringRole, "SecurityString"},
    {NetworkListModel::UptimeStringRole, "UptimeString"},
    {NetworkListModel::PhyKindRole, "PhyKind"},
    {NetworkListModel::ChannelCenterFrequencyInGigahertzRole, "ChannelCenterFrequencyInGigahertz"},
    {NetworkListModel::ProgressBarGridWidthRole, "ProgressBarGridWidth"},
    {NetworkListModel::RightSpaceOfPregressBarRole, "RightSpaceOfPregressBar"},
    {NetworkListModel::NetworkRssiInPercentageRole, "NetworkRssiInPercentage"},
    {NetworkListModel::ProgressBarWidthRole, "ProgressBarWidth"},
    {NetworkListModel::ProgressbarColorRole, "ProgressbarColor"},
    {NetworkListModel::NetworkRssiInPercentageTextMarginRole, "NetworkRssiInPercentageTextMargin"},
    {NetworkListModel::IsNotOutOfRangeRole, "IsNotOutOfRange"},
    {NetworkListModel::OutOfRangeTextRole, "OutOfRangeText"},
    {NetworkListModel::OutOfRangeColorRole, "OutOfRangeColor"},
    {NetworkListModel::IsOutOfRangeRole, "IsOutOfRange"},
    {NetworkListModel::NetworkRssiInDecibelMilliwattsRole, "NetworkRssiInDecibelMilliwatts"},
    {NetworkListModel::ChannelNumberRole, "ChannelNumber"},
    {NetworkListModel::SsidRole, "Ssid"},
    {NetworkListModel::BssidRole, "Bssid"},
    {NetworkListModel::ManufacturerRole, "Manufacturer"},
    {NetworkListModel::SimpleNetworkEncryptionRole, "SimpleNetworkEncryption"},
    {NetworkListModel::SimpleNetworkEncryptionVisibleRole, "SimpleNetworkEncryptionVisible"},
    {NetworkListModel::SimpleNetworkEncryptionMarginRole, "SimpleNetworkEncryptionMargin"},
    {NetworkListModel::SignalBarsStringRole, "SignalBarsString"},
    {NetworkListModel::IsNotSecureRole, "IsNotSecure"},
}};

// Swaps a null QString for one that is not null; any other text, an empty one included, passes
// through unchanged.
QVariant Text(const QString& text) {
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A missing value takes the same path as a null text, so the template can't tell the two apart.
QVariant Text(const std::optional<QString>& text) {
    return text ? Text(*text) : Text(QString());
}

QVariant Shown(platform::Visibility visibility) {
    return static_cast<int>(visibility);
}

} // namespace

NetworkListModel::NetworkListModel(QObject* parent) : QAbstractListModel(parent) {}

NetworkListModel::NetworkListModel(List* source, QObject* parent) : NetworkListModel(parent) {
    SetSource(source);
}

NetworkListModel::~NetworkListModel() {
    // The callbacks hold a raw pointer to this model, so they must be withdrawn while it still
    // exists. Items may be kept alive elsewhere and go on notifying.
    SetSource(nullptr);
}

void NetworkListModel::SetSource(List* source) {
    if (source_ == source) {
        return;
    }
    beginResetModel();
    if (source_ != nullptr) {
        // Must come before source_ changes, because the items to unsubscribe from are reached
        // through the old list.
        UntrackAll();
        source_->Unsubscribe(listSubscription_);
    }
    source_ = source;
    rowsValid_ = false;
    if (source_ != nullptr) {
        for (const auto& item : *source_) {
            itemSubscriptions_.push_back(Track(item));
        }
        listSubscription_ = source_->Subscribe(
            [this](const ListChange& change, ListPhase phase) { OnListChange(change, phase); });
    }
    endResetModel();
    emit CountChanged();
}

void NetworkListModel::SetLocale(const QLocale& locale) {
    NumberFormat numbers(locale);
    if (numbers.Locale() == numbers_.Locale()) {
        return;
    }
    numbers_ = std::move(numbers);
    if (rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1),
                         {ChannelCenterFrequencyInGigahertzRole, NetworkRssiInDecibelMilliwattsRole,
                          ChannelNumberRole});
    }
}

// The map is built on the first call, and its keys are views into kRoles, which lives as long as
// the program. 0 can stand for "not shown" because the model's roles start at Qt::UserRole + 1,
// which is 257; "Ssid", the 22nd entry, gives 278.
int NetworkListModel::RoleOf(std::string_view propertyName) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, int> map;
        for (const auto& info : kRoles) {
            map.emplace(info.name, info.role);
        }
        return map;
    }();
    const auto it = byName.find(propertyName);
    return it == byName.end() ? 0 : it->second;
}

platform::SubscriptionId NetworkListModel::Track(const List::Item& item) {
    if (!item) {
        // An empty row still gets an entry, so that the ids stay aligned with the rows.
        return 0;
    }
    return item->SubscribePropertyChanged(
        [this](const NetworkItem& sender, std::string_view property) {
            OnItemChanged(sender, property);
        });
}

void NetworkListModel::Untrack(const List::Item& item, platform::SubscriptionId id) {
    if (item && id != 0) {
        item->UnsubscribePropertyChanged(id);
    }
}

// Pairs each item with the id at the same position, so it must run while the list still holds the
// items those ids came from.
void NetworkListModel::UntrackAll() {
    if (source_ != nullptr) {
        for (qsizetype row = 0; row < source_->Count(); ++row) {
            if (static_cast<std::size_t>(row) < itemSubscriptions_.size()) {
                Untrack((*source_)[row], itemSubscriptions_[static_cast<std::size_t>(row)]);
            }
        }
    }
    itemSubscriptions_.clear();
}

void NetworkListModel::OnListChange(const ListChange& change, ListPhase phase) {
    // Clamped so that a negative index, on a change that concerns no single row, doesn't wrap to a
    // huge unsigned number.
    const auto at = static_cast<std::size_t>(std::max<qsizetype>(change.Index, 0));
    const int row = static_cast<int>(change.Index);
    switch (change.Action) {
    case ListAction::Insert:
        if (phase == ListPhase::AboutToChange) {
            beginInsertRows({}, row, row);
        } else {
            itemSubscriptions_.insert(itemSubscriptions_.begin() + static_cast<std::ptrdiff_t>(at),
                                      Track((*source_)[change.Index]));
            // The cache is dropped before the end call, since views react inside it and a lookup
            // made from there must see the new rows.
            rowsValid_ = false;
            endInsertRows();
            emit CountChanged();
        }
        break;
    case ListAction::Remove:
        if (phase == ListPhase::AboutToChange) {
            // Done before the change, while the item is still at this index; afterwards the index
            // names its successor or nothing.
            Untrack((*source_)[change.Index], itemSubscriptions_[at]);
            itemSubscriptions_.erase(itemSubscriptions_.begin() + static_cast<std::ptrdiff_t>(at));
            beginRemoveRows({}, row, row);
        } else {
            rowsValid_ = false;
            endRemoveRows();
            emit CountChanged();
        }
        break;
    case ListAction::Move: {
        const int to = static_cast<int>(change.ToIndex);
        if (phase == ListPhase::AboutToChange) {
            // Qt names the position before which the row goes, counted before the move.
            beginMoveRows({}, row, row, {}, to > row ? to + 1 : to);
        } else {
            // The item keeps its subscription and only the id changes place. Moving row 1 to 3 in
            // A B C D gives Qt position 4 and yields A C D B; erasing at 1 and then inserting at 3
            // puts the id in the same spot. Moving 3 to 1 gives Qt position 1.
            const auto id = itemSubscriptions_[at];
            itemSubscriptions_.erase(itemSubscriptions_.begin() + static_cast<std::ptrdiff_t>(at));
            itemSubscriptions_.insert(itemSubscriptions_.begin() + to, id);
            rowsValid_ = false;
            endMoveRows();
        }
        break;
    }
    case ListAction::Replace:
        if (phase == ListPhase::AboutToChange) {
            Untrack((*source_)[change.Index], itemSubscriptions_[at]);
        } else {
            itemSubscriptions_[at] = Track((*source_)[change.Index]);
            rowsValid_ = false;
            // The row count is unchanged, so this is a data change and not a removal and
            // insertion. Naming no role means all of them.
            emit dataChanged(index(row), index(row));
        }
        break;
    case ListAction::Reset:
        if (phase == ListPhase::AboutToChange) {
            beginResetModel();
            // Also empties the id vector, which the second phase relies on when it appends from
            // the first row.
            UntrackAll();
        } else {
            for (const auto& item : *source_) {
                itemSubscriptions_.push_back(Track(item));
            }
            rowsValid_ = false;
            endResetModel();
            emit CountChanged();
        }
        break;
    }
}

// Rebuilds the map only when a lookup follows a list change, so a run of insertions costs one pass
// and not one for each.
int NetworkListModel::RowOf(const NetworkItem* item) const {
    if (!rowsValid_) {
        rows_.clear();
        if (source_ != nullptr) {
            // Walks upwards so that the first row wins for an item listed twice: found at 4 and
            // then at 1, it ends up as 1.
            for (qsizetype row = source_->Count() - 1; row >= 0; --row) {
                rows_[(*source_)[row].get()] = static_cast<int>(row);
            }
        }
        rowsValid_ = true;
    }
    const auto it = rows_.find(item);
    return it == rows_.end() ? -1 : it->second;
}

void NetworkListModel::OnItemChanged(const NetworkItem& item, std::string_view property) {
    const int row = RowOf(&item);
    if (row < 0) {
        return;
    }
    // Tested before RoleOf, which would return 0 for an empty name and so drop a notice meant for
    // all roles.
    if (property.empty()) {
        emit dataChanged(index(row), index(row));
        return;
    }
    if (const int role = RoleOf(property); role != 0) {
        emit dataChanged(index(row), index(row), {role});
    }
}

int NetworkListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows of a flat list have no children.
    if (parent.isValid() || source_ == nullptr) {
        return 0;
    }
    return static_cast<int>(source_->Count());
}

QString NetworkListModel::NumberText(double value) const {
    return numbers_.General(value);
}

QVariant NetworkListModel::data(const QModelIndex& index, int role) const {
    if (source_ == nullptr || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& item = (*source_)[index.row()];
    if (!item) {
        return {};
    }
    using platform::ui::ToView;
    switch (role) {
    case IsWiFiDirectRole:
        return Shown(item->IsWiFiDirect());
    case IsAdHocRole:
        return Shown(item->IsAdHoc());
    case IsAdvancedRole:
        return Shown(item->IsAdvanced());
    case SecurityIconRole:
        return Text(item->SecurityIcon());
    case StarColorRole:
        return ToView(item->StarColor());
    case SecurityStringRole:
        return Text(item->SecurityString());
    case UptimeStringRole:
        return Text(item->UptimeString());
    case PhyKindRole:
        return Text(item->PhyKind());
    case ChannelCenterFrequencyInGigahertzRole:
        return NumberText(item->ChannelCenterFrequencyInGigahertz());
    case ProgressBarGridWidthRole:
        return item->ProgressBarGridWidth().Value();
    case RightSpaceOfPregressBarRole:
        return item->RightSpaceOfPregressBar().Value();
    case NetworkRssiInPercentageRole:
        return item->NetworkRssiInPercentage();
    case ProgressBarWidthRole:
        return platform::ui::SanitizeLength(item->ProgressBarWidth());
    case ProgressbarColorRole:
        return ToView(item->ProgressbarColor());
    case NetworkRssiInPercentageTextMarginRole:
        return ToView(item->NetworkRssiInPercentageTextMargin());
    case IsNotOutOfRangeRole:
        return Shown(item->IsNotOutOfRange());
    case OutOfRangeTextRole:
        return Text(item->OutOfRangeText());
    case OutOfRangeColorRole:
        return ToView(item->OutOfRangeColor());
    case IsOutOfRangeRole:
        return Shown(item->IsOutOfRange());
    case NetworkRssiInDecibelMilliwattsRole:
        return NumberText(item->NetworkRssiInDecibelMilliwatts());
    case ChannelNumberRole:
        return numbers_.Whole(item->ChannelNumber());
    case SsidRole:
        return Text(item->Ssid());
    case BssidRole:
        return Text(item->Bssid());
    case ManufacturerRole:
        return Text(item->Manufacturer());
    case SimpleNetworkEncryptionRole:
        return Text(item->SimpleNetworkEncryption());
    case SimpleNetworkEncryptionVisibleRole:
        return Shown(item->SimpleNetworkEncryptionVisible());
    case SimpleNetworkEncryptionMarginRole:
        return ToView(item->SimpleNetworkEncryptionMargin());
    case SignalBarsStringRole:
        return Text(item->SignalBarsString());
    case IsNotSecureRole:
        return Shown(item->IsNotSecure());
    default:
        return {};
    }
}

QHash<int, QByteArray> NetworkListModel::roleNames() const {
    return RoleNames(kRoles);
}

} // namespace Tolvane
