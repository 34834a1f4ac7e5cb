// Sound cues: the device opens at the first activation, PlaySfx is the one way to play a cue.
#include <array>

#include "core/Sound.h"

namespace tumblor {

namespace {
struct CueFile {
    Cue cue;
    const char* file;
};
constexpr std::array<CueFile, kCueCount> kCueFiles{{
    {Activate, "Activate.wav"}, {CircHigh, "CircHigh.wav"}, {CircLow, "CircLow.wav"},
    {Click, "Click.wav"},       {Coin, "Coin.wav"},         {Congrats, "Congrats.wav"},
    {Door, "Door.wav"},         {Lever, "Lever.wav"},       {Mania, "Mania.wav"},
    {NoMoney, "NoMoney.wav"},   {Pay, "Pay.wav"},           {Pick, "Pick.wav"},
    {Siren4, "Siren4.wav"},     {Siren8, "Siren8.wav"},     {Tick, "Tick.wav"},
    {WhlRun, "WhlRun.wav"},     {WinHigh, "WinHigh.wav"},   {WinLow, "WinLow.wav"},
    {Wrong, "Wrong.wav"},       {klonk1, "klonk1.wav"},     {klonk2, "klonk2.wav"},
    {klonk3, "klonk3.wav"},
}};
static_assert(kCueFiles.size() == 22, "the machine has 22 sound cues");
constexpr bool CuesInOrder() {
    for (size_t i = 0; i < kCueFiles.size(); ++i)
        if (kCueFiles[i].cue != static_cast<Cue>(i)) return false;
    return true;
}
static_assert(CuesInOrder(), "the cue table is in cue-number order");
}  // namespace

void Sound::SoundStartup() {
    device_.Attach(windowing_.NativeHandle());
    sound_.SoundAvailable = device_.Open() <= 0;
    if (!sound_.SoundAvailable) return;
    // Loaded whatever the sound switch says, so switching sound on later works at once.
    for (const CueFile& c : kCueFiles) device_.Load(c.cue, program_.SfxPath + c.file);
}

void Sound::PlaySfx(int cue, CueMode mode) {
    if (!sound_.SoundAvailable || preferences_.SoundSetting != 1) return;
    if (mode == CueMode::Loop)
        device_.PlayLoop(cue);
    else if (mode == CueMode::StopLoop)
        device_.StopLoop(cue);
    else
        device_.Play(cue);  // any other mode plays once
}

void Sound::SoundShutdown() {
    if (sound_.SoundAvailable) device_.Close();
}

}  // namespace tumblor
