/*
 * Checks that the theme and language lists on the page agree with the stored settings, and that a
 * new choice is stored only after the user confirms it. A typical test stores a value, makes the
 * page, syncs the lists with ChangeComboBoxTheme or ChangeComboBoxLanguage, then picks an item by
 * index as a user would. The pick opens a dialog, which the test answers through the fixture's
 * dialogs before it looks at the settings, the exit requests and the lists. The last tests cover
 * the labels of the language items and which of them are enabled.
 */
#include "PageTestPlatform.h"
#include "shell/AppData.h"

#include <gtest/gtest.h>

namespace {

using pagetest::PageFixture;

// Keeps the order of the commands, so comparing the result also checks that the confirming command
// comes before Cancel.
QStringList Ids(const platform::MessageDialog& dialog) {
    QStringList ids;
    for (const platform::UICommand& command : dialog.Commands) {
        ids << command.Id;
    }
    return ids;
}

// A stored setting and the list index it must select. Both sync tests use it, and the index refers
// to the theme list in one and to the language list in the other.
struct SyncCase {
    const char* stored;
    int index;
};

// WithParamInterface adds only the parameter, because PageFixture already brings the test base
// class; TestWithParam would bring in a second one.
class ThemeSyncTest : public PageFixture, public testing::WithParamInterface<SyncCase> {};

// Only the exact stored values have an item; anything else shows automatic, and neither raises a
// dialog (which would ask to switch to automatic at every start).
TEST_P(ThemeSyncTest, SelectsTheStoredThemeSilently) {
    // Syncing to Light first moves the list to index 1. Without this step the cases that expect 0
    // could pass even if the second sync did nothing.
    Store(QStringLiteral("useTheme"), QStringLiteral("Light"));
    auto& p = MakePage();
    p.ChangeComboBoxTheme();
    Store(QStringLiteral("useTheme"), QString::fromLatin1(GetParam().stored));
    p.ChangeComboBoxTheme();
    EXPECT_EQ(p.ThemeComboBox->SelectedIndex(), GetParam().index);
    // The sync moves the same selection that a user's pick moves, so it has to be told apart from
    // a real choice.
    EXPECT_EQ(dialogs->ShownCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeSyncTest,
                         testing::Values(SyncCase{"Dark", 2}, SyncCase{"Light", 1}, SyncCase{"", 0},
                                         SyncCase{"dark", 0}, SyncCase{"Blue", 0}));

class LanguageSyncTest : public PageFixture, public testing::WithParamInterface<SyncCase> {};

TEST_P(LanguageSyncTest, SelectsTheStoredLanguageSilently) {
    // None of the cases stores fi, so the second sync has a changed value to pick up in each of
    // them.
    Store(QStringLiteral("useLanguage"), QStringLiteral("fi"));
    auto& p = MakePage();
    p.ChangeComboBoxLanguage();
    Store(QStringLiteral("useLanguage"), QString::fromLatin1(GetParam().stored));
    p.ChangeComboBoxLanguage();
    EXPECT_EQ(p.LanguageComboBox->SelectedIndex(), GetParam().index);
    EXPECT_EQ(dialogs->ShownCount(), 0U);
}

// The match is exact, with no fallback to a related language: en-GB does not select the en-US
// item, zh-Hant does not select zh-Hans, and DE in capitals does not select de.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageSyncTest,
                         testing::Values(SyncCase{"zh-Hans", 14}, SyncCase{"cs", 1},
                                         SyncCase{"en-US", 3}, SyncCase{"ja", 15}, SyncCase{"", 0},
                                         SyncCase{"en-GB", 0}, SyncCase{"hi", 0},
                                         SyncCase{"zh-Hant", 0}, SyncCase{"DE", 0}));

TEST_F(PageFixture, ChoosingTheStoredThemeOrLanguageAsksNothing) {
    Store(QStringLiteral("useTheme"), QStringLiteral("Dark"));
    Store(QStringLiteral("useLanguage"), QString(""));
    auto& p = MakePage();
    // Index 2 is the item for Dark, which is already stored, so there is nothing to confirm.
    p.ThemeComboBox->SetSelectedIndex(2);
    p.LanguageComboBox->SetSelectedIndex(0);
    EXPECT_EQ(dialogs->ShownCount(), 0U);
}

// Confirm, cancel (by button or Escape), closed without a command: confirming stores and ends
// the app; every other end stores nothing and puts both lists back to the stored values.
struct RoundTripCase {
    const char* name;
    const char* answer; // a command id, "escape" or "none"
    // Whether Light ends up stored. The expected exit requests and the final theme index follow
    // from it as well.
    bool stored;
};

class ThemeRoundTripTest : public PageFixture, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(ThemeRoundTripTest, LightWhileDarkIsStored) {
    const RoundTripCase& c = GetParam();
    Store(QStringLiteral("useTheme"), QStringLiteral("Dark"));
    // The language takes no part in this choice. It is set so that the end of the test can show
    // its list still at fr, index 6, after the theme dialog closes.
    Store(QStringLiteral("useLanguage"), QStringLiteral("fr"));
    auto& p = MakePage();
    p.ChangeComboBoxTheme();
    p.ChangeComboBoxLanguage();
    // Index 1 is Light, which differs from the stored Dark, so this pick opens the dialog.
    p.ThemeComboBox->SetSelectedIndex(1);

