#include "ui/MainPage.h"

// The handlers of help, about and feedback. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::appBarButtonCloseIssuePage_Click(Element* /*sender*/,
                                                const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: closes the issue page.
}

void MainPage::appBarButtonCloseFaqFeedbackPane_Click(Element* /*sender*/,
                                                      const platform::ui::RoutedEventArgs& /*e*/) {
    SplitViewFaqFeedback->SetIsPaneOpen(false);
}

void MainPage::appBarButtonCloseAboutPane_Click(Element* /*sender*/,
                                                const platform::ui::RoutedEventArgs& /*e*/) {
    SplitViewAbout->SetIsPaneOpen(false);
}

void MainPage::SplitViewFaqFeedback_PaneClosed(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    changeButtonView();
    appBarButtonCloseFaqFeedbackPane->SetVisibility(platform::Visibility::Collapsed);
}

void MainPage::SplitViewAbout_PaneClosed(Element* /*sender*/,
                                         const platform::ui::RoutedEventArgs& /*e*/) {
    changeButtonView();
    appBarButtonCloseAboutPane->SetVisibility(platform::Visibility::Collapsed);
}

void MainPage::FaqButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the FAQ web page.
}

void MainPage::TutorialsButton_Click(Element* /*sender*/,
                                     const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the tutorials web page.
}

void MainPage::ChangelogButton_Click(Element* /*sender*/,
                                     const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the changelog web page.
}

void MainPage::AppWebsiteTextBlock_Click(Element* /*sender*/,
                                         const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the app's web page.
}

void MainPage::MailTextBlock_Click(Element* /*sender*/,
                                   const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens a mail to the support address with the system facts.
}

void MainPage::YoutubeChannelButton_Click(Element* /*sender*/,
                                          const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the video channel.
}

void MainPage::WebsiteTextBlock_Click(Element* /*sender*/,
                                      const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the main web site.
}

void MainPage::RateButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the store rating and remembers that it was offered.
}

void MainPage::OpenFaqWebsiteTextblock_Click(Element* /*sender*/,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the FAQ web page.
}

void MainPage::OpenTutorialsWebsiteTextblock_Click(Element* /*sender*/,
                                                   const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the tutorials web page.
}

void MainPage::SendMailButton_Click(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens a "Feedback & bug report" mail with the system facts.
}

void MainPage::SendFeedbackButton_Click(Element* /*sender*/,
                                        const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the store feedback tool.
}

void MainPage::YoutubePlaylistButton_Click(Element* /*sender*/,
                                           const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the video channel.
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesConnect_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on connecting.
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesErrmsg_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on error messages.
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesLimitations_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on limitations.
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesLiveTile_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on the live tile.
}

void MainPage::LearnTabMenuFlyoutSubItemResourcesSettings_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on the settings.
}

void MainPage::ConnectedUnkownErrorMessageButton_Click(Element* /*sender*/,
                                                       const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on connecting.
}

void MainPage::LinkSpeedErrorMessageButton_Click(Element* /*sender*/,
                                                 const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens the help page on limitations.
}

} // namespace Tolvane
