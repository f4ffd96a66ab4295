/*
 * Loads the real markup over a page object in a window and compares the two: named elements and
 * their kinds, list items, sizes and texts. The fixture gathers the objects reachable from the
 * view's root, and the tests pick renderers out of that set by properties such as "kind" and
 * "element", since the markup's types have no C++ classes here. Tests that change the page call
 * Settle before they read the markup again, which gives bindings and layout time to catch up.
 * Warnings raised from SetUp on land in a list that some tests require to be empty.
 */
#include "tests/ui/PageContract.h"
#include "tests/ui/UiDriver.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"
#include "ui/NetworkListModel.h"

#include "platform/Platform.h"
#include "platform/StringResources.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Every QML warning (and every warning of our own layer) while a test runs.
QStringList* g_warnings = nullptr;

// Qt takes a plain function as its message handler, so the running test's list is reached through
// the global pointer. What is kept is not passed on to the earlier handler: it shows up only where
// a test prints the list.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || g_warnings == nullptr) {
        return;
    }
    // The test machine's environment, not the page.
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
        message.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    g_warnings->append(message);
}

// All objects of the loaded markup: the QObject tree, the visual tree, and the content of the
// pop-ups (menus and panes), which may live apart from both while closed.
void Collect(QObject* object, QSet<QObject*>& seen) {
    // The set is the result and also what ends the recursion: the three routes below overlap, so
    // an object is often met a second time, and its subtree must not be walked again.
    if (object == nullptr || seen.contains(object)) {
        return;
    }
    seen.insert(object);
    for (QObject* child : object->children()) {
        Collect(child, seen);
    }
    // Visual children follow parentItem, not QObject ownership, so an item created by a view may
    // be reachable by this route alone.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            Collect(child, seen);
        }
    }
    // An object without this property gives an invalid variant and is passed over. A property that
    // holds null passes this test and ends at the null check above.
    if (const QVariant content = object->property("contentItem"); content.isValid()) {
        Collect(content.value<QObject*>(), seen);
    }
}

// Read as rich text this would show a bold x and try to load an image; read as plain text it shows
// every character as written.
const QString kHostile = QStringLiteral("<b>x</b><img src=file:///etc/passwd>");

class PageMarkup : public testing::Test {
protected:
    // The handler goes in before the page and the view are built, so that warnings from
    // construction and loading are collected too. The strings must be set before the page is made
    // from the platform, and the view is given the same ones.
    void SetUp() override {
        g_warnings = &warnings;
        previousHandler = qInstallMessageHandler(CollectWarnings);
        platform.strings = std::make_shared<platform::QmStringResources>();
        page = std::make_unique<Tolvane::MainPage>(platform);
        view = std::make_unique<Tolvane::MainPageView>(*page, platform.strings);
        // Only stored here, because a failure should be reported by the test: each one asserts it
        // before it touches the markup.
        loaded = view->Load();
        // The width of 800 is the number that FollowsItsElementsAndReportsSizesBack expects back
        // from the page.
        view->Window().resize(800, 760);
        view->Window().show();
        Settle();
    }

    // The view was built on a reference to the page, so it goes first. The handler is put back
    // only after both are gone, and the pointer is cleared last, so a late warning still finds a
    // live list.
    void TearDown() override {
        view.reset();
        page.reset();
        qInstallMessageHandler(previousHandler);
        g_warnings = nullptr;
    }

    // Five rounds with a wait of 10 ms each, so at least about 50 ms. One pass is not enough to
    // rely on, as handling one event can post others, such as a layout that follows a changed
    // text.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // Walks the tree anew on each call, because changes to the page can create and destroy items.
    // The set has no defined order, so callers must not depend on which object comes first.
    QSet<QObject*> Objects() const {
        QSet<QObject*> seen;
        Collect(view->Window().rootObject(), seen);
        return seen;
    }

    // The renderers (objects that say which kind of element they show), by objectName.
    std::multimap<QString, QObject*> Renderers() const {
        // A multimap keeps duplicates: a name rendered twice gives a count of 2, where a plain map
        // would hide the second renderer.
        std::multimap<QString, QObject*> renderers;
        for (QObject* object : Objects()) {
            if (!object->objectName().isEmpty() && object->property("kind").isValid()) {
                renderers.emplace(object->objectName(), object);
            }
        }
        return renderers;
    }

