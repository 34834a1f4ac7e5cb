// The Help menu: the Manual window and the About window.
#include <cstddef>
#include <functional>
#include <string>

#include "dialogs/Help.h"

namespace tumblor {

std::string ManualWindowText(std::optional<std::string> content, const std::string& path) {
    if (!content)
        return "The manual could not be found or read: " + path + " is missing or unreadable.";
    if (content->size() <= kManualLimit) return std::move(*content);
    // Cut at the start of a character, so the last line does not end in half a character (a
    // character has at most 3 bytes after its first; a file that is not text is cut at the limit).
    std::size_t cut = kManualLimit;
    while (cut > kManualLimit - 3 && (static_cast<unsigned char>((*content)[cut]) & 0xC0) == 0x80)
        --cut;
    content->resize(cut);
    if (!content->empty() && content->back() != '\n') *content += '\n';
    *content += "[The manual is longer than " + std::to_string(kManualLimit / kMiB) +
                " MiB; only its beginning is shown.]";
    return std::move(*content);
}

void HelpWindows::ManualCommand() {
    const std::string path = program_.ProgramFolder + "/manual.txt";
    // A few bytes past the limit tell a longer file, and where a character is cut; nothing more
    // of the file is read, however large it is.
    windowing_.ShowManual(ManualWindowText(files_.ReadStart(path, kManualLimit + 4), path));
}

Task HelpWindows::AboutCommand() {
    const AboutContent content{"Version " + program_.ProgramVersion + TUMBLOR_NOTICE,
                               TUMBLOR_MAIL_LINK, TUMBLOR_WEB_LINK};
    std::function<void(std::function<void(bool)>)> open =
        [this, &content](const std::function<void(bool)>& done) {
            windowing_.OpenAbout(content, [done] { done(true); });
        };
    co_await scheduler_.External<bool>(std::move(open));
}

}  // namespace tumblor
