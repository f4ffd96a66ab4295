#include "ui/MainPage.h"

#include "platform/MessageDialog.h"
#include "platform/StringResources.h"

#include <QLocale>
#include <array>

// The theme and language lists of the settings pane. Neither choice applies while the app runs:
// a confirmed choice is stored and the app ends (CommandInvokedHandler); the next start applies
// it. The lists only ever show the stored values, except while a confirmation is open.

namespace Tolvane {

using platform::ui::ComboBoxItem;
using platform::ui::Element;

namespace {

struct LanguageEntry {
    const char* tag;
    ComboBoxItem* MainPage::*item;
};

// The language list's items from index 1 on, in their fixed order (index 0 is automatic).
constexpr std::array<LanguageEntry, 15> kLanguages{{
    {"cs", &MainPage::LanguageCsComboBoxItem},
    {"de", &MainPage::LanguageDeComboBoxItem},
    {"en-US", &MainPage::LanguageEnUsComboBoxItem},
    {"es", &MainPage::LanguageEsComboBoxItem},
    {"fi", &MainPage::LanguageFiComboBoxItem},
    {"fr", &MainPage::LanguageFrComboBoxItem},
    {"it", &MainPage::LanguageItComboBoxItem},
    {"nl", &MainPage::LanguageNlComboBoxItem},
    {"pl", &MainPage::LanguagePlComboBoxItem},
    {"pt", &MainPage::LanguagePtComboBoxItem},
    {"ru", &MainPage::LanguageRuComboBoxItem},
    {"tr", &MainPage::LanguageTrComboBoxItem},
    {"bn", &MainPage::LanguageBnComboBoxItem},
    {"zh-Hans", &MainPage::LanguageZhHansComboBoxItem},
    {"ja", &MainPage::LanguageJaComboBoxItem},
}};

} // namespace

QString MainPage::LanguageDisplayName(const QString& tag) {
    // The language's own name, as its speakers read it at the start of a list entry: "Deutsch",
    // "Čeština", "简体中文", "বাংলা".
    const QLocale locale(tag);
    const QString name = locale.nativeLanguageName();
    return name.isEmpty() ? name : locale.toUpper(name.left(1)) + name.mid(1);
}

QStringList MainPage::ShippedLanguages() {
    return platform::EmbeddedLanguages();
}

bool MainPage::LanguageIsInstalled(const QString& langString) const {
    for (const QString& entry : manifestLanguages) {
        if (!entry.isNull() && entry == langString) {
            return true;
        }
    }
    return false;
}

void MainPage::ChangeComboBoxTheme() {
    const QString useTheme = appSettings->UseTheme();
    int index = 0;
    if (useTheme == QLatin1String("Light")) {
        index = 1;
    } else if (useTheme == QLatin1String("Dark")) {
        index = 2;
    }
    // A stored value without an item selects automatic here; raising the handler for that
    // would ask to switch to automatic at every start.
    const bool wasSyncing = syncingThemeLanguage_;
    syncingThemeLanguage_ = true;
    ThemeComboBox->SetSelectedIndex(index);
    syncingThemeLanguage_ = wasSyncing;
}

void MainPage::ChangeComboBoxLanguageString() {
    LanguageAutoComboBoxItem->SetContent(
        GetStringFromResource(QStringLiteral("SettingsLanguageAutoText")));
    for (const LanguageEntry& entry : kLanguages) {
        ComboBoxItem* item = this->*entry.item;
        const QString tag = QString::fromLatin1(entry.tag);
        item->SetIsEnabled(LanguageIsInstalled(tag));
        QString content = LanguageDisplayName(tag);
        if (!item->IsEnabled()) {
            content += QStringLiteral(" [") +
                       GetStringFromResource(QStringLiteral("SettingsLanguageNotInstalled")) +
                       QStringLiteral("]");
        }
        item->SetContent(content);
    }
}

void MainPage::ChangeComboBoxLanguage() {
    const QString useLanguage = appSettings->UseLanguage();
    int index = 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (useLanguage == QLatin1String(kLanguages.at(i).tag)) {
            index = static_cast<int>(i) + 1;
        }
    }
    const bool wasSyncing = syncingThemeLanguage_;
    syncingThemeLanguage_ = true;
    LanguageComboBox->SetSelectedIndex(index);
    syncingThemeLanguage_ = wasSyncing;
}