    // Text items showing the text; each must show it as plain text.
    void ExpectShownAsPlainText(const QString& text, int atLeast) const {
        int shown = 0;
        for (QObject* object : Objects()) {
            // Objects without a text property give an invalid variant and drop out. The search is
            // for a part of the text, so a label that puts other words around it counts as well.
            const QVariant value = object->property("text");
            if (!value.isValid() || !value.toString().contains(text)) {
                continue;
            }
            if (object->inherits("QQuickTextInput")) { // a text field never reads markup
                ++shown;
                continue;
            }
            // Other types with a text property are neither counted nor checked; an inner text item
            // that draws for them is met in the set by itself.
            if (!object->inherits("QQuickText")) {
                continue;
            }
            ++shown;
            // 0 is Qt::PlainText. A Text item left at its default, AutoText, would give 2 and fail
            // here even if the present text happened to look plain.
            EXPECT_EQ(object->property("textFormat").toInt(), 0)
                << "a text from outside is not shown as plain text by "
                << object->metaObject()->className();
        }
        // Without a lower bound the check would pass when the text is not shown at all.
        EXPECT_GE(shown, atLeast) << text.toStdString();
    }

    QStringList warnings;
    QtMessageHandler previousHandler = nullptr;
    platform::Platform platform;
    std::unique_ptr<Tolvane::MainPage> page;
    std::unique_ptr<Tolvane::MainPageView> view;
    bool loaded = false;
};

TEST_F(PageMarkup, LoadsWithoutAWarning) {
    // The two checks differ: markup that fails to load reports through Errors(), while markup that
    // loads can still warn, for example about a binding that reads an undefined value.
    ASSERT_TRUE(loaded) << view->Errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageMarkup, ShowsEveryNamedElementOnceAsItsKind) {
    ASSERT_TRUE(loaded);
    const auto renderers = Renderers();
    // These two names start out as known, so the sweep at the end accepts them even if the groups
    // do not list them. Only names from the groups have their count, kind and element checked.
    QSet<QString> contract = {QStringLiteral("_paneMinimzeButtonBorder"),
                              QStringLiteral("_paneButtonBorder")};
    for (const auto& group : pagecontract::Elements()) {
        for (const auto name : group.names) {
            const QString element = QString::fromLatin1(name);
            contract.insert(element);
            // Must stop the test on failure: for a missing name the find below returns end(),
            // which may not be dereferenced.
            ASSERT_EQ(renderers.count(element), 1u) << name << " is not shown exactly once";
            QObject* renderer = renderers.find(element)->second;
            EXPECT_EQ(renderer->property("kind").toString().toStdString(), group.kind) << name;
            // Compares addresses, so the renderer has to be bound to the very object the page
            // registered under this name, not just to one of the same kind.
            EXPECT_EQ(renderer->property("element").value<QObject*>(),
                      page->Names().FindName(element))
                << name << " shows another element";
        }
    }
    // The opposite direction: the loop above finds names the markup lacks, this one finds names
    // the markup has beyond the contract.
    for (const auto& [name, renderer] : renderers) {
        EXPECT_TRUE(contract.contains(name))
            << "the markup shows an unknown element " << name.toStdString();
    }
}

TEST_F(PageMarkup, ShowsTheItemsOfEachListAndMenuInTheirOrder) {
    ASSERT_TRUE(loaded);
    const auto elementOf = [](QObject* renderer) {
        return renderer->property("element").value<QObject*>();
    };
    int lists = 0;
    for (QObject* renderer : Objects()) {
        const QString kind = renderer->property("kind").toString();
        QObject* element = elementOf(renderer);
        QList<QObject*> shown;
        if (kind == QLatin1String("ComboBox")) {
            // Its items are declared in it (the box shows them from its element).
            for (QObject* child : renderer->findChildren<QObject*>()) {
                if (child->property("kind").toString() == QLatin1String("ComboBoxItem")) {
                    shown.append(elementOf(child));
                }
            }
            if (shown.isEmpty()) {
                continue; // a box the page fills (the adapters)
            }
        } else if (kind == QLatin1String("MenuFlyout") ||
                   kind == QLatin1String("MenuFlyoutSubItem")) {
            const int count = renderer->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QQuickItem* entry = nullptr;
                // itemAt belongs to a type known only to the markup, so it is called by name. If
                // the call fails, entry stays null and the assertion below reports it.
                QMetaObject::invokeMethod(renderer, "itemAt", Q_RETURN_ARG(QQuickItem*, entry),
                                          Q_ARG(int, i));
                ASSERT_NE(entry, nullptr);
                // A sub-menu is shown by an entry that opens it.
                QObject* sub = entry->property("subMenu").value<QObject*>();
                // An ordinary entry has no subMenu, which gives a null pointer here. For a
                // sub-menu the page's element is held by the menu, not by the entry that opens it.
                shown.append(elementOf(sub != nullptr ? sub : entry));
            }
            if (element == nullptr && shown.isEmpty()) {
                continue; // a button without a menu
            }
        } else {
            continue;
        }
        ASSERT_NE(element, nullptr) << kind.toStdString();
        // One comparison covers length, order and identity of the items.
        EXPECT_EQ(shown, element->property("Items").value<QList<QObject*>>())
            << "the markup and the page disagree on the items of "
            << element->objectName().toStdString() << " (" << kind.toStdString() << ")";
        ++lists;
    }
    // Without this count the test would pass if the loop recognised no container at all. Boxes the
    // page fills and buttons without a menu were skipped before the counter, so they do not add to
    // the six.
    EXPECT_EQ(lists, 3 + 3) << "three combo boxes with items, two menus and a sub-menu";
}

