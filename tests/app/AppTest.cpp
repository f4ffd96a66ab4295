/*
 * Checks the app's start-up choices of language, theme and arguments, its background tile refresh,
 * its launch into a page and its way of quitting. The choices are called directly as plain
 * functions; the other tests build an App on the platform of AppFixture, with settings in memory
 * and a virtual scheduler, so that scheduled time passes only when a test advances it. The App
 * fills in that same platform object: the tests read strings and lifetime from it, which the
 * fixture leaves unset. Settings have to be stored before the App is built, because its
 * constructor already acts on them.
 */
#include "app/App.h"
#include "app/Program.h"
#include "fakes/FakeDialogService.h"
#include "fakes/MemorySettingsContainer.h"
#include "fakes/VirtualScheduler.h"
#include "platform/AppLifetime.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/AppWindow.h"
#include "platform/StringResources.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Tolvane::App;

// One call of ChooseLanguage and its result. The second part of `expected` tells what becomes of
// the stored choice: nullopt leaves the setting alone, a string replaces it.
struct LanguageCase {
    const char* name;
    QStringList preferred;
    QStringList manifest;
    QString useLanguage;
    App::LanguageChoice expected;
};

class ChooseLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(ChooseLanguageTest, PicksTheCandidateAndForgetsUnshippedChoices) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(App::ChooseLanguage(c.preferred, c.manifest, c.useLanguage), c.expected);
}

const QStringList kShipped = {QStringLiteral("en-US"), QStringLiteral("de"), QStringLiteral("fr")};

