/*
 * Checks the behaviour the interface elements share with one another and what is special to
 * sliders, lists, radio buttons and text boxes. A table covers the common rule that a property
 * signals once when its value changes and stays silent when the same value is set again. The other
 * cases act in two ways: Set methods stand for changes made by the program, Report methods for the
 * user's input, which an element may refuse. The last cases register elements by name and fill in
 * their texts from string resources.
 */
#include "fakes/MapStringResources.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/MarkupStrings.h"
#include "platform/ui/NameScope.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/Selectors.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::ui;
using platform::Visibility;

namespace {

// A property change: made twice, it raises its change signal once (programmatic changes count,
// repeating the value does not).
struct ChangeCase {
    // Becomes the test's name after the characters other than letters and digits are replaced.
    const char* name;
    std::function<QObject*(QObject* parent)> make;
    // Kept as text because the rows have signals of different classes. An argument type must be
    // spelled as in the signal's declaration, or the spy does not find it.
    const char* signal; // as SIGNAL() would spell it
    std::function<void(QObject*)> change;
};

// The new element belongs to the parent it is given, which deletes it, so a row has nothing to
// free.
template <typename T> std::function<QObject*(QObject*)> Make() {
    return [](QObject* parent) { return new T(parent); };
}

// Wraps a typed change so that rows for different elements fit one table. T must be the type the
// row's make function built, since the cast's result is used without a check.
template <typename T> std::function<void(QObject*)> Do(std::function<void(T&)> f) {
    return [f](QObject* o) { f(*qobject_cast<T*>(o)); };
}

// One shared brush for both calls of a change. A brush made inside the row would be a different
// one each time and would signal twice.
const platform::Brush kRed = platform::MakeBrush({255, 255, 0, 0});

const ChangeCase kChangeCases[] = {
    {"TextBlock.Text", Make<TextBlock>(), SIGNAL(TextChanged()),
     Do<TextBlock>([](auto& e) { e.SetText(QStringLiteral("x")); })},
    {"Run.Text", Make<Run>(), SIGNAL(TextChanged()),
     Do<Run>([](auto& e) { e.SetText(QStringLiteral("x")); })},
    {"TextBox.Text", Make<TextBox>(), SIGNAL(TextChanged()),
     Do<TextBox>([](auto& e) { e.SetText(QStringLiteral("x")); })},
    {"ToggleSwitch.IsOn", Make<ToggleSwitch>(), SIGNAL(Toggled()),
     Do<ToggleSwitch>([](auto& e) { e.SetIsOn(true); })},
    {"CheckBox.Checked", Make<CheckBox>(), SIGNAL(Checked()),
     Do<CheckBox>([](auto& e) { e.SetIsChecked(true); })},
    {"Slider.Value", Make<Slider>(),
     SIGNAL(ValueChanged(platform::ui::RangeBaseValueChangedEventArgs)),
     Do<Slider>([](auto& e) { e.SetValue(40.0); })},
    {"ComboBox.SelectedIndex",
     [](QObject* p) {
         // The item is needed before the change: index 0 is out of range in an empty box, and
         // nothing would be signalled.
         auto* box = new ComboBox(p);
         box->AddItem(QStringLiteral("a"));
         return box;
     },
     SIGNAL(SelectionChanged(platform::ui::SelectionChangedEventArgs)),
     Do<ComboBox>([](auto& e) { e.SetSelectedIndex(0); })},
    {"Pivot.SelectedIndex",
     [](QObject* p) {
         // Three items make index 2 the last valid one.
         auto* pivot = new Pivot(p);
         pivot->SetItemCount(3);
         return pivot;
     },
     SIGNAL(SelectionChanged(platform::ui::SelectionChangedEventArgs)),
     Do<Pivot>([](auto& e) { e.SetSelectedIndex(2); })},
    {"SplitView.IsPaneOpen (closing)",
     [](QObject* p) {
         // The pane is opened before the spy is attached, so that the change is a real closing.
         // Closing a pane that is already closed would raise nothing.
         auto* view = new SplitView(p);
         view->SetIsPaneOpen(true);
         return view;
     },
     SIGNAL(PaneClosed()), Do<SplitView>([](auto& e) { e.SetIsPaneOpen(false); })},
    {"Visibility", Make<Grid>(), SIGNAL(VisibilityChanged()),
     Do<Grid>([](auto& e) { e.SetVisibility(Visibility::Collapsed); })},
    {"Margin", Make<Grid>(), SIGNAL(MarginChanged()), Do<Grid>([](auto& e) {
         e.SetMargin({0.0, -48.0, 0.0, 0.0});
     })},
    {"Width (auto stays auto)", Make<Border>(), SIGNAL(WidthChanged()),
     Do<Border>([](auto& e) { e.SetWidth(120.0); })},
    {"Foreground (the same brush)", Make<TextBlock>(), SIGNAL(ForegroundChanged()),
     Do<TextBlock>([](auto& e) { e.SetForeground(kRed); })},
    {"ColumnDefinition.Width", Make<ColumnDefinition>(), SIGNAL(WidthChanged()),
     Do<ColumnDefinition>([](auto& e) { e.SetWidth(platform::GridLength(40.0)); })},
};

class ElementChange : public testing::TestWithParam<ChangeCase> {};

// Makes the row's element, then applies the same change twice. The owner is declared before the
// spy and so outlives it, and it deletes the element at the end.
TEST_P(ElementChange, RaisesOnceForARealChangeOnly) {
    QObject owner;
    QObject* element = GetParam().make(&owner);
    QSignalSpy spy(element, GetParam().signal);
    // A signal given as text is looked up only at run time. Without this check a misspelt one
    // would look like an element that never signals.
    ASSERT_TRUE(spy.isValid());
    GetParam().change(element);
    EXPECT_EQ(spy.count(), 1);
    GetParam().change(element);
    EXPECT_EQ(spy.count(), 1) << "setting the value it holds raised the signal again";
}

INSTANTIATE_TEST_SUITE_P(Elements, ElementChange, testing::ValuesIn(kChangeCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // gtest wants letters, digits and underscores here, so
                                 // "TextBlock.Text" becomes "TextBlock_Text". The cast is needed
                                 // because isalnum is undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(Elements, ABrushIsComparedByIdentity) {
    TextBlock text;
    QSignalSpy spy(&text, &TextBlock::ForegroundChanged);
    text.SetForeground(platform::MakeBrush({255, 1, 2, 3}));
    text.SetForeground(platform::MakeBrush({255, 1, 2, 3}));
    EXPECT_EQ(spy.count(), 2) << "a new brush of an equal colour is a new brush";
}

// A negative or infinite length is stored as 0 and not refused. NaN is let through, since it is
// how an automatic length is written.
TEST(Elements, LengthsThatCannotBeLaidOutBecomeZero) {
    Grid grid;
    grid.SetWidth(-24.0);
    EXPECT_EQ(grid.Width(), 0.0);
    grid.SetHeight(std::numeric_limits<double>::infinity());
    EXPECT_EQ(grid.Height(), 0.0);
    grid.SetWidth(kAutoLength);
    // NaN does not equal itself, so an equality check would fail even for the right value.
    EXPECT_TRUE(std::isnan(grid.Width()));
}

TEST(Slider, KeepsItsValueInsideItsRangeAndTellsTheMove) {
    Slider slider;
    slider.SetMinimum(-100.0);
    slider.SetMaximum(-40.0);
    QList<RangeBaseValueChangedEventArgs> changes;
    // Connected after the range is set, so that moves caused by setting the limits are not
    // counted.
    QObject::connect(&slider, &Slider::ValueChanged,
                     [&](const RangeBaseValueChangedEventArgs& e) { changes.append(e); });

    slider.SetValue(-120.0);
    EXPECT_EQ(slider.Value(), -100.0);
    slider.SetValue(-55.5);
    EXPECT_EQ(slider.Value(), -55.5) << "slider values are doubles";
    slider.SetMaximum(-60.0);
    EXPECT_EQ(slider.Value(), -60.0) << "narrowing the range moves the value with it";
    // NaN cannot be clamped, as every ordering comparison with it is false. The slider keeps its
    // value and raises no event.
    slider.SetValue(std::nan(""));
    EXPECT_EQ(slider.Value(), -60.0);

    // The three moves are -120 clamped to -100, then -55.5, then -60 when the maximum drops below
    // the value. Each event's old value is the new value of the one before.
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0].NewValue, -100.0);
    EXPECT_EQ(changes[1].OldValue, -100.0);
    EXPECT_EQ(changes[1].NewValue, -55.5);
    EXPECT_EQ(changes[2].OldValue, -55.5);
    EXPECT_EQ(changes[2].NewValue, -60.0);
}

