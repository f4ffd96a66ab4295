#include "platform/Sound.h"

#include "platform/Logging.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QThread>
#include <chrono>
#include <qcoro/qcorosignal.h>
#include <vector>

namespace platform {

namespace {

class EffectClip final : public SoundClip {
public:
    explicit EffectClip(std::unique_ptr<QSoundEffect> effect) : effect_(std::move(effect)) {}
    void Play(double volume) override {
        effect_->stop();
        effect_->setVolume(static_cast<float>(volume));
        effect_->play();
    }
    void Stop() override { effect_->stop(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

// Every clip handed to Qt, while its load may still be under way (see SettleSoundLoads).
std::vector<QPointer<QSoundEffect>>& Loads() {
    static std::vector<QPointer<QSoundEffect>> loads;
    return loads;
}

bool StillLoading(const QPointer<QSoundEffect>& effect) {
    return effect && effect->status() == QSoundEffect::Loading;
}

void ForgetEndedLoads() {
    std::erase_if(Loads(),
                  [](const QPointer<QSoundEffect>& effect) { return !StillLoading(effect); });
}

// A clip given up on still loads in Qt's cache thread: it is kept until that load ends, so that
// the load stays in sight of SettleSoundLoads.
void KeepUntilLoaded(std::unique_ptr<QSoundEffect> effect) {
    if (effect->status() != QSoundEffect::Loading) {
        return;
    }
    QSoundEffect* kept = effect.release();
    QObject::connect(kept, &QSoundEffect::statusChanged, kept, [kept] {
        if (kept->status() != QSoundEffect::Loading) {
            kept->deleteLater();
        }
    });
}

// A local or built-in file that is not there fails at once. Left to Qt, its loader thread fails
// it so soon that the report can come before the effect is wired to hear it: the load then
// never ends and reads as late.
bool CannotBeOpened(const QUrl& source) {
    QString path;
    if (source.isLocalFile()) {
        path = source.toLocalFile();
    } else if (source.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + source.path();
    } else {
        return false;
    }
    const QFileInfo file(path);
    return !file.isFile() || !file.isReadable();
}

void LogUnreadable(const QString& where) {
    // One line for all the clips that fail alike: the buzzer loads a hundred of them.
    LogFailure(lcSound(), QtWarningMsg, QStringLiteral("a sound clip could not be loaded"),
               where + QStringLiteral(" cannot be read or decoded; its signals stay silent"));
}

} // namespace

bool SoundLoadsUnderWay() {
    ForgetEndedLoads();
    return !Loads().empty();
}

void SettleSoundLoads(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (SoundLoadsUnderWay() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

bool QtSoundOutput::IsAvailable() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

QCoro::Task<std::shared_ptr<SoundClip>> LoadSoundEffect(QUrl source,
                                                        std::chrono::milliseconds bound) {
    const QString where = source.toDisplayString();
    if (CannotBeOpened(source)) {
        LogUnreadable(where);
        co_return std::shared_ptr<SoundClip>();
    }
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(source);
    QPointer<QSoundEffect> watched(effect.get());
    ForgetEndedLoads();
    Loads().push_back(watched);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (watched && effect->status() != QSoundEffect::Ready &&
           effect->status() != QSoundEffect::Error) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        const auto changed = co_await qCoro(effect.get(), &QSoundEffect::statusChanged, left);
        if (!changed) {
            break;
        }
    }
    if (watched && effect->status() == QSoundEffect::Ready) {
        co_return std::make_shared<EffectClip>(std::move(effect));
    }
    if (watched && effect->status() == QSoundEffect::Error) {
        LogUnreadable(where);
    } else {
        if (watched) {
            KeepUntilLoaded(std::move(effect));
        }
        LogFailure(lcSound(), QtWarningMsg, QStringLiteral("a sound clip did not load in time"),
                   QStringLiteral("%1 was not ready within %2 ms; its signals stay silent")
                       .arg(where)
                       .arg(bound.count()));
    }
    co_return std::shared_ptr<SoundClip>();
}

QCoro::Task<std::shared_ptr<SoundClip>> QtSoundOutput::LoadAsync(QUrl source) {
    if (!IsAvailable()) {
        co_return std::shared_ptr<SoundClip>();
    }
    QCoro::Task<std::shared_ptr<SoundClip>> load =
        LoadSoundEffect(std::move(source), kSoundLoadTimeout);
    co_return co_await std::move(load);
}

} // namespace platform
