/*
 * Wraps the optional companions for the page: with no sound player the buzzer reads as silent and
 * stopping it does nothing, and the rating reminder needs both a scheduler and settings.
 */
#include "ui/MainPage.h"

#include "companions/PlaySound.h"
#include "companions/StoreFeedbackPrompt.h"
#include "companions/StoreRatingPrompt.h"
#include "platform/Platform.h"

// The signal buzzer and the rating reminder as the page drives them.

namespace Tolvane {

bool MainPage::BuzzerIsRepeating() const {
    return playSound && playSound->IsPlaying();
}

void MainPage::StopBuzzer() {
    if (playSound) {
        playSound->StopPlaying();
    }
}

void MainPage::CalculateRatingReminder() {
    if (platform_.scheduler && platform_.settings) {
        StoreRatingPrompt::CalculateReminder(platform_);
    }
}

void MainPage::ShowStoreFeedback() {
    // The prompt's callback runs the mail button's own handler, so both routes share one path.
    Tolvane::StoreFeedbackPrompt::Show(
        [this] { SendMailButton_Click(SendMailHyperlink, platform::ui::RoutedEventArgs{}); });
}

} // namespace Tolvane
