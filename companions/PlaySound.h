#pragma once

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/Sound.h"
#include "shell/SignalStrength.h"

#include <QDateTime>
#include <QUrl>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <qcoro/qcorotask.h>

namespace Tolvane::Audio {

// The signal buzzer: one short clip, again and again; the clip and the pause between two plays
// follow the connected network's signal, so that the signal can be heard while walking about.
class PlaySound {
public:
    static constexpr std::size_t kClipCount = 110;
    // Signals are clamped to this range before any arithmetic; no real reading lies outside.
    static constexpr std::int32_t kLowestDbm = kLowestWholeDbm;
    static constexpr std::int32_t kHighestDbm = kHighestWholeDbm;

    // Uses platform.scheduler (required) and platform.sound (silent without one). Starts
    // loading the clips; the buzzer is off.
    explicit PlaySound(const platform::Platform& platform);
    ~PlaySound();
    PlaySound(const PlaySound&) = delete;
    PlaySound& operator=(const PlaySound&) = delete;

    // The clip numbers in loading order: 11 to 110, then 115 to 160 in steps of 5.
    static std::array<std::int32_t, kClipCount> ClipNumbers();
    // The clip that sounds for a signal.
    static std::int32_t ClipNumberFor(std::int32_t dbm);
    // The pause between two plays for a signal, in milliseconds.
    static double IntervalFor(std::int32_t dbm);
    // Where clip n lives (generated at build time and embedded).
    static QUrl ClipSource(std::int32_t clipNumber);

    void StartPlaying();
    void StopPlaying();
    bool IsPlaying() const { return sounding_; }
    void ChangeSpeed(std::int32_t dbm);
    void ChangeVolume(double percent);

    std::int32_t DbmValue() const { return dbmValue; }
    std::size_t LoadedClipCount() const;
    // Completes when the loading has ended (for tests and the smoke run).
    bool LoadingDone() const { return loadingDone_; }

private:
    // The player that sounds the chosen clip; replaced on every volume change.
    struct MediaElement {
        std::shared_ptr<platform::SoundClip> source;
        double volume = 1.0;
        void SetSource(std::shared_ptr<platform::SoundClip> clip);
        void Stop();
    };

    QCoro::Task<> InitMediaElement();
    void SelectStream();
    void Timer_Tick();
    QCoro::Task<> RearmAfter(platform::milliseconds wait, std::uint64_t generation);

    platform::Platform platform_;
    MediaElement mediaElement;
    std::unique_ptr<platform::Timer> timer;
    std::int32_t dbmValue = -150;
    std::int32_t dbmOffset = 10;
    // Indexed like ClipNumbers(); null while a clip is not (or could not be) loaded.
    std::array<std::shared_ptr<platform::SoundClip>, kClipCount> clips_;
    bool sounding_ = false;
    bool loadingDone_ = false;
    QDateTime lastPlay_;
    std::uint64_t phaseGeneration_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace Tolvane::Audio
