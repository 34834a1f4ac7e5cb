// The sound cues the game loads from its Sfx folder, and the manual shown by the Help menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSfxDir = TUMBLOR_SFX_DIR;

struct Wav {
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0, byteRate = 0;
    std::vector<std::int16_t> samples;
    std::vector<std::size_t> cuePoints;  // sample offsets of the "cue " chunk's points
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
    // The takes of a cue made of several, one after the other; a cue without cue points is one.
    std::vector<Wav> Takes() const {
        std::vector<std::size_t> starts = cuePoints;
        std::sort(starts.begin(), starts.end());
        if (starts.empty() || starts.front() != 0) starts.insert(starts.begin(), 0);
        std::vector<Wav> out;
        for (std::size_t k = 0; k < starts.size(); ++k) {
            Wav t = *this;
            t.cuePoints.clear();
            const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : samples.size();
            t.samples.assign(samples.begin() + static_cast<std::ptrdiff_t>(starts[k]),
                             samples.begin() + static_cast<std::ptrdiff_t>(end));
            out.push_back(std::move(t));
        }
        return out;
    }
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Walks the RIFF chunks; an empty error text means a readable wave with a "fmt " and a "data"
// chunk.
std::string ParseWav(const std::vector<std::uint8_t>& b, Wav& w) {
    if (b.size() < 12) return "shorter than a RIFF header";
    if (std::string(b.begin(), b.begin() + 4) != "RIFF") return "no RIFF tag";
    if (std::string(b.begin() + 8, b.begin() + 12) != "WAVE") return "no WAVE tag";
    if (Le(b, 4, 4) + 8 > b.size()) return "RIFF size beyond the end of the file";
    bool fmt = false, data = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        std::uint32_t size = Le(b, at + 4, 4);
        std::size_t body = at + 8;
        if (body + size > b.size()) return "chunk " + id + " runs past the end";
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<std::uint16_t>(Le(b, body, 2));
            w.channels = static_cast<std::uint16_t>(Le(b, body + 2, 2));
            w.rate = Le(b, body + 4, 4);
            w.byteRate = Le(b, body + 8, 4);
            w.blockAlign = static_cast<std::uint16_t>(Le(b, body + 12, 2));
            w.bits = static_cast<std::uint16_t>(Le(b, body + 14, 2));
            fmt = true;
        } else if (id == "cue " && size >= 4) {
            const std::uint32_t points = Le(b, body, 4);
            if (4 + 24 * static_cast<std::uint64_t>(points) > size)
                return "cue points past the chunk";
            for (std::uint32_t k = 0; k < points; ++k)
                w.cuePoints.push_back(Le(b, body + 4 + 24 * k + 20, 4));
        } else if (id == "data" && fmt) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(Le(b, body + i, 2)));
            data = true;
        }
        at = body + size + (size & 1);
    }
    if (!fmt) return "no fmt chunk";
    if (!data) return "no data chunk after the fmt chunk";
    return {};
}

Wav Load(const std::string& file) {
    Wav w;
    std::string error = ParseWav(ReadBytes(kSfxDir / file), w);
    EXPECT_EQ(error, "") << file;
    return w;
}

struct CueCase {
    const char* file;
    double minSeconds, maxSeconds;  // how long the moment it plays in allows it to last
    bool loops;
};

constexpr double kCycle = 0.392;  // one turn of the siren lamp

const CueCase kCues[] = {
    {"Activate.wav", 0.1, 0.6, false},
    {"CircHigh.wav", 0.02, 0.0999, false},  // inside the 100 ms half of a lamp blink
    {"CircLow.wav", 0.02, 0.0999, false},
    {"Click.wav", 0.01, 0.15, false},
    {"Coin.wav", 0.4, 1.5, false},
    {"Congrats.wav", 0.8, 2.5, false},
    {"Door.wav", 0.3, 1.2, false},   // the quit waits one second after it
    {"Lever.wav", 0.6, 1.0, false},  // the lever animation takes 870 ms
    {"Mania.wav", 0.6, 2.5, false},
    {"NoMoney.wav", 0.8, 3.0, false},
    {"Pay.wav", 0.05, 0.3, false},  // one per payout coin, 145 ms apart
    {"Pick.wav", 0.1, 0.6, false},
    {"Siren4.wav", 4 * kCycle * 0.95, 4 * kCycle * 1.05, false},
    {"Siren8.wav", 8 * kCycle * 0.95, 8 * kCycle * 1.05, false},
    {"Tick.wav", 0.01, 0.1199, false},  // one per 120 ms lamp step
    {"WhlRun.wav", 0.3, 1.5, true},
    {"WinHigh.wav", 0.8, 1.4, false},  // the big-win lamp flashes 14 x 80 ms
    {"WinLow.wav", 1.0, 1.6, false},   // the Winner banner flashes 16 x 80 ms
    {"Wrong.wav", 0.1, 0.6, false},
    {"klonk1.wav", 0.08, 0.6, false},
    {"klonk2.wav", 0.08, 0.6, false},
    {"klonk3.wav", 0.08, 0.6, false},
};

