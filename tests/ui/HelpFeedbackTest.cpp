/*
 * Exercises the page's ways out to help and feedback: links to web pages, tool tips that show
 * their addresses, mail drafts, the rating button and the closing of panes. The HelpFixture tests
 * build a page over a recording launcher and a recording mail program, click a control and read
 * what was recorded. The window tests run a shown app, send it pointer and key events, and judge
 * tool tips by their properties, their place in the scene and pictures grabbed before and after.
 * The text of a feedback mail is also checked without a page, from plain facts, so its exact line
 * breaks are pinned apart from the clicks that send it.
 */
#include "PageTestPlatform.h"
#include "WindowTestPlatform.h"
#include "fakes/RecordingLauncher.h"
#include "platform/BuildConfig.h"
#include "platform/EmailManager.h"
#include "platform/Launcher.h"
#include "platform/WiFiBackendStatus.h"
#include "shell/AppData.h"
#include "tests/ui/UiDriver.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QSysInfo>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using pagetest::PageFixture;
using platform::Visibility;
using Facts = Tolvane::MainPage::FeedbackMailFacts;

// Stands in for the mail program. Each draft is kept before the outcome is decided, so an attempt
// that fails is counted like one that succeeds.
class RecordingMail final : public platform::EmailManager {
public:
    QCoro::Task<bool> ShowComposeNewEmailAsync(platform::EmailMessage message) override {
        drafts.push_back(message);
        // Because of the co_return below this is a coroutine, so the exception does not leave the
        // call itself: it is stored in the returned task and surfaces where that task is awaited.
        if (fail) {
            throw std::runtime_error("no mail program");
        }
        co_return true;
    }
    std::vector<platform::EmailMessage> drafts;
    bool fail = false;
};

// The fixture keeps its own shared pointers to both recorders, so a test can read them after the
// page has used them. They are installed in the constructor, which runs before the test body and
// therefore before MakePage.
struct HelpFixture : PageFixture {
    std::shared_ptr<fakes::RecordingLauncher> launcher =
        std::make_shared<fakes::RecordingLauncher>();
    std::shared_ptr<RecordingMail> mail = std::make_shared<RecordingMail>();
    HelpFixture() {
        platform.launcher = launcher;
        platform.mail = mail;
    }
};

// Which control opens which page; the FAQ, connect and limitations pages each have two ways in.
TEST_F(HelpFixture, EveryLinkOpensItsHelpPage) {
    auto& p = MakePage();
    using Tolvane::AppData;
    // Each click is wrapped in a lambda because the controls differ in type; the lambdas hold `p`
    // by reference and run only inside this test.
    const std::vector<std::pair<std::function<void()>, QString>> links = {
        {[&] { p.FaqButton->ReportClick(); }, AppData::websiteFaq},
        {[&] { p.OpenFaqWebsiteHyperlink->ReportClick(); }, AppData::websiteFaq},
        {[&] { p.LearnTabMenuFlyoutItemFaq->ReportClick(); }, AppData::websiteFaq},
        {[&] { p.TutorialsButton->ReportClick(); }, AppData::websiteTutorials},
        {[&] { p.OpenTutorialsWebsiteHyperlink->ReportClick(); }, AppData::websiteTutorials},
        {[&] { p.LearnTabMenuFlyoutItemTutorials->ReportClick(); }, AppData::websiteTutorials},
        {[&] { p.ChangelogButton->ReportClick(); }, AppData::websiteChangelog},
        {[&] { p.AppWebsiteHyperlink->ReportClick(); }, AppData::WebsiteApp},
        {[&] { p.WebsiteYoutubeHyperlink->ReportClick(); }, AppData::websiteYoutubeChannel},
        {[&] { p.LearnTabMenuFlyoutItemYoutube->ReportClick(); }, AppData::websiteYoutubeChannel},
        {[&] { p.WebsiteHyperlink->ReportClick(); }, AppData::websiteMain},
        {[&] { p.LearnTabMenuFlyoutSubItemResourcesConnect->ReportClick(); },
         AppData::websiteConnect},
        {[&] { p.ConnectedUnkownErrorMessageButton->ReportClick(); }, AppData::websiteConnect},
        {[&] { p.LearnTabMenuFlyoutSubItemResourcesErrmsg->ReportClick(); },
         AppData::websiteErrorMessages},
        {[&] { p.LearnTabMenuFlyoutSubItemResourcesLimitations->ReportClick(); },
         AppData::websiteLimitations},
        {[&] { p.LinkSpeedErrorMessageButton->ReportClick(); }, AppData::websiteLimitations},
        {[&] { p.LearnTabMenuFlyoutSubItemResourcesLiveTile->ReportClick(); },
         AppData::websiteLiveTile},
        {[&] { p.LearnTabMenuFlyoutSubItemResourcesSettings->ReportClick(); },
         AppData::websiteSettings},
    };
    for (std::size_t i = 0; i < links.size(); ++i) {
        links[i].first();
        // The recording is never cleared, so the count must grow by exactly one per click: after
        // the third link (i = 2) it must be 3. A control that opens nothing, or opens two pages,
        // stops the test here, before back() could show the address of an earlier click.
        ASSERT_EQ(launcher->launched.size(), i + 1) << links[i].second.toStdString();
        EXPECT_EQ(launcher->launched.back(), links[i].second);
        const QUrl opened(launcher->launched.back());
        // Help pages may be files on this machine or web pages, but a web page has to use https.
        EXPECT_TRUE(opened.isLocalFile() || opened.scheme() == QLatin1String("https"))
            << opened.toString().toStdString();
    }
    // The changelog command of the what's-new dialog opens the same page.
    p.CommandInvokedHandler(platform::UICommand{QString(), QStringLiteral("Open changelog")});
    // The last click in the table opened the settings page, so a command that did nothing would
    // leave that address at the back.
    EXPECT_EQ(launcher->launched.back(), AppData::websiteChangelog);
}

