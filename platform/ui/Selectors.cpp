/*
 * Tracks which choice is selected in drop-down lists, model-backed lists and pivots. Page calls go
 * through SetSelectedIndex, and user choices through ReportSelection, which first checks that the
 * control takes input. In the two lists both end in Select, which raises the page's event, while
 * changes to the rows around the selection end in Shift, which tells only the view. Pivot keeps
 * its own index, without a "none" state.
 */
#include "platform/ui/Selectors.h"

#include <algorithm>

namespace platform::ui {

ComboBoxItem::ComboBoxItem(QObject* parent) : ContentControl(parent) {}

Selector::Selector(QObject* parent) : Control(parent) {}

bool Selector::SetSelectedIndex(int index) {
    if (index < -1 || index >= ChoiceCount()) {
        return false;
    }
    Select(index);
    // True means the index is valid, not that it changed: selecting the current choice again
    // returns true and raises nothing.
    return true;
}

void Selector::Select(int index) {
    if (selectedIndex_ == index) {
        return;
    }
    // The event takes the old index before it is overwritten. The new one is stored before either
    // signal, so handlers already read it.
    const SelectionChangedEventArgs e{selectedIndex_, index};
    selectedIndex_ = index;
    emit SelectedIndexChanged();
    emit SelectionChanged(e);
}

void Selector::Shift(int index) {
    if (selectedIndex_ == index) {
        return;
    }
    selectedIndex_ = index;
    emit SelectedIndexChanged();
}

ComboBox::ComboBox(QObject* parent) : Selector(parent) {}

ComboBoxItem* ComboBox::ItemAt(int index) const {
    // Null also for a valid index whose item has been destroyed, since the list holds guarded
    // pointers.
    return index >= 0 && index < ItemCount() ? items_[index].data() : nullptr;
}

void ComboBox::AddItem(ComboBoxItem* item) {
    if (item == nullptr) {
        return;
    }
    // The list does not take ownership. Appending at the end leaves earlier positions alone, so
    // the selection needs no shift.
    items_.append(item);
    emit ItemsChanged();
}

ComboBoxItem* ComboBox::AddItem(const QString& content) {
    // The box as parent is what Detach later recognizes as its own item to delete.
    auto* item = new ComboBoxItem(this);
    item->SetContent(content);
    AddItem(item);
    return item;
}

void ComboBox::Detach(ComboBoxItem* item) {
    // Text items belong to the box; named items belong to the page and stay.
    if (item != nullptr && item->parent() == this) {
        // Deletion waits for the event loop, so the item still exists while the caller goes on to
        // raise its signals.
        item->deleteLater();
    }
}

bool ComboBox::RemoveItemAt(int index) {
    if (index < 0 || index >= ItemCount()) {
        return false;
    }
    // The list shrinks before the selection is corrected. With 3 selected, removing 1 shifts the
    // selection to 2 without a page event, removing 3 clears it with one, and removing 4 leaves
    // it.
    Detach(items_.takeAt(index));
    emit ItemsChanged();
    if (index == SelectedIndex()) {
        Select(-1);
    } else if (index < SelectedIndex()) {
        Shift(SelectedIndex() - 1);
    }
    return true;
}

void ComboBox::ClearItems() {
    if (items_.isEmpty()) {
        return;
    }
    // Emptying the member first means that handlers of the signals below already find a box
    // without items.
    const auto items = std::exchange(items_, {});
    for (const auto& item : items) {
        Detach(item);
    }
    emit ItemsChanged();
    Select(-1);
}

void ComboBox::SetIsDropDownOpen(bool value) {
    if (isDropDownOpen_ == value) {
        return;
    }
    isDropDownOpen_ = value;
    emit IsDropDownOpenChanged();
}

void ComboBox::SetHeader(const QString& value) {
    if (header_ == value) {
        return;
    }
    header_ = value;
    emit HeaderChanged();
}

void ComboBox::ReportSelection(int index) {
    // ItemAt covers the range check, so Select can be called directly. It also turns -1 into null:
    // the user cannot clear the selection this way.
    const ComboBoxItem* item = ItemAt(index);
    if (!TakesInput() || item == nullptr || !item->IsEnabled() || !item->IsVisible()) {
        return;
    }
    Select(index);
}

void ComboBox::ReportDropDownOpen(bool open) {
    SetIsDropDownOpen(open);
}

QList<QObject*> ComboBox::ItemsForView() const {
    QList<QObject*> items;
    items.reserve(items_.size());
    for (const auto& item : items_) {
        if (item) {
            items.append(item.data());
        }
    }
    return items;
}

ListView::ListView(QObject* parent) : Selector(parent) {}

int ListView::ChoiceCount() const {
    // Without a model there are no choices, and -1 is the one index SetSelectedIndex accepts.
    return source_ ? source_->rowCount() : 0;
}

void ListView::SetItemsSource(QAbstractItemModel* source) {
    if (source_ == source) {
        return;
    }
    // The old model must be cut off first, or its row changes would go on moving a selection that
    // belongs to the new one.
    for (const auto& connection : std::exchange(connections_, {})) {
        disconnect(connection);
    }
    source_ = source;
    if (source != nullptr) {
        // Row signals carry positions, so the selection can follow its row. A reset or layout
        // change does not tell where a row went, so both clear the selection.
        connections_ = {
            connect(source, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex&, int first, int last) {
                        // Rows inserted at the selected position push it down too: with 2
                        // selected, inserting rows 1 to 3 gives 5. No selection (-1) is below any
                        // first row and stays.
                        if (SelectedIndex() >= first) {
                            Shift(SelectedIndex() + (last - first + 1));
                        }
                    }),
            connect(source, &QAbstractItemModel::rowsRemoved, this,
                    [this](const QModelIndex&, int first, int last) {
                        if (SelectedIndex() >= first && SelectedIndex() <= last) {
                            Select(-1);
                        } else if (SelectedIndex() > last) {
                            // With 5 selected, removing rows 1 to 2 gives 3.
                            Shift(SelectedIndex() - (last - first + 1));
                        }
                    }),
            connect(source, &QAbstractItemModel::rowsMoved, this,
                    [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                        // Moving rows 2 to 3 down to 6: a selected 3 lands on 6 - 2 + 1 = 5, and a
                        // selected 4 closes the gap at 2. Moving rows 4 to 5 up to 1: a selected 5
                        // lands on 1 + 1 = 2, and a selected 3 makes room at 5.
                        const int count = last - first + 1;
                        const int s = SelectedIndex();
                        if (s < 0) {
                            return;
                        }
                        if (s >= first && s <= last) {
                            // `to` counts positions before the move.
                            Shift(to > last ? to - count + (s - first) : to + (s - first));
                        } else if (to > last && s > last && s < to) {
                            Shift(s - count);
                        } else if (to <= first && s >= to && s < first) {
                            Shift(s + count);
                        }
                    }),
            connect(source, &QAbstractItemModel::modelReset, this, [this] { Select(-1); }),
            connect(source, &QAbstractItemModel::layoutChanged, this, [this] { Select(-1); }),
            connect(source, &QObject::destroyed, this, [this] { SetItemsSource(nullptr); }),
        };
    }
    // The view hears of the new source before the old selection is cleared; the page gets an event
    // only if something was selected.
    emit ItemsSourceChanged();
    Select(-1);
}

