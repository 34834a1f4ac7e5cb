// The program's calls into the page (Bridge.h): each is handed to the page's script,
// Module.page, made by site/tumblor-page.js.
mergeInto(LibraryManager.library, {
  tumblor_page_now_ms: function () { return Module.page.nowMs(); },
  tumblor_page_seconds_since_midnight: function () { return Module.page.secondsSinceMidnight(); },
  tumblor_page_request_wake: function (atMs) { Module.page.requestWake(atMs); },
  tumblor_page_show: function (pixels, rects, count) { Module.page.show(pixels, rects, count); },
  tumblor_page_want_frame: function () { Module.page.wantFrame(); },
  tumblor_page_sound_open: function () { return Module.page.sound.open(); },
  tumblor_page_sound_load: function (cue, path) { Module.page.sound.load(cue, UTF8ToString(path)); },
  tumblor_page_sound_play: function (cue, mode, atMs, pageMs) { Module.page.sound.play(cue, mode, atMs, pageMs); },
  tumblor_page_sound_volume: function (volume) { Module.page.sound.volume(volume); },
  tumblor_page_sound_close: function () { Module.page.sound.close(); },
  tumblor_page_store_write: function (bytes, length) {
    var why = Module.page.store.write(HEAPU8.subarray(bytes, bytes + length));
    if (Module.page.storeAnswer) _free(Module.page.storeAnswer);
    Module.page.storeAnswer = allocateUTF8(why);
    return Module.page.storeAnswer;
  },
  tumblor_page_menu: function (menu, index, what, value, caption) {
    Module.page.menu(menu, index, what, value, UTF8ToString(caption));
  },
  tumblor_page_pointer: function (pointer) { Module.page.pointer(pointer); },
  tumblor_page_description: function (text) { Module.page.describe(UTF8ToString(text)); },
  tumblor_page_show_machine: function (scale, full) { Module.page.showMachine(scale, full !== 0); },
  tumblor_page_largest_scale: function () { return Module.page.largestScale(); },
  tumblor_page_begin_coin_drag: function (coins) { Module.page.beginCoinDrag(coins); },
  tumblor_page_message: function (id, caption, text) {
    Module.page.message(id, UTF8ToString(caption), UTF8ToString(text));
  },
  tumblor_page_config: function (id, name, soundAvailable, soundChecked, slider, volume) {
    Module.page.config(id, UTF8ToString(name), soundAvailable !== 0, soundChecked !== 0, slider, volume);
  },
  tumblor_page_manual: function (text) { Module.page.manual(UTF8ToString(text)); },
  tumblor_page_pay_table: function (refresh, json, symbols, width, height) {
    Module.page.payTable(refresh !== 0, JSON.parse(UTF8ToString(json)),
                         HEAPU32.slice(symbols >> 2, (symbols >> 2) + width * height), width, height);
  },
  tumblor_page_tip: function (text, x, y, w, h) { Module.page.tip(UTF8ToString(text), x, y, w, h); },
  tumblor_page_about: function (id, text, mail, web) {
    Module.page.about(id, UTF8ToString(text), UTF8ToString(mail), UTF8ToString(web));
  },
  tumblor_page_link: function (address) { Module.page.link(UTF8ToString(address)); },
  tumblor_page_end: function (status) { Module.page.end(status); },
});