// A tool tip as a person meets it: not there at once, there after the usual wait, drawn in the
// window with the address. `rest` puts the pointer or the keyboard on the element; `box`, when
// given, receives where the tip is drawn.
void ExpectToolTipShown(QQuickView& view, QQuickItem* renderer, const QString& address,
                        const std::function<void()>& rest, QRectF* box = nullptr) {
    QObject* tip = uidriver::FindToolTip(renderer);
    ASSERT_NE(tip, nullptr) << renderer->objectName().toStdString() << " has no tool tip";
    EXPECT_EQ(tip->property("text").toString(), address);
    rest();
    // Sets the lower bound of the wait: 250 ms after the pointer or focus arrives the tip must
    // still be hidden. The picture taken next is therefore one without the tip.
    uidriver::Settle(250);
    EXPECT_FALSE(tip->property("visible").toBool()) << "shown before the usual wait";
    const QImage before = view.grabWindow();
    // `opened` turns true only once the popup's enter transition has ended, whereas `visible` is
    // already true while it runs. Waiting for it keeps a half-faded tip out of the second picture.
    ASSERT_TRUE(uidriver::WaitUntil([tip] { return tip->property("opened").toBool(); }, 3000))
        << renderer->objectName().toStdString() << ": no tool tip";
    uidriver::Settle(100);
    const QImage after = view.grabWindow();
    const auto* text = tip->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), address);
    // toAlignedRect rounds outwards to whole pixels, so no edge of the text is cut off. The scene
    // rectangle is used directly on the picture, which fits when one scene unit is one pixel.
    const QRect where = uidriver::SceneRect(text).toAlignedRect();
    EXPECT_TRUE(after.rect().contains(where)) << "the tool tip leaves the window";
    // Compares the same area in both pictures. A tip that reports itself open but is not painted,
    // or is hidden behind something else, leaves the area unchanged and fails here.
    EXPECT_NE(before.copy(where), after.copy(where)) << "the tool tip is not drawn";
    // An empty box would also change the picture, so more than two colours are required as a sign
    // that letters are drawn in it.
    EXPECT_GT(uidriver::Colours(after, where), 2) << "no text in the tool tip";
    if (box != nullptr) {
        *box = uidriver::SceneRect(tip->property("background").value<QQuickItem*>());
    }
}

QPoint Centre(const QQuickItem* item) {
    return uidriver::SceneRect(item).center().toPoint();
}

// The parameter is the size of the window, which decides how much room the menus leave for a tip.
class HelpPagesMenuTest : public testing::TestWithParam<QSize> {};