    // An assertion that stops the test, since the lines below read the last dialog and need one to
    // exist.
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    const platform::MessageDialog& dialog = dialogs->Last();
    EXPECT_EQ(Ids(dialog), QStringList({"Go light", "Cancel"}));
    EXPECT_EQ(dialog.DefaultCommandIndex, 0);
    EXPECT_EQ(dialog.CancelCommandIndex, 1);
    EXPECT_EQ(dialog.Content, p.GetStringFromResource("MessageBoxChangeColorTheme"));
    EXPECT_EQ(dialog.Title, p.GetStringFromResource("MessageBoxChangeColorThemeTitle"));
    EXPECT_EQ(dialog.Commands.at(0).Label, p.GetStringFromResource("MessageBoxButtonGoLight"));
    EXPECT_EQ(dialog.Commands.at(1).Label, p.GetStringFromResource("MessageBoxButtonCancel"));
    // The comparisons above would also hold if the resource were missing and both sides were
    // empty; this rules that out.
    EXPECT_FALSE(dialog.Content.isEmpty());
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);

    if (QLatin1String(c.answer) == QLatin1String("escape")) {
        dialogs->Dismiss();
    } else if (QLatin1String(c.answer) == QLatin1String("none")) {
        dialogs->CloseWithoutCommand();
    } else {
        dialogs->Answer(QString::fromLatin1(c.answer));
    }

    // Each way of closing must clear the flag, because a choice made while it is set is dropped
    // without a dialog.
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
    EXPECT_EQ(p.appSettings->UseTheme(), c.stored ? "Light" : "Dark");
    EXPECT_EQ(lifetime->exitRequests, c.stored ? 1 : 0);
    // After a confirmation the list stays on Light (1); otherwise it returns from 1 to Dark (2).
    EXPECT_EQ(p.ThemeComboBox->SelectedIndex(), c.stored ? 1 : 2);
    EXPECT_EQ(p.LanguageComboBox->SelectedIndex(), 6);
    // Returning the list to 2 is itself a change of selection, so the count would rise to 2 if
    // that change were taken for a new choice.
    EXPECT_EQ(dialogs->ShownCount(), 1U) << "putting the lists back asked again";
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeRoundTripTest,
                         testing::Values(RoundTripCase{"Confirmed", "Go light", true},
                                         RoundTripCase{"Cancelled", "Cancel", false},
                                         RoundTripCase{"Escaped", "escape", false},
                                         RoundTripCase{"ClosedWithoutCommand", "none", false}),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PageFixture, EsWhileFrIsStoredIsOfferedAndStoredOnConfirm) {
    Store(QStringLiteral("useLanguage"), QStringLiteral("fr"));
    auto& p = MakePage();
    p.ChangeComboBoxLanguage();
    // Index 4 is es, while the stored fr sits at 6.
    p.LanguageComboBox->SetSelectedIndex(4);
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    // The command's id carries the language code after the prefix, and the answer below must use
    // the same id.
    EXPECT_EQ(Ids(dialogs->Last()), QStringList({"Language_es", "Cancel"}));
    EXPECT_EQ(dialogs->Last().Content, p.GetStringFromResource("MessageBoxChangeLanguage") +
                                           "\n\n" + Tolvane::MainPage::LanguageDisplayName("es"));
    EXPECT_EQ(dialogs->Last().Title, p.GetStringFromResource("MessageBoxChangeLanguageTitle"));
    dialogs->Answer(QStringLiteral("Language_es"));
    EXPECT_EQ(p.appSettings->UseLanguage(), "es");
    EXPECT_EQ(lifetime->exitRequests, 1);
}

TEST_F(PageFixture, AutomaticLanguageWhileDeIsStoredShowsTheAutomaticText) {
    Store(QStringLiteral("useLanguage"), QStringLiteral("de"));
    auto& p = MakePage();
    p.ChangeComboBoxLanguage();
    p.LanguageComboBox->SetSelectedIndex(0);
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    // The automatic item has no language name of its own, so the second paragraph of the message
    // comes from a resource instead of LanguageDisplayName.
    EXPECT_EQ(dialogs->Last().Content, p.GetStringFromResource("MessageBoxChangeLanguage") +
                                           "\n\n" +
                                           p.GetStringFromResource("SettingsLanguageAutoText"));
    EXPECT_EQ(Ids(dialogs->Last()), QStringList({"Language_auto", "Cancel"}));
    dialogs->Answer(QStringLiteral("Cancel"));
    EXPECT_EQ(p.appSettings->UseLanguage(), "de");
    // Cancelling moves the list from 0 back to de at index 2.
    EXPECT_EQ(p.LanguageComboBox->SelectedIndex(), 2);
}

