#pragma once

#include "companions/BackgroundTileWork.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/AppWindow.h"
#include "platform/Platform.h"
#include "shell/AppSettings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace Tolvane {

// The page could not be shown; the app cannot go on without it.
class NavigationFailedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The background activation's task, as the platform hands it over.
struct BackgroundActivatedEventArgs {
    QString TaskName;
};

// The application object: start-up (settings, language, theme), the launch into the main page,
// suspension, and background activation.
class App {
public:
    // How long quitting waits for the suspension work of the page (the last tile refresh).
    static constexpr platform::milliseconds kQuitBound{5000};

    // Needs platform.settings and platform.scheduler; uses platform.suspension (the app's
    // Suspending and Resuming events) and platform.theme where present. Chooses the language,
    // puts the string resources of that language into platform.strings, sets the theme, and
    // routes platform.lifetime's Exit through ExitAsync.
    explicit App(platform::Platform& platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The result of the language choice.
    struct LanguageChoice {
        QString candidate;
        // Set when the stored choice is to be replaced (a language the app no longer ships).
        std::optional<QString> newUseLanguage;
        friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
    };
    // preferred: the user's languages, most wanted first; manifest: the languages the app ships
    // texts for; useLanguage: the stored choice ("" for none).
    static LanguageChoice ChooseLanguage(const QStringList& preferred, const QStringList& manifest,
                                         const QString& useLanguage);
    // The languages the app ships texts for: the <lang> of every embedded strings file.
    static QStringList ManifestLanguages();
    // The user's preferred interface languages from the desktop's locale settings; the "C" and
    // "POSIX" locales state no preference.
    static QStringList PreferredLanguages();
    // "Light" and "Dark" (exactly) choose; anything else leaves the desktop's theme.
    static platform::ApplicationTheme ChooseTheme(const QString& useTheme,
                                                  platform::ApplicationTheme systemTheme);

    // The language whose texts and formats are in use.
    QString Language() const { return language_; }

    // Shows the main page in `window` (made and kept by the caller, who keeps it alive as long
    // as the App). Throws NavigationFailedError when the page cannot be shown.
    void OnLaunched(platform::AppWindow& window, const QString& arguments);
    [[noreturn]] static void OnNavigationFailed(const QString& pageTypeName);

    // Runs one background task's work; completes also when that work fails.
    QCoro::Task<> OnBackgroundActivated(BackgroundActivatedEventArgs args);
    void SetBackgroundTileWork(std::shared_ptr<BackgroundTileWork> work) {
        tileWork_ = std::move(work);
    }

    // Ends the app the way the user expects of a closing window: first a suspension, so that the
    // page can finish its work (within kQuitBound), then the event loop quits. Asking again
    // while it waits changes nothing.
    QCoro::Task<> ExitAsync();
    // What ending the event loop means; tests replace it.
    void SetQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

private:
    void DoAtStartup();
    void OnSuspending(platform::SuspendingOperation& operation);

    platform::Platform& platform_;
    std::shared_ptr<platform::AppSuspension> suspension_;
    std::shared_ptr<platform::AppTheme> theme_;
    std::function<void()> quit_;
    AppSettings appSettings;
    std::shared_ptr<BackgroundTileWork> tileWork_;
    platform::SubscriptionId suspendingSubscription_ = 0;
    // The window last launched into; only compared, never used after the launch.
    const platform::AppWindow* window_ = nullptr;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    QString language_;
    bool exiting_ = false;
};

} // namespace Tolvane