void PrintTo(const CueCase& c, std::ostream* os) {
    *os << c.file;
}

// How far the loop point of a repeating cue jumps, against the typical step between samples.
struct Seam {
    double jump, typicalStep;
};

Seam LoopSeam(const Wav& w) {
    double sum = 0;
    for (std::size_t i = 1; i < w.samples.size(); ++i) {
        double d = w.samples[i] - w.samples[i - 1];
        sum += d * d;
    }
    return {std::abs(static_cast<double>(w.samples.front()) - w.samples.back()),
            std::sqrt(sum / static_cast<double>(w.samples.size() - 1))};
}

class SoundCue : public testing::TestWithParam<CueCase> {};

TEST_P(SoundCue, IsA16BitMonoPcmWave) {
    const CueCase& c = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(kSfxDir / c.file)) << c.file;
    Wav w = Load(c.file);
    EXPECT_EQ(w.format, 1) << "PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.byteRate, w.rate * 2);
    EXPECT_FALSE(w.samples.empty());
}

TEST_P(SoundCue, LastsAsLongAsItsMomentInTheGame) {
    const CueCase& c = GetParam();
    for (const Wav& take : Load(c.file).Takes()) {
        EXPECT_GE(take.Seconds(), c.minSeconds) << c.file;
        EXPECT_LE(take.Seconds(), c.maxSeconds) << c.file;
    }
}

TEST_P(SoundCue, NeverReachesFullScale) {
    Wav w = Load(GetParam().file);
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 32767 / 4) << "levelled to a sensible loudness";
}

TEST_P(SoundCue, SoundsWithinFiveMillisecondsOfItsStart) {
    for (const Wav& w : Load(GetParam().file).Takes()) {
        const std::size_t window = w.rate * 5 / 1000;
        std::size_t first = w.samples.size();
        for (std::size_t i = 0; i < w.samples.size(); ++i) {
            if (std::abs(static_cast<int>(w.samples[i])) >= 328) {  // -40 dBFS
                first = i;
                break;
            }
        }
        EXPECT_LE(first, window);
    }
}

