#pragma once

#include "platform/ObservableList.h"
#include "shell/NumberFormat.h"
#include "wifi/ChannelItem.h"

#include <QAbstractListModel>
#include <string_view>
#include <vector>

namespace Tolvane {

// A channel rating list as a list model for the rating-row templates: one role per property the
// rows show, in the form the row sets it (texts, "" for a null text; a visibility as 0/1; a
// brush as its colour). A row follows its item's property-changed notifications role by role;
// other names change nothing. The lists are short and rebuilt as a whole by the rating, so any
// change of the list itself resets the model.
class ChannelListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using List = platform::ObservableList<Connectivity::WiFi::ChannelItem>;

    enum Role {
        ChannelNumberRole = Qt::UserRole + 1,
        FrequencyInfoRole,
        IsFrequencyViewRole,
        RatingEmptyRole,
        RatingRole,
        StarColorRole,
        RatingConnectedRole,
        PrimaryColorRole,
    };

    explicit ChannelListModel(List* source, QObject* parent = nullptr);
    ~ChannelListModel() override;

    ChannelListModel(const ChannelListModel&) = delete;
    ChannelListModel& operator=(const ChannelListModel&) = delete;

    List* Source() const { return source_; }

    // The role a property is shown by; 0 for one the rows do not show.
    static int RoleOf(std::string_view propertyName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Track();
    void Untrack();

    List* source_ = nullptr;
    platform::SubscriptionId listSubscription_ = 0;
    std::vector<std::pair<List::Item, platform::SubscriptionId>> tracked_;
    NumberFormat numbers_;
};

} // namespace Tolvane
