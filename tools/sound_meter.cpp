// sound-meter: measures the game's sound cues and recorded mixes and prints a table.
//
//   sound-meter [--check] SFX-FOLDER | CUE.wav ...     every cue: length, peak, loudness
//                                                      (BS.1770), share above 250 Hz, the
//                                                      seam of a repeating cue
//   sound-meter --mix [--check] MIX.wav ...            a recorded mix: length, peak, loudness,
//                                                      samples at full scale
//
// A cue made of several takes (cue points in its file) gets a row for each take. With --check it
// ends with status 1 when something is out of bounds: a sample at full scale, a cue's loudness
// outside the game's range or out of its place in it (the big moments at the top, the small ticks
// at the bottom), less than half of a cue's A-weighted energy above 250 Hz, a repeating cue that
// jumps or changes level where it starts again; for a mix, any sample at full scale.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound/Cues.h"
#include "assets/sound/Meter.h"

namespace fs = std::filesystem;
using namespace tumblor::sfx;

namespace {

// One decoded file, filled by Read and cut into takes by MeasureCues. A frame holds one sample for
// each channel, and takes counts in frames, so a take's start must be multiplied by channels to
// index samples. Frames() gives 0 while channels is still 0, which avoids a division by zero.
struct Sound {
    std::vector<float> samples;  // interleaved
    int rate = 0, channels = 0;
    std::vector<std::size_t> takes;  // first frame of each take, from the file's cue points
    std::size_t Frames() const {
        return channels ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

// Decodes the whole file to floats and collects the take starts. False means the file could not be
// opened, and out is then untouched. On success takes is sorted and starts with 0, so MeasureCues
// can end each take where the next begins.
bool Read(const fs::path& path, Sound& out) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return false;
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.samples.resize(static_cast<std::size_t>(info.frames) *
                       static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_float(f, out.samples.data(), info.frames);
    // A read may deliver fewer frames than the header announced. Cutting back to the count that
    // arrived keeps Frames() true and stops leftover zeros from being measured as silence.
    out.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
    std::uint32_t count = 0;
    if (sf_command(f, SFC_GET_CUE_COUNT, &count, sizeof(count)) && count > 0) {
        SF_CUES cues{};
        if (sf_command(f, SFC_GET_CUE, &cues, sizeof(cues))) {
            // SF_CUES has room for 100 points, so the loop stops there whatever count the file
            // gives.
            for (std::uint32_t i = 0; i < cues.cue_count && i < 100; ++i)
                out.takes.push_back(cues.cue_points[i].sample_offset);
        }
    }
    sf_close(f);
    std::sort(out.takes.begin(), out.takes.end());
    // Sound before the first cue point is a take too: points at 4800 and 9600 give takes at 0,
    // 4800 and 9600. A file without cue points becomes a single take from frame 0.
    if (out.takes.empty() || out.takes.front() != 0) out.takes.insert(out.takes.begin(), 0);
    return true;
}

// Averages the channels of frames first up to, but not including, end. A stereo frame of 0.5 and
// -0.1 becomes 0.2, so the result cannot be louder than the loudest channel, and opposite signals
// cancel.
std::vector<float> Mono(const Sound& s, std::size_t first, std::size_t end) {
    std::vector<float> m;
    const auto ch = static_cast<std::size_t>(s.channels);
    for (std::size_t i = first; i < end; ++i) {
        double sum = 0;
        for (std::size_t c = 0; c < ch; ++c) sum += s.samples[i * ch + c];
        m.push_back(static_cast<float>(sum / static_cast<double>(ch)));
    }
    return m;
}

// Returns text so that the tables can pad numbers and infinities alike with %s. Infinity is
// spelled out here, not left to the C library: -23.456 with one decimal gives "-23.5", minus
// infinity gives "-inf".
std::string Fixed(double v, int decimals) {
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

// The figures of one take. cue is null when FindCue has no entry for the file name, so test it
// before use. share is a fraction from 0 to 1, turned into a percentage only for output.
struct Row {
    std::string name;
    const Cue* cue;
    double seconds, peakDb, lufs, share, flatness;
    std::size_t clipped;
    bool loop;
    meter::Seam seam;
};

// Works in three passes: measure every take, print the table, then judge. Judging has to wait
// because big and small cues are compared with the rows of all the other files. An unreadable file
// adds a fault but no row.
int MeasureCues(const std::vector<fs::path>& files, bool check) {
    std::vector<Row> rows;
    std::vector<std::string> faults;
    for (const fs::path& path : files) {
        Sound s;
        if (!Read(path, s)) {
            faults.push_back(path.string() + ": not a sound file");
            continue;
        }
        const std::string file = path.filename().string();
        const Cue* cue = FindCue(file);
        const bool loop = cue && cue->loop;
        for (std::size_t t = 0; t < s.takes.size(); ++t) {
            const std::size_t first = s.takes[t];
            const std::size_t end = t + 1 < s.takes.size() ? s.takes[t + 1] : s.Frames();
            // Two cue points at the same frame, or a file without frames, give an empty take. It
            // is skipped before anything is measured, but keeps its number: takes at 0, 4800 and
            // 4800 show up as #1 and #3.
            if (first >= end) continue;
            const std::vector<float> m = Mono(s, first, end);
            // The values fill Row in the order its members are declared. Most are doubles, so
            // swapping two members there would compile and put figures in the wrong columns.
            Row r{file,
                  cue,
                  static_cast<double>(m.size()) / s.rate,
                  meter::Db(meter::Peak(m)),
                  meter::Loudness(m, s.rate, loop),
                  meter::ShareAbove(m, s.rate, 250.0),
                  meter::Flatness(m),
                  meter::ClippedSamples(m),
                  loop,
                  meter::LoopSeam(m, s.rate)};
            if (s.takes.size() > 1) r.name += " #" + std::to_string(t + 1);
            rows.push_back(r);
        }
    }

    std::printf("%-16s %8s %10s %8s %10s %9s  %s\n", "cue", "length s", "peak dBFS", "LUFS",
                ">250 Hz %", "flatness", "loop seam");
    double loudest = -1e9, quietest = 1e9;
    for (const Row& r : rows) {
        std::string seam;
        if (r.loop)
            seam = Fixed(r.seam.jumpInSteps, 2) + " steps, " + Fixed(r.seam.levelDb, 1) +
                   " dB (elsewhere " + Fixed(r.seam.usualLevelDb, 1) + ")";
        std::printf("%-16s %8.3f %10s %8s %10s %9s  %s\n", r.name.c_str(), r.seconds,
                    Fixed(r.peakDb, 1).c_str(), Fixed(r.lufs, 1).c_str(),
                    Fixed(100.0 * r.share, 1).c_str(), Fixed(r.flatness, 3).c_str(), seam.c_str());
        loudest = std::max(loudest, r.lufs);
        quietest = std::min(quietest, r.lufs);
    }
    if (!rows.empty())
        std::printf("loudness from %s to %s LUFS: a spread of %s dB (the game's range: %s .. %s)\n",
                    Fixed(quietest, 1).c_str(), Fixed(loudest, 1).c_str(),
                    Fixed(loudest - quietest, 1).c_str(), Fixed(kQuietestLufs, 0).c_str(),
                    Fixed(kLoudestLufs, 0).c_str());

    for (const Row& r : rows) {
        const std::string& n = r.name;
        if (r.clipped)
            faults.push_back(n + ": " + std::to_string(r.clipped) + " samples at full scale");
        // Asking for "not inside the range" also catches a loudness that is not a number, which
        // would slip through two separate tests for too low and too high. Both limits themselves
        // pass.
        if (!(r.lufs >= kQuietestLufs && r.lufs <= kLoudestLufs))
            faults.push_back(n + ": loudness " + Fixed(r.lufs, 1) + " LUFS outside the range");
        if (r.share < 0.5)
            faults.push_back(n + ": only " + Fixed(100 * r.share, 1) + " % above 250 Hz");
        // The level step at the seam is judged against the cue's own usual variation. With a usual
        // 1.2 dB, a step of -1.8 dB is a fault and one of 1.6 dB is not.
        if (r.loop &&
            (r.seam.jumpInSteps > 2.0 || std::fabs(r.seam.levelDb) > r.seam.usualLevelDb + 0.5))
            faults.push_back(n + ": the loop jumps where it starts again");
        // Plain and unknown cues are done here, so a check meant for every row must come before
        // this line.
        if (!r.cue || r.cue->weight == Weight::Plain) continue;
        // The big moments stand above every other cue, the small ticks below every other.
        const bool big = r.cue->weight == Weight::Big;
        // out counts the rows on the wrong side and worst keeps the furthest one. For a big cue at
        // -20 LUFS with plain ones at -18 and -16, out is 2 and worst is the one at -16. Equal
        // loudness is no fault. Each take counts as a row of its own.
        int out = 0;
        const Row* worst = nullptr;
        for (const Row& o : rows) {
            if (!o.cue || o.cue->weight == r.cue->weight) continue;
            if (big ? o.lufs > r.lufs : o.lufs < r.lufs) {
                ++out;
                if (!worst || (big ? o.lufs > worst->lufs : o.lufs < worst->lufs)) worst = &o;
            }
        }
        if (worst)
            faults.push_back(
                n + (big ? ": a big moment quieter than " : ": a small tick louder than ") +
                std::to_string(out) + " other cues (" + worst->name + " at " +
                Fixed(worst->lufs, 1) + ")");
    }
    // The faults are listed with or without --check; the option changes only the label and the
    // exit status.
    for (const std::string& f : faults) std::printf("%s: %s\n", check ? "FAIL" : "note", f.c_str());
    return check && !faults.empty() ? 1 : 0;
}

// Judges each mix alone, so its row and faults are printed as soon as it is read. The interleaved
// samples are measured with all their channels, not averaged by Mono, and cue points play no part.
int MeasureMixes(const std::vector<fs::path>& files, bool check) {
    std::printf("%-16s %9s %9s %10s %8s %11s %11s %8s\n", "mix", "length s", "channels",
                "peak dBFS", "LUFS", "max M LUFS", ">-1.1 dBFS", "clipped");
    int faults = 0;
    for (const fs::path& path : files) {
        Sound s;
        if (!Read(path, s)) {
            std::printf("%s: not a sound file\n", path.c_str());
            ++faults;
            continue;
        }
        const meter::ProgramLoudness p = meter::Program(s.samples, s.channels, s.rate);
        const std::size_t clipped = meter::ClippedSamples(s.samples);
        // Where the game's limiter held the mix down: within 0.1 dB of its -1 dBFS ceiling.
        const auto held = std::count_if(s.samples.begin(), s.samples.end(),
                                        [](float v) { return std::fabs(v) >= 0.8810f; });
        // held is information only and never counts as a fault. It counts samples, not frames, so
        // one stereo frame can add two. It is a signed iterator difference, hence %td beside the
        // %zu of clipped.
        std::printf("%-16s %9.1f %9d %10s %8s %11s %11td %8zu\n", path.filename().c_str(),
                    static_cast<double>(s.Frames()) / s.rate, s.channels,
                    Fixed(meter::Db(meter::Peak(s.samples)), 2).c_str(),
                    Fixed(p.integrated, 1).c_str(), Fixed(p.maxMomentary, 1).c_str(), held,
                    clipped);
        if (clipped) {
            std::printf("%s: %s: %zu samples at full scale\n", check ? "FAIL" : "note",
                        path.filename().c_str(), clipped);
            ++faults;
        }
        // An empty recording has no samples to clip and would otherwise pass the check.
        if (s.Frames() == 0) {
            std::printf("%s: %s: nothing recorded\n", check ? "FAIL" : "note",
                        path.filename().c_str());
            ++faults;
        }
    }
    return check && faults ? 1 : 0;
}

}  // namespace

// Options may stand anywhere among the paths, as measuring starts after all arguments are read.
// Status 2 means there was nothing to measure, 1 that a check failed.
int main(int argc, char** argv) {
    bool mix = false, check = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mix") == 0) {
            mix = true;
        } else if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (fs::is_directory(argv[i])) {
            // Directory order is unspecified, so each folder's files are sorted to give the same
            // table every run. They are sorted apart from the rest, which keeps the order of the
            // arguments. Subfolders are not searched, and the extension must be exactly ".wav".
            std::vector<fs::path> in;
            for (const auto& e : fs::directory_iterator(argv[i]))
                if (e.path().extension() == ".wav") in.push_back(e.path());
            std::sort(in.begin(), in.end());
            files.insert(files.end(), in.begin(), in.end());
        } else {
            // Whatever is neither option nor folder lands here, with any extension. A missing file
            // or mistyped option is then reported when Read cannot open it.
            files.emplace_back(argv[i]);
        }
    }
    // A folder without .wav files also ends here.
    if (files.empty()) {
        std::fprintf(stderr,
                     "usage: sound-meter [--check] SFX-FOLDER | CUE.wav ...\n"
                     "       sound-meter --mix [--check] MIX.wav ...\n");
        return 2;
    }
    return mix ? MeasureMixes(files, check) : MeasureCues(files, check);
}