// The help pages' menu items are told apart by their names; resting the pointer on one shows its
// address as its tool tip, inside the window, over neither its entry, the entry above nor the
// entry that opened the menu, in a window with room right of the menus, with room left of them
// only, and with no room beside them.
TEST_P(HelpPagesMenuTest, NamesItsPagesAndTipsTheirAddressesBesideTheEntries) {
    windowtest::ShownApp app({}, GetParam());
    QQuickView& view = app.View();
    // Input is sent only after the window is exposed and the page has finished launching; the 30
    // seconds are an upper limit, not a fixed delay.
    ASSERT_TRUE(
        uidriver::WaitUntil([&] { return view.isExposed() && app.Page().launched; }, 30000));
    uidriver::Settle(300);
    QQuickItem* learn = uidriver::FindItem(view, QStringLiteral("TextblockTextLearn"));
    ASSERT_TRUE(uidriver::IsShown(learn));
    QTest::mouseMove(&view, Centre(learn));
    uidriver::Settle(200);
    uidriver::ClickAt(view, Centre(learn));
    ASSERT_TRUE(uidriver::WaitUntil([&] { return app.Page().learnFlyoutIsOpen; }));
    // The entry that opens the help pages: found by the sub-menu it opens.
    QQuickItem* pages = nullptr;
    // The search is repeated from the root on every attempt, because the menu's items may not
    // exist yet when the flyout reports itself open. The predicate also stores its result in
    // `pages`, which is used again below.
    ASSERT_TRUE(uidriver::WaitUntil([&] {
        // Walks the tree depth first and stops at the first match. An item without a `subMenu`
        // property yields an invalid QVariant, which converts to a null pointer and is passed
        // over.
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            const auto* sub = item->property("subMenu").value<QObject*>();
            if (sub != nullptr &&
                sub->objectName() == QLatin1String("LearnTabMenuFlyoutSubItemResources")) {
                return item;
            }
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = find(child)) {
                    return found;
                }
            }
            return nullptr;
        };
        pages = find(view.contentItem());
        return uidriver::IsShown(pages);
    }));
    uidriver::Settle(300);
    QTest::mouseMove(&view, Centre(pages));
    uidriver::ClickAt(view, Centre(pages));
    using Tolvane::AppData;
    const std::vector<std::pair<QString, QString>> entries = {
        {QStringLiteral("LearnTabMenuFlyoutSubItemResourcesConnect"), AppData::websiteConnect},
        {QStringLiteral("LearnTabMenuFlyoutSubItemResourcesErrmsg"), AppData::websiteErrorMessages},
        {QStringLiteral("LearnTabMenuFlyoutSubItemResourcesLimitations"),
         AppData::websiteLimitations},
        {QStringLiteral("LearnTabMenuFlyoutSubItemResourcesLiveTile"), AppData::websiteLiveTile},
        {QStringLiteral("LearnTabMenuFlyoutSubItemResourcesSettings"), AppData::websiteSettings},
    };
    // Waits for the last entry in the table before the loop looks at the first one.
    ASSERT_TRUE(uidriver::WaitUntil(
        [&] { return uidriver::IsShown(uidriver::FindItem(view, entries.back().first)); }));
    uidriver::Settle(300);
    QSet<QString> names;
    const QRectF window(0, 0, view.width(), view.height());
    // Null for the first entry, which has none above it, so that check is skipped there.
    const QQuickItem* above = nullptr;
    for (const auto& [name, address] : entries) {
        QQuickItem* entry = uidriver::FindItem(view, name);
        ASSERT_TRUE(uidriver::IsShown(entry)) << name.toStdString();
        const QString text = entry->property("text").toString();
        EXPECT_FALSE(text.isEmpty()) << name.toStdString();
        // A label that merely repeats the address would make the tip pointless.
        EXPECT_NE(text, address);
        names.insert(text);
        QRectF tip;
        ExpectToolTipShown(
            view, entry, address, [&] { QTest::mouseMove(&view, Centre(entry)); }, &tip);
        EXPECT_TRUE(window.contains(tip))
            << name.toStdString() << ": the tool tip leaves the window";
        // The item's rectangle is shrunk by half a unit on each side, so rounding at a shared edge
        // does not count as covering. An entry from y = 40 to 80 is tested as 40.5 to 79.5, and a
        // tip that starts at 79.7 passes.
        const auto covers = [&tip](const QQuickItem* item) {
            return tip.intersects(uidriver::SceneRect(item).adjusted(0.5, 0.5, -0.5, -0.5));
        };
        EXPECT_FALSE(covers(entry)) << name.toStdString() << ": the tool tip covers its entry";
        EXPECT_FALSE(above != nullptr && covers(above))
            << name.toStdString() << ": the tool tip covers the entry above";
        // Matters most in the narrow window, where a tip with no room beside its menu could be
        // pushed back over the parent menu.
        EXPECT_FALSE(covers(pages))
            << name.toStdString() << ": the tool tip covers the entry that opened its menu";
        above = entry;
    }
    // Equal labels collapse into one member of the set, so the sizes match only if every entry has
    // a name of its own.
    EXPECT_EQ(names.size(), entries.size());
    uidriver::Key(view, Qt::Key_Escape);
}

