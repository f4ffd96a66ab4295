#include "app/App.h"

#include "platform/AppLifetime.h"
#include "platform/Logging.h"
#include "platform/StringResources.h"
#include "shell/AppData.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

namespace Tolvane {

namespace {

const QString kConnectivityTaskName = QStringLiteral("LiveTileConnectionStatusChangedTrigger");
const QString kDefaultLanguage = QStringLiteral("en-US");

// Routes the app's "end the application" requests (theme, language, reset) through the App, so
// that they count as a suspension like closing the window.
class ExitThroughApp final : public platform::AppLifetime {
public:
    explicit ExitThroughApp(App* app) : app_(app) {}
    void Exit() override {
        if (app_ != nullptr) {
            app_->ExitAsync();
        } else {
            QCoreApplication::exit(0);
        }
    }
    void Detach() { app_ = nullptr; }

private:
    App* app_;
};

} // namespace

App::App(platform::Platform& platform)
    : platform_(platform), suspension_(platform.suspension), theme_(platform.theme), quit_([] {
          // Queued, so that whatever asked for the end finishes before the loop ends. exit(),
          // not quit(): quit() asks the windows first, and the app's window turns a close
          // request into this very exit.
          QMetaObject::invokeMethod(
              QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
              Qt::QueuedConnection);
      }),
      appSettings(platform) {
    platform_.lifetime = std::make_shared<ExitThroughApp>(this);
    if (suspension_) {
        suspendingSubscription_ = suspension_->Suspending.Subscribe(
            [this](platform::SuspendingOperation& operation) { OnSuspending(operation); });
    }
    DoAtStartup();
}

App::~App() {
    if (auto* exit = dynamic_cast<ExitThroughApp*>(platform_.lifetime.get())) {
        exit->Detach();
    }
    if (suspension_ && suspendingSubscription_ != 0) {
        suspension_->Suspending.Unsubscribe(suspendingSubscription_);
    }
    // The window may be gone already (it is usually made after the App and so ends first); its
    // close handler checks alive_ instead of being unsubscribed here.
}

App::LanguageChoice App::ChooseLanguage(const QStringList& preferred, const QStringList& manifest,
                                        const QString& useLanguage) {
    LanguageChoice choice{kDefaultLanguage, std::nullopt};
    // The first of the user's languages that the app has texts for; the user's own tag stays,
    // so that "fr-CA" keeps Canadian formats with the French texts.
    for (const QString& tag : preferred) {
        if (tag.isEmpty()) {
            break;
        }
        if (manifest.isEmpty() || !platform::ShippedLanguageFor(tag, manifest).isEmpty()) {
            choice.candidate = tag;
            break;
        }
    }
    if (!manifest.isEmpty() && !useLanguage.isEmpty()) {
        bool found = false;
        for (const QString& entry : manifest) {
            if (entry == useLanguage) {
                choice.candidate = entry;
                found = true;
            }
        }
        if (!found) {
            choice.newUseLanguage = QString(QLatin1String(""));
        }
    }
    return choice;
}

QStringList App::ManifestLanguages() {
    return platform::EmbeddedLanguages();
}

QStringList App::PreferredLanguages() {
    QStringList preferred;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        if (tag != QLatin1String("C") && tag != QLatin1String("POSIX") && !tag.isEmpty()) {
            preferred.push_back(tag);
        }
    }
    return preferred;
}

platform::ApplicationTheme App::ChooseTheme(const QString& useTheme,
                                            platform::ApplicationTheme systemTheme) {
    if (useTheme == QLatin1String("Light")) {
        return platform::ApplicationTheme::Light;
    }
    if (useTheme == QLatin1String("Dark")) {
        return platform::ApplicationTheme::Dark;
    }
    return systemTheme;
}

void App::DoAtStartup() {
    // Pointer mode has no counterpart on this desktop: the pointer is always the mouse's.
    const LanguageChoice choice =
        ChooseLanguage(PreferredLanguages(), ManifestLanguages(), appSettings.UseLanguage());
    if (choice.newUseLanguage) {
        appSettings.SetUseLanguage(*choice.newUseLanguage);
    }
    // A tag Qt has no locale for would format numbers in the neutral "C" way and load no texts;
    // such a user gets the app's own default language instead.
    QString language = choice.candidate;
    if (QLocale(language).language() == QLocale::C) {
        language = kDefaultLanguage;
    }
    language_ = language;
    QLocale::setDefault(QLocale(language));
    platform_.strings = std::make_shared<platform::QmStringResources>(language);

    if (theme_) {
        const QString useTheme = appSettings.UseTheme();
        // The desktop is asked only when the stored choice leaves it to the desktop.
        const bool chosen = useTheme == QLatin1String("Light") || useTheme == QLatin1String("Dark");
        theme_->SetRequestedTheme(ChooseTheme(useTheme, chosen ? platform::ApplicationTheme::Light
                                                               : platform::SystemAppTheme()));
    }
}

void App::OnLaunched(platform::AppWindow& window, const QString& arguments) {
    if (window_ != &window) {
        window_ = &window;
        const std::weak_ptr<char> alive = alive_;
        window.CloseRequested.Subscribe([this, alive] {
            if (!alive.expired()) {
                ExitAsync();
            }
        });
    }
    // The previous execution state is not restored: the app always starts fresh.
    if (!window.HasPage() && !window.Navigate(AppData::mainPageTypeName, arguments)) {
        OnNavigationFailed(AppData::mainPageTypeName);
    }
    window.Activate();
}

void App::OnNavigationFailed(const QString& pageTypeName) {
    throw NavigationFailedError(
        (QStringLiteral("Failed to load Page ") + pageTypeName).toStdString());
}

void App::OnSuspending(platform::SuspendingOperation& operation) {
    // Nothing of the app's own to finish here: the deferral is taken and completed at once. The
    // page's own suspension handler does the tile refresh under its deferral.
    const std::shared_ptr<platform::SuspendingDeferral> deferral = operation.GetDeferral();
    deferral->Complete();
}

QCoro::Task<> App::OnBackgroundActivated(BackgroundActivatedEventArgs args) {
    // The process is kept alive until this coroutine completes (the caller awaits it): that is
    // the deferral of the activation.
    try {
        if (appSettings.EnableLiveTile()) {
            const bool isConnectivityTrigger = args.TaskName == kConnectivityTaskName;
            if (tileWork_) {
                co_await tileWork_->SetLiveTile(isConnectivityTrigger);
            }
        } else if (tileWork_) {
            co_await tileWork_->RemoveLiveTile();
        }
    } catch (...) {
        // A failed tile refresh or removal leaves the tile as it was; the activation still ends.
        platform::LogFailure(platform::lcTile(), QtWarningMsg, "a background tile task failed",
                             platform::CurrentFailure());
    }
}

QCoro::Task<> App::ExitAsync() {
    if (exiting_) {
        co_return;
    }
    exiting_ = true;
    const std::weak_ptr<char> alive = alive_;
    if (suspension_) {
        const std::shared_ptr<platform::AppSuspension> suspension = suspension_;
        co_await suspension->SuspendAsync(kQuitBound);
    }
    if (alive.expired()) {
        co_return;
    }
    if (quit_) {
        quit_();
    }
}

} // namespace Tolvane
