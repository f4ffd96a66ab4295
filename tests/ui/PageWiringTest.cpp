/*
 * Checks that events raised on the page's elements reach the handlers the contract names for them.
 * Raise turns an event's name into a direct emission of the signal, the page runs its real
 * handler, and the observer set in SetUp appends the handler's name and the sender to calls. Tests
 * look at the first call, since a handler can set off others, and clear the list before they raise
 * the next event they want to judge. The last two tests raise nothing themselves: they check the
 * named elements and how lists, radio groups and menus are put together.
 */
#include "tests/ui/PageContract.h"
#include "tests/ui/PageTestPlatform.h"
#include "ui/MainPage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform::ui;

namespace {

// Raises the named event of an element as the element itself raises it.
bool Raise(Element* element, std::string_view event) {
    // Returns false when the element's class does not have the event, so a wrong pair in the
    // contract fails an assertion instead of passing in silence. The casts accept subclasses too.
    if (event == "Click") {
        if (auto* button = qobject_cast<ButtonBase*>(element)) {
            emit button->Click();
            return true;
        }
        if (auto* item = qobject_cast<MenuFlyoutItem*>(element)) {
            emit item->Click();
            return true;
        }
    } else if (event == "Toggled") {
        if (auto* toggle = qobject_cast<ToggleSwitch*>(element)) {
            emit toggle->Toggled();
            return true;
        }
    } else if (event == "Checked" || event == "Unchecked") {
        if (auto* toggle = qobject_cast<ToggleButton*>(element)) {
            // Only the signal is sent. The checked state is not changed first, so a handler that
            // reads it finds the value from before.
            if (event == "Checked") {
                emit toggle->Checked();
            } else {
                emit toggle->Unchecked();
            }
            return true;
        }
    } else if (event == "ValueChanged") {
        if (auto* range = qobject_cast<RangeBase*>(element)) {
            // The pair is made up and the control's own value is not set, so this tests the
            // connection and not the arithmetic of a change.
            emit range->ValueChanged({0.0, 1.0});
            return true;
        }
    } else if (event == "SelectionChanged") {
        const SelectionChangedEventArgs e{-1, 0};
        if (auto* pivot = qobject_cast<Pivot*>(element)) {
            emit pivot->SelectionChanged(e);
            return true;
        }
        if (auto* box = qobject_cast<ComboBox*>(element)) {
            emit box->SelectionChanged(e);
            return true;
        }
        if (auto* list = qobject_cast<ListView*>(element)) {
            emit list->SelectionChanged(e);
            return true;
        }
    } else if (event == "PaneClosed") {
        if (auto* view = qobject_cast<SplitView*>(element)) {
            emit view->PaneClosed();
            return true;
        }
    } else if (event == "TextChanged") {
        if (auto* box = qobject_cast<TextBox*>(element)) {
            emit box->TextChanged();
            return true;
        }
    } else if (auto* framework = qobject_cast<FrameworkElement*>(element)) {
        // These events are declared on the common base class. The branch comes last, so the names
        // above never get here, and an unknown name falls through to false.
        if (event == "Tapped") {
            // The event object ends with this block, so a handler must not keep its address after
            // it returns.
            TappedRoutedEventArgs e;
            emit framework->Tapped(&e);
            return true;
        }
        if (event == "PointerEntered" || event == "PointerExited") {
            PointerRoutedEventArgs e;
            if (event == "PointerEntered") {
                emit framework->PointerEntered(&e);
            } else {
                emit framework->PointerExited(&e);
            }
            return true;
        }
        if (event == "KeyDown") {
            KeyRoutedEventArgs e{platform::VirtualKey::Enter, false};
            emit framework->KeyDown(&e);
            return true;
        }
    }
    return false;
}

// The name is copied into a string, because the observer receives only a view of it. The sender is
// borrowed and is valid while the page lives.
struct Call {
    std::string handler;
    Element* sender;
};

// The page on fakes (the handlers run their real logic); every handler call an event makes is
// recorded in order.
class PageWiring : public pagetest::PageFixture {
protected:
    // The observer is set after the page is built, so handlers that run during construction are
    // not in the list.
    void SetUp() override {
        MakePage();
        page->SetEventObserver([this](std::string_view handler, Element* sender) {
            calls.push_back({std::string(handler), sender});
        });
    }

