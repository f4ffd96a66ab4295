#pragma once

#include "platform/ui/Element.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>

namespace platform::ui {

class ComboBoxItem : public ContentControl {
    Q_OBJECT

public:
    explicit ComboBoxItem(QObject* parent = nullptr);
};

// What the lists of choices share: one selected choice, -1 for none.
class Selector : public Control {
    Q_OBJECT
    Q_PROPERTY(int SelectedIndex READ SelectedIndex NOTIFY SelectedIndexChanged)

public:
    int SelectedIndex() const { return selectedIndex_; }
    // -1 clears the selection; an index outside the choices is refused (false, nothing changes).
    bool SetSelectedIndex(int index);

signals:
    // The view's signal: the selected position changed, also when only the choices around it
    // moved. The page's event is SelectionChanged: the selected choice changed.
    void SelectedIndexChanged();
    void SelectionChanged(const platform::ui::SelectionChangedEventArgs& e);

protected:
    explicit Selector(QObject* parent);
    virtual int ChoiceCount() const = 0;
    // Another choice is selected (or none): the page hears it.
    void Select(int index);
    // The selected choice now stands at `index`: only the view hears it.
    void Shift(int index);

private:
    int selectedIndex_ = -1;
};

// A drop-down list. The selection changes only when the page or the user selects: adding items
// to an empty box selects nothing, removing the selected item leaves no selection (and tells
// it), removing or adding items before it keeps the same item selected.
class ComboBox : public Selector {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> Items READ ItemsForView NOTIFY ItemsChanged)
    Q_PROPERTY(bool IsDropDownOpen READ IsDropDownOpen NOTIFY IsDropDownOpenChanged)
    Q_PROPERTY(QString Header READ Header NOTIFY HeaderChanged)

public:
    explicit ComboBox(QObject* parent = nullptr);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    // Null when out of range.
    ComboBoxItem* ItemAt(int index) const;
    // Adds an item that lives elsewhere (a named item of the page).
    void AddItem(ComboBoxItem* item);
    // Adds a text item owned by the box.
    ComboBoxItem* AddItem(const QString& content);
    bool RemoveItemAt(int index);
    void ClearItems();

    bool IsDropDownOpen() const { return isDropDownOpen_; }
    void SetIsDropDownOpen(bool value);

    const QString& Header() const { return header_; }
    void SetHeader(const QString& value);

    // The user chose an item in the open list (a disabled or hidden item cannot be chosen).
    Q_INVOKABLE void ReportSelection(int index);
    Q_INVOKABLE void ReportDropDownOpen(bool open);

    QList<QObject*> ItemsForView() const;

signals:
    void ItemsChanged();
    void IsDropDownOpenChanged();
    void HeaderChanged();

private:
    int ChoiceCount() const override { return ItemCount(); }
    void Detach(ComboBoxItem* item);

    QList<QPointer<ComboBoxItem>> items_;
    bool isDropDownOpen_ = false;
    QString header_;
};

// A list of rows shown from a list model. The selection follows its row: it shifts silently
// when rows are added or removed before it or the row moves, and becomes -1 (and tells it) when
// its row goes away or the source is reset or replaced.
class ListView : public Selector {
    Q_OBJECT
    Q_PROPERTY(QObject* ItemsSource READ ItemsSourceForView NOTIFY ItemsSourceChanged)
    Q_PROPERTY(int SelectionMode READ SelectionModeForView NOTIFY SelectionModeChanged)
    Q_PROPERTY(bool SingleSelectionFollowsFocus READ SingleSelectionFollowsFocus NOTIFY
                   SingleSelectionFollowsFocusChanged)

public:
    explicit ListView(QObject* parent = nullptr);

    QAbstractItemModel* ItemsSource() const { return source_; }
    void SetItemsSource(QAbstractItemModel* source);

    ListViewSelectionMode SelectionMode() const { return selectionMode_; }
    void SetSelectionMode(ListViewSelectionMode value);

    bool SingleSelectionFollowsFocus() const { return singleSelectionFollowsFocus_; }
    void SetSingleSelectionFollowsFocus(bool value) {
        if (singleSelectionFollowsFocus_ != value) {
            singleSelectionFollowsFocus_ = value;
            emit SingleSelectionFollowsFocusChanged();
        }
    }

    // The user chose a row; ignored while the list takes no input or selects nothing.
    Q_INVOKABLE void ReportSelection(int index);

    QObject* ItemsSourceForView() const { return source_.data(); }
    int SelectionModeForView() const { return static_cast<int>(selectionMode_); }

signals:
    void ItemsSourceChanged();
    void SelectionModeChanged();
    void SingleSelectionFollowsFocusChanged();

private:
    int ChoiceCount() const override;

    QPointer<QAbstractItemModel> source_;
    QList<QMetaObject::Connection> connections_;
    ListViewSelectionMode selectionMode_ = ListViewSelectionMode::Single;
    bool singleSelectionFollowsFocus_ = true;
};

// Swipeable pages; the selected page's index is SelectedIndex.
class Pivot : public Control {
    Q_OBJECT
    Q_PROPERTY(int SelectedIndex READ SelectedIndex NOTIFY SelectedIndexChanged)

public:
    explicit Pivot(QObject* parent = nullptr);

    // The number of pages the markup gives the pivot.
    int ItemCount() const { return itemCount_; }
    void SetItemCount(int count);
    int SelectedIndex() const { return selectedIndex_; }
    // Raises SelectionChanged at once on a real change; an index outside the pages is refused.
    bool SetSelectedIndex(int index);

    // The user swiped to a page.
    Q_INVOKABLE void ReportSelection(int index);

signals:
    void SelectedIndexChanged();
    void SelectionChanged(const platform::ui::SelectionChangedEventArgs& e);

private:
    int itemCount_ = 0;
    int selectedIndex_ = 0;
};

class PivotItem : public ContentControl {
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header NOTIFY HeaderChanged)

public:
    explicit PivotItem(QObject* parent = nullptr);

    const QString& Header() const { return header_; }
    void SetHeader(const QString& value);

signals:
    void HeaderChanged();

private:
    QString header_;
};

} // namespace platform::ui