// Nothing selected counts as the automatic item in both lists.
TEST_F(PageFixture, NoSelectionAsksForAutomatic) {
    Store(QStringLiteral("useTheme"), QStringLiteral("Light"));
    auto& p = MakePage();
    p.ChangeComboBoxTheme();
    // An index of -1 means that no item is selected.
    p.ThemeComboBox->SetSelectedIndex(-1);
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    EXPECT_EQ(Ids(dialogs->Last()), QStringList({"Go auto", "Cancel"}));
    dialogs->Answer(QStringLiteral("Go auto"));
    EXPECT_EQ(p.appSettings->UseTheme(), "");

    Store(QStringLiteral("useLanguage"), QStringLiteral("ja"));
    p.ChangeComboBoxLanguage();
    p.LanguageComboBox->SetSelectedIndex(-1);
    // The count runs on through the whole test: the theme dialog was the first, this is the
    // second.
    ASSERT_EQ(dialogs->ShownCount(), 2U);
    EXPECT_EQ(Ids(dialogs->Last()), QStringList({"Language_auto", "Cancel"}));
}

// Another dialog is open: the choice is dropped without a dialog, nothing is stored, and the
// list does not keep showing a choice that was never made.
TEST_F(PageFixture, ADroppedChoicePutsTheListsBack) {
    Store(QStringLiteral("useTheme"), QStringLiteral("Dark"));
    Store(QStringLiteral("useLanguage"), QStringLiteral("pl"));
    auto& p = MakePage();
    p.ChangeComboBoxTheme();
    p.ChangeComboBoxLanguage();
    // Set by hand to act as the other open dialog, after both syncs so that the lists already show
    // Dark (2) and pl (9).
    Tolvane::AppData::messageBoxAlreadyOpen = true;
    // Both picks differ from the stored values, so without the flag each of them would ask.
    p.ThemeComboBox->SetSelectedIndex(0);
    p.LanguageComboBox->SetSelectedIndex(13);
    EXPECT_EQ(dialogs->ShownCount(), 0U);
    EXPECT_EQ(p.ThemeComboBox->SelectedIndex(), 2);
    EXPECT_EQ(p.LanguageComboBox->SelectedIndex(), 9);
    EXPECT_EQ(p.appSettings->UseTheme(), "Dark");
    EXPECT_EQ(p.appSettings->UseLanguage(), "pl");
    EXPECT_EQ(lifetime->exitRequests, 0);
}

TEST_F(PageFixture, LanguagesNotShippedAreDisabledAndMarked) {
    auto& p = MakePage();
    // Must be set before the labels are built, because the next call decides from this list which
    // items are enabled and marked.
    p.manifestLanguages = {QStringLiteral("en-US"), QStringLiteral("de")};
    p.ChangeComboBoxLanguageString();
    const QString mark =
        QStringLiteral(" [") + p.GetStringFromResource("SettingsLanguageNotInstalled") + "]";
    EXPECT_EQ(p.LanguageAutoComboBoxItem->Content(),
              p.GetStringFromResource("SettingsLanguageAutoText"));
    int disabled = 0;
    // Starts at 1 because item 0 is the automatic one, which belongs to no language and is never
    // marked.
    for (int i = 1; i < p.LanguageComboBox->ItemCount(); ++i) {
        auto* item = p.LanguageComboBox->ItemAt(i);
        const bool shipped = item == p.LanguageEnUsComboBoxItem || item == p.LanguageDeComboBoxItem;
        EXPECT_EQ(item->IsEnabled(), shipped) << i;
        EXPECT_EQ(item->Content().endsWith(mark), !shipped) << i;
        disabled += item->IsEnabled() ? 0 : 1;
    }
    // 16 items, less the automatic one and the two shipped languages, leave 13. Adding a language
    // to the list changes this number.
    EXPECT_EQ(disabled, 13);
    EXPECT_EQ(p.LanguageDeComboBoxItem->Content(), "Deutsch");
}

TEST_F(PageFixture, EveryShippedLanguageIsOfferedUnderItsOwnName) {
    // Leaves manifestLanguages as the page comes with it, unlike the test above, so this covers
    // the normal set of languages.
    auto& p = MakePage();
    p.ChangeComboBoxLanguageString();
    // Stops the test on a wrong count, since the loop goes up to item 15.
    ASSERT_EQ(p.LanguageComboBox->ItemCount(), 16);
    for (int i = 1; i < 16; ++i) {
        EXPECT_TRUE(p.LanguageComboBox->ItemAt(i)->IsEnabled()) << i;
    }
    // Qt reads a plain literal compared with a QString as UTF-8, so this source file has to stay
    // saved in that encoding.
    EXPECT_EQ(p.LanguageJaComboBoxItem->Content(), "日本語");
    EXPECT_EQ(p.LanguageBnComboBoxItem->Content(), "বাংলা");
    EXPECT_EQ(p.LanguageZhHansComboBoxItem->Content(), "简体中文");
    EXPECT_EQ(p.LanguageCsComboBoxItem->Content(), "Čeština");
}

} // namespace
