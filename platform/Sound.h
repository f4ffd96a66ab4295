#pragma once

#include <QUrl>
#include <chrono>
#include <memory>
#include <qcoro/qcorotask.h>

// Short sound clips, loaded once and played from their start on demand.
namespace platform {

class SoundClip {
public:
    virtual ~SoundClip() = default;
    // Plays the clip from its beginning at volume 0.0 to 1.0, cutting off a play under way.
    virtual void Play(double volume) = 0;
    virtual void Stop() = 0;
};

inline constexpr std::chrono::milliseconds kSoundLoadTimeout{3000};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether the machine has a device to play on. Without one, clips load as nothing.
    virtual bool IsAvailable() const = 0;
    // The clip, or null when it cannot be loaded (missing, unreadable, no device). Bounded by
    // kSoundLoadTimeout; never throws.
    virtual QCoro::Task<std::shared_ptr<SoundClip>> LoadAsync(QUrl source) = 0;
};

// One clip through Qt Multimedia, decoded whether or not a device is there to play it; null when
// it cannot be read or decoded, or is not ready within the bound. Either failure is logged once
// in tolvane.sound.
QCoro::Task<std::shared_ptr<SoundClip>> LoadSoundEffect(QUrl source,
                                                        std::chrono::milliseconds bound);

// Runs the event loop until no clip is still loading, for at most the bound. A process calls it
// before it ends: Qt's sample cache, torn down at exit, waits for its loader thread while holding
// a lock that thread takes to finish a clip, so an exit during a load can hang for good.
void SettleSoundLoads(std::chrono::milliseconds bound);
// Whether a clip handed to Qt is still loading, also one whose caller stopped waiting for it.
bool SoundLoadsUnderWay();

// Qt Multimedia's sound effects on the default audio output.
class QtSoundOutput final : public SoundOutput {
public:
    bool IsAvailable() const override;
    QCoro::Task<std::shared_ptr<SoundClip>> LoadAsync(QUrl source) override;
};

} // namespace platform
