// tumblor-sfxgen: synthesises the game's 22 sound cues into the Sfx folder given on the command
// line. Every cue (every take of it) is faded at its ends (except the repeating reel run),
// levelled to its loudness, kept below -6 dBFS by a soft knee so that two cues together never
// reach full scale, and written as 16-bit mono PCM; the takes of a cue follow one another in its
// file, each marked by a cue point. The numbers come from fixed seeds, so every build writes the
// same bytes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/sound/Cues.h"
#include "assets/sound/Finish.h"
#include "assets/sound/Wav.h"

int main(int argc, char** argv) {
    using namespace tumblor::sfx;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumblor-sfxgen SFX-FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const Cue& cue : AllCues()) {
        const auto path = (folder / cue.file).string();
        const Finished f = FinishCue(cue);
        if (!WriteFile(path, EncodeWav(f.pcm, kRate, f.takeStarts))) {
            std::fprintf(stderr, "tumblor-sfxgen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