TEST(ComboBox, AddingItemsSelectsNothing) {
    ComboBox box;
    QSignalSpy selection(&box, &ComboBox::SelectionChanged);
    box.AddItem(QStringLiteral("wlan0"));
    box.AddItem(QStringLiteral("wlan1"));
    // An index of -1 means that nothing is selected.
    EXPECT_EQ(box.SelectedIndex(), -1);
    EXPECT_EQ(selection.count(), 0);
}

// The selection belongs to an item and not to a position. With c selected at 2, removing a moves
// it to 1 without a signal, as the user's choice is the same. Removing c itself clears the
// selection and signals once, leaving b alone.
TEST(ComboBox, TheSelectionFollowsItsItem) {
    ComboBox box;
    for (const char* name : {"a", "b", "c"}) {
        box.AddItem(QString::fromLatin1(name));
    }
    ASSERT_TRUE(box.SetSelectedIndex(2));
    QSignalSpy selection(&box, &ComboBox::SelectionChanged);

    box.RemoveItemAt(0);
    EXPECT_EQ(box.SelectedIndex(), 1) << "the same item stays selected";
    EXPECT_EQ(selection.count(), 0);

    box.RemoveItemAt(1);
    EXPECT_EQ(box.SelectedIndex(), -1);
    EXPECT_EQ(selection.count(), 1) << "the selected item went away";

    // An index outside the list is refused with false and the selection stays as it was. Below
    // zero, -2 is refused although -1 is the value for no selection.
    EXPECT_FALSE(box.SetSelectedIndex(5));
    EXPECT_FALSE(box.SetSelectedIndex(-2));
    EXPECT_EQ(box.SelectedIndex(), -1);

    box.SetSelectedIndex(0);
    box.ClearItems();
    EXPECT_EQ(box.SelectedIndex(), -1);
    EXPECT_EQ(box.ItemCount(), 0);
}