    std::vector<Call> calls;
};

TEST_F(PageWiring, EverySubscriptionRunsItsHandler) {
    for (const auto& subscription : pagecontract::Subscriptions()) {
        const QString name = QString::fromLatin1(subscription.element);
        Element* element = page->Names().FindName(name);
        ASSERT_NE(element, nullptr) << subscription.element;
        // The whole loop shares one page, so calls left from the previous subscription would
        // otherwise be taken for this one.
        calls.clear();
        ASSERT_TRUE(Raise(element, subscription.event))
            << subscription.element << " has no event " << subscription.event;
        // A handler may raise further events itself; the first call is the subscribed one.
        ASSERT_FALSE(calls.empty()) << subscription.element << "." << subscription.event;
        EXPECT_EQ(calls[0].handler, subscription.handler)
            << subscription.element << "." << subscription.event;
        EXPECT_EQ(calls[0].sender, element);
    }
}

TEST_F(PageWiring, EventsWithoutASubscriptionRunNothing) {
    // The unsubscribed half of the connect form's check box, and elements with no subscription.
    ASSERT_TRUE(Raise(page->CheckBoxConnectToNetworkReconnect, "Checked"));
    // Raise has to succeed here too: it proves that the signal was sent, so an empty list means
    // that nothing handled it.
    ASSERT_TRUE(Raise(page->ResetButton, "Tapped"));
    ASSERT_TRUE(Raise(page->RatingRecommend, "Tapped"));
    ASSERT_TRUE(Raise(page->ListViewChannelsAll, "SelectionChanged"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(PageWiring, TheMinimiseLabelsBorderRunsBorderLabelTappedNeverBorderTapped) {
    Raise(page->Names().FindName(QStringLiteral("_paneMinimzeButtonBorder")), "Tapped");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].handler, "BorderLabel_Tapped");
    // Looks at all the calls, so the other handler may not run as a later consequence either.
    for (const auto& call : calls) {
        EXPECT_NE(call.handler, "Border_Tapped");
    }
}

TEST_F(PageWiring, UserInputOnAnElementReachesItsHandler) {
    // Takes the path of a user's click, which changes the state and then raises the event: the
    // first click checks the box, the second unchecks it.
    page->FilterLowBandCheckBox->ReportClick();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].handler, "FilterCheckBox_Checked");
    calls.clear();
    page->FilterLowBandCheckBox->ReportClick();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].handler, "FilterCheckBox_Unchecked");
    calls.clear();

    page->BuzzerVolumeSlider->SetValue(40.0); // the page's own changes count too
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].handler, "BuzzerVolumeSlider_ValueChanged");
}

TEST_F(PageWiring, EveryNamedElementIsAFieldOfItsKind) {
    for (const auto& group : pagecontract::Elements()) {
        for (const auto name : group.names) {
            const Element* element = page->Names().FindName(QString::fromLatin1(name));
            ASSERT_NE(element, nullptr) << name;
            EXPECT_EQ(element->Kind().toStdString(), group.kind) << name;
            // The page is the QObject parent, so the elements are destroyed with it and the fields
            // are plain pointers that nobody else deletes.
            EXPECT_EQ(element->parent(), page.get()) << name;
        }
    }
}

TEST_F(PageWiring, TheMarkupsListsAndGroupsAreInPlace) {
    EXPECT_EQ(page->RotationComboBox->ItemCount(), 4);
    // Indexes start at 0, so 3 is the last of four items; 14 in the language box below is the last
    // but one of sixteen.
    EXPECT_EQ(page->RotationComboBox->ItemAt(3), page->LandscapeFlippedComboBoxItem);
    EXPECT_EQ(page->ThemeComboBox->ItemCount(), 3);
    EXPECT_EQ(page->LanguageComboBox->ItemCount(), 16);
    EXPECT_EQ(page->LanguageComboBox->ItemAt(14), page->LanguageZhHansComboBoxItem);
    for (auto* box : {page->RotationComboBox, page->ThemeComboBox, page->LanguageComboBox,
                      page->AdapterComboBox}) {
        // -1 means no selection. It holds for the boxes that already have items as well as for the
        // adapter box.
        EXPECT_EQ(box->SelectedIndex(), -1) << box->Name().toStdString();
    }

    // Buttons exclude each other only within their group: checking CH clears EU, while the theme
    // button checked in between stays as it is.
    page->radioButtonEU->SetIsChecked(true);
    page->radioButtonAccentColorTheme->SetIsChecked(true);
    page->radioButtonCH->SetIsChecked(true);
    EXPECT_FALSE(page->radioButtonEU->IsChecked());
    EXPECT_TRUE(page->radioButtonAccentColorTheme->IsChecked());

    // The two null checks stop the test, as the line after each one goes through the pointer.
    ASSERT_NE(page->LearnTabStackpanelVisible->AttachedFlyout(), nullptr);
    EXPECT_EQ(page->LearnTabStackpanelVisible->AttachedFlyout()->Items().size(), 4);
    ASSERT_NE(page->appBarButtonNetworkId->Flyout(), nullptr);
    EXPECT_EQ(page->appBarButtonNetworkId->Flyout()->Items().size(), 9);
    EXPECT_EQ(page->LearnTabMenuFlyoutSubItemResources->Items().size(), 5);
}

} // namespace
