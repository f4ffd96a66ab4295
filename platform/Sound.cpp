#include "platform/Sound.h"

#include "platform/Logging.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <chrono>
#include <qcoro/qcorosignal.h>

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

} // namespace

bool QtSoundOutput::IsAvailable() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

QCoro::Task<std::shared_ptr<SoundClip>> LoadSoundEffect(QUrl source,
                                                        std::chrono::milliseconds bound) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(source);
    QPointer<QSoundEffect> watched(effect.get());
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
    // One line for all the clips that fail alike: the buzzer loads a hundred of them.
    const QString where = source.toDisplayString();
    if (watched && effect->status() == QSoundEffect::Error) {
        LogFailure(lcSound(), QtWarningMsg, QStringLiteral("a sound clip could not be loaded"),
                   where + QStringLiteral(" cannot be read or decoded; its signals stay silent"));
    } else {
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
