#include "ui/MainPage.h"

#include "companions/StoreRatingPrompt.h"

#include "platform/BuildConfig.h"
#include "platform/DeviceInfo.h"
#include "platform/EmailManager.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/WiFiBackendStatus.h"
#include "shell/AppData.h"
#include "ui/Logging.h"

#include <QSysInfo>
#include <QUrl>

// The help side of the page: help pages in the browser, the feedback mail with the facts of this
// machine, and the close operations of the about and feedback panes and of the issue page. Every
// address comes from the app's own constants (AppData, BuildConfig), never from outside text.

namespace Tolvane {

using platform::Visibility;
using platform::ui::Element;
using platform::ui::RoutedEventArgs;

namespace {

const QString kProductDisplayName = QStringLiteral("Tolvane");

} // namespace

// ---- Help pages ----

QCoro::Task<> MainPage::OpenHelpPage(QString address) {
    const QUrl url(address, QUrl::StrictMode);
    // Only the app's own help addresses are opened: its shipped pages, or web pages over https.
    const bool helpAddress =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("file");
    if (!platform_.launcher || !url.isValid() || !helpAddress) {
        co_return;
    }
    const std::shared_ptr<platform::Launcher> launcher = platform_.launcher;
    try {
        QCoro::Task<bool> launch = launcher->LaunchUriAsync(url);
        co_await std::move(launch);
    } catch (...) {
        // A page that cannot be opened is not reported in the window.
        platform::LogFailure(platform::lcDesktop(), QtWarningMsg, "a help page could not be opened",
                             platform::CurrentFailure());
    }
}

void MainPage::FaqButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteFaq);
}

void MainPage::TutorialsButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteTutorials);
}

void MainPage::ChangelogButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteChangelog);
}

void MainPage::AppWebsiteTextBlock_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::WebsiteApp);
}

void MainPage::YoutubeChannelButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteYoutubeChannel);
}

void MainPage::WebsiteTextBlock_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteMain);
}

void MainPage::OpenFaqWebsiteTextblock_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteFaq);
}

void MainPage::OpenTutorialsWebsiteTextblock_Click(Element* /*sender*/,
                                                   const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteTutorials);
}

void MainPage::YoutubePlaylistButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteYoutubeChannel);
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesConnect_Click(Element* /*sender*/,
                                                               const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteConnect);
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesErrmsg_Click(Element* /*sender*/,
                                                              const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteErrorMessages);
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesLimitations_Click(Element* /*sender*/,
                                                                   const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteLimitations);
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesLiveTile_Click(Element* /*sender*/,
                                                                const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteLiveTile);
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesSettings_Click(Element* /*sender*/,
                                                                const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteSettings);
}

void MainPage::ConnectedUnkownErrorMessageButton_Click(Element* /*sender*/,
                                                       const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteConnect);
}

void MainPage::LinkSpeedErrorMessageButton_Click(Element* /*sender*/,
                                                 const RoutedEventArgs& /*e*/) {
    OpenHelpPage(AppData::websiteLimitations);
}

// ---- Store ----

void MainPage::IsFeedbackSupported() {
    // No store and so no store feedback tool exists on this desktop: its group stays hidden, and
    // feedback goes by mail.
    FeedbackButtonStackPanel->SetVisibility(Visibility::Collapsed);
}

void MainPage::SendFeedbackButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    // Reachable only through the store feedback group, which IsFeedbackSupported hides: there is
    // no store feedback tool to open here.
}

void MainPage::RateButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    // Without a store the app's own page is where a rating is left.
    StoreRatingPrompt::Show(platform_, true);
    // Offering the rating counts whatever becomes of it: the automatic reminder never comes back.
    appSettings->SetFirstRateAppReminderShown(true);
}

// ---- Feedback mail ----

QString MainPage::FeedbackMailBody(const FeedbackMailFacts& facts) {
    QString body = QStringLiteral("\n\n\n\n") + facts.displayName + QStringLiteral(" ") +
                   facts.appVersion + QStringLiteral("\n") + facts.deviceFamily +
                   QStringLiteral(" ") + facts.deviceFamilyVersion + QStringLiteral(" [") +
                   facts.architecture.toUpper() + QStringLiteral("]\n");
    if (!facts.wifi.isEmpty()) {
        body += facts.wifi + QStringLiteral("\n");
    }
    body += facts.manufacturer;
    if (facts.modelName != facts.productName) {
        body += QStringLiteral(" ") + facts.modelName;
    }
    if (!facts.productName.isEmpty()) {
        body += QStringLiteral(" (") + facts.productName + QStringLiteral(")\n");
    }
    body += QStringLiteral("\n");
    return body;
}