TEST(ComboBox, TheUserCannotChooseADisabledOrHiddenItem) {
    ComboBox box;
    box.AddItem(QStringLiteral("auto"));
    box.AddItem(QStringLiteral("not installed"))->SetIsEnabled(false);
    box.AddItem(QStringLiteral("hidden"))->SetVisibility(Visibility::Collapsed);
    // ReportSelection is the user's way in, and it passes over items that are disabled or
    // collapsed. The last call shows that an ordinary item in the same box can still be chosen.
    box.ReportSelection(1);
    box.ReportSelection(2);
    EXPECT_EQ(box.SelectedIndex(), -1);
    box.ReportSelection(0);
    EXPECT_EQ(box.SelectedIndex(), 0);
}

// The three buttons share one parent, so only the group name separates them. The accent button is
// checked first to show that neither of the later checks in Region reaches it.
TEST(RadioButton, CheckingOneUnchecksItsGroupOnly) {
    QObject page;
    auto* us = new RadioButton(&page);
    auto* eu = new RadioButton(&page);
    auto* accent = new RadioButton(&page);
    us->SetGroupName(QStringLiteral("Region"));
    eu->SetGroupName(QStringLiteral("Region"));
    accent->SetGroupName(QStringLiteral("ColorTheme"));
    accent->SetIsChecked(true);
    us->SetIsChecked(true);

    QSignalSpy usUnchecked(us, &RadioButton::Unchecked);
    QSignalSpy euChecked(eu, &RadioButton::Checked);
    eu->ReportClick();
    EXPECT_FALSE(us->IsChecked());
    EXPECT_TRUE(eu->IsChecked());
    EXPECT_TRUE(accent->IsChecked()) << "another group is not touched";
    EXPECT_EQ(usUnchecked.count(), 1);
    EXPECT_EQ(euChecked.count(), 1);

    eu->ReportClick();
    EXPECT_TRUE(eu->IsChecked()) << "a press on a checked radio button changes nothing";
    EXPECT_EQ(euChecked.count(), 1);
}

TEST(Controls, DropTheUsersInputWhileDisabledOrNotHitTestVisible) {
    Button button;
    QSignalSpy clicks(&button, &Button::Click);
    button.SetIsEnabled(false);
    button.ReportClick();
    // Enabled again before the next flag is cleared, so that each flag is shown to block the click
    // by itself.
    button.SetIsEnabled(true);
    button.SetIsHitTestVisible(false);
    button.ReportClick();
    EXPECT_EQ(clicks.count(), 0);
    button.SetIsHitTestVisible(true);
    button.ReportClick();
    EXPECT_EQ(clicks.count(), 1);

    CheckBox box;
    box.SetIsEnabled(false);
    box.ReportClick();
    // The dropped click must leave the state alone as well, not only keep the signal back.
    EXPECT_FALSE(box.IsChecked());
}

TEST(TextBox, TellsKeysAsVirtualKeysAndWhetherAHandlerTookThem) {
    TextBox box;
    QList<platform::VirtualKey> keys;
    QObject::connect(&box, &TextBox::KeyDown, [&](KeyRoutedEventArgs* e) {
        keys.append(e->Key);
        e->Handled = e->Key == platform::VirtualKey::Enter;
    });
    // The return value is the Handled flag that the handler left behind. Return arrives as Enter
    // and is taken, Space is seen but not taken, and Ctrl+C does not reach the handler, which is
    // why the list below holds two keys.
    EXPECT_TRUE(box.ReportKeyDown(Qt::Key_Return, Qt::NoModifier));
    EXPECT_FALSE(box.ReportKeyDown(Qt::Key_Space, Qt::NoModifier));
    EXPECT_FALSE(box.ReportKeyDown(Qt::Key_C, Qt::ControlModifier)) << "Ctrl+C is the editor's";
    EXPECT_EQ(keys, (QList<platform::VirtualKey>{platform::VirtualKey::Enter,
                                                 platform::VirtualKey::Space}));
}

