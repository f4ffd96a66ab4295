/*
 * Sounds a clip on a repeating timer, with both clip and interval derived from the last dBm value
 * handed in. Clips load one after another in a coroutine started by the constructor, so beats may
 * already run while slots are still empty. Starting, stopping and speed changes each raise a
 * generation counter, which voids any delayed re-arm still waiting. Coroutines hold a weak token
 * to notice that the object is gone.
 */
#include "companions/PlaySound.h"
#include "companions/Logging.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace Tolvane::Audio {

namespace {

constexpr platform::milliseconds kFirstInterval{60 * 60 * 1000}; // until the first signal

// Rounds half milliseconds away from zero: -51 dBm gives 61 * 61 / 2 + 200 = 2060.5, so 2061.
platform::milliseconds TimerInterval(double milliseconds) {
    return platform::milliseconds{std::llround(milliseconds)};
}

// Maps 11..110 to slots 0..99 and 115..160 to 100..109. Only numbers from ClipNumbers() are valid;
// 10 would wrap to a huge index.
std::size_t IndexOfClip(std::int32_t clipNumber) {
    return clipNumber <= 110 ? static_cast<std::size_t>(clipNumber - 11)
                             : static_cast<std::size_t>(100 + (clipNumber - 115) / 5);
}

} // namespace

// Setting the same clip again replays it without a stop here; null stops the old clip and leaves
// nothing to play.
void PlaySound::MediaElement::SetSource(std::shared_ptr<platform::SoundClip> clip) {
    if (source && source != clip) {
        source->Stop();
    }
    source = std::move(clip);
    if (source) {
        source->Play(volume);
    }
}

void PlaySound::MediaElement::Stop() {
    if (source) {
        source->Stop();
    }
}

PlaySound::PlaySound(const platform::Platform& platform)
    : platform_(platform), timer(platform.scheduler->CreateTimer()) {
    timer->SetInterval(kFirstInterval);
    timer->Tick = [this] { Timer_Tick(); };
    InitMediaElement();
}

PlaySound::~PlaySound() {
    timer->Stop();
    mediaElement.Stop();
}

std::array<std::int32_t, PlaySound::kClipCount> PlaySound::ClipNumbers() {
    std::array<std::int32_t, kClipCount> numbers{};
    std::size_t i = 0;
    for (std::int32_t n = 11; n <= 110; ++n) {
        numbers[i++] = n;
    }
    for (std::int32_t n = 115; n <= 160; n += 5) {
        numbers[i++] = n;
    }
    return numbers;
}

// Each dBm down to -100 has its own clip (-50 gives 60); below that, five share one: -101 and -105
// both give 115, -106 gives 120. Anything under -145 gives 160.
std::int32_t PlaySound::ClipNumberFor(std::int32_t dbm) {
    if (dbm >= -1) {
        return 11;
    }
    if (dbm >= -100) {
        return 10 - dbm;
    }
    if (dbm >= -145) {
        // The 5-dB band whose lower edge the value reaches: -101 to -105 gives -105.
        const std::int32_t edge = -100 - ((-dbm - 100 + 4) / 5) * 5;
        return 10 - edge;
    }
    return 160;
}

// Grows with the square of the distance from 10 dBm: -50 gives 60 * 60 / 2 + 200 = 2000 ms, -40
// gives 1450 ms. Clamping first keeps the square within 32 bits.
double PlaySound::IntervalFor(std::int32_t dbm) {
    const std::int32_t clamped = std::clamp(dbm, kLowestDbm, kHighestDbm);
    const std::int32_t a = std::abs(clamped) + 10;
    const std::int32_t square = a * a;
    return (static_cast<double>(square) * 0.25 + 100.0) * 2.0;
}

QUrl PlaySound::ClipSource(std::int32_t clipNumber) {
    return QUrl(QStringLiteral("qrc:/sounds/Sound-%1.wav").arg(clipNumber));
}