// A cue played once fades to silence; the repeating wheel run instead carries on from its last
// sample into its first as smoothly as from any sample to the next.
TEST_P(SoundCue, EndsWithoutAClick) {
    const CueCase& c = GetParam();
    for (const Wav& w : Load(c.file).Takes()) {
        ASSERT_GT(w.samples.size(), 2u);
        if (c.loops) {
            Seam seam = LoopSeam(w);
            EXPECT_LE(seam.jump, 2 * seam.typicalStep)
                << "last sample " << w.samples.back() << ", first " << w.samples.front();
        } else {
            EXPECT_LE(std::abs(static_cast<int>(w.samples.back())), 100);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllCues, SoundCue, testing::ValuesIn(kCues),
                         [](const testing::TestParamInfo<CueCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// The strongest period between 2.5 and 10 ms of the first 100 ms after the strike.
double KlonkPitch(const Wav& w) {
    const std::size_t from = w.rate / 100, to = w.rate / 10;
    double bestScore = -1;
    std::size_t bestLag = 0;
    for (std::size_t lag = w.rate / 400; lag <= w.rate / 100; ++lag) {
        double r = 0;
        for (std::size_t i = from; i < to && i + lag < w.samples.size(); ++i)
            r += static_cast<double>(w.samples[i]) * w.samples[i + lag];
        if (r > bestScore) {
            bestScore = r;
            bestLag = lag;
        }
    }
    return bestLag ? static_cast<double>(w.rate) / static_cast<double>(bestLag) : 0.0;
}

TEST(SoundCues, TheWheelStopsClimbFromWheelZeroToWheelTwo) {
    double p1 = KlonkPitch(Load("klonk1.wav"));
    double p2 = KlonkPitch(Load("klonk2.wav"));
    double p3 = KlonkPitch(Load("klonk3.wav"));
    EXPECT_LT(p1 * 1.05, p2);
    EXPECT_LT(p2 * 1.05, p3);
}

// The strongest frequency between 2 and 8 kHz of the first 50 ms: the coin's ring.
double RingPitch(const Wav& w) {
    const std::size_t n = std::min<std::size_t>(w.samples.size(), w.rate / 20);
    double best = -1, bestF = 0;
    for (double f = 2000; f <= 8000; f += 10) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double ph = 2 * 3.141592653589793 * f * static_cast<double>(i) / w.rate;
            re += w.samples[i] * std::cos(ph);
            im += w.samples[i] * std::sin(ph);
        }
        if (re * re + im * im > best) {
            best = re * re + im * im;
            bestF = f;
        }
    }
    return bestF;
}

// Coins paid out one after another are not one sound over and over: the payout cue holds several
// takes, each another coin, with its own pitch and its own bounces.
TEST(SoundCues, EveryPaidCoinIsATakeOfItsOwn) {
    const std::vector<Wav> takes = Load("Pay.wav").Takes();
    ASSERT_GE(takes.size(), 4u);
    std::vector<double> pitches;
    for (const Wav& t : takes) pitches.push_back(RingPitch(t));
    for (std::size_t a = 0; a < takes.size(); ++a) {
        for (std::size_t b = a + 1; b < takes.size(); ++b) {
            // No two takes are the same samples, nor the same coin a little louder or softer.
            const std::size_t n = std::min(takes[a].samples.size(), takes[b].samples.size());
            double ab = 0, aa = 0, bb = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const double x = takes[a].samples[i], y = takes[b].samples[i];
                ab += x * y;
                aa += x * x;
                bb += y * y;
            }
            EXPECT_LT(ab / std::sqrt(aa * bb), 0.9) << "takes " << a << " and " << b;
        }
    }
    const auto [low, high] = std::minmax_element(pitches.begin(), pitches.end());
    EXPECT_GT(*high / *low, 1.03) << "the coins ring at different pitches";
}

TEST(SoundCues, EveryBuildWritesTheSameFiles) {
    const auto again = std::filesystem::path(testing::TempDir()) / "tumblor-sfx-again";
    std::filesystem::remove_all(again);
    const std::string command =
        std::string("\"") + TUMBLOR_SFXGEN + "\" \"" + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const CueCase& c : kCues)
        EXPECT_EQ(ReadBytes(again / c.file), ReadBytes(kSfxDir / c.file)) << c.file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(again),
                            std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(std::size(kCues)))
        << "the generator writes the game's cues and nothing else";
    std::filesystem::remove_all(again);
}

// The Manual window wraps the text at its own width, so the manual is written as paragraphs: one
// line each, blank lines between them, list items as lines of their own. A line broken by hand in
// the middle of a sentence would end in a ragged short line in the window.
TEST(Manual, IsPlainAsciiWrittenAsParagraphsThatTheWindowWraps) {
    std::ifstream in(TUMBLOR_MANUAL, std::ios::binary);
    ASSERT_TRUE(in) << TUMBLOR_MANUAL;
    std::vector<std::string> lines;
    std::string line;
    std::size_t characters = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        characters += line.size();
        for (unsigned char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F)
                << "line " << lines.size() + 1 << " has byte " << static_cast<int>(c);
        lines.push_back(line);
    }
    EXPECT_GT(characters, 0u);

    auto isHeading = [](const std::string& l) {
        // "CONTENTS", "5. WHAT PAYS", "TUMBLOR": no small letters.
        return std::none_of(l.begin(), l.end(), [](unsigned char c) { return std::islower(c); });
    };
    auto isItem = [](const std::string& l) {
        // " - a point", " 1. a step", "10. a part of the contents"
        std::size_t i = l.find_first_not_of(' ');
        if (i == std::string::npos) return false;
        if (l.compare(i, 2, "- ") == 0) return true;
        std::size_t j = l.find_first_not_of("0123456789", i);
        return j != i && j != std::string::npos && l.compare(j, 2, ". ") == 0;
    };
    for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
        const std::string& a = lines[n];
        const std::string& b = lines[n + 1];
        if (a.empty() || b.empty()) continue;
        const std::string where = "lines " + std::to_string(n + 1) + " and " +
                                  std::to_string(n + 2) + ": \"" + a + "\" / \"" + b + "\"";
        // A sentence never goes on in the next line.
        EXPECT_FALSE(std::islower(static_cast<unsigned char>(b[0]))) << where;
        // A list item is one line: nothing indented follows it but the next item.
        if (isItem(a) && b[0] == ' ') {
            EXPECT_TRUE(isItem(b)) << where;
        }
        // A paragraph ends its line with its last sentence, or leads into what follows with a
        // colon.
        if (!isHeading(a) && !isItem(a) && a[0] != ' ') {
            EXPECT_NE(std::string(".!?:").find(a.back()), std::string::npos) << where;
        }
    }
}

}  // namespace