TEST(ListView, TheSelectionFollowsItsRow) {
    // Declared before the list so that the model outlives the view using it.
    QStringListModel rows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ListView list;
    list.SetItemsSource(&rows);
    ASSERT_TRUE(list.SetSelectedIndex(1));
    QSignalSpy selection(&list, &ListView::SelectionChanged);

    // The selected row b starts at 1. A row inserted above pushes it to 2, and moving row 2 to the
    // top takes it to 0, both without a signal. Removing row 0 then removes b itself, which clears
    // the selection and signals.
    rows.insertRows(0, 1);
    EXPECT_EQ(list.SelectedIndex(), 2);
    rows.moveRows({}, 2, 1, {}, 0);
    EXPECT_EQ(list.SelectedIndex(), 0) << "a moved row keeps its selection";
    EXPECT_EQ(selection.count(), 0);

    rows.removeRows(0, 1);
    EXPECT_EQ(list.SelectedIndex(), -1);
    EXPECT_EQ(selection.count(), 1);

    // Three rows are left after one insertion and one removal, so 3 is the first index past the
    // end.
    EXPECT_FALSE(list.SetSelectedIndex(3)) << "out of range";
    list.SetSelectedIndex(0);
    list.SetItemsSource(nullptr);
    EXPECT_EQ(list.SelectedIndex(), -1) << "a new source has nothing selected";
}

// The mode limits the user's choice. The same press that does nothing under None selects the row
// once the mode is Single.
TEST(ListView, SelectsNothingForTheUserInSelectionModeNone) {
    QStringListModel rows({QStringLiteral("a")});
    ListView list;
    list.SetItemsSource(&rows);
    list.SetSelectionMode(ListViewSelectionMode::None);
    list.ReportSelection(0);
    EXPECT_EQ(list.SelectedIndex(), -1);
    list.SetSelectionMode(ListViewSelectionMode::Single);
    list.ReportSelection(0);
    EXPECT_EQ(list.SelectedIndex(), 0);
}

TEST(MarkupStrings, GiveEachElementItsTextOrItsKindsText) {
    QObject page;
    NameScope names;
    auto* header = new TextBlock(&page);
    header->setObjectName(QStringLiteral("RegionHeaderTextBlock"));
    auto* filled = new TextBlock(&page);
    filled->setObjectName(QStringLiteral("AnalyzeSsid"));
    filled->SetText(QStringLiteral("kept"));
    auto* save = new ToggleSwitch(&page);
    save->setObjectName(QStringLiteral("SaveSettingsToggleSwitch"));
    auto* settings = new AppBarButton(&page);
    settings->setObjectName(QStringLiteral("SettingsButton"));
    // Registering comes after setObjectName, since the scope files an element under the name it
    // has.
    for (Element* e : std::initializer_list<Element*>{header, filled, save, settings}) {
        names.Register(e);
    }

    // A key is either an element's name or its kind, followed by a property. The switch gets its
    // header by its own name and its "On" text from the entry for every ToggleSwitch.
    ApplyMarkupStrings(
        names, fakes::MapStringResources(
                   {{QStringLiteral("RegionHeaderTextBlock.Text"), QStringLiteral("Region")},
                    {QStringLiteral("SaveSettingsToggleSwitch.Header"), QStringLiteral("Remember")},
                    {QStringLiteral("ToggleSwitch.OnContent"), QStringLiteral("On")},
                    {QStringLiteral("SettingsButton.Label"), QStringLiteral("Settings")}}));

    EXPECT_EQ(header->Text(), QStringLiteral("Region"));
    EXPECT_EQ(filled->Text(), QStringLiteral("kept")) << "no text in the resources: left alone";
    EXPECT_EQ(save->Header(), QStringLiteral("Remember"));
    EXPECT_EQ(save->OnContent(), QStringLiteral("On"));
    EXPECT_EQ(settings->Label(), QStringLiteral("Settings"));
}

TEST(NameScope, GivesANameToOneElementOnly) {
    QObject page;
    NameScope names;
    auto* first = new Grid(&page);
    auto* second = new Grid(&page);
    first->setObjectName(QStringLiteral("mainGrid"));
    second->setObjectName(QStringLiteral("mainGrid"));
    // The first element keeps the name, and a second one with the same name is refused with false
    // instead of replacing it. Looking up an unknown name gives null.
    EXPECT_TRUE(names.Register(first));
    EXPECT_FALSE(names.Register(second));
    EXPECT_EQ(names.FindName(QStringLiteral("mainGrid")), first);
    EXPECT_EQ(names.FindName(QStringLiteral("other")), nullptr);
}

} // namespace
