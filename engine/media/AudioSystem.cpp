/*
 * Drives playback and keeps a log of what was started. Sources add themselves when created and
 * report their plays through record(), which copies the state of source, listener and clocks, so
 * later changes do not alter an entry. Once a frame the known sources are advanced by unscaled
 * time. Queries about past plays read the log, while playing() and describe() ask the live
 * sources.
 */
#include "engine/media/AudioSystem.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Describe.h"

namespace engine {
AudioSystem& AudioSystem::get() { return App::current().system<AudioSystem>(); }

void AudioSystem::add(AudioSource& source) {
    // Adding a known source again must change nothing, or it would be advanced twice a frame and
    // listed twice.
    for (const auto& known : sources_)
        if (known.is(&source)) return;
    sources_.emplace_back(source);
}

void AudioSystem::record(const AudioSource& source, const std::string& clip, float volume, bool oneShot) {
    AudioPlay play;
    play.source = source.name();
    play.clip = clip;
    play.volume = volume;
    play.pitch = source.pitch();
    play.oneShot = oneShot;
    play.loop = !oneShot && source.loop();
    play.muted = source.mute();
    play.listenerVolume = AudioListener::volume;
    // The listener volume is stored as set but clamped for this product: a source at 0.5 under a
    // listener at 2 logs 2 and is audible at 0.5.
    play.audible = source.mute() || AudioListener::pause ? 0.f : volume * std::clamp(AudioListener::volume, 0.f, 1.f);
    play.gameTime = Time::time();
    play.realTime = Time::realtimeSinceStartup();
    plays_.push_back(std::move(play));
    ++totalPlays_;
    // Only the oldest entry goes, and the total has already been raised, so totalPlays() can
    // exceed the size of the log. clearPlays() leaves the total as it is too.
    if (plays_.size() > kKeptPlays) plays_.pop_front();
}

std::vector<AudioPlay> AudioSystem::playsOf(std::string_view clip) const {
    std::vector<AudioPlay> out;
    for (const AudioPlay& p : plays_)
        if (p.clip == clip) out.push_back(p);
    return out;
}

int AudioSystem::count(std::string_view clip) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; }));
}

std::vector<AudioSource*> AudioSystem::playing() const {
    std::vector<AudioSource*> out;
    for (const auto& ref : sources_)
        if (AudioSource* s = ref.get(); s && s->isPlaying()) out.push_back(s);
    return out;
}

void AudioSystem::frameBegin() {
    // References whose source is gone are dropped first, which keeps the list from growing as
    // sources come and go.
    std::erase_if(sources_, [](const Ref<AudioSource>& ref) { return !ref; });
    const float step = Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i].get()) s->advance(step);
}

void AudioSystem::describe(std::ostream& out) const {
    out << "audio:";
    if (AudioListener::pause) out << " paused";
    if (AudioListener::volume != 1.f) out << " listener volume " << describeNumber(AudioListener::volume);
    out << "\n";
    const auto sounding = playing();
    if (sounding.empty()) out << "  nothing playing\n";
    for (const AudioSource* s : sounding) {
        const std::string level = s->mute() ? std::string("muted") : "volume " + describeNumber(s->audibleVolume());
        // A source can be sounding through one-shots alone, in which case its own clip gets no
        // line; with both, it gets a line for each.
        if (const AudioClip* clip = s->clip(); clip && s->isClipPlaying())
            out << "  " << s->name() << ": " << clip->name << (s->loop() ? " (loop, " : " (") << level << ")\n";
        for (const std::string& shot : s->oneShotsPlaying())
            out << "  " << s->name() << ": " << shot << " (one-shot, " << level << ")\n";
    }
}

}  // namespace engine
