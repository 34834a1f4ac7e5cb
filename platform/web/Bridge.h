// What the page does for the program: the functions of Bridge.js, each handing a call on to the
// page's script (site/tumblor-page.js). Strings are UTF-8, pointers into the program's memory.
#pragma once

#include <cstdint>

extern "C" {
// Time.
double tumblor_page_now_ms();
double tumblor_page_seconds_since_midnight();
void tumblor_page_request_wake(double atMs);
// The machine's picture: 320 x 256 0x00RRGGBB pixels and the rectangles that changed
// (x, y, width, height each).
void tumblor_page_show(const std::uint32_t* pixels, const int* rects, int rectCount);
void tumblor_page_want_frame();
// Sound: a cue at a moment of the game's clock (milliseconds), once, repeating or stopped; the
// same moment on the page's clock (performance.now()).
int tumblor_page_sound_open();
void tumblor_page_sound_load(int cue, const char* path);
void tumblor_page_sound_play(int cue, int mode, double atMs, double pageMs);
void tumblor_page_sound_volume(int volume);
void tumblor_page_sound_close();
// The store: the text kept in the browser, written whole; an empty answer is success, otherwise
// the browser's reason (the answer lives until the next call).
const char* tumblor_page_store_write(const char* bytes, int length);
// The windows around the machine.
void tumblor_page_menu(int menu, int index, int what, int value, const char* caption);
void tumblor_page_pointer(int pointer);
void tumblor_page_description(const char* text);
void tumblor_page_show_machine(int scale, int fullScreen);
int tumblor_page_largest_scale();
void tumblor_page_begin_coin_drag(int coins);
void tumblor_page_message(int id, const char* caption, const char* text);
void tumblor_page_config(int id, const char* name, int soundAvailable, int soundChecked, int slider,
                         int volume);
void tumblor_page_manual(const char* text);
void tumblor_page_pay_table(int refresh, const char* json, const std::uint32_t* symbols, int width,
                            int height);
void tumblor_page_tip(const char* text, int x, int y, int width, int height);
void tumblor_page_about(int id, const char* text, const char* mail, const char* web);
void tumblor_page_link(const char* address);
void tumblor_page_end(int status);
}