// The test name is built from the width alone, such as width360. Test names must be unique, so
// another size with a width already listed needs a different naming rule.
INSTANTIATE_TEST_SUITE_P(WindowSizes, HelpPagesMenuTest,
                         testing::Values(QSize(1280, 760), QSize(800, 760), QSize(360, 640)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return "width" + std::to_string(info.param.width());
                         });

// The about pane's help buttons tip their pages to the pointer resting on them and to the keyboard
// that brings the focus there.
TEST(HelpWindow, AHelpButtonTipsItsPageToThePointerAndToTheKeyboard) {
    windowtest::ShownApp app;
    QQuickView& view = app.View();
    ASSERT_TRUE(
        uidriver::WaitUntil([&] { return view.isExposed() && app.Page().launched; }, 30000));
    // Parks the pointer away from the buttons, so that opening the pane does not leave it resting
    // on one by chance.
    QTest::mouseMove(&view, QPoint(5, 300));
    uidriver::Key(view, Qt::Key_A);
    ASSERT_TRUE(uidriver::WaitUntil([&] { return app.Page().SplitViewAbout->IsPaneOpen(); }));
    uidriver::Settle(600);
    QQuickItem* tutorials = uidriver::FindItem(view, QStringLiteral("TutorialsButton"));
    ASSERT_TRUE(uidriver::IsShown(tutorials));
    ExpectToolTipShown(view, tutorials, Tolvane::AppData::websiteTutorials,
                       [&] { QTest::mouseMove(&view, Centre(tutorials)); });
    // Moving the pointer away hides the first tip and also readies the second half: with the
    // pointer parked, only keyboard focus can bring up the changelog tip.
    QTest::mouseMove(&view, QPoint(5, 300));
    QObject* pointerTip = uidriver::FindToolTip(tutorials);
    EXPECT_TRUE(uidriver::WaitUntil([&] { return !pointerTip->property("visible").toBool(); }))
        << "the tool tip stays after the pointer left";

    QQuickItem* changelog = uidriver::FindItem(view, QStringLiteral("ChangelogButton"));
    ExpectToolTipShown(view, changelog, Tolvane::AppData::websiteChangelog, [&] {
        // The focus lands on an item inside the button's renderer, and isAncestorOf does not count
        // the renderer itself. The limit of 80 presses ends the loop if Tab goes round without
        // ever reaching the button.
        for (int i = 0; i < 80 && !changelog->isAncestorOf(view.activeFocusItem()); ++i) {
            uidriver::Key(view, Qt::Key_Tab);
        }
        ASSERT_TRUE(changelog->isAncestorOf(view.activeFocusItem())) << "Tab never gets there";
    });
}

// The base for the cases below. Product name and model name are equal, which stands for a device
// with no friendlier name, and the last field, the Wi-Fi line, is empty.
const Facts kDevice{
    "D", "3.9.2", "Windows.Desktop", "10.0.14393.0", "x86", "Maker", "Model-1", "Model-1", ""};

// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
struct BodyCase {
    const char* name;
    Facts facts;
    const char* body;
};

class MailBodyTest : public testing::TestWithParam<BodyCase> {};