TEST_F(PageMarkup, FollowsItsElementsAndReportsSizesBack) {
    ASSERT_TRUE(loaded);
    const auto renderers = Renderers();
    auto* ssid = qobject_cast<QQuickItem*>(renderers.find(QStringLiteral("AnalyzeSsid"))->second);
    ASSERT_NE(ssid, nullptr);
    // isVisible() is false for an item under a hidden ancestor, so the grid is shown before the
    // text is judged.
    page->GridAnalyze->SetVisibility(platform::Visibility::Visible);
    page->AnalyzeSsid->SetText(QStringLiteral("Home"));
    Settle();
    EXPECT_TRUE(ssid->isVisible());
    // Here the data flows the other way: the markup lays the text out and reports the width to the
    // element.
    EXPECT_GT(page->AnalyzeSsid->ActualWidth(), 0.0);
    page->AnalyzeSsid->SetVisibility(platform::Visibility::Collapsed);
    Settle();
    EXPECT_FALSE(ssid->isVisible());

    EXPECT_EQ(page->mainGrid->ActualWidth(), 800.0);
    EXPECT_EQ(page->Window().Width(), 800.0);
}

TEST_F(PageMarkup, ShowsTextsFromOutsideAsPlainText) {
    ASSERT_TRUE(loaded);
    page->GridOptions->SetVisibility(platform::Visibility::Collapsed);
    page->GridAnalyze->SetVisibility(platform::Visibility::Visible);
    for (platform::ui::TextBlock* text : {page->AnalyzeSsid, page->AnalyzeManufacturer,
                                          page->AnalyzePublicIp, page->ConnectedSsid}) {
        text->SetText(kHostile);
    }
    page->AdapterComboBox->AddItem(kHostile);
    // Selecting the entry makes the box itself show the text, so the list need not be opened.
    page->AdapterComboBox->SetSelectedIndex(0);

    // A network row.
    Tolvane::NetworkListModel::List networks;
    auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
    row->SetSsid(kHostile);
    row->SetBssid(QStringLiteral("00:11:22:33:44:55"));
    row->SetManufacturer(kHostile);
    networks.Add(row);
    Tolvane::NetworkListModel model(&networks);
    page->ListViewNetworksExcellent->SetItemsSource(&model);
    page->GridNetworks->SetVisibility(platform::Visibility::Visible);
    page->MainPivot->SetSelectedIndex(2);
    Settle();

    // At least seven places: the four text blocks, the selected adapter, and the row's name and
    // manufacturer.
    ExpectShownAsPlainText(kHostile, 4 + 1 + 2);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    // The model and its list are locals and end with this test, while the page lives until
    // TearDown, so the page has to let go of the pointer first.
    page->ListViewNetworksExcellent->SetItemsSource(nullptr);
}

