// The engine's platform services in a web page, each a thin hand-over to the page's script.
#include "platform/web/WebServices.h"

#include <algorithm>
#include <cmath>

#include "base/Surface.h"
#include "platform/web/Bridge.h"

namespace tumblor::web {

// --- Time ---

std::int64_t WebClock::PageNs() {
    // The page counts in fractional milliseconds; rounding to the nearest nanosecond turns 16.7 ms
    // into 16,700,000.
    return std::llround(tumblor_page_now_ms() * 1e6);
}

// Gives the stored reading, not the page's present time: only Catch and WakeAt move it, so
// everything that asks between two of those calls gets the same moment.
std::int64_t WebClock::NowNs() {
    return now_;
}

double WebClock::SecondsSinceMidnight() {
    return tumblor_page_seconds_since_midnight();
}

void WebClock::Catch() {
    // The maximum keeps the clock from running backwards when its reading is already ahead of the
    // page, as an exact clock's can be after a wake handled early.
    now_ = std::max(now_, PageNs());
}

void WebClock::WakeAt(std::int64_t atNs) {
    // An exact clock jumps to the deadline itself, however late the page calls. A deadline already
    // behind the reading leaves it as it is: at 500 ms, a wake for 300 ms still reads 500.
    if (exact_)
        now_ = std::max(now_, atNs);
    else
        Catch();
}

std::int64_t WebClock::PageNsOf(std::int64_t atNs) const {
    // With an exact clock at 100 ms and the page at 130 ms, the moment 150 ms is the page's 180
    // ms.
    return exact_ ? atNs + (PageNs() - now_) : atNs;
}

void WebWake::RequestWake(std::int64_t atNs) {
    // Holds only the latest request; a new one overwrites the one before.
    requested = atNs;
    tumblor_page_request_wake(static_cast<double>(atNs) / 1e6);
}

// --- The canvas ---

void WebDisplay::SurfaceChanged(const Surface& window) {
    // Without changed rectangles or pixels the page is not called at all.
    if (window.changed.empty() || window.pixels.empty()) return;
    std::vector<int> rects;
    rects.reserve(window.changed.size() * 4);
    for (const Rect& r : window.changed) {
        rects.push_back(r.x);
        rects.push_back(r.y);
        rects.push_back(r.w);
        rects.push_back(r.h);
    }
    // The rectangles go over flat, four ints each, but the count is of rectangles: two of them
    // make eight ints and a count of 2.
    tumblor_page_show(window.pixels.data(), rects.data(), static_cast<int>(window.changed.size()));
}

// False tells the caller that this display reports no frames; the callback is then not kept, and
// FrameShown does nothing.
bool WebDisplay::SetFrameShown(const std::function<void()>& shown) {
    if (frames_) shown_ = shown;
    return frames_;
}

bool WebDisplay::SetFrameDue(const std::function<void()>& due) {
    if (frames_) due_ = due;
    return frames_;
}

void WebDisplay::WantFrame() {
    if (frames_) tumblor_page_want_frame();
}

// --- Sound ---

int WebSound::Open() {
    const int code = tumblor_page_sound_open();
    // Zero and negative codes both count as open. After a positive one, Load and Hand drop their
    // calls until a later Open succeeds.
    open_ = code <= 0;
    return code;
}

void WebSound::Load(int cue, const std::string& path) {
    if (open_) tumblor_page_sound_load(cue, path.c_str());
}

void WebSound::Hand(int cue, int mode, std::int64_t atNs) {
    if (!open_) return;
    // A call without a moment is for now.
    const std::int64_t at = atNs == kSoonest ? clock_.NowNs() : atNs;
    // The page gets the moment twice, in milliseconds: on the game's clock and on its own. The two
    // differ only when the clock is exact.
    tumblor_page_sound_play(cue, mode, static_cast<double>(at) / 1e6,
                            static_cast<double>(clock_.PageNsOf(at)) / 1e6);
}

void WebSound::SetVolume(int volume) {
    tumblor_page_sound_volume(std::clamp(volume, 0, 100));
}

void WebSound::Close() {
    // A second Close does not reach the page, and cues handed over after the first are dropped.
    if (open_) tumblor_page_sound_close();
    open_ = false;
}

// --- The windows around the machine ---

namespace {
// These values cross to the page as plain ints, so its script must use the same numbers.
enum MenuWhat { kCaption = 0, kVisible = 1, kEnabled = 2, kChecked = 3 };
void Menu(MenuRef item, int what, int value, const std::string& caption = {}) {
    tumblor_page_menu(static_cast<int>(item.menu), item.index, what, value, caption.c_str());
}
}  // namespace

void WebWindowing::SetMenuCaption(MenuRef item, const std::string& caption) {
    Menu(item, kCaption, 0, caption);
}
void WebWindowing::SetMenuVisible(MenuRef item, bool visible) {
    Menu(item, kVisible, visible);
}
void WebWindowing::SetMenuEnabled(MenuRef item, bool enabled) {
    Menu(item, kEnabled, enabled);
}
void WebWindowing::SetMenuChecked(MenuRef item, bool checked) {
    Menu(item, kChecked, checked);
}

void WebWindowing::SetPointer(Pointer pointer) {
    tumblor_page_pointer(static_cast<int>(pointer));
}

void WebWindowing::SetMachineDescription(const std::string& text) {
    tumblor_page_description(text.c_str());
}

void WebWindowing::ShowMachine(int scale, bool fullScreen) {
    tumblor_page_show_machine(scale, fullScreen);
}

int WebWindowing::LargestScale() {
    return tumblor_page_largest_scale();
}

void WebWindowing::BeginCoinDrag(int coins) {
    tumblor_page_begin_coin_drag(coins);
}

void WebWindowing::ShowCriticalMessage(const std::string& caption, const std::string& text,
                                       std::function<void()> done) {
    // Messages, About and the settings dialog draw their ids from the same counter, so an id is
    // never in both maps.
    const int id = next_++;
    // Kept before the page is called, so that an answer finds it however soon it comes.
    closed_[id] = std::move(done);
    tumblor_page_message(id, caption.c_str(), text.c_str());
}

void WebWindowing::OpenConfigDialog(const ConfigDialogState& state,
                                    std::function<void(std::optional<ConfigDialogResult>)> done) {
    const int id = next_++;
    configs_[id] = std::move(done);
    tumblor_page_config(id, state.name.c_str(), state.soundAvailable, state.soundChecked,
                        state.slider, state.volume);
}

void WebWindowing::ShowManual(const std::string& text) {
    tumblor_page_manual(text.c_str());
}

void WebWindowing::ShowPayTable(const PayTableContent& content) {
    // The first argument tells the page which call this is: 0 to show the table, 1 to refresh it.
    tumblor_page_pay_table(0, PayTableJson(content).c_str(), content.symbols.pixels.data(),
                           content.symbols.width, content.symbols.height);
}

void WebWindowing::RefreshPayTable(const PayTableContent& content) {
    tumblor_page_pay_table(1, PayTableJson(content).c_str(), content.symbols.pixels.data(),
                           content.symbols.width, content.symbols.height);
}

void WebWindowing::ShowTip(const MachineTip& tip) {
    tumblor_page_tip(tip.text.c_str(), tip.area.x, tip.area.y, tip.area.w, tip.area.h);
}

void WebWindowing::OpenAbout(const AboutContent& content, std::function<void()> done) {
    const int id = next_++;
    closed_[id] = std::move(done);
    tumblor_page_about(id, content.text.c_str(), content.mailLink.c_str(), content.webLink.c_str());
}

void WebWindowing::OpenLink(const std::string& address) {
    tumblor_page_link(address.c_str());
}

void WebWindowing::EndProgram(int status) {
    // From here on, answers still remove their entries but no longer call back into the game.
    ended_ = true;
    tumblor_page_end(status);
}

void WebWindowing::MessageClosed(int id) {
    const auto it = closed_.find(id);
    // An id that is unknown or already answered is ignored, so each callback runs at most once.
    if (it == closed_.end()) return;
    // Taken out of the map before it runs, because the callback may itself open a message and
    // change the map.
    std::function<void()> done = std::move(it->second);
    closed_.erase(it);
    if (!ended_ && done) done();
}

void WebWindowing::AboutClosed(int id) {
    MessageClosed(id);
}

void WebWindowing::ConfigAnswered(int id, std::optional<ConfigDialogResult> result) {
    const auto it = configs_.find(id);
    if (it == configs_.end()) return;
    auto done = std::move(it->second);
    configs_.erase(it);
    // An empty result is passed on too; only the end of the program keeps the callback from
    // running.
    if (!ended_ && done) done(std::move(result));
}

// --- The Pay Table's content ---

namespace {
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // Unsigned, so that bytes from 0x80 up, negative in a signed char, are not taken for
        // control characters; they go out unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}
}  // namespace

// Built by hand in one pass. Cells, symbols, prizes and seconds are bare numbers; the other values
// are text and must go through Quoted, or a quote mark in one would break the JSON.
std::string PayTableJson(const PayTableContent& c) {
    std::string j = "{\"rows\":[";
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const PayTableRow& r = c.rows[i];
        if (i) j += ',';
        j += "{\"cells\":[" + std::to_string(r.cells[0]) + "," + std::to_string(r.cells[1]) + "," +
             std::to_string(r.cells[2]) + "],\"pay\":" + Quoted(r.pay) +
             ",\"chance\":" + Quoted(r.chance) + ",\"oneIn\":" + Quoted(r.oneIn) + "}";
    }
    j += "],\"returnPerCoin\":" + Quoted(c.returnPerCoin) +
         ",\"hitFrequency\":" + Quoted(c.hitFrequency) + ",\"jackpot\":" + Quoted(c.jackpot) +
         ",\"maniaSymbols\":[" + std::to_string(c.maniaSymbols[0]) + "," +
         std::to_string(c.maniaSymbols[1]) + "," + std::to_string(c.maniaSymbols[2]) +
         "],\"maniaPrizes\":[";
    for (std::size_t i = 0; i < c.maniaPrizes.size(); ++i)
        j += (i ? "," : "") + std::to_string(c.maniaPrizes[i]);
    j += "],\"maniaSeconds\":" + std::to_string(c.maniaSeconds) + "}";
    return j;
}

}  // namespace tumblor::web
