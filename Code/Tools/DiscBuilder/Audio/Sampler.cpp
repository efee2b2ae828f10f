#include "Tools/DiscBuilder/Audio/Sampler.h"

#include "Tools/DiscBuilder/Build/BuildError.h"
#include "Tools/DiscBuilder/Build/Handle.h"

#include <algorithm>
#include <array>
#include <fluidsynth.h>
#include <mutex>
#include <tuple>

namespace Disc
{
namespace
{
constexpr const char* kSoundFont = ZW_SOUND_FONT;
constexpr int kChannel = 0;
constexpr int kMelodicBank = 0;
constexpr int kDrumBank = 128;
constexpr double kRingOutSeconds = 3.0;
constexpr double kLastFadeSeconds = 0.5;

using Settings = Handle<fluid_settings_t, delete_fluid_settings>;
using Synth = Handle<fluid_synth_t, delete_fluid_synth>;

/// A velocity of 0 lets go of the key, and so sorts before a new stroke at the same time.
struct KeyEvent
{
    std::size_t sample;
    int velocity;
    int key;
};

Settings MakeSettings()
{
    Settings settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Unpacking the whole soundfont takes seconds; one instrument takes a moment.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    return settings;
}

void SelectInstrument(fluid_synth_t& synth, const Track& track)
{
    const int font = fluid_synth_sfload(&synth, kSoundFont, 0);
    if (font == FLUID_FAILED)
        throw BuildError({kSoundFont}, "cannot be loaded");
    const int bank = track.drums ? kDrumBank : kMelodicBank;
    if (fluid_synth_program_select(&synth, kChannel, font, bank, track.program) == FLUID_FAILED)
        throw BuildError({kSoundFont}, "has no program " + std::to_string(track.program));
    fluid_synth_set_interp_method(&synth, kChannel, FLUID_INTERP_HIGHEST);
}

std::vector<KeyEvent> ListEvents(const Track& track)
{
    std::vector<KeyEvent> events;
    for (const Note& note : track.notes)
    {
        events.push_back({ToSamples(note.start), note.velocity, note.key});
        events.push_back({std::max(ToSamples(note.end), ToSamples(note.start) + 1), 0, note.key});
    }
    std::ranges::sort(events, {},
                      [](const KeyEvent& event) { return std::tuple(event.sample, event.velocity, event.key); });
    return events;
}

void Render(fluid_synth_t& synth, std::span<float> out)
{
    // The library adds to its buffers, so one buffer for both sides gets their sum.
    std::array sides = {out.data(), out.data()};
    fluid_synth_process(&synth, static_cast<int>(out.size()), 0, nullptr, sides.size(), sides.data());
}
} // namespace

Wave PlayTrack(const Track& track)
{
    // The library fills its shared tables when the first synthesiser is made, and lets a second use them meanwhile.
    static std::once_flag s_tablesFilled;
    const Settings settings = MakeSettings();
    std::call_once(s_tablesFilled, [&] { delete_fluid_synth(new_fluid_synth(settings.get())); });

    const Synth synth(new_fluid_synth(settings.get()));
    SelectInstrument(*synth, track);

    const std::vector<KeyEvent> events = ListEvents(track);
    Wave wave((events.empty() ? 0 : events.back().sample) + ToSamples(kRingOutSeconds));
    std::size_t done = 0;
    for (const KeyEvent& event : events)
    {
        Render(*synth, std::span(wave).subspan(done, event.sample - done));
        done = event.sample;
        fluid_synth_noteon(synth.get(), kChannel, event.key, event.velocity);
    }
    Render(*synth, std::span(wave).subspan(done));
    FadeOut(wave, kLastFadeSeconds);
    return wave;
}
} // namespace Disc
