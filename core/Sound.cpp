// Sound cues: the device opens at the first activation, PlaySfx is the one way to play a cue.
#include <array>

#include "core/Game.h"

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

void frmTumblor::SoundStartup() {
    sv.sound.Attach(sv.windowing.NativeHandle());
    m.SoundAvailable = sv.sound.Open() <= 0;
    if (!m.SoundAvailable) return;
    // Loaded whatever the sound switch says, so switching sound on later works at once.
    for (const CueFile& c : kCueFiles) sv.sound.Load(c.cue, m.SfxPath + c.file);
}

void frmTumblor::PlaySfx(int cue, CueMode mode) {
    if (!m.SoundAvailable || m.SoundSetting != 1) return;
    if (mode == CueMode::Loop)
        sv.sound.PlayLoop(cue);
    else if (mode == CueMode::StopLoop)
        sv.sound.StopLoop(cue);
    else
        sv.sound.Play(cue);  // any other mode plays once
}

void frmTumblor::SoundShutdown() {
    if (m.SoundAvailable) sv.sound.Close();
}

}  // namespace tumblor