TEST_P(MailBodyTest, JoinsTheFactsInTheirOrder) {
    EXPECT_EQ(Tolvane::MainPage::FeedbackMailBody(GetParam().facts), GetParam().body);
}

// Changes a copy, so one case cannot affect the next and each case spells out just what differs
// from kDevice.
Facts With(const std::function<void(Facts&)>& change) {
    Facts facts = kDevice;
    change(facts);
    return facts;
}

// Pins how the last lines vary. A model name equal to the product name is left out, giving "Maker
// (Model-1)"; a different one goes between, giving "Maker Phone One (Model-1)". An empty one still
// leaves its separator, hence the two spaces in "Maker  (Model-1)". A Wi-Fi line, when there is
// one, comes before the maker.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailBodyTest,
    testing::Values(
        BodyCase{"UnknownDevice", kDevice,
                 "\n\n\n\nD 3.9.2\nWindows.Desktop 10.0.14393.0 [X86]\nMaker (Model-1)\n\n"},
        BodyCase{"KnownModel", With([](Facts& f) { f.modelName = "Phone One"; }),
                 "\n\n\n\nD 3.9.2\nWindows.Desktop 10.0.14393.0 [X86]\nMaker Phone One "
                 "(Model-1)\n\n"},
        BodyCase{"FailedLookup", With([](Facts& f) { f.modelName = ""; }),
                 "\n\n\n\nD 3.9.2\nWindows.Desktop 10.0.14393.0 [X86]\nMaker  (Model-1)\n\n"},
        BodyCase{"NoProductNoModel", With([](Facts& f) {
                     // With both names empty the brackets go too, and the text ends in one line
                     // break instead of two.
                     f.modelName = "";
                     f.productName = "";
                 }),
                 "\n\n\n\nD 3.9.2\nWindows.Desktop 10.0.14393.0 [X86]\nMaker\n"},
        BodyCase{"WithWiFiLine", With([](Facts& f) { f.wifi = "Wi-Fi: NetworkManager"; }),
                 "\n\n\n\nD 3.9.2\nWindows.Desktop 10.0.14393.0 [X86]\nWi-Fi: "
                 "NetworkManager\nMaker (Model-1)\n\n"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

// The mail test below calls PackageArchitecture to build its expected text and so would not notice
// a wrong name; the names themselves are fixed here.
TEST(PackageArchitectureTest, NamesTheBuildsProcessor) {
    EXPECT_EQ(Tolvane::MainPage::PackageArchitecture("x86_64"), "X64");
    EXPECT_EQ(Tolvane::MainPage::PackageArchitecture("i386"), "X86");
    EXPECT_EQ(Tolvane::MainPage::PackageArchitecture("arm64"), "ARM64");
    EXPECT_EQ(Tolvane::MainPage::PackageArchitecture("arm"), "ARM");
}

// The two mail links: the same facts of this machine, to the support address, with and without
// the subject.
TEST_F(HelpFixture, TheMailLinksOpenADraftWithThisMachinesFacts) {
    platform.wifiBackend = std::make_shared<platform::WiFiBackendStatus>("NetworkManager");
    // The characters &, ? and % have a meaning in a mailto address, so they show that the draft
    // carries plain text with nothing escaped or cut.
    device->manufacturer = QStringLiteral("Maker & Sons?");
    device->productName = QStringLiteral("Box 100%");
    auto& p = MakePage();
    p.SendMailHyperlink->ReportClick();
    p.MailHyperlink->ReportClick();
    ASSERT_EQ(mail->drafts.size(), 2U);
    EXPECT_EQ(mail->drafts[0].Subject, "Feedback & bug report");
    EXPECT_EQ(mail->drafts[1].Subject, "");
    // With both bodies equal, the full comparison at the end needs to look at just one of them.
    EXPECT_EQ(mail->drafts[0].Body, mail->drafts[1].Body);
    EXPECT_EQ(mail->drafts[0].To, platform::build::kSupportMail);
    EXPECT_EQ(mail->drafts[0].ToName, "Tolvane support");
    EXPECT_EQ(mail->drafts[1].ToName, "Tolvane support");
    // All four values go into a single arg() call, which fills the markers in one pass, so a %
    // inside a value is never taken for a marker. The % in "100%)" stays as it is, since no digit
    // follows it.
    const QString expected =
        QStringLiteral("\n\n\n\nTolvane %1\n%2 %3 [%4]\nWi-Fi: NetworkManager\nMaker & Sons? "
                       "(Box 100%)\n\n")
            .arg(p.GetCurrentAppVersion(), device->family, device->operatingSystemVersion,
                 Tolvane::MainPage::PackageArchitecture(QSysInfo::buildCpuArchitecture()));
    EXPECT_EQ(mail->drafts[0].Body, expected);
}

// A mail program that fails is not asked a second time with an empty body.
TEST_F(HelpFixture, AFailingMailProgramGetsOneDraftOnly) {
    mail->fail = true;
    auto& p = MakePage();
    p.SendMailHyperlink->ReportClick();
    // The recorder stores a draft before it throws, so 1 means one attempt and a retry would show
    // as 2.
    EXPECT_EQ(mail->drafts.size(), 1U);
}

TEST_F(HelpFixture, RatingIsRememberedAndTheStoreFeedbackGroupStaysHidden) {
    auto& p = MakePage();
    // Shown first on purpose, so that Collapsed below is the work of IsFeedbackSupported and not
    // the state the page started with.
    p.FeedbackButtonStackPanel->SetVisibility(Visibility::Visible);
    p.IsFeedbackSupported();
    EXPECT_EQ(p.FeedbackButtonStackPanel->Visibility(), Visibility::Collapsed);
    EXPECT_FALSE(p.appSettings->FirstRateAppReminderShown());
    p.RateButton->ReportClick();
    EXPECT_TRUE(p.appSettings->FirstRateAppReminderShown());
    // The app's page stands in for the store's rating prompt.
    EXPECT_EQ(launcher->launched,
              std::vector<QString>{QUrl(Tolvane::AppData::WebsiteApp).toString()});
}

TEST_F(HelpFixture, ClosingAPaneBringsTheTabsButtonsBack) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("network");
    for (auto [pane, close] :
         {std::pair{p.SplitViewAbout, p.appBarButtonCloseAboutPane},
          std::pair{p.SplitViewFaqFeedback, p.appBarButtonCloseFaqFeedbackPane}}) {
        // Sets up by hand the state of an open pane: close button shown, sort button hidden. It is
        // repeated for each pane because the first round ends with the sort button visible.
        pane->SetIsPaneOpen(true);
        close->SetVisibility(Visibility::Visible);
        p.appBarButtonSort->SetVisibility(Visibility::Collapsed);
        close->ReportClick();
        EXPECT_FALSE(pane->IsPaneOpen());
        EXPECT_EQ(close->Visibility(), Visibility::Collapsed);
        EXPECT_EQ(p.appBarButtonSort->Visibility(), Visibility::Visible);
    }
}

TEST_F(HelpFixture, ClosingTheIssuePageStoresTheVersionOnlyWhenItChanged) {
    auto& p = MakePage();
    // First half: the stored version already equals the current one. Storing it again could not be
    // seen in the setting, so the canvas's hit test flag, cleared below, shows whether the
    // changed-version path ran.
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    p.GridIssues->SetVisibility(Visibility::Visible);
    p.ButtonCanvasOpacity->SetIsHitTestVisible(false);
    // Stopped beforehand, so that an enabled timer afterwards proves that closing the page started
    // it again.
    p.timer->Stop();
    p.appBarButtonCloseIssuePage->ReportClick();
    EXPECT_EQ(p.GridIssues->Visibility(), Visibility::Collapsed);
    EXPECT_TRUE(p.timer->IsEnabled());
    EXPECT_FALSE(p.ButtonCanvasOpacity->IsHitTestVisible());

    // Second half: an older version is stored, so closing must write the current one and make the
    // canvas take hits again. The issue page is already collapsed here, so the result depends on
    // the version and not on whether the page was showing.
    p.appSettings->SetLastAppVersion(QStringLiteral("0.9.0"));
    p.appBarButtonCloseIssuePage->ReportClick();
    EXPECT_EQ(p.appSettings->LastAppVersion(), p.GetCurrentAppVersion());
    EXPECT_TRUE(p.ButtonCanvasOpacity->IsHitTestVisible());
}

} // namespace