void MainPage::ThemeComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    if (syncingThemeLanguage_) {
        return;
    }
    switch (ThemeComboBox->SelectedIndex()) {
    case 1:
        ThemeLightComboBoxItem_Tapped();
        break;
    case 2:
        ThemeDarkComboBoxItem_Tapped();
        break;
    default:
        ThemeAutoComboBoxItem_Tapped();
        break;
    }
}

void MainPage::LanguageComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    if (syncingThemeLanguage_) {
        return;
    }
    const int index = LanguageComboBox->SelectedIndex();
    if (index >= 1 && index <= static_cast<int>(kLanguages.size())) {
        LanguageWarningMessageBox(QString::fromLatin1(kLanguages.at(index - 1).tag));
    } else {
        LanguageAutoComboBoxItem_Tapped();
    }
}

QCoro::Task<> MainPage::ThemeAutoComboBoxItem_Tapped() {
    return ThemeChoiceDialog(QString(QLatin1String("")), QStringLiteral("MessageBoxButtonGoAuto"),
                             QStringLiteral("Go auto"));
}

QCoro::Task<> MainPage::ThemeLightComboBoxItem_Tapped() {
    return ThemeChoiceDialog(QStringLiteral("Light"), QStringLiteral("MessageBoxButtonGoLight"),
                             QStringLiteral("Go light"));
}

QCoro::Task<> MainPage::ThemeDarkComboBoxItem_Tapped() {
    return ThemeChoiceDialog(QStringLiteral("Dark"), QStringLiteral("MessageBoxButtonGoDark"),
                             QStringLiteral("Go dark"));
}

QCoro::Task<> MainPage::ThemeChoiceDialog(QString value, QString buttonKey, QString commandId) {
    if (appSettings->UseTheme() == value) {
        co_return;
    }
    platform::MessageDialog dialog;
    dialog.Content = GetStringFromResource(QStringLiteral("MessageBoxChangeColorTheme"));
    dialog.Title = GetStringFromResource(QStringLiteral("MessageBoxChangeColorThemeTitle"));
    dialog.Commands = {
        platform::UICommand{GetStringFromResource(buttonKey), commandId},
        platform::UICommand{GetStringFromResource(QStringLiteral("MessageBoxButtonCancel")),
                            QStringLiteral("Cancel")}};
    QCoro::Task<> shown = ChoiceDialog(std::move(dialog));
    co_await std::move(shown);
}

QCoro::Task<> MainPage::LanguageAutoComboBoxItem_Tapped() {
    if (appSettings->UseLanguage().isEmpty()) {
        co_return;
    }
    QCoro::Task<> shown =
        LanguageChoiceDialog(GetStringFromResource(QStringLiteral("SettingsLanguageAutoText")),
                             QStringLiteral("Language_auto"));
    co_await std::move(shown);
}

QCoro::Task<> MainPage::LanguageWarningMessageBox(QString languageCode) {
    if (appSettings->UseLanguage() == languageCode) {
        co_return;
    }
    QCoro::Task<> shown = LanguageChoiceDialog(LanguageDisplayName(languageCode),
                                               QStringLiteral("Language_") + languageCode);
    co_await std::move(shown);
}

QCoro::Task<> MainPage::LanguageChoiceDialog(QString languageName, QString commandId) {
    platform::MessageDialog dialog;
    dialog.Content = GetStringFromResource(QStringLiteral("MessageBoxChangeLanguage")) +
                     QStringLiteral("\n\n") + languageName;
    dialog.Title = GetStringFromResource(QStringLiteral("MessageBoxChangeLanguageTitle"));
    dialog.Commands = {
        platform::UICommand{GetStringFromResource(QStringLiteral("MessageBoxButtonChange")),
                            commandId},
        platform::UICommand{GetStringFromResource(QStringLiteral("MessageBoxButtonCancel")),
                            QStringLiteral("Cancel")}};
    QCoro::Task<> shown = ChoiceDialog(std::move(dialog));
    co_await std::move(shown);
}

QCoro::Task<> MainPage::ChoiceDialog(platform::MessageDialog dialog) {
    const std::weak_ptr<char> alive = life_;
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = 1;
    QCoro::Task<> shown = RunDialog(std::move(dialog));
    co_await std::move(shown);
    if (alive.expired()) {
        co_return;
    }
    // Whatever became of the dialog (confirmed, cancelled, closed without a command, or dropped
    // because another one was open), the lists show what is stored: a confirmed choice is
    // stored by now, anything else left the stored values as they were.
    ChangeComboBoxTheme();
    ChangeComboBoxLanguage();
}

} // namespace Tolvane
