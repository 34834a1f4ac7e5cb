// Themes: finding the theme files, the theme menu, loading and drawing a theme.
//
// The game always has a theme to draw with. When the Gfx folder is missing or holds no theme,
// or a theme file is not a picture the game can read or is too small for the 15 symbols and
// 12 pay labels, the built-in copy of the classic theme stands in and the player is told once
// which file or folder is wrong.
#include <algorithm>
#include <cctype>

#include "assets/themes/BuiltinTheme.h"
#include "core/Themes.h"

#include "spine/Messages.h"

namespace tumblor {

namespace {

constexpr int kMaxThemes = kThemeItems;

// The menu caption of the one item shown when the Gfx folder gives no theme at all.
constexpr const char* kBuiltinCaption = "&Classic (built in)";

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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

}  // namespace

void Themes::LoadThemePicture(const std::string& path) {
    std::optional<Surface> picture = files_.LoadPicture(path);
    // A picture refused for its size says so, rather than that it is no picture.
    std::optional<std::pair<int, int>> claimed;
    if (!picture) claimed = files_.PictureSize(path);
    if (claimed && (claimed->first > kMaxPictureSide || claimed->second > kMaxPictureSide)) {
        const std::string most = std::to_string(kMaxPictureSide);
        problem_ = "The theme picture " + path + " is " + std::to_string(claimed->first) + " x " +
                   std::to_string(claimed->second) + " pixels; at most " + most + " x " + most +
                   "." + kStandsIn;
    } else if (!picture) {
        const std::string why = files_.PictureRefusal(path);
        problem_ = "The theme file " + path + " is not a picture Tumblor can read" +
                   (why.empty() ? "" : ": " + why) + "." + kStandsIn;
    } else if (picture->width < theme::kWidth || picture->height < theme::kHeight) {
        problem_ = "The theme picture " + path + " is " + std::to_string(picture->width) + " x " +
                   std::to_string(picture->height) + " pixels, smaller than the " +
                   std::to_string(theme::kWidth) + " x " + std::to_string(theme::kHeight) +
                   " a theme needs." + kStandsIn;
    } else {
        canvas_.ThemeDC = std::move(*picture);
        return;
    }
    canvas_.ThemeDC = BuiltinTheme();
}

Task Themes::EnumerateThemes() {
    // The listing gives ordinary visible files only; the file name keeps its own letter case,
    // so a theme found as "Gems.THM" is also loaded under that name.
    struct Found {
        std::string name, file;
    };
    std::vector<Found> found;
    for (const std::string& file : files_.List(program_.GfxPath, "*.Thm")) {
        if (!EndsWithIgnoringCase(file, ".Thm")) continue;
        std::string name = file.substr(0, file.size() - 4);
        if (name.empty()) continue;  // ".Thm" alone would be a nameless, captionless item
        found.push_back({std::move(name), file});
    }
    // In the order a person reads them; names that read alike ("Gems" and "gems") by their
    // bytes, so the menu is the same on every start whatever order the folder lists them in.
    std::sort(found.begin(), found.end(), [this](const Found& a, const Found& b) {
        if (const int c = files_.CompareNames(a.name, b.name); c != 0) return c < 0;
        return a.file < b.file;
    });

    if (found.size() > kMaxThemes) {
        co_await TellPlayer(scheduler_, windowing_, "You Have Too Many 'Thm' Files. (Max=10)");
        // The game refuses to start: nothing is saved, and the exit status says it failed.
        windowing_.EndProgram(1);
        scheduler_.Halt();
        co_await Scheduler::Never();
    }

    themeList_.ThemeCount = static_cast<int16>(found.size());
    themeList_.ThemeNames.assign(1, std::string());
    themeFiles_.assign(1, std::string());
    for (int i = 1; i <= themeList_.ThemeCount; ++i) {
        const Found& f = found[static_cast<size_t>(i - 1)];
        themeList_.ThemeNames.push_back(f.name);
        themeFiles_.push_back(f.file);
        const MenuRef item{Menu::MnuWheelTheme, i};
        menus_.SetCaption(item, "&" + f.name);
        menus_.SetVisible(item, true);
        menus_.SetEnabled(item, true);
    }

    if (themeList_.ThemeCount == 0) {
        // No theme file: item 1 stands for the built-in theme, whose name is empty. ThemeCount
        // stays 0, the number of theme files, so the next run still notices a theme file added.
        themeList_.ThemeNames.emplace_back();
        themeFiles_.emplace_back();
        const MenuRef item{Menu::MnuWheelTheme, 1};
        menus_.SetCaption(item, kBuiltinCaption);
        menus_.SetVisible(item, true);
        menus_.SetEnabled(item, true);
        problem_ = "Tumblor found no theme pictures (*.Thm) in the folder " +
                   FolderName(program_.GfxPath) + "." + kStandsIn;
    }
}

void Themes::LoadTheme(const std::string& name) {
    if (name.empty()) {
        canvas_.ThemeDC = BuiltinTheme();
        return;
    }
    for (int i = 1; i <= themeList_.ThemeCount && i < static_cast<int>(themeFiles_.size()); ++i) {
        if (themeList_.ThemeNames[static_cast<size_t>(i)] == name) {
            LoadThemePicture(program_.GfxPath + themeFiles_[static_cast<size_t>(i)]);
            return;
        }
    }
    LoadThemePicture(program_.GfxPath + name + ".Thm");
}

void Themes::DrawThemeArt() {
    for (int r = 0; r < place::kWheelRows; ++r) {
        for (int w = 0; w < kWheels; ++w) {
            const int s = tables_.Strip[GlassRowPlace(wheels_.Stop[static_cast<size_t>(w)], r)][w];
            Draw(canvas_.BufferDC, place::WheelSymbol(w, r).At(), canvas_.ThemeDC,
                 theme::Symbol(0).MovedTo(tables_.SymbolLeft[static_cast<size_t>(s)], 0));
        }
    }
    for (int k = 0; k < 12; ++k)
        Draw(canvas_.BufferDC, place::PayLabel(k).At(), canvas_.ThemeDC, theme::PayLabel(k));
}

Task Themes::RestoreWheelWindow() {
    Draw(canvas_.BufferDC, place::kGlass.At(), canvas_.ItemsDC, sheet::kWheelWindow);
    DrawThemeArt();
    co_await canvas_.BlindWipe(Wipe::Reveal);
}

Task Themes::MnuWheelThemeClick(int index) {
    // Item 1 is shown for the built-in theme when there is no theme file.
    const int items = std::max<int>(themeList_.ThemeCount, 1);
    if (index < 1 || index > items) co_return;
    if (menus_.State({Menu::MnuWheelTheme, index}).checked) co_return;

    menus_.SetChecked({Menu::MnuWheelTheme, index}, true);
    for (int i = 1; i <= kThemeItems; ++i)
        if (i != index && menus_.State({Menu::MnuWheelTheme, i}).checked)
            menus_.SetChecked({Menu::MnuWheelTheme, i}, false);

    co_await ShowTheme(index);
}

Task Themes::ReloadTheme() {
    const int index = themeList_.ThemeIndex;
    if (index < 1 || index > std::max<int>(themeList_.ThemeCount, 1)) co_return;
    co_await ShowTheme(index);
}

Task Themes::ShowTheme(int index) {
    problem_.clear();
    if (themeList_.ThemeCount == 0)
        LoadTheme("");
    else
        LoadThemePicture(program_.GfxPath + themeFiles_[static_cast<size_t>(index)]);
    co_await RestoreWheelWindow();
    themeList_.ThemeIndex = static_cast<int16>(index);

    // A theme that cannot be drawn is told about once, after the wheels show the stand-in.
    if (problem_.empty()) co_return;
    co_await TellPlayer(scheduler_, windowing_, problem_);
    problem_.clear();
}

}  // namespace tumblor