// Names from the air in any script: each stays in its row's column, left-aligned in its own
// reading order, elided when too long, and drawn with real glyphs (the fonts are there).
TEST_F(PageMarkup, NamesFromOutsideKeepToTheirColumnInAnyScript) {
    ASSERT_TRUE(loaded);
    // The long name must stay last, because the check for elision finds it by position. It has 32
    // + 19 = 51 characters.
    const QString names[] = {
        QStringLiteral("\u05D4\u05E8\u05E9\u05EA \u05E9\u05DC\u05D9 Home"),        // Hebrew
        QStringLiteral("\u6211\u7684\u5BB6\u5EAD\u7F51\u7EDC"),                    // Chinese
        QStringLiteral("\u81EA\u5B85\u306E\u30CD\u30C3\u30C8"),                    // Japanese
        QStringLiteral("\u0986\u09AE\u09BE\u09B0 \u09AC\u09BE\u09A1\u09BC\u09BF"), // Bengali
        QString(32, QLatin1Char('W')) + QStringLiteral("Longer than any row"),
    };
    Tolvane::NetworkListModel::List networks;
    int i = 0;
    for (const QString& name : names) {
        auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
        row->SetSsid(name);
        // The counter gives the five rows different addresses, ending in 00 to 04.
        row->SetBssid(QStringLiteral("00:11:22:33:44:%1").arg(i++, 2, 10, QLatin1Char('0')));
        networks.Add(row);
    }
    Tolvane::NetworkListModel model(&networks);
    page->GridOptions->SetVisibility(platform::Visibility::Collapsed);
    page->ListViewNetworksExcellent->SetItemsSource(&model);
    page->GridNetworks->SetVisibility(platform::Visibility::Visible);
    page->MainPivot->SetSelectedIndex(2);
    Settle();

    QQuickItem* list = nullptr;
    for (QObject* object : Objects()) {
        // The type test is what makes the static_cast below valid.
        if (object->objectName() == QLatin1String("ListViewNetworksExcellent") &&
            object->inherits("QQuickItem")) {
            list = static_cast<QQuickItem*>(object);
        }
    }
    ASSERT_NE(list, nullptr);
    // Scene coordinates let texts at any depth of nesting be compared with the list's edges.
    const QRectF column = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    int found = 0;
    for (QObject* object : Objects()) {
        auto* text = qobject_cast<QQuickItem*>(object);
        if (text == nullptr || !text->inherits("QQuickText") || !text->isVisible()) {
            continue;
        }
        const QString shown = text->property("text").toString();
        // An exact match this time, so labels that show something else are skipped. The position
        // found also tells whether this is the long name.
        const auto name = std::find(std::begin(names), std::end(names), shown);
        if (name == std::end(names)) {
            continue;
        }
        ++found;
        SCOPED_TRACE(shown.toStdString());
        // Unless told otherwise, a Text item aligns by the direction of its text, which would push
        // the Hebrew name to the right. The effective value is the one used for drawing.
        EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), Qt::AlignLeft);
        // Measures what is drawn rather than the whole item: content 60 wide in an item of 200
        // counts as 60, content of 300 as 200. The overflow in the second case is caught by the
        // separate check of contentWidth. The 0.5 leaves room for rounding.
        const double drawn = std::min(text->property("contentWidth").toDouble(), text->width());
        const QRectF area = text->mapRectToScene(QRectF(0, 0, drawn, text->height()));
        EXPECT_GE(area.left(), column.left() - 0.5);
        EXPECT_LE(area.right(), column.right() + 0.5);
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5);
        if (name == std::end(names) - 1) {
            EXPECT_TRUE(text->property("truncated").toBool()) << "a long name is elided";
        }
        // Every character has a glyph of some installed font (no empty boxes).
        QTextLayout layout(shown, text->property("font").value<QFont>());
        // A Text item does not hand out its glyphs, so the string is laid out again in the same
        // font. Only glyph indexes are read, so the line needs no position.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                // Index 0 is a font's glyph for characters it lacks. Font fallback can split a
                // name into several runs, so the message takes the family from the run and not
                // from the label.
                EXPECT_NE(glyph, 0u)
                    << "a character without a font: " << run.rawFont().familyName().toStdString();
            }
        }
    }
    // Also fails when a name is shown by more than one visible label.
    EXPECT_EQ(found, static_cast<int>(std::size(names)));
    // No text of a row, names or own, reaches past the row.
    int rows = 0;
    for (QObject* object : Objects()) {
        auto* row = qobject_cast<QQuickItem*>(object);
        // Types written in QML get generated class names with a suffix after the type's name, so
        // only the beginning can be compared.
        if (row == nullptr || !QString::fromLatin1(row->metaObject()->className())
                                   .startsWith(QLatin1String("NetworkRow"))) {
            continue;
        }
        ++rows;
        const QStringList past = uidriver::TextsPastTheEdges(row, uidriver::SceneRect(row));
        EXPECT_TRUE(past.isEmpty()) << past.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(rows, static_cast<int>(std::size(names)));
    page->ListViewNetworksExcellent->SetItemsSource(nullptr);
}

} // namespace
