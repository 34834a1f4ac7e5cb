// Themes: finding the theme files, the theme menu, loading and drawing a theme.
//
// The game always has a theme to draw with. When the Gfx folder is missing or holds no theme,
// or a theme file is not a picture the game can read or is too small for the 15 symbols and
// 12 pay labels, the built-in copy of the classic theme stands in and the player is told once
// which file or folder is wrong.
#include <algorithm>
#include <cctype>

#include "assets/themes/BuiltinTheme.h"
#include "core/Game.h"

namespace tumblor {

namespace {

constexpr int kMaxThemes = 10;
constexpr int kThemeWidth = 435;  // 15 symbol cells of 29 pixels
constexpr int kThemeHeight = 37;  // symbols 30 high, pay labels 7 high below them

// The menu caption of the one item shown when the Gfx folder gives no theme at all.
constexpr const char* kBuiltinCaption = "&Classic (built in)";

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

bool EndsWithIgnoringCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

Surface BuiltinTheme() {
    const art::Picture p = art::ClassicTheme();
    return Surface(p.width, p.height, p.pixels);
}

// The folder for a message: without its trailing separator.
std::string FolderName(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

constexpr const char* kStandsIn = " The wheels show the built-in Classic theme instead.";

// Put the picture in the file into ThemeDC; on failure the built-in theme and the reason.
void LoadThemePicture(frmTumblor& g, const std::string& path) {
    std::optional<Surface> picture = g.sv.files.LoadPicture(path);
    // A picture refused for its size says so, rather than that it is no picture.
    std::optional<std::pair<int, int>> claimed;
    if (!picture) claimed = g.sv.files.PictureSize(path);
    if (claimed && (claimed->first > kMaxPictureSide || claimed->second > kMaxPictureSide)) {
        const std::string most = std::to_string(kMaxPictureSide);
        g.themeProblem = "The theme picture " + path + " is " + std::to_string(claimed->first) +
                         " x " + std::to_string(claimed->second) + " pixels; at most " + most +
                         " x " + most + "." + kStandsIn;
    } else if (!picture) {
        g.themeProblem =
            "The theme file " + path + " is not a picture Tumblor can read." + kStandsIn;
    } else if (picture->width < kThemeWidth || picture->height < kThemeHeight) {
        g.themeProblem = "The theme picture " + path + " is " + std::to_string(picture->width) +
                         " x " + std::to_string(picture->height) +
                         " pixels, smaller than the 435 x 37 a theme needs." + kStandsIn;
    } else {
        g.ThemeDC = std::move(*picture);
        return;
    }
    g.ThemeDC = BuiltinTheme();
}

}  // namespace

Task frmTumblor::EnumerateThemes() {
    // The listing gives ordinary visible files only; the file name keeps its own letter case,
    // so a theme found as "Gems.THM" is also loaded under that name.
    struct Found {
        std::string name, file;
    };
    std::vector<Found> found;
    for (const std::string& file : sv.files.List(m.GfxPath, "*.Thm")) {
        if (!EndsWithIgnoringCase(file, ".Thm")) continue;
        std::string name = file.substr(0, file.size() - 4);
        if (name.empty()) continue;  // ".Thm" alone would be a nameless, captionless item
        found.push_back({std::move(name), file});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return LessIgnoringCase(a.name, b.name);
    });

    if (found.size() > kMaxThemes) {
        co_await TellPlayer("You Have Too Many 'Thm' Files. (Max=10)");
        // The game refuses to start: nothing is saved, and the exit status says it failed.
        sv.windowing.EndProgram(1);
        scheduler.Halt();
        co_await Scheduler::Never();
    }

    m.ThemeCount = static_cast<int16>(found.size());
    m.ThemeNames.assign(1, std::string());
    themeFiles.assign(1, std::string());
    for (int i = 1; i <= m.ThemeCount; ++i) {
        const Found& f = found[static_cast<size_t>(i - 1)];
        m.ThemeNames.push_back(f.name);
        themeFiles.push_back(f.file);
        const MenuRef item{Menu::MnuWheelTheme, i};
        SetMenuCaption(item, "&" + f.name);
        SetMenuVisible(item, true);
        SetMenuEnabled(item, true);
    }

    if (m.ThemeCount == 0) {
        // No theme file: item 1 stands for the built-in theme, whose name is empty. ThemeCount
        // stays 0, the number of theme files, so the next run still notices a theme file added.
        m.ThemeNames.emplace_back();
        themeFiles.emplace_back();
        const MenuRef item{Menu::MnuWheelTheme, 1};
        SetMenuCaption(item, kBuiltinCaption);
        SetMenuVisible(item, true);
        SetMenuEnabled(item, true);
        themeProblem = "Tumblor found no theme pictures (*.Thm) in the folder " +
                       FolderName(m.GfxPath) + "." + kStandsIn;
    }
}

void frmTumblor::LoadTheme(const std::string& name) {
    if (name.empty()) {
        ThemeDC = BuiltinTheme();
        return;
    }
    for (int i = 1; i <= m.ThemeCount && i < static_cast<int>(themeFiles.size()); ++i) {
        if (m.ThemeNames[static_cast<size_t>(i)] == name) {
            LoadThemePicture(*this, m.GfxPath + themeFiles[static_cast<size_t>(i)]);
            return;
        }
    }
    LoadThemePicture(*this, m.GfxPath + name + ".Thm");
}

void frmTumblor::DrawThemeArt() {
    for (int r = 0; r < 3; ++r) {
        for (int w = 0; w < 3; ++w) {
            int p = m.Stop[static_cast<size_t>(w)];
            for (int step = 0; step <= r; ++step) p = p == 0 ? 19 : p - 1;
            const int s = m.Strip[p][w];
            Copy(BufferDC, 93 + 44 * w, 75 + 30 * r, 29, 30, ThemeDC,
                 m.SymbolLeft[static_cast<size_t>(s)], 0);
        }
    }
    for (int k = 0; k < 12; ++k)
        Copy(BufferDC, 55 + 55 * (k / 6), 10 + 8 * (k % 6), 33, 7, ThemeDC, 33 * k, 30);
}

Task frmTumblor::RestoreWheelWindow() {
    Copy(BufferDC, 83, 71, 137, 98, ItemsDC, 274, 120);
    DrawThemeArt();
    co_await BlindWipe(1);
}

Task frmTumblor::MnuWheelThemeClick(int index) {
    // Item 1 is shown for the built-in theme when there is no theme file.
    const int items = std::max<int>(m.ThemeCount, 1);
    if (index < 1 || index > items) co_return;
    if (MenuState({Menu::MnuWheelTheme, index}).checked) co_return;

    SetMenuChecked({Menu::MnuWheelTheme, index}, true);
    for (int i = 1; i <= kMaxThemes; ++i)
        if (i != index && MenuState({Menu::MnuWheelTheme, i}).checked)
            SetMenuChecked({Menu::MnuWheelTheme, i}, false);

    themeProblem.clear();
    if (m.ThemeCount == 0)
        LoadTheme("");
    else
        LoadThemePicture(*this, m.GfxPath + themeFiles[static_cast<size_t>(index)]);
    co_await RestoreWheelWindow();
    m.ThemeIndex = static_cast<int16>(index);

    // A theme that cannot be drawn is told about once, after the wheels show the stand-in.
    if (themeProblem.empty()) co_return;
    co_await TellPlayer(themeProblem);
    themeProblem.clear();
}

}  // namespace tumblor