QCoro::Task<> PlaySound::InitMediaElement() {
    const std::weak_ptr<char> alive = alive_;
    const std::shared_ptr<platform::SoundOutput> sound = platform_.sound;
    if (!sound || !sound->IsAvailable()) {
        // One line however often a page makes a buzzer: the log keeps each kind to one.
        platform::LogFailure(platform::lcSound(), QtWarningMsg, "no audio output device",
                             QStringLiteral("the signal buzzer stays silent"));
        loadingDone_ = true;
        co_return;
    }
    for (const std::int32_t n : ClipNumbers()) {
        QCoro::Task<std::shared_ptr<platform::SoundClip>> load = sound->LoadAsync(ClipSource(n));
        std::shared_ptr<platform::SoundClip> clip = co_await std::move(load);
        // The buzzer may have been destroyed during the wait, so no member may be touched before
        // this check.
        if (alive.expired()) {
            co_return;
        }
        // A clip that failed stays silent; the others still load.
        clips_[IndexOfClip(n)] = std::move(clip);
    }
    loadingDone_ = true;
}

std::size_t PlaySound::LoadedClipCount() const {
    return static_cast<std::size_t>(std::count_if(
        clips_.begin(), clips_.end(), [](const auto& clip) { return clip != nullptr; }));
}

void PlaySound::SelectStream() {
    // Noted even when the clip is missing, so that a silent beat still keeps the rhythm.
    lastPlay_ = platform_.scheduler->Now();
    const std::shared_ptr<platform::SoundClip>& clip = clips_[IndexOfClip(ClipNumberFor(dbmValue))];
    // A clip not loaded (yet, or at all) keeps this beat silent.
    if (clip) {
        mediaElement.SetSource(clip);
    }
}

void PlaySound::Timer_Tick() {
    SelectStream();
}

void PlaySound::StartPlaying() {
    ++phaseGeneration_;
    sounding_ = true;
    SelectStream();
    timer->Start();
}

void PlaySound::StopPlaying() {
    ++phaseGeneration_;
    sounding_ = false;
    timer->Stop();
    mediaElement.Stop();
}

void PlaySound::ChangeSpeed(std::int32_t dbm) {
    // Stored before the early return below, so the next beat picks its clip from the newest
    // signal.
    dbmValue = std::clamp(dbm, kLowestDbm, kHighestDbm);
    const platform::milliseconds interval = TimerInterval(IntervalFor(dbmValue));
    // Every scan hands in the signal: an unchanged interval leaves the running beat alone, or a
    // pause longer than a scan would never end.
    if (interval == timer->Interval()) {
        return;
    }
    timer->SetInterval(interval);
    if (!sounding_) {
        return;
    }
    // The next play comes one new interval after the last one, not one after this change.
    const qint64 sinceLast =
        lastPlay_.isValid() ? lastPlay_.msecsTo(platform_.scheduler->Now()) : 0;
    // From -50 to -40 dBm, 1200 ms after a play: 1450 - 1200 leaves 250 ms. If the new interval
    // has already passed, the wait is zero.
    const platform::milliseconds wait{std::max<qint64>(0, interval.count() - sinceLast)};
    timer->Stop();
    RearmAfter(wait, ++phaseGeneration_);
}

QCoro::Task<> PlaySound::RearmAfter(platform::milliseconds wait, std::uint64_t generation) {
    const std::weak_ptr<char> alive = alive_;
    QCoro::Task<> pause = platform_.scheduler->Delay(wait);
    co_await std::move(pause);
    // The expiry test must come first, as the other two read members. A differing generation means
    // a later start, stop or speed change has taken over.
    if (alive.expired() || generation != phaseGeneration_ || !sounding_) {
        co_return;
    }
    SelectStream();
    timer->Start();
}

// The new player has no source, so the current sound is cut off and the volume applies from the
// next beat; 25 becomes 0.25.
void PlaySound::ChangeVolume(double percent) {
    mediaElement.Stop();
    mediaElement = MediaElement{nullptr, std::clamp(percent, 0.0, 100.0) / 100.0};
}

} // namespace Tolvane::Audio