// The chosen language keeps the desktop's own tag: fr-CA is served by the shipped fr, yet the
// result is fr-CA and not fr. A stored choice gets no such leeway and must equal a shipped tag
// exactly. Without a manifest nothing tells whether xx is shipped, so it is neither used nor
// reset.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTest,
    testing::Values(
        LanguageCase{"NoPreferencesGivesEnUs", {}, kShipped, "", {"en-US", std::nullopt}},
        LanguageCase{"FirstPreferenceWins", {"fr-CA", "de"}, kShipped, "", {"fr-CA", std::nullopt}},
        LanguageCase{
            "EmptyFirstPreferenceGivesEnUs", {"", "de"}, kShipped, "", {"en-US", std::nullopt}},
        LanguageCase{
            "StoredShippedChoiceBeatsPreferences", {"fr-CA"}, kShipped, "de", {"de", std::nullopt}},
        LanguageCase{"UnshippedChoiceIsResetAndPreferenceUsed",
                     {"fr-CA"},
                     kShipped,
                     "xx",
                     {"fr-CA", QString("")}},
        // Exact comparison: a stored "DE" is not the shipped "de".
        LanguageCase{"ComparisonIsCaseSensitive", {}, kShipped, "DE", {"en-US", QString("")}},
        LanguageCase{
            "NoManifestLeavesTheStoredChoiceAlone", {"fr"}, {}, "xx", {"fr", std::nullopt}},
        // Automatic: the first of the desktop's languages that has texts, else en-US.
        LanguageCase{"FirstShippedPreferenceWins",
                     {"sv-SE", "de-AT"},
                     kShipped,
                     "",
                     {"de-AT", std::nullopt}},
        LanguageCase{"NoShippedPreferenceGivesEnUs",
                     {"sv-SE", "fi"},
                     kShipped,
                     "",
                     {"en-US", std::nullopt}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The second argument is the desktop's theme, which stands unless the stored text is an exact
// match. The first three rows set it against the theme that the text names, so overriding and
// following give different results: "light" on a dark desktop stays Dark.
TEST(ChooseThemeTest, OnlyExactLightOrDarkOverrideTheDesktop) {
    using platform::ApplicationTheme;
    EXPECT_EQ(App::ChooseTheme("Light", ApplicationTheme::Dark), ApplicationTheme::Light);
    EXPECT_EQ(App::ChooseTheme("Dark", ApplicationTheme::Light), ApplicationTheme::Dark);
    EXPECT_EQ(App::ChooseTheme("light", ApplicationTheme::Dark), ApplicationTheme::Dark);
    EXPECT_EQ(App::ChooseTheme("", ApplicationTheme::Dark), ApplicationTheme::Dark);
    EXPECT_EQ(App::ChooseTheme("x", ApplicationTheme::Light), ApplicationTheme::Light);
}

// A region without texts of its own falls back to its language, de-AT to de, and en-GB even to the
// texts of another region. Chinese goes by script: zh-CN is written in the simplified one and gets
// zh-Hans, while zh-TW gets nothing rather than texts in the wrong script.
TEST(ShippedLanguageForTest, FindsTheTextsThatServeATag) {
    const QStringList shipped = {"en-US", "de", "pt", "zh-Hans", "ja"};
    EXPECT_EQ(platform::ShippedLanguageFor("de", shipped), "de");
    EXPECT_EQ(platform::ShippedLanguageFor("de-AT", shipped), "de");
    EXPECT_EQ(platform::ShippedLanguageFor("pt-PT", shipped), "pt");
    EXPECT_EQ(platform::ShippedLanguageFor("zh-CN", shipped), "zh-Hans");
    EXPECT_EQ(platform::ShippedLanguageFor("zh-Hans-SG", shipped), "zh-Hans");
    EXPECT_EQ(platform::ShippedLanguageFor("zh-TW", shipped), "");
    EXPECT_EQ(platform::ShippedLanguageFor("en-GB", shipped), "en-US");
    EXPECT_EQ(platform::ShippedLanguageFor("sv", shipped), "");
    EXPECT_EQ(platform::ShippedLanguageFor("../../etc/passwd", shipped), "");
    EXPECT_EQ(platform::ShippedLanguageFor("", shipped), "");
}

// The tag given here is the desktop's, not a shipped one; QmStringResources has to find the match
// itself. For sv, which has no match, the English texts answer.
TEST(StringResourcesTest, ADesktopTagLoadsTheTextsThatServeIt) {
    EXPECT_EQ(platform::QmStringResources("zh-CN").GetString("MessageBoxButtonCancel"), "取消");
    EXPECT_EQ(platform::QmStringResources("de-CH").GetString("MessageBoxButtonCancel"),
              "Abbrechen");
    EXPECT_EQ(platform::QmStringResources("sv").GetString("MessageBoxButtonCancel"), "Cancel");
}

// Counting, rather than asking whether the list contains it, also catches a second entry for
// en-US.
TEST(ManifestLanguagesTest, ListsTheShippedEnglishTextsOnce) {
    const QStringList languages = App::ManifestLanguages();
    EXPECT_EQ(languages.count(QStringLiteral("en-US")), 1);
}

// The option without a name is an error, not a normal start with a window. Options that the
// program does not define, such as Qt's own -platform, must pass without one.
TEST(ProgramArgumentsTest, BackgroundTaskNeedsAName) {
    using Tolvane::Program;
    EXPECT_FALSE(Program::ParseArguments({"tolvane"}).backgroundTask.has_value());
    EXPECT_EQ(Program::ParseArguments({"tolvane", "--background-task", "LiveTileTimeTrigger"})
                  .backgroundTask.value_or(""),
              "LiveTileTimeTrigger");
    EXPECT_TRUE(Program::ParseArguments({"tolvane", "--background-task"}).error.has_value());
    EXPECT_FALSE(Program::ParseArguments({"tolvane", "-platform", "offscreen"}).error.has_value());
}

// Stands in for the tile work and notes each call before it may fail, so failed calls count too.
// Both methods are coroutines, so the exception is kept in the task and comes out where the task
// is awaited, not at the call.
class FakeTileWork final : public Tolvane::BackgroundTileWork {
public:
    QCoro::Task<> SetLiveTile(bool isConnectivityTrigger) override {
        setCalls.push_back(isConnectivityTrigger);
        if (fail) {
            throw std::runtime_error("tile service gone");
        }
        co_return;
    }
    QCoro::Task<> RemoveLiveTile() override {
        ++removeCalls;
        if (fail) {
            throw std::runtime_error("tile service gone");
        }
        co_return;
    }

    std::vector<bool> setCalls;
    int removeCalls = 0;
    bool fail = false;
};

// Navigate notes the page even when it is set to fail, and HasPage then gives the outcome. A later
// launch therefore finds a page only after a navigation that worked.
class FakeWindow final : public platform::AppWindow {
public:
    bool HasPage() const override { return hasPage; }
    bool Navigate(const QString& pageTypeName, const QString&) override {
        navigatedTo.push_back(pageTypeName);
        hasPage = navigationWorks;
        return navigationWorks;
    }
    void Activate() override { ++activations; }

    bool hasPage = false;
    bool navigationWorks = true;
    std::vector<QString> navigatedTo;
    int activations = 0;
};

// The platform that the App tests share. The scheduler is declared before the platform and so
// destroyed after it, which matters because AppSuspension is built on a reference to it.
// previousLocale copies the process-wide default before a test's App can change it.
struct AppFixture : testing::Test {
    std::shared_ptr<fakes::VirtualScheduler> scheduler =
        std::make_shared<fakes::VirtualScheduler>();
    std::shared_ptr<fakes::MemorySettingsContainer> settings =
        std::make_shared<fakes::MemorySettingsContainer>();
    platform::Platform platform;
    QLocale previousLocale;

    AppFixture() {
        platform.scheduler = scheduler;
        platform.settings = settings;
        platform.dialogs = std::make_shared<fakes::FakeDialogService>();
        platform.suspension = std::make_shared<platform::AppSuspension>(*scheduler);
        platform.theme = std::make_shared<platform::AppTheme>();
    }
    // Building an App sets the default locale for the whole process; without this, later tests
    // would run in the language of this one.
    ~AppFixture() override { QLocale::setDefault(previousLocale); }

    // Writes to the container's map directly, past its own methods.
    void Store(const QString& key, platform::SettingValue value) {
        settings->values[key] = std::move(value);
    }
    // Throws when the key is missing or holds another type, so a test fails instead of comparing a
    // made-up default.
    QString StoredText(const QString& key) const {
        return std::get<QString>(settings->values.at(key));
    }
};

TEST_F(AppFixture, StartUpForgetsAnUnshippedLanguageAndLoadsTexts) {
    Store("useLanguage", QString("xx"));
    const App app(platform);
    EXPECT_EQ(StoredText("useLanguage"), "");
    ASSERT_TRUE(platform.strings);
    EXPECT_EQ(platform.strings->GetString("MessageBoxButtonOk"), "OK");
    // Both sides go through QLocale, because bcp47Name may shorten a tag: en-US comes back as en
    // and would not equal the text of Language().
    EXPECT_EQ(QLocale().bcp47Name(), QLocale(app.Language()).bcp47Name());
}

TEST_F(AppFixture, StartUpKeepsAShippedLanguageAndAppliesTheStoredTheme) {
    Store("useLanguage", QString("en-US"));
    Store("useTheme", QString("Dark"));
    const App app(platform);
    EXPECT_EQ(StoredText("useLanguage"), "en-US");
    EXPECT_EQ(app.Language(), "en-US");
    EXPECT_EQ(platform.theme->RequestedTheme(), platform::ApplicationTheme::Dark);
}

// expectedSetCalls holds one entry for each expected SetLiveTile call, namely its argument:
// {false} is one call with false, while {} is no call at all.
struct ActivationCase {
    bool enableLiveTile;
    const char* taskName;
    std::vector<bool> expectedSetCalls;
    int expectedRemoveCalls;
};

class BackgroundActivationTest : public AppFixture,
                                 public testing::WithParamInterface<ActivationCase> {};

// The work has to be set before the activation that uses it. waitFor returns only when the
// activation's task is finished, so the counts are final when they are compared.
TEST_P(BackgroundActivationTest, RefreshesOrRemovesTheTile) {
    const ActivationCase& c = GetParam();
    Store("enableLiveTile", c.enableLiveTile);
    App app(platform);
    auto work = std::make_shared<FakeTileWork>();
    app.SetBackgroundTileWork(work);
    QCoro::waitFor(app.OnBackgroundActivated({c.taskName}));
    EXPECT_EQ(work->setCalls, c.expectedSetCalls);
    EXPECT_EQ(work->removeCalls, c.expectedRemoveCalls);
}

// Of these tasks only the change of connection passes true. With the tile switched off, the task
// no longer matters: the tile is removed once and never set.
INSTANTIATE_TEST_SUITE_P(
    Tasks, BackgroundActivationTest,
    testing::Values(ActivationCase{true, "LiveTileTimeTrigger", {false}, 0},
                    ActivationCase{true, "LiveTileUserPresentTrigger", {false}, 0},
                    ActivationCase{true, "LiveTileConnectionStatusChangedTrigger", {true}, 0},
                    ActivationCase{false, "LiveTileTimeTrigger", {}, 1},
                    ActivationCase{false, "LiveTileConnectionStatusChangedTrigger", {}, 1}));

TEST_F(AppFixture, BackgroundActivationCompletesWhenTheTileWorkFails) {
    for (const bool enabled : {true, false}) {
        Store("enableLiveTile", enabled);
        App app(platform);
        auto work = std::make_shared<FakeTileWork>();
        work->fail = true;
        app.SetBackgroundTileWork(work);
        EXPECT_NO_THROW(QCoro::waitFor(app.OnBackgroundActivated({"LiveTileTimeTrigger"})));
        // Shows that the work was really tried, and once: 1 + 0 calls with the tile on, 0 + 1 with
        // it off. Without this, an activation that did nothing would pass as well.
        EXPECT_EQ(work->setCalls.size() + static_cast<std::size_t>(work->removeCalls), 1U);
    }
}

// The second launch finds the page of the first and only brings the window forward: one
// navigation, two activations.
TEST_F(AppFixture, LaunchNavigatesOnceAndActivates) {
    App app(platform);
    FakeWindow window;
    app.OnLaunched(window, "");
    app.OnLaunched(window, "");
    EXPECT_EQ(window.navigatedTo, std::vector<QString>{"Tolvane.MainPage"});
    EXPECT_EQ(window.activations, 2);
}

TEST_F(AppFixture, FailedNavigationEndsTheAppWithThePageName) {
    App app(platform);
    FakeWindow window;
    window.navigationWorks = false;
    try {
        app.OnLaunched(window, "");
        FAIL() << "navigation failure went unnoticed";
    } catch (const Tolvane::NavigationFailedError& error) {
        EXPECT_STREQ(error.what(), "Failed to load Page Tolvane.MainPage");
    }
    // A window without a page is never brought up.
    EXPECT_EQ(window.activations, 0);
}

// The page takes a deferral and never completes it, so only the time limit can end the wait. The
// clock stops 100 ms short of kQuitBound with no quit, then goes 100 ms past it and finds exactly
// one, in spite of the two closes.
TEST_F(AppFixture, ClosingTheWindowSuspendsFirstAndQuitsWithinTheBound) {
    App app(platform);
    int quits = 0;
    app.SetQuitAction([&] { ++quits; });
    std::shared_ptr<platform::SuspendingDeferral> pageDeferral;
    platform.suspension->Suspending.Subscribe(
        [&](platform::SuspendingOperation& operation) { pageDeferral = operation.GetDeferral(); });
    // The App meets the window in OnLaunched, so a close raised before that would reach nobody.
    FakeWindow window;
    app.OnLaunched(window, "");

    window.CloseRequested.Raise();
    ASSERT_TRUE(pageDeferral) << "quitting did not count as a suspension";
    window.CloseRequested.Raise(); // a second close while waiting changes nothing
    scheduler->AdvanceBy(App::kQuitBound - platform::milliseconds{100});
    EXPECT_EQ(quits, 0);
    scheduler->AdvanceBy(platform::milliseconds{200});
    EXPECT_EQ(quits, 1);
}

// Leaves through the lifetime object that the App put into the platform; no window takes part. The
// quit waits while the page holds its deferral and follows within 20 ms of Complete.
TEST_F(AppFixture, ExitThroughThePlatformQuitsAsSoonAsThePageIsDone) {
    App app(platform);
    int quits = 0;
    app.SetQuitAction([&] { ++quits; });
    std::shared_ptr<platform::SuspendingDeferral> pageDeferral;
    platform.suspension->Suspending.Subscribe(
        [&](platform::SuspendingOperation& operation) { pageDeferral = operation.GetDeferral(); });
    ASSERT_TRUE(platform.lifetime);
    platform.lifetime->Exit();
    ASSERT_TRUE(pageDeferral);
    scheduler->AdvanceBy(platform::milliseconds{50});
    EXPECT_EQ(quits, 0);
    pageDeferral->Complete();
    scheduler->AdvanceBy(platform::milliseconds{20});
    EXPECT_EQ(quits, 1);
}

} // namespace
