/*
 * Feeds a channel list to Qt views and turns its notifications into model signals. The constructor
 * subscribes to the rows and then to the list itself. An item's notification passes through RoleOf
 * and leaves as dataChanged, after which a view fetches the value through data(). The source is
 * not owned and has to outlive the model, because the destructor still calls it; a null source
 * gives an empty model.
 */
#include "ui/ChannelListModel.h"

#include "platform/ui/UiTypes.h"
#include "ui/RoleNames.h"

#include <array>

namespace Tolvane {

using Connectivity::WiFi::ChannelItem;

namespace {

constexpr std::array<RoleName, 8> kRoles = {{
    {ChannelListModel::ChannelNumberRole, "ChannelNumber"},
    {ChannelListModel::FrequencyInfoRole, "FrequencyInfo"},
    {ChannelListModel::IsFrequencyViewRole, "IsFrequencyView"},
    {ChannelListModel::RatingEmptyRole, "RatingEmpty"},
    {ChannelListModel::RatingRole, "Rating"},
    {ChannelListModel::StarColorRole, "StarColor"},
    {ChannelListModel::RatingConnectedRole, "RatingConnected"},
    {ChannelListModel::PrimaryColorRole, "PrimaryColor"},
}};

// Star texts are padded with U+0000, which a text item would draw as boxes.
QString Shown(const QString& text) {
    return text.isNull() ? QString(QLatin1String("")) : QString(text).remove(QChar(0));
}

} // namespace

ChannelListModel::ChannelListModel(List* source, QObject* parent)
    : QAbstractListModel(parent), source_(source) {
    if (source_ == nullptr) {
        return;
    }
    Track();
    listSubscription_ = source_->Subscribe(
        [this](const platform::ListChange& /*change*/, platform::ListPhase phase) {
            if (phase == platform::ListPhase::AboutToChange) {
                // Views must hear of the reset before the rows move, and the old row handlers go
                // now because their captured row numbers are about to become stale.
                beginResetModel();
                Untrack();
            } else {
                // Subscribing again before endResetModel means the rows are already followed when
                // views start reading them.
                Track();
                endResetModel();
            }
        });
}

ChannelListModel::~ChannelListModel() {
    if (source_ != nullptr) {
        // The item and list handlers capture this, so both kinds have to end before the model
        // does.
        Untrack();
        source_->Unsubscribe(listSubscription_);
    }
}

int ChannelListModel::RoleOf(std::string_view propertyName) {
    for (const auto& entry : kRoles) {
        if (entry.name == propertyName) {
            return entry.role;
        }
    }
    // Zero is free to mean "not shown" because the roles start at Qt::UserRole + 1.
    return 0;
}

void ChannelListModel::Track() {
    for (qsizetype row = 0; row < source_->Count(); ++row) {
        const List::Item& item = (*source_)[row];
        if (!item) {
            continue;
        }
        const int at = static_cast<int>(row);
        const auto id = item->SubscribePropertyChanged(
            [this, at](const ChannelItem& /*sender*/, std::string_view property) {
                // An empty name stands for the whole row: dataChanged without a role list tells
                // views that every role may have changed.
                if (property.empty()) {
                    emit dataChanged(index(at), index(at));
                } else if (const int role = RoleOf(property); role != 0) {
                    emit dataChanged(index(at), index(at), {role});
                }
            });
        // Keeping the item beside its id lets Untrack work without looking at the list.
        tracked_.emplace_back(item, id);
    }
}

void ChannelListModel::Untrack() {
    for (const auto& [item, id] : tracked_) {
        item->UnsubscribePropertyChanged(id);
    }
    tracked_.clear();
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || source_ == nullptr ? 0 : static_cast<int>(source_->Count());
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (source_ == nullptr || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const List::Item& item = (*source_)[index.row()];
    // A null item still counts as a row, so it answers with empty values and the rows after it
    // keep their numbers.
    if (!item) {
        return {};
    }
    switch (role) {
    case ChannelNumberRole:
        return numbers_.Whole(item->ChannelNumber());
    case FrequencyInfoRole:
        return Shown(item->FrequencyInfo());
    case IsFrequencyViewRole:
        return static_cast<int>(item->IsFrequencyView());
    case RatingEmptyRole:
        return Shown(item->RatingEmpty());
    case RatingRole:
        return Shown(item->Rating());
    case StarColorRole:
        return platform::ui::ToView(item->StarColor());
    case RatingConnectedRole:
        return Shown(item->RatingConnected());
    case PrimaryColorRole:
        return platform::ui::ToView(item->PrimaryColor());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const {
    return RoleNames(kRoles);
}

} // namespace Tolvane