void ListView::SetSelectionMode(ListViewSelectionMode value) {
    if (selectionMode_ == value) {
        return;
    }
    selectionMode_ = value;
    emit SelectionModeChanged();
}

void ListView::ReportSelection(int index) {
    if (!TakesInput() || selectionMode_ == ListViewSelectionMode::None) {
        return;
    }
    // Goes through the checked setter, so a row outside the model is ignored, while -1 clears the
    // selection.
    SetSelectedIndex(index);
}

Pivot::Pivot(QObject* parent) : Control(parent) {}

void Pivot::SetItemCount(int count) {
    // Has to be set before a page can be selected: while the count is 0, SetSelectedIndex refuses
    // every index. A negative count becomes 0.
    itemCount_ = std::max(0, count);
}

bool Pivot::SetSelectedIndex(int index) {
    if (index < 0 || index >= itemCount_) {
        return false;
    }
    // The current page counts as success but raises no signal; this includes page 0, which is
    // selected from the start.
    if (selectedIndex_ == index) {
        return true;
    }
    const SelectionChangedEventArgs e{selectedIndex_, index};
    selectedIndex_ = index;
    emit SelectedIndexChanged();
    emit SelectionChanged(e);
    return true;
}

void Pivot::ReportSelection(int index) {
    if (TakesInput()) {
        SetSelectedIndex(index);
    }
}

PivotItem::PivotItem(QObject* parent) : ContentControl(parent) {}

void PivotItem::SetHeader(const QString& value) {
    if (header_ == value) {
        return;
    }
    header_ = value;
    emit HeaderChanged();
}

} // namespace platform::ui