QString MainPage::PackageArchitecture(const QString& buildCpuArchitecture) {
    if (buildCpuArchitecture == QLatin1String("x86_64")) {
        return QStringLiteral("X64");
    }
    if (buildCpuArchitecture == QLatin1String("i386")) {
        return QStringLiteral("X86");
    }
    return buildCpuArchitecture.toUpper();
}

MainPage::FeedbackMailFacts MainPage::GatherFeedbackMailFacts() const {
    FeedbackMailFacts facts;
    facts.displayName = kProductDisplayName;
    facts.appVersion = GetCurrentAppVersion();
    facts.architecture = PackageArchitecture(QSysInfo::buildCpuArchitecture());
    if (platform_.deviceInfo) {
        facts.deviceFamily = platform_.deviceInfo->DeviceFamily();
        facts.deviceFamilyVersion = platform_.deviceInfo->OperatingSystemVersion();
        facts.manufacturer = platform_.deviceInfo->SystemManufacturer();
        facts.productName = platform_.deviceInfo->SystemProductName();
    }
    // No marketing-name table exists for desktops: every machine is "unknown", and an unknown
    // machine's model name is its product name.
    facts.modelName = facts.productName;

    QString adapter;
    if (wiFiScan && wiFiScan->wiFiAdapter && wiFiScan->adaptersArray) {
        const QString id = wiFiScan->wiFiAdapter->DeviceId();
        for (const auto& row : *wiFiScan->adaptersArray) {
            if (row.at(0) == id) {
                adapter = row.at(1);
            }
        }
    }
    if (platform_.wifiBackend) {
        facts.wifi = QStringLiteral("Wi-Fi: ") + platform_.wifiBackend->Text();
    }
    if (!adapter.isEmpty()) {
        facts.wifi += (facts.wifi.isEmpty() ? QStringLiteral("Wi-Fi adapter: ")
                                            : QStringLiteral("; adapter: ")) +
                      adapter;
    }
    return facts;
}

void MainPage::MailBodyWithSystemInfo(const QString& subject) {
    QString body;
    try {
        body = FeedbackMailBody(GatherFeedbackMailFacts());
    } catch (...) {
        // The mail still opens, without the facts.
        platform::LogFailure(lcUi(), QtDebugMsg,
                             "the system facts for the feedback mail could not be gathered",
                             platform::CurrentFailure());
        body.clear();
    }
    // Started once, outside the fallback: a failure inside SendMail must not open a second draft.
    SendMail(subject, body);
}

QCoro::Task<> MainPage::SendMail(QString subject, QString body) {
    if (!platform_.mail) {
        co_return;
    }
    const std::shared_ptr<platform::EmailManager> mail = platform_.mail;
    platform::EmailMessage message;
    message.To = QString::fromUtf8(platform::build::kSupportMail);
    message.ToName = QStringLiteral("Tolvane support");
    message.Subject = std::move(subject);
    message.Body = std::move(body);
    try {
        QCoro::Task<bool> shown = mail->ShowComposeNewEmailAsync(std::move(message));
        co_await std::move(shown);
    } catch (...) {
        // No mail program: nothing opens, and nothing else depends on it.
        platform::LogFailure(platform::lcDesktop(), QtWarningMsg, "no mail draft could be opened",
                             platform::CurrentFailure());
    }
}

void MainPage::SendMailButton_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    MailBodyWithSystemInfo(QStringLiteral("Feedback & bug report"));
}

void MainPage::MailTextBlock_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    MailBodyWithSystemInfo(QString(QLatin1String("")));
}

// ---- Closing the panes and the issue page ----

void MainPage::appBarButtonCloseAboutPane_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    SplitViewAbout->SetIsPaneOpen(false);
}

void MainPage::appBarButtonCloseFaqFeedbackPane_Click(Element* /*sender*/,
                                                      const RoutedEventArgs& /*e*/) {
    SplitViewFaqFeedback->SetIsPaneOpen(false);
}

void MainPage::SplitViewAbout_PaneClosed(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    changeButtonView();
    appBarButtonCloseAboutPane->SetVisibility(Visibility::Collapsed);
}

void MainPage::SplitViewFaqFeedback_PaneClosed(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    changeButtonView();
    appBarButtonCloseFaqFeedbackPane->SetVisibility(Visibility::Collapsed);
}

void MainPage::appBarButtonCloseIssuePage_Click(Element* /*sender*/, const RoutedEventArgs& /*e*/) {
    platform::ui::TappedRoutedEventArgs tapped;
    ButtonCanvasOpacity_Tapped(ButtonCanvasOpacity, tapped);
    changeButtonView();
    timer->Start();
    const QString version = GetCurrentAppVersion();
    if (appSettings->LastAppVersion() != version) {
        appSettings->SetLastAppVersion(version);
        ButtonCanvasOpacity->SetIsHitTestVisible(true);
    }
}

} // namespace Tolvane
