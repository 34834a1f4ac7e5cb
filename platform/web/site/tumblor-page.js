// The page around the machine: it fetches the game's files, keeps its settings in the browser,
// shows the machine on a canvas at a whole scale, builds the menu bar and the game's windows, plays
// the cues through Web Audio and hands the player's input to the program (tumblor.js), which calls
// back through Module.page (Bridge.js).
'use strict';

(function () {
  const Module = window.Module = window.Module || {};
  const W = 320, H = 256;
  const STORE = 'Tumblor.conf';
  const MOST_STORE_BYTES = 1024 * 1024;
  const params = new URLSearchParams(location.search);
  const testMode = params.has('test');
  // Played as a player plays it (the page's clock and frames), with the seed's draws and a record
  // of every call into the game, for the end-to-end test.
  const recorded = !testMode && params.has('record');
  const watched = testMode || recorded;
  const seed = Number(params.get('seed') || 1);
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const ctx2d = canvas.getContext('2d');
  const picture = ctx2d.createImageData(W, H);
  const pictureWords = new Uint32Array(picture.data.buffer);

  // The menus, as base/MenuItems.h names them.
  const M = {
    mnuGame: 0, mnuConfig: 1, mnuQuit: 2, mnuTheme: 3, MnuWheelTheme: 4, mnuHelp: 5, mnuAbout: 6,
    mnuManual: 7, mnuView: 8, mnuZoomIn: 9, mnuZoomOut: 10, mnuFitToScreen: 11, mnuFullScreen: 12,
    mnuReduceFlashing: 13, mnuShowBestHolds: 14, mnuPayTable: 15,
  };
  // The machine's keys, as base/Event.h names them.
  const K = { Coin: 0, FiveCoins: 1, Go: 2, Digit: 3, HighScores: 4, OwnStats: 5, Back: 6, Door: 7,
    SoundFx: 8, Manual: 9, Escape: 10 };
  // The command that has the game read the checked theme's picture again (Command::ReloadTheme in
  // base/Command.h).
  const COMMAND_RELOAD_THEME = 12;

  let program = null;           // the program's exports, once it runs
  let running = false;
  let activated = false;        // the first press has turned the sound on
  let dragging = 0;             // coins carried: 1 or 5
  let scale = 1;                // device pixels per machine pixel
  let askedScale = 0, fullScreen = false;
  let keepOnHide = true;
  const test = { events: [], cues: [], log: [], ended: null, messages: [], picturesTaken: 0 };

  const key = (ref) => ref.menu + ':' + (ref.index || 0);
  const menuState = new Map();  // key -> {caption, visible, enabled, checked}
  function stateOf(menu, index) {
    const k = key({ menu, index });
    if (!menuState.has(k)) menuState.set(k, { caption: '', visible: true, enabled: true, checked: false });
    return menuState.get(k);
  }

  function record(kind, detail) {
    if (!watched) return;
    test.events.push(Object.assign({ t: program ? program._tumblor_now_ns() : 0, kind }, detail));
  }

  // --- The clock and its wakes ---
  let wakeTimer = 0;
  function requestWake(atMs) {
    clearTimeout(wakeTimer);
    const delay = Math.max(0, atMs - performance.now());
    wakeTimer = setTimeout(() => { wakeTimer = 0; program._tumblor_wake(); }, delay);
  }

  // --- The canvas ---
  let frameWanted = false, frameLoop = false;
  function show(pixels, rects, count) {
    // 0x00RRGGBB words into the canvas's bytes R, G, B, A (one little-endian word a pixel).
    const src = Module.HEAPU32, dst = pictureWords;
    const base = pixels >> 2, r = rects >> 2;
    for (let i = 0; i < count; ++i) {
      const x0 = Module.HEAP32[r + 4 * i], y0 = Module.HEAP32[r + 4 * i + 1];
      const w = Module.HEAP32[r + 4 * i + 2], h = Module.HEAP32[r + 4 * i + 3];
      for (let y = y0; y < y0 + h; ++y) {
        for (let s = base + y * W + x0, d = y * W + x0, end = d + w; d < end; ++s, ++d) {
          const p = src[s];
          dst[d] = 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
        }
      }
      dirty.push([x0, y0, w, h]);
    }
    scheduleFrame();
  }
  const dirty = [];
  function scheduleFrame() {
    if (frameLoop) return;
    frameLoop = true;
    requestAnimationFrame(onFrame);
  }
  function wantFrame() { frameWanted = true; scheduleFrame(); }
  function onFrame(now) {
    frameLoop = false;
    // When the page first showed the machine, and its first pixels (read by the benchmarks).
    if (running && !window.tumblorFirstFrame) window.tumblorFirstFrame = now;
    if (dirty.length && !window.tumblorFirstPixels) window.tumblorFirstPixels = now;
    const wanted = frameWanted;
    frameWanted = false;
    if (running && wanted) program._tumblor_frame_due();
    const shown = dirty.length > 0;
    for (const [x, y, w, h] of dirty.splice(0)) ctx2d.putImageData(picture, 0, 0, x, y, w, h);
    if (running && (shown || wanted)) program._tumblor_frame_shown();
    if (dirty.length || frameWanted) scheduleFrame();
  }

  // --- The scale and full screen ---
  function ui() { return scale / devicePixelRatio; }
  function menuHeight() { return $('menubar').getBoundingClientRect().height || 19 * ui(); }
  function largestScale() {
    const dpr = devicePixelRatio;
    const barAt1 = 19 / dpr;
    // The whole window at scale s: the picture and the menu bar both grow with s.
    let s = 1;
    while (320 * (s + 1) / dpr <= innerWidth && (256 + 19) * (s + 1) / dpr <= innerHeight) ++s;
    return Math.max(1, s) || Math.max(1, Math.floor(innerHeight / barAt1));
  }
  function applyScale() {
    const largest = largestScale();
    if (fullScreen) {
      const dpr = devicePixelRatio;
      let s = 1;
      while (320 * (s + 1) / dpr <= innerWidth && (256 * (s + 1) + 19 * s) / dpr <= innerHeight) ++s;
      scale = s;
    } else {
      scale = askedScale > 0 && askedScale <= largest ? askedScale : largest;
    }
    const css = scale / devicePixelRatio;
    document.documentElement.style.setProperty('--ui', String(css));
    canvas.style.width = (W * css) + 'px';
    canvas.style.height = (H * css) + 'px';
    const frame = $('frame');
    frame.classList.toggle('full', fullScreen);
    const stage = $('stage');
    if (fullScreen) {
      stage.style.width = '100%';
      stage.style.height = 'calc(100% - ' + menuHeight() + 'px)';
      stage.style.display = 'flex'; stage.style.alignItems = 'center'; stage.style.justifyContent = 'center';
    } else {
      stage.style.width = (W * css) + 'px'; stage.style.height = (H * css) + 'px'; stage.style.display = 'block';
    }
    // In the middle of the page across, at its top (on whole device pixels).
    frame.style.left = fullScreen ? '0' : Math.max(0, Math.floor((innerWidth - W * css) / 2 * devicePixelRatio) / devicePixelRatio) + 'px';
    scaleCursors();
    for (const w of openWindows) placeWindow(w);
  }
  function showMachine(s, full) {
    askedScale = s;
    fullScreen = full;
    if (full && !document.fullscreenElement && document.documentElement.requestFullscreen) {
      // On its screen the machine keeps Escape for itself (it closes the list or a statistics
      // panel first, as on the desktop); the browser then leaves full screen on a long press.
      document.documentElement.requestFullscreen()
        .then(() => navigator.keyboard && navigator.keyboard.lock && navigator.keyboard.lock(['Escape']))
        .catch(() => {});
    }
    if (!full && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    applyScale();
  }
  addEventListener('resize', applyScale);
  document.addEventListener('fullscreenchange', () => {
    // The browser left full screen by itself (its own Escape): the game's View menu follows.
    if (!document.fullscreenElement && fullScreen && running) postMenu(M.mnuFullScreen, 0);
    applyScale();
  });

  // --- Pointers, at the machine's scale ---
  const cursorPictures = {};
  const cursors = { 0: 'default', 1: 'progress', 2: 'default', 3: 'default' };
  let pointerKind = 0;
  function loadPicture(src) {
    return new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.onerror = () => ok(null); i.src = src; });
  }
  function scaled(img, factor) {
    const c = document.createElement('canvas');
    c.width = Math.min(128, img.width * factor); c.height = Math.min(128, img.height * factor);
    const g = c.getContext('2d'); g.imageSmoothingEnabled = false;
    g.drawImage(img, 0, 0, img.width * factor, img.height * factor);
    return c.toDataURL();
  }
  function scaleCursors() {
    const f = Math.max(1, Math.round(ui()));
    for (const [n, name] of [[2, 'coin1'], [3, 'coin5']]) {
      const img = cursorPictures[name];
      if (img) cursors[n] = 'url(' + scaled(img, f) + ') ' + (img.width * f / 2) + ' ' + (img.height * f / 2) + ', grabbing';
    }
    if (cursorPictures.hand) document.documentElement.style.setProperty('--hand',
      'url(' + scaled(cursorPictures.hand, f) + ') ' + 12 * f + ' ' + 5 * f + ', pointer');
    setCursor();
  }
  function setCursor() {
    const c = dragging ? cursors[dragging === 1 ? 2 : 3] : cursors[pointerKind];
    canvas.style.cursor = c;
    document.body.style.cursor = dragging ? c : '';
  }
  function pointer(kind) { pointerKind = kind; if (kind === 2 || kind === 3) dragging = kind === 2 ? 1 : 5; setCursor(); }

  // --- Input on the machine ---
  function machinePoint(ev) {
    const r = canvas.getBoundingClientRect();
    return { x: Math.floor((ev.clientX - r.left) * W / r.width), y: Math.floor((ev.clientY - r.top) * H / r.height),
      inside: ev.clientX >= r.left && ev.clientX < r.right && ev.clientY >= r.top && ev.clientY < r.bottom };
  }
  const buttonOf = { 0: 1, 1: 4, 2: 2 };
  let lastPoint = { x: 0, y: 0, inside: false };
  let buttonsDown = 0;
  function firstPress() {
    // Browsers let a page sound only after the player's first press or key. A resting mix wakes
    // at every press, so that the cue the press brings finds it running.
    if (!running) return;
    if (activated) { if (sound.opened) sound.resume(); return; }
    activated = true;
    sound.resume();
    record('activate');
    program._tumblor_activate();
    hideStartTip();
  }
  canvas.addEventListener('pointerdown', (ev) => {
    ev.preventDefault();
    $('machine').focus();
    closeMenus();
    hideTip();
    if (!running || modalOpen()) return;
    firstPress();
    buttonsDown |= 1 << ev.button;
    const p = machinePoint(ev);
    lastPoint = p;
    try { canvas.setPointerCapture(ev.pointerId); } catch (e) { /* a pointer of the test's */ }
    const b = buttonOf[ev.button] || 1;
    record('mouse', { button: b, x: p.x, y: p.y });
    program._tumblor_mouse_down(b, p.x, p.y);
  });
  canvas.addEventListener('pointermove', (ev) => { lastPoint = machinePoint(ev); restTip(ev); });
  function release(ev) {
    buttonsDown &= ~(1 << ev.button);
    lastPoint = machinePoint(ev);
    if (dragging && ev.buttons === 0) endDrag();
  }
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('contextmenu', (ev) => ev.preventDefault());
  canvas.addEventListener('auxclick', (ev) => ev.preventDefault());
  canvas.addEventListener('pointerleave', () => hideTip());
  function beginCoinDrag(coins) {
    dragging = coins;
    setCursor();
    // The press was let go before the game took it up: the coins fall where the pointer is.
    if (buttonsDown === 0) setTimeout(endDrag, 0);
  }
  function endDrag() {
    if (!dragging) return;
    dragging = 0;
    setCursor();
    const p = lastPoint;
    record('drag', { x: p.x, y: p.y, inside: p.inside ? 1 : 0 });
    program._tumblor_drag_end(p.x, p.y, p.inside ? 1 : 0);
  }

  // --- Keys: the machine's, the menus' access keys and the View menu's shortcuts ---
  function machineKey(ev) {
    if (ev.ctrlKey || ev.altKey || ev.metaKey) return null;
    const k = ev.key;
    if (/^[0-9]$/.test(k) && !ev.shiftKey) return [K.Digit, Number(k)];
    switch (k.toLowerCase()) {
      case 'c': return [ev.shiftKey ? K.FiveCoins : K.Coin, 0];
      case ' ': case 'enter': return [K.Go, 0];
      case 'h': return [K.HighScores, 0];
      case 's': return [K.OwnStats, 0];
      case 'escape': return [K.Escape, 0];
      case 'backspace': return [K.Back, 0];
      case 'q': return [K.Door, 0];
      case 'm': return [K.SoundFx, 0];
      case 'f1': return [K.Manual, 0];
    }
    return null;
  }
  function shortcut(ev) {
    if (ev.key === 'F11' && !ev.ctrlKey && !ev.altKey) return M.mnuFullScreen;
    if (!ev.ctrlKey || ev.altKey) return null;
    if (ev.key === '+' || ev.key === '=') return M.mnuZoomIn;
    if (ev.key === '-') return M.mnuZoomOut;
    if (ev.key === '0') return M.mnuFitToScreen;
    return null;
  }
  document.addEventListener('keydown', (ev) => {
    if (!running) return;
    if (ev.target && ev.target.closest && ev.target.closest('.window')) return;  // a dialog's own keys
    if (menuKeys(ev)) return;
    const sc = shortcut(ev);
    if (sc !== null) {
      ev.preventDefault();
      if (!ev.repeat && !modalOpen()) postMenu(sc, 0);
      return;
    }
    const mk = machineKey(ev);
    if (!mk) return;
    ev.preventDefault();
    if (ev.repeat || modalOpen()) return;
    firstPress();
    hideTip();
    record('key', { key: mk[0], digit: mk[1] });
    program._tumblor_key(mk[0], mk[1]);
  });

  // --- The menu bar ---
  // [top menu, its items]; an item is [menu, index] of the game's, a separator, or a page item.
  const pageItems = {
    exportSettings: { caption: '&Export Settings...', under: M.mnuGame, run: exportSettings },
    importSettings: { caption: '&Import Settings...', under: M.mnuGame, run: () => $('importFile').click() },
    openPicture: { caption: '&Open Picture...', under: M.mnuTheme, run: () => $('pictureFile').click() },
  };
  const layout = [
    [M.mnuGame, [[M.mnuConfig], 'sep', [M.mnuQuit], 'sep', 'exportSettings', 'importSettings']],
    [M.mnuTheme, [[M.MnuWheelTheme, 1], [M.MnuWheelTheme, 2], [M.MnuWheelTheme, 3], [M.MnuWheelTheme, 4],
      [M.MnuWheelTheme, 5], [M.MnuWheelTheme, 6], [M.MnuWheelTheme, 7], [M.MnuWheelTheme, 8],
      [M.MnuWheelTheme, 9], [M.MnuWheelTheme, 10], 'sep', 'openPicture']],
    [M.mnuView, [[M.mnuZoomIn], [M.mnuZoomOut], [M.mnuFitToScreen], [M.mnuFullScreen], 'sep',
      [M.mnuReduceFlashing], [M.mnuShowBestHolds]]],
    [M.mnuHelp, [[M.mnuAbout], [M.mnuManual], [M.mnuPayTable]]],
  ];
  const shortcutText = { [M.mnuZoomIn]: 'Ctrl++', [M.mnuZoomOut]: 'Ctrl+-', [M.mnuFitToScreen]: 'Ctrl+0',
    [M.mnuFullScreen]: 'F11' };
  function captionHtml(caption) {
    // The first "&" marks the access key; "&&" is an "&".
    let html = '', keyChar = '';
    for (let i = 0; i < caption.length; ++i) {
      const c = caption[i];
      if (c === '&' && i + 1 < caption.length) {
        const n = caption[++i];
        if (n !== '&' && !keyChar) { keyChar = n.toLowerCase(); html += '<u>' + esc(n) + '</u>'; continue; }
        html += esc(n);
        continue;
      }
      html += esc(c);
    }
    return { html, keyChar };
  }
  function esc(s) { return s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]); }
  let openTop = -1, activeItem = -1, altDown = false;
  function itemsOf(topIndex) {
    const [top, items] = layout[topIndex];
    const out = [];
    for (const it of items) {
      if (it === 'sep') { out.push({ sep: true }); continue; }
      if (typeof it === 'string') {
        const p = pageItems[it];
        const cap = captionHtml(p.caption);
        out.push({ html: cap.html, keyChar: cap.keyChar, enabled: stateOf(top, 0).enabled, visible: true,
          checked: false, run: p.run, name: it });
        continue;
      }
      const s = stateOf(it[0], it[1] || 0);
      const cap = captionHtml(s.caption);
      out.push({ html: cap.html, keyChar: cap.keyChar, enabled: s.enabled && stateOf(top, 0).enabled,
        visible: s.visible, checked: s.checked, keys: shortcutText[it[0]] || '', name: it[0] + ':' + (it[1] || 0),
        run: () => postMenu(it[0], it[1] || 0) });
    }
    // No separator at either end or twice running.
    const shown = out.filter((i) => i.sep || i.visible);
    return shown.filter((i, n) => !i.sep || (n > 0 && n < shown.length - 1 && !shown[n - 1].sep));
  }
  function renderBar() {
    const bar = $('menubar');
    bar.textContent = '';
    layout.forEach(([top], n) => {
      const s = stateOf(top, 0);
      const el = document.createElement('div');
      el.className = 'top' + (s.enabled ? '' : ' disabled') + (openTop === n ? ' open' : '');
      el.setAttribute('role', 'menuitem');
      el.setAttribute('aria-haspopup', 'true');
      el.id = 'menu-' + n;
      el.innerHTML = captionHtml(s.caption).html;
      el.addEventListener('pointerdown', (ev) => { ev.preventDefault(); ev.stopPropagation(); openTop === n ? closeMenus() : openMenu(n); });
      el.addEventListener('pointerenter', () => { if (openTop >= 0 && openTop !== n) openMenu(n); });
      bar.appendChild(el);
    });
  }
  function openMenu(n, withKeys) {
    closeMenus();
    if (!running || modalOpen()) return;
    const [top] = layout[n];
    if (!stateOf(top, 0).enabled) return;
    openTop = n;
    activeItem = withKeys ? 0 : -1;
    renderBar();
    const list = document.createElement('div');
    list.className = 'menu';
    list.id = 'menu-list';
    list.setAttribute('role', 'menu');
    const items = itemsOf(n);
    if (withKeys) activeItem = items.findIndex((i) => !i.sep && i.enabled);
    items.forEach((it, i) => {
      const el = document.createElement('div');
      if (it.sep) { el.className = 'sep'; list.appendChild(el); return; }
      el.className = 'item' + (it.enabled ? '' : ' disabled') + (it.checked ? ' checked' : '') + (i === activeItem ? ' active' : '');
      el.dataset.name = it.name;
      el.setAttribute('role', 'menuitem');
      el.innerHTML = '<span>' + it.html + '</span><span class="keys">' + esc(it.keys || '') + '</span>';
      el.addEventListener('pointerenter', () => { activeItem = i; paintActive(); });
      el.addEventListener('pointerup', (ev) => { ev.stopPropagation(); choose(i); });
      el.addEventListener('pointerdown', (ev) => { ev.preventDefault(); ev.stopPropagation(); });
      list.appendChild(el);
    });
    document.body.appendChild(list);
    const r = $('menu-' + n).getBoundingClientRect();
    list.style.left = Math.min(r.left, Math.max(0, innerWidth - list.offsetWidth)) + 'px';
    list.style.top = r.bottom + 'px';
  }
  function paintActive() {
    const list = $('menu-list');
    if (!list) return;
    [...list.children].forEach((el, i) => el.classList.toggle('active', i === activeItem));
  }
  function choose(i) {
    const items = itemsOf(openTop);
    const it = items[i];
    if (!it || it.sep || !it.enabled) return;
    closeMenus();
    it.run();
  }
  function closeMenus() {
    const list = $('menu-list');
    if (list) list.remove();
    if (openTop !== -1) { openTop = -1; renderBar(); }
  }
  document.addEventListener('pointerdown', (ev) => {
    if (!ev.target.closest || !ev.target.closest('.menu, .menubar')) closeMenus();
  });
  function menuKeys(ev) {
    if (ev.key === 'Alt') { ev.preventDefault(); altDown = true; return true; }
    altDown = false;
    if (ev.altKey && !ev.ctrlKey && ev.key.length === 1) {
      const n = layout.findIndex(([top]) => captionHtml(stateOf(top, 0).caption).keyChar === ev.key.toLowerCase());
      if (n >= 0) { ev.preventDefault(); if (!ev.repeat) openMenu(n, true); return true; }
      return false;
    }
    if (openTop < 0) return false;
    const items = itemsOf(openTop);
    const step = (d) => {
      for (let k = 1; k <= items.length; ++k) {
        const i = (activeItem + d * k + items.length * 2) % items.length;
        if (!items[i].sep && items[i].enabled) { activeItem = i; break; }
      }
      paintActive();
    };
    ev.preventDefault();
    switch (ev.key) {
      case 'Escape': closeMenus(); break;
      case 'ArrowDown': step(1); break;
      case 'ArrowUp': step(-1); break;
      case 'ArrowRight': openMenu((openTop + 1) % layout.length, true); break;
      case 'ArrowLeft': openMenu((openTop + layout.length - 1) % layout.length, true); break;
      case 'Enter': case ' ': choose(activeItem); break;
      default: {
        const i = items.findIndex((it) => !it.sep && it.enabled && it.keyChar === ev.key.toLowerCase());
        if (i >= 0) choose(i);
      }
    }
    return true;
  }
  document.addEventListener('keyup', (ev) => {
    // Alt alone, pressed and let go, opens the first menu for its keys.
    if (ev.key === 'Alt' && altDown) { altDown = false; openTop >= 0 ? closeMenus() : openMenu(0, true); }
  });
  function menu(m, index, what, value, caption) {
    const s = stateOf(m, index);
    if (what === 0) s.caption = caption;
    else if (what === 1) s.visible = !!value;
    else if (what === 2) s.enabled = !!value;
    else s.checked = !!value;
    if (m === M.mnuGame || m === M.mnuTheme || m === M.mnuView || m === M.mnuHelp) renderBar();
  }
  function postMenu(m, index) {
    if (!running) return;
    firstPress();
    record('menu', { menu: m, index });
    program._tumblor_menu(m, index);
  }

  // --- Tips ---
  let tipTimer = 0, tipArea = null, startTip = true;
  function showTipAt(text, clientX, clientY) {
    const tip = $('tip');
    tip.textContent = text;
    tip.hidden = false;
    tip.style.left = Math.min(clientX + 12, innerWidth - tip.offsetWidth - 2) + 'px';
    tip.style.top = Math.min(clientY + 18, innerHeight - tip.offsetHeight - 2) + 'px';
  }
  function hideTip() { clearTimeout(tipTimer); $('tip').hidden = true; tipArea = null; }
  function hideStartTip() { if (startTip) { startTip = false; hideTip(); } }
  const silentWord = 'The sound comes on with your first press or key (the browser waits for one).';
  function restTip(ev) {
    if (tipArea && (lastPoint.x < tipArea[0] || lastPoint.y < tipArea[1] || lastPoint.x >= tipArea[0] + tipArea[2] ||
      lastPoint.y >= tipArea[1] + tipArea[3])) hideTip();
    clearTimeout(tipTimer);
    if (!running || dragging || ev.buttons) return;
    const cx = ev.clientX, cy = ev.clientY;
    tipTimer = setTimeout(() => {
      const text = Module.UTF8ToString(program._tumblor_tip_at(lastPoint.x, lastPoint.y));
      const words = activated ? text : (text ? text + '\n' : '') + silentWord;
      if (!words) return;
      showTipAt(words, cx, cy);
      const a = program._tumblor_tip_area() >> 2;
      tipArea = text ? [...Module.HEAP32.subarray(a, a + 4)] : null;
    }, 700);
  }
  function tip(text, x, y, w, h) {
    if (!text) { hideTip(); return; }
    const r = canvas.getBoundingClientRect();
    const px = r.left + (lastPoint.inside ? lastPoint.x : x + w / 2) * r.width / W;
    const py = r.top + (lastPoint.inside ? lastPoint.y : y + h) * r.height / H;
    showTipAt(text, px, py);
    tipArea = [x, y, w, h];
  }

  // --- The screen reader's words ---
  function describe(text) { $('description').textContent = text; }

  // --- The game's windows ---
  const openWindows = [];
  function modalOpen() { return openWindows.some((w) => w.modal); }
  // A window of the game's: its client area laid out at 1x, at an offset (in pixels at 1x) from
  // the top-left corner of the machine's frame, wholly inside the page.
  function makeWindow(opts) {
    const w = document.createElement('div');
    w.className = 'window';
    w.id = opts.id;
    w.setAttribute('role', 'dialog');
    w.setAttribute('aria-label', opts.caption);
    if (opts.modal) w.setAttribute('aria-modal', 'true');
    w.innerHTML = '<div class="caption">' + (opts.icon ? '<img alt="" src="pictures/' + opts.icon + '">' : '') +
      '<span>' + esc(opts.caption) + '</span><button class="close" aria-label="Close" tabindex="-1">\u00d7</button></div>' +
      '<div class="client" style="width:' + opts.width + 'px;height:' + opts.height + 'px"></div>';
    const win = { el: w, client: w.querySelector('.client'), offset: opts.offset, modal: !!opts.modal, onClose: opts.onClose };
    w.querySelector('.close').addEventListener('click', () => win.onClose && win.onClose());
    w.addEventListener('keydown', (ev) => {
      ev.stopPropagation();
      if (ev.key === 'Escape') { ev.preventDefault(); if (win.onEscape) win.onEscape(); else if (win.onClose) win.onClose(); }
      if (ev.altKey && ev.key.length === 1) {
        const target = [...w.querySelectorAll('[data-key]')].find((b) => b.dataset.key === ev.key.toLowerCase());
        if (target) { ev.preventDefault(); target.focus(); target.click(); }
      }
      if (ev.key === 'Tab' && win.modal) trapTab(ev, w);
    });
    document.body.appendChild(w);
    openWindows.push(win);
    placeWindow(win);
    return win;
  }
  function trapTab(ev, w) {
    const f = [...w.querySelectorAll('button:not(.close):not([disabled]), input:not([disabled]), textarea, [tabindex="0"]')]
      .filter((e) => e.offsetParent !== null);
    if (!f.length) return;
    const i = f.indexOf(document.activeElement);
    if (ev.shiftKey && i <= 0) { ev.preventDefault(); f[f.length - 1].focus(); }
    else if (!ev.shiftKey && i === f.length - 1) { ev.preventDefault(); f[0].focus(); }
  }
  function placeWindow(win) {
    const f = ui();
    win.el.style.transform = 'scale(' + f + ')';
    const frame = $('frame').getBoundingClientRect();
    const width = win.el.offsetWidth * f, height = win.el.offsetHeight * f;
    let x = frame.left + win.offset[0] * f, y = frame.top + win.offset[1] * f;
    if (win.offset[2] === 'centre') { x = frame.left + (frame.width - width) / 2; y = frame.top + (frame.height - height) / 2; }
    x = Math.max(0, Math.min(x, innerWidth - width));
    y = Math.max(0, Math.min(y, innerHeight - height));
    win.el.style.left = x + 'px';
    win.el.style.top = y + 'px';
  }
  function closeWindow(win) {
    win.el.remove();
    const i = openWindows.indexOf(win);
    if (i >= 0) openWindows.splice(i, 1);
    $('machine').focus();
  }
  function at(parent, tag, box, attrs) {
    const e = document.createElement(tag);
    e.classList.add('at');
    e.style.left = box[0] + 'px'; e.style.top = box[1] + 'px';
    if (box[2] !== undefined) e.style.width = box[2] + 'px';
    if (box[3] !== undefined) e.style.height = box[3] + 'px';
    for (const [k, v] of Object.entries(attrs || {})) {
      if (k === 'text') e.textContent = v; else if (k === 'html') e.innerHTML = v;
      else if (k === 'class') e.classList.add(...v.split(' '));
      else if (k === 'style') e.style.cssText += ';' + v; else e.setAttribute(k, v);
    }
    parent.appendChild(e);
    return e;
  }
  function button(parent, caption, box, id) {
    const cap = captionHtml(caption);
    const b = at(parent, 'button', box, { html: cap.html, id });
    b.dataset.key = cap.keyChar;
    return b;
  }

  // A message box with the critical-error icon and one OK button.
  function message(id, caption, text) {
    test.messages.push(text);
    const win = makeWindow({ id: 'criticalMessage', caption, width: 330, height: 10, offset: [0, 0, 'centre'], modal: true });
    win.client.style.height = 'auto';
    win.client.innerHTML = '<div style="display:flex;gap:12px;padding:12px 12px 0 12px;align-items:flex-start">' +
      '<svg width="32" height="32" viewBox="0 0 32 32" aria-hidden="true"><circle cx="16" cy="16" r="15" fill="#d00000" stroke="#600"/>' +
      '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="4"/></svg>' +
      '<div class="text" style="white-space:pre-wrap;max-width:270px">' + esc(text) + '</div></div>' +
      '<div style="text-align:center;padding:12px"><button id="messageOk" style="width:75px;height:23px">OK</button></div>';
    const done = () => { closeWindow(win); record('message', {}); program._tumblor_message_closed(id); };
    win.onClose = done;
    win.client.querySelector('#messageOk').addEventListener('click', done);
    placeWindow(win);
    win.client.querySelector('#messageOk').focus();
  }

  // The Configuration dialog: its four tabs, at 40 and 80 pixels from the machine's frame.
  function config(id, name, soundAvailable, soundChecked, slider, volume) {
    const win = makeWindow({ id: 'frmConfig', caption: 'Configuration', icon: 'config.png', width: 238, height: 147,
      offset: [40, 80], modal: true });
    const c = win.client;
    const captions = ['Speed', 'Name', 'Sound Fx', 'Highscore'];
    const tips = ['Change Wheel Speed', 'Insert Your Name', 'Sound fx On/Off', 'Reset Highscore'];
    const bar = at(c, 'div', [6, 7, 225, 21], { class: 'tabs', role: 'tablist' });
    const pages = [];
    const tabs = captions.map((cap, k) => {
      const t = document.createElement('div');
      t.className = 'tab'; t.textContent = cap; t.title = tips[k]; t.id = 'tab' + k;
      t.setAttribute('role', 'tab'); t.tabIndex = k === 0 ? 0 : -1;
      t.addEventListener('click', () => select(k));
      t.addEventListener('keydown', (ev) => {
        if (ev.key === 'ArrowRight') { ev.preventDefault(); select((k + 1) % 4, true); }
        if (ev.key === 'ArrowLeft') { ev.preventDefault(); select((k + 3) % 4, true); }
      });
      bar.appendChild(t);
      return t;
    });
    const frame = at(c, 'div', [6, 27, 225, 88], { class: 'page' });
    for (let k = 0; k < 4; ++k) pages.push(at(frame, 'div', [0, 0, 223, 85], { id: 'TabContainer' + k, role: 'tabpanel' }));
    function select(k, focus) {
      tabs.forEach((t, i) => { t.classList.toggle('selected', i === k); t.setAttribute('aria-selected', String(i === k)); t.tabIndex = i === k ? 0 : -1; });
      pages.forEach((p, i) => { p.style.display = i === k ? 'block' : 'none'; });
      if (focus) tabs[k].focus();
    }
    at(pages[0], 'div', [21, 18, 184, 14], { html: '<span style="float:left">Slow</span><span style="float:right">Fast</span>' });
    const speed = at(pages[0], 'input', [22, 35, 175, 34], { type: 'range', min: 0, max: 500, step: 10, id: 'scrSpeed', 'aria-label': 'Speed' });
    speed.value = Math.min(500, Math.max(0, slider));
    at(pages[1], 'label', [37, 19, 114, 14], { text: 'Enter Your Name Here:', for: 'txtYourName' });
    const nameBox = at(pages[1], 'input', [37, 37, 150, 20], { type: 'text', id: 'txtYourName', maxlength: Math.max(10, name.length) });
    nameBox.value = name;
    // On focus the box selects as many characters from its start as the name it opened with
    // has; the click that gave the focus leaves that selection as it is.
    let focusedByPress = false;
    nameBox.addEventListener('pointerdown', () => { focusedByPress = document.activeElement !== nameBox; });
    nameBox.addEventListener('focus', () => nameBox.setSelectionRange(0, Math.min(name.length, nameBox.value.length)));
    nameBox.addEventListener('mouseup', (ev) => { if (focusedByPress) { ev.preventDefault(); focusedByPress = false; } });
    if (!soundAvailable) at(pages[2], 'div', [49, 15, 160, 14], { text: 'No sound device was found', id: 'lblNoSound' });
    const soundBox = at(pages[2], 'label', [49, 35, 160, 16], { html: '<input type="checkbox" id="chkSound"> Sound Effects On/Off' });
    const sound = soundBox.querySelector('input');
    sound.checked = soundAvailable && soundChecked;
    sound.disabled = !soundAvailable;
    at(pages[2], 'label', [49, 59, 40, 14], { text: 'Volume', for: 'scrVolume' });
    const vol = at(pages[2], 'input', [92, 54, 110, 24], { type: 'range', min: 0, max: 100, step: 5, id: 'scrVolume' });
    vol.value = Math.min(100, Math.max(0, volume));
    vol.disabled = !soundAvailable;
    const resetBox = at(pages[3], 'label', [43, 35, 170, 16], { html: '<input type="checkbox" id="chkResetHigh"> Reset The Highscore List' });
    const reset = resetBox.querySelector('input');
    const ok = button(c, '&Ok', [102, 121, 60, 20], 'cmdButton0');
    const cancel = button(c, '&Cancel', [171, 121, 60, 20], 'cmdButton1');
    const answer = (accepted) => {
      closeWindow(win);
      const result = { ok: accepted ? 1 : 0, name: nameBox.value, sound: sound.checked ? 1 : 0, slider: Number(speed.value),
        reset: reset.checked ? 1 : 0, volume: Number(vol.value) };
      record('config', result);
      const n = Module.lengthBytesUTF8(result.name) + 1;
      const p = program._malloc(n);
      Module.stringToUTF8(result.name, p, n);
      program._tumblor_config_answered(id, result.ok, p, result.sound, result.slider, result.reset, result.volume);
      program._free(p);
    };
    ok.addEventListener('click', () => answer(true));
    cancel.addEventListener('click', () => answer(false));
    win.onClose = () => answer(false);
    win.el.addEventListener('keydown', (ev) => { if (ev.key === 'Enter' && ev.target.tagName !== 'BUTTON') { ev.preventDefault(); answer(true); } });
    select(0);
    placeWindow(win);
    speed.focus();
  }

  // The Manual window, not modal, at 1300 twips each way.
  let manualWin = null;
  function manual(text) {
    if (!manualWin) {
      manualWin = makeWindow({ id: 'frmManual', caption: 'Tumblor Manual', icon: 'manual.png', width: 312, height: 237,
        offset: [1300 / 15, 1300 / 15] });
      at(manualWin.client, 'textarea', [10, 10, 290, 190], { id: 'txtManual', readonly: '', 'aria-label': 'Manual' });
      const quit = button(manualWin.client, '&Quit', [109, 209, 81, 22], 'cmdQuit');
      const close = () => { closeWindow(manualWin); manualWin = null; };
      quit.addEventListener('click', close);
      manualWin.onClose = close;
    }
    manualWin.el.querySelector('#txtManual').value = text.replace(/\r\n/g, '\n');
    document.body.appendChild(manualWin.el);
    placeWindow(manualWin);
  }

  // The About window, modal, at 600 and 1300 twips.
  function about(id, text, mail, web) {
    const win = makeWindow({ id: 'frmAbout', caption: 'About Tumblor', icon: 'about.png', width: 241, height: 139,
      offset: [40, 1300 / 15], modal: true });
    const c = win.client;
    at(c, 'img', [25, 8, 32, 32], { src: 'pictures/face.png', alt: '', id: 'imgAcid' });
    at(c, 'div', [72, 13, 168, 25], { text: 'Tumblor', id: 'lblTitle', style: 'font: 21px "Times New Roman", serif' });
    at(c, 'div', [8, 48, 227, 2], { style: 'border-top:1px solid #808080;border-bottom:1px solid #fff' });
    at(c, 'div', [29, 55, 181, 40], { text, id: 'lblText' });
    at(c, 'div', [7, 99, 227, 2], { style: 'border-top:1px solid #808080;border-bottom:1px solid #fff' });
    const webPic = at(c, 'img', [15, 107, 29, 26], { src: 'pictures/web.png', alt: 'Our Homepage !', title: 'Our Homepage !', id: 'imgWeb', class: 'link', tabindex: 0 });
    const ok = at(c, 'button', [70, 110, 91, 21], { html: '<u>O</u>k', id: 'cmdOk' });
    ok.dataset.key = 'o';
    const mailPic = at(c, 'img', [191, 108, 27, 24], { src: 'pictures/mail.png', alt: 'Our E-mail Address !', title: 'Our E-mail Address !', id: 'imgMail', class: 'link', tabindex: 0 });
    for (const p of [webPic, mailPic]) p.style.cursor = 'var(--hand)';
    webPic.addEventListener('click', () => link(web));
    mailPic.addEventListener('click', () => link(mail));
    const done = () => { closeWindow(win); record('about', {}); program._tumblor_message_closed(id); };
    ok.addEventListener('click', done);
    win.onClose = done;
    win.el.addEventListener('keydown', (ev) => { if (ev.key === 'Enter' && ev.target.tagName !== 'BUTTON') { ev.preventDefault(); done(); } });
    placeWindow(win);
    ok.focus();
  }
  function link(address) { window.open(address, '_blank', 'noopener'); }

  // The Pay Table window: beside the machine, at its size.
  let payWin = null;
  function payTable(refresh, content, symbols, width, height) {
    if (refresh && !payWin) return;
    if (!payWin) {
      payWin = makeWindow({ id: 'frmPayTable', caption: 'Pay Table', icon: 'tumblor-32.png', width: 320, height: 256,
        offset: [322, 0] });
      const close = () => { closeWindow(payWin); payWin = null; };
      payWin.onClose = close;
      payWin.onEscape = close;
    }
    const c = payWin.client;
    c.textContent = '';
    const body = at(c, 'div', [0, 0, 320, 226], { class: 'paytable' });
    const sym = document.createElement('canvas');
    sym.width = width; sym.height = height;
    const img = sym.getContext('2d').createImageData(width, height);
    for (let i = 0; i < symbols.length; ++i) {
      const p = symbols[i];
      img.data[4 * i] = (p >> 16) & 255; img.data[4 * i + 1] = (p >> 8) & 255; img.data[4 * i + 2] = p & 255; img.data[4 * i + 3] = 255;
    }
    sym.getContext('2d').putImageData(img, 0, 0);
    // A symbol; "any" for whatever the wheel shows; the symbol before crossed out for anything
    // but it.
    const cell = (s, before) => {
      const cv = document.createElement('canvas');
      cv.width = 29; cv.height = 30;
      const g = cv.getContext('2d');
      if (s >= 0 || (s === -2 && before >= 0)) g.drawImage(sym, 29 * (s >= 0 ? s : before), 0, 29, 30, 0, 0, 29, 30);
      if (s === -1) { g.fillStyle = '#000'; g.fillRect(0, 0, 29, 30); g.fillStyle = '#fff'; g.font = '10px sans-serif'; g.textAlign = 'center'; g.fillText('any', 14.5, 19); }
      if (s === -2) { g.strokeStyle = '#d00000'; g.lineWidth = 3; g.beginPath(); g.moveTo(3, 3); g.lineTo(26, 27); g.moveTo(26, 3); g.lineTo(3, 27); g.stroke(); }
      return cv;
    };
    const table = document.createElement('table');
    for (const r of content.rows) {
      const tr = table.insertRow();
      r.cells.forEach((s, i) => tr.insertCell().appendChild(cell(s, i > 0 ? r.cells[i - 1] : -1)));
      tr.insertCell().textContent = r.pay;
      tr.insertCell().textContent = r.chance;
      tr.insertCell().textContent = r.oneIn;
    }
    body.appendChild(table);
    const foot = document.createElement('div');
    foot.style.padding = '4px';
    foot.textContent = 'Return per coin ' + content.returnPerCoin + ', wins ' + content.hitFrequency + ' of spins, jackpot ' +
      content.jackpot + '. Mania (' + content.maniaSeconds + ' s): symbols ' + content.maniaSymbols.join(', ') +
      ' win ' + content.maniaPrizes.join(', ') + ' coins more.';
    body.appendChild(foot);
    const close = button(c, '&Close', [245, 231, 70, 20], 'cmdClose');
    close.addEventListener('click', payWin.onClose);
    placeWindow(payWin);
  }

  // --- The end, and the second tab ---
  function end(status) {
    running = false;
    test.ended = status;
    closeMenus();
    for (const w of openWindows.slice()) closeWindow(w);
    const n = $('notice');
    n.innerHTML = '<div>Tumblor has ended' + (status ? ' (its settings could not be saved)' : ', and your settings and high scores are kept') +
      '.</div><button id="playAgain">Play again</button>';
    n.hidden = false;
    $('playAgain').addEventListener('click', () => location.reload());
    sound.close();
  }
  function openElsewhere() {
    const n = $('notice');
    n.innerHTML = '<div id="elsewhere">Tumblor is already running in another tab or window of this browser, which keeps ' +
      'the settings and high scores here. One game at a time keeps its settings and high scores, so this one ends now.</div>';
    n.hidden = false;
    test.ended = 1;
    test.elsewhere = true;
  }

  // --- The store: Tumblor.conf's bytes, one character each, in localStorage ---
  const store = {
    found: 0, because: '', unreadable: null,
    read() {
      let text = null;
      try { text = localStorage.getItem(STORE); } catch (e) { this.found = 2; this.because = String(e.message || e); return new Uint8Array(); }
      if (text === null) { this.found = 0; return new Uint8Array(); }
      if (text.length > MOST_STORE_BYTES) {
        this.found = 2; this.unreadable = text;
        this.because = 'it is ' + text.length + ' bytes long, and a settings file of Tumblor is never more than 1 MiB';
        return new Uint8Array();
      }
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) {
        const c = text.charCodeAt(i);
        if (c > 255) {
          this.found = 2; this.unreadable = text;
          this.because = 'it holds characters that are not the bytes of a settings file';
          return new Uint8Array();
        }
        bytes[i] = c;
      }
      this.found = 1;
      return bytes;
    },
    write(bytes) {
      try {
        if (this.unreadable !== null) {
          let name = STORE + '.unreadable';
          for (let n = 2; localStorage.getItem(name) !== null && n < 1000; ++n) name = STORE + '.unreadable.' + n;
          localStorage.setItem(name, this.unreadable);
          this.unreadable = null;
        }
        let text = '';
        for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        localStorage.setItem(STORE, text);
        return '';
      } catch (e) {
        return String(e.message || e);
      }
    },
  };
  function keepNow() { if (running && keepOnHide) program._tumblor_keep_now(); }
  addEventListener('pagehide', keepNow);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keepNow(); });
  function exportSettings() {
    keepNow();
    const lenPtr = program._malloc(4);
    const p = program._tumblor_store_text(lenPtr);
    const n = Module.HEAP32[lenPtr >> 2];
    program._free(lenPtr);
    const blob = new Blob([Module.HEAPU8.slice(p, p + n)], { type: 'text/plain' });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'Tumblor.conf';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }
  $('importFile').addEventListener('change', async (ev) => {
    const file = ev.target.files[0];
    ev.target.value = '';
    if (!file) return;
    if (file.size > MOST_STORE_BYTES) { pageMessage('The file ' + file.name + ' is ' + file.size + ' bytes long, and a settings file of Tumblor is never more than 1 MiB. Nothing was imported.'); return; }
    const bytes = new Uint8Array(await file.arrayBuffer());
    confirmBox('Import Settings', 'The settings and high scores in ' + file.name + ' take the place of those this browser keeps, and the game starts again with them. The game now in play is not kept.', () => {
      store.unreadable = null;
      const why = store.write(bytes);
      if (why) { pageMessage('The settings could not be imported: ' + why + '.'); return; }
      keepOnHide = false;
      location.reload();
    });
  });
  function pageMessage(text) {
    const win = makeWindow({ id: 'pageMessage', caption: 'Tumblor', width: 300, height: 10, offset: [0, 0, 'centre'], modal: true });
    win.client.style.height = 'auto';
    win.client.innerHTML = '<div style="padding:12px;white-space:pre-wrap">' + esc(text) + '</div><div style="text-align:center;padding:0 0 12px"><button style="width:75px;height:23px">OK</button></div>';
    const done = () => closeWindow(win);
    win.onClose = done;
    win.client.querySelector('button').addEventListener('click', done);
    placeWindow(win);
    win.client.querySelector('button').focus();
  }
  function confirmBox(caption, text, yes) {
    const win = makeWindow({ id: 'pageConfirm', caption, width: 300, height: 10, offset: [0, 0, 'centre'], modal: true });
    win.client.style.height = 'auto';
    win.client.innerHTML = '<div style="padding:12px;white-space:pre-wrap">' + esc(text) + '</div><div style="text-align:center;padding:0 0 12px;display:flex;gap:8px;justify-content:center"><button id="confirmOk" style="width:75px;height:23px">OK</button><button id="confirmCancel" style="width:75px;height:23px">Cancel</button></div>';
    const done = () => closeWindow(win);
    win.onClose = done;
    win.client.querySelector('#confirmOk').addEventListener('click', () => { done(); yes(); });
    win.client.querySelector('#confirmCancel').addEventListener('click', done);
    placeWindow(win);
    win.client.querySelector('#confirmCancel').focus();
  }

  // --- Sound: the cues decoded once, each started at its moment on the game's clock ---
  const CUES = 22;
  const sound = {
    context: null, buffers: [], takes: [], lastTake: [], loops: [], bus: null, volumeGain: null,
    shuffle: 0x2545F491, files: new Map(), volumeValue: 100, opened: false, limiter: null, ready: false, pending: [],
    // Every cue starts (or stops) on the mix's clock at its moment on the game's clock plus this
    // one constant latency, as the desktop's device starts its cues: the cues keep the game's
    // rhythm exactly, and a call that comes a frame after its moment is still in time.
    latency: 0.040,
    // The mix's clock against the page's: audio time = page time (s) + offset. Taken when the mix
    // runs, from what the output is playing at which moment (getOutputTimestamp) and how far the
    // mix is ahead of that, and kept while it runs, so every cue has the same latency; again
    // after a rest (a resting mix's clock stands still) and should the two clocks drift apart.
    offset: null, heard: 0, resyncs: 0, waiting: [], resumedAt: 0, waking: false, resting: false,
    prepare() {
      try { this.context = new AudioContext({ latencyHint: 'interactive' }); } catch (e) { this.context = null; }
      if (!this.context) return;
      // Until the limiter runs (or where it cannot), a gain of the same law stands in for the
      // volume.
      this.volumeGain = this.context.createGain();
      this.volumeGain.connect(this.context.destination);
      this.bus = this.volumeGain;
    },
    // The cues' files and the limiter have come: the cues asked for meanwhile are decoded now.
    arrived(limiterBytes) {
      this.ready = true;
      for (const [cue, path] of this.pending) this.load(cue, path);
      this.pending = [];
      if (!this.context || !this.context.audioWorklet || !limiterBytes) return;
      this.context.audioWorklet.addModule('tumblor-limiter.js').then(() => {
        const limiter = new AudioWorkletNode(this.context, 'tumblor-limiter', {
          numberOfInputs: 1, numberOfOutputs: 1, outputChannelCount: [1], channelCount: 1,
          channelCountMode: 'explicit', channelInterpretation: 'speakers',
          processorOptions: { wasm: limiterBytes, volume: this.volumeValue } });
        this.volumeGain.disconnect();
        this.volumeGain.gain.cancelScheduledValues(0);
        this.volumeGain.gain.value = 1;
        this.volumeGain.connect(limiter);
        limiter.connect(this.context.destination);
        this.limiter = limiter;
      }).catch(() => {});
    },
    resume() { if (this.context && this.context.state !== 'running') this.wake(); },
    open() {
      if (!this.context) return 2;
      this.opened = true;
      this.volume(this.volumeValue);
      return 0;
    },
    load(cue, path) {
      if (!this.ready) { this.pending.push([cue, path]); return; }
      const name = path.slice(path.lastIndexOf('/') + 1);
      const bytes = this.files.get(name);
      this.buffers[cue] = null;
      if (!bytes || !this.context) return;
      const takes = cuePoints(bytes);
      this.context.decodeAudioData(bytes.slice(0)).then((buffer) => {
        this.buffers[cue] = buffer;
        this.takes[cue] = takes.map((frame) => frame * buffer.sampleRate / takes.rate);
      }).catch(() => {});
    },
    // The mix's clock against the page's, as the output says now (null while it cannot say).
    measure() {
      const c = this.context;
      if (c.state !== 'running') return null;
      const ts = c.getOutputTimestamp ? c.getOutputTimestamp() : null;
      if (!ts || !(ts.performanceTime > this.resumedAt)) return null;
      return { heard: ts.contextTime - ts.performanceTime / 1000, ahead: c.currentTime - ts.contextTime };
    },
    sync() {
      const m = this.measure();
      if (m) {
        this.heard = m.heard;
        this.offset = m.heard + Math.max(0, m.ahead);
      } else {
        // A browser that does not say what its output plays: the mix's clock as it reads now.
        this.heard = null;
        this.offset = this.context.currentTime - performance.now() / 1000;
      }
    },
    // The mix is to run: a resting one is woken, and the cues handed meanwhile start once its
    // clock can be read against the page's again.
    wake() {
      const c = this.context;
      // A rest under way wakes when it is over.
      if (!c || !activated || this.waking || this.resting) return;
      if (c.state === 'running') {
        if (this.offset === null) this.sync();
        this.flush();
        return;
      }
      this.waking = true;
      this.offset = null;
      this.resumedAt = performance.now();
      c.resume().then(() => {
        this.waking = false;
        if (c.state !== 'running') return;
        this.sync();
        this.flush();
        this.keepAwake(c.currentTime);
      }).catch(() => { this.waking = false; });
    },
    flush() {
      for (const entry of this.waiting.splice(0)) this.start(entry);
    },
    // Once nothing has sounded for 0.3 s the context rests, as the desktop's device does, so the
    // page at rest takes no processor time for its sound; the next cue wakes it.
    restTimer: 0, soundingUntil: 0,
    keepAwake(until) {
      this.soundingUntil = Math.max(this.soundingUntil, until);
      clearTimeout(this.restTimer);
      const check = () => {
        const left = this.soundingUntil + 0.3 - this.context.currentTime;
        if (this.loops.some((l) => l) || this.waiting.length || this.waking || this.resting) return;
        if (left > 0) { this.restTimer = setTimeout(check, left * 1000 + 20); return; }
        if (this.context.state !== 'running') return;
        this.offset = null;
        this.resting = true;
        const over = () => { this.resting = false; if (this.waiting.length) this.wake(); };
        this.context.suspend().then(over, over);
      };
      this.restTimer = setTimeout(check, 320);
    },
    // A cue handed over: mode 0 once, 1 repeating, 2 the repeating copy stopped; at its moment
    // on the game's clock (ms), which is pageMs on the page's.
    play(cue, mode, atMs, pageMs) {
      const entry = { cue, mode, t: atMs, page: pageMs, handed: performance.now() };
      if (watched) test.cues.push(entry);
      if (!this.context || !this.opened) return;
      const settled = !this.waking && !this.resting && this.context.state === 'running';
      if (settled && this.offset === null) this.sync();
      if (!settled) {
        this.waiting.push(entry);
        this.wake();
        return;
      }
      // Should the two clocks drift apart (their crystals differ), the latency is taken again.
      const m = this.heard !== null && this.measure();
      if (m && Math.abs(m.heard - this.heard) > 0.002) { this.sync(); ++this.resyncs; }
      this.start(entry);
    },
    start(entry) {
      const { cue, mode } = entry;
      const c = this.context;
      const when = entry.page / 1000 + this.offset + this.latency;
      // A moment already past plays at once.
      const late = when < c.currentTime;
      const at = late ? 0 : when;
      Object.assign(entry, { when, offset: this.offset, late, now: c.currentTime });
      this.keepAwake(Math.max(when, c.currentTime) + (this.buffers[cue] ? this.buffers[cue].duration : 0));
      if (mode === 2) {
        const loop = this.loops[cue];
        this.loops[cue] = null;
        if (loop) loop.stop(at);
        return;
      }
      const buffer = this.buffers[cue];
      if (!buffer) return;
      const source = c.createBufferSource();
      source.buffer = buffer;
      source.connect(this.bus);
      if (mode === 1) {
        if (this.loops[cue]) this.loops[cue].stop(at);
        source.loop = true;
        this.loops[cue] = source;
        source.start(at);
        return;
      }
      const takes = this.takes[cue] || [0];
      if (takes.length > 1) {
        // Any take but the one before.
        this.shuffle ^= this.shuffle << 13; this.shuffle ^= this.shuffle >>> 17; this.shuffle ^= this.shuffle << 5;
        this.shuffle >>>= 0;
        let t = this.shuffle % (takes.length - 1);
        if (this.lastTake[cue] >= 0 && t >= this.lastTake[cue]) ++t;
        this.lastTake[cue] = t;
        const from = takes[t] / buffer.sampleRate;
        const to = (t + 1 < takes.length ? takes[t + 1] : buffer.length) / buffer.sampleRate;
        source.start(at, from, to - from);
      } else {
        source.start(at);
      }
    },
    volume(v) {
      this.volumeValue = v;
      if (this.context && this.opened) { this.wake(); this.keepAwake(this.context.currentTime + 0.05); }
      // As the desktop's mix: the square of the fraction, reached within a few milliseconds.
      if (this.limiter) this.limiter.port.postMessage({ volume: v });
      else if (this.volumeGain) this.volumeGain.gain.setTargetAtTime((v / 100) * (v / 100), this.context.currentTime, 0.005 / 3);
    },
    close() {
      this.opened = false;
      this.waiting = [];
      for (const l of this.loops) if (l) l.stop();
      this.loops = [];
    },
  };
  // The frames of a cue file's cue points (the takes of one cue), with the file's rate. The file
  // is a WAV file, or the FLAC file made of one, which keeps the WAV file's chunks in blocks of
  // its own ("riff" application blocks).
  function cuePoints(buffer) {
    const v = new DataView(buffer);
    const points = [];
    let rate = 44100;
    const chunks = (from, to) => {
      for (let at = from; at + 8 <= to;) {
        const id = String.fromCharCode(v.getUint8(at), v.getUint8(at + 1), v.getUint8(at + 2), v.getUint8(at + 3));
        const size = v.getUint32(at + 4, true);
        if (id === 'fmt ' && size >= 8 && at + 16 <= to) rate = v.getUint32(at + 12, true);
        if (id === 'cue ' && size >= 4 && at + 12 <= to) {
          const n = v.getUint32(at + 8, true);
          for (let k = 0; k < n && k < 32 && at + 12 + 24 * k + 24 <= to; ++k) points.push(v.getUint32(at + 12 + 24 * k + 20, true));
        }
        at += 8 + size + (size & 1);
      }
    };
    const tag = (at) => (at + 4 <= v.byteLength ? String.fromCharCode(v.getUint8(at), v.getUint8(at + 1), v.getUint8(at + 2), v.getUint8(at + 3)) : '');
    if (tag(0) === 'fLaC') {
      for (let at = 4; at + 4 <= v.byteLength;) {
        const head = v.getUint8(at);
        const size = (v.getUint8(at + 1) << 16) | (v.getUint8(at + 2) << 8) | v.getUint8(at + 3);
        const body = at + 4, end = Math.min(body + size, v.byteLength);
        if ((head & 0x7F) === 2 && tag(body) === 'riff') chunks(body + 4, end);
        if ((head & 0x7F) === 0 && size >= 18) rate = (v.getUint32(body + 10) >>> 12);
        at = body + size;
        if (head & 0x80) break;  // the last block
      }
    } else {
      chunks(12, v.byteLength);
    }
    const takes = [...new Set(points)].sort((a, b) => a - b);
    if (!takes.length || takes[0] !== 0) takes.unshift(0);
    takes.rate = rate;
    return takes;
  }

  // --- Pictures: the browser decodes them, exactly (no colour management) ---
  async function decode(bytes) {
    try {
      const bitmap = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      if (bitmap.width > 4096 || bitmap.height > 4096) return { width: bitmap.width, height: bitmap.height, tooLarge: true };
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d', { colorSpace: 'srgb' });
      g.drawImage(bitmap, 0, 0);
      const data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const pixels = new Uint32Array(bitmap.width * bitmap.height);
      for (let i = 0; i < pixels.length; ++i) pixels[i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
      return { width: bitmap.width, height: bitmap.height, pixels };
    } catch (e) {
      return null;
    }
  }
  function addPicture(path, pic) {
    const p = allocString(path);
    const px = program._malloc(pic.pixels.length * 4);
    Module.HEAPU32.set(pic.pixels, px >> 2);
    program._tumblor_add_picture(p, pic.width, pic.height, px);
    program._free(px);
    program._free(p);
  }
  function addFile(path, bytes) {
    const p = allocString(path);
    const b = program._malloc(Math.max(1, bytes.length));
    Module.HEAPU8.set(bytes, b);
    program._tumblor_add_file(p, b, bytes.length);
    program._free(b);
    program._free(p);
  }
  function allocString(s) {
    const n = Module.lengthBytesUTF8(s) + 1;
    const p = program._malloc(n);
    Module.stringToUTF8(s, p, n);
    return p;
  }

  // --- Start: the files, the store, the lock, the game ---
  const themes = window.tumblorThemeNames;  // in the page's head, which fetches their pixels
  const cueNames = ['Activate', 'CircHigh', 'CircLow', 'Click', 'Coin', 'Congrats', 'Door', 'Lever', 'Mania', 'NoMoney',
    'Pay', 'Pick', 'Siren4', 'Siren8', 'Tick', 'WhlRun', 'WinHigh', 'WinLow', 'Wrong', 'klonk1', 'klonk2', 'klonk3'];
  const fetchBytes = (url) => fetch(url).then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);
  // The machine needs only its theme pictures to start; the cues (needed at the first press), the
  // manual and the pointers' pictures follow while it shows itself.
  // Their pixels come as the build wrote them from the theme files (width, height, then a word a
  // pixel), so nothing waits for the browser to decode a picture.
  const pixelsOf = (bytes) => {
    if (!bytes || bytes.byteLength < 8) return null;
    const head = new Uint32Array(bytes, 0, 2);
    if (bytes.byteLength !== 8 + 4 * head[0] * head[1]) return null;
    return { width: head[0], height: head[1], pixels: new Uint32Array(bytes, 8) };
  };
  const fetchedPictures = Promise.all(window.tumblorThemes.map((bytes) => bytes.then(pixelsOf)));
  let startedAt = null;
  const started = new Promise((ok) => { startedAt = ok; });
  const fetchedLater = started.then(() => Promise.all([
    Promise.all(cueNames.map((n) => fetchBytes('Sfx/' + n + '.flac'))),
    fetchBytes('manual.txt'),
    fetchBytes('tumblor-limiter.wasm'),
    Promise.all(['coin1', 'coin5', 'hand'].map((n) => loadPicture('pictures/' + n + '.png'))),
  ]));

  async function boot() {
    const pictures = await fetchedPictures;
    performance.mark('tumblor-pictures');
    const bytes = store.read();
    const because = allocString(store.because);
    const b = program._malloc(Math.max(1, bytes.length));
    Module.HEAPU8.set(bytes, b);
    program._tumblor_boot(testMode ? 1 : recorded ? 2 : 0, seed, store.found, b, bytes.length, because);
    program._free(b);
    program._free(because);
    themes.forEach((t, i) => { if (pictures[i] && pictures[i].pixels) addPicture('/Gfx/' + t + '.Thm', pictures[i]); });
    renderBar();
    applyScale();
    running = true;
    performance.mark('tumblor-start');
    program._tumblor_start();
    performance.mark('tumblor-started');
    scheduleFrame();
    $('machine').focus();
    startedAt();
    // The sound is made ready once the machine shows (it sounds from the first press on).
    sound.prepare();
    const [cueFiles, manualBytes, limiterBytes, cursorImgs] = await fetchedLater;
    ['coin1', 'coin5', 'hand'].forEach((n, i) => { cursorPictures[n] = cursorImgs[i]; });
    scaleCursors();
    if (manualBytes) addFile('/manual.txt', new Uint8Array(manualBytes));
    // The game loads each cue by its WAV file's name; the page has it as the FLAC file made of it.
    cueNames.forEach((n, i) => { if (cueFiles[i]) sound.files.set(n + '.wav', cueFiles[i]); });
    sound.arrived(limiterBytes);
    if (!testMode) setTimeout(() => { if (startTip && !activated && running) {
      const r = canvas.getBoundingClientRect(); showTipAt(silentWord, r.left + r.width / 3, r.top + r.height * 0.8); } }, 1500);
  }

  // A player's own theme picture: it takes the place of the checked theme's picture until the
  // page is left, and the game loads it at once, checking it as it checks any theme file (a file
  // that is no picture, too large, or too small for the symbols and labels is said so, and the
  // built-in Classic theme stands in).
  $('pictureFile').addEventListener('change', async (ev) => {
    const file = ev.target.files[0];
    ev.target.value = '';
    if (!file || !running) return;
    ownTheme(await decode(await file.arrayBuffer()));
  });
  function ownTheme(pic) {
    let index = 1;
    for (let i = 1; i <= 10; ++i) if (stateOf(M.MnuWheelTheme, i).checked) index = i;
    const name = stateOf(M.MnuWheelTheme, index).caption.replace(/^&/, '') + '.Thm';
    const kind = !pic ? 2 : pic.tooLarge ? 1 : 0;
    const p = allocString(name);
    let px = 0;
    if (kind === 0) { px = program._malloc(pic.pixels.length * 4); Module.HEAPU32.set(pic.pixels, px >> 2); }
    program._tumblor_own_picture(p, kind, pic ? pic.width : 0, pic ? pic.height : 0, px);
    if (px) program._free(px);
    program._free(p);
    // The game reads the checked theme's picture again, the player's own now in its place.
    program._tumblor_command(COMMAND_RELOAD_THEME, 0);
    ++test.picturesTaken;
  }

  Module.page = {
    nowMs: () => performance.now(),
    secondsSinceMidnight: () => { const d = new Date(); return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000; },
    requestWake, show, wantFrame, sound, store, menu, pointer, describe, showMachine,
    largestScale, beginCoinDrag, message, config, manual, payTable, tip, about, link, end,
  };
  Object.assign(Module, {
    // The program compiled while the page was read (index.html started it).
    instantiateWasm(imports, done) {
      window.tumblorProgram.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => done(instance, null))
        .catch((e) => console.error('Tumblor could not start its program: ' + e));
      return {};
    },
    onRuntimeInitialized() {
      performance.mark('tumblor-runtime');
      program = Module;
      const start = () => boot().catch((e) => { console.error(e); });
      if (navigator.locks) {
        navigator.locks.request('Tumblor.conf', { ifAvailable: true }, (lock) => {
          if (!lock) { openElsewhere(); return undefined; }
          start();
          return new Promise(() => {});  // held while the page lives
        });
      } else {
        start();
      }
    },
  });
  if (watched) {
    window.tumblorTest = {
      events: test.events, cues: test.cues, messages: test.messages,
      get ended() { return test.ended; },
      get elsewhere() { return !!test.elsewhere; },
      get running() { return running; },
      get picturesTaken() { return test.picturesTaken; },
      idle() { return running && !program._tumblor_busy() && !dirty.length && !frameLoop; },
      scale() { return scale; },
      limiter() { return !!sound.limiter; },
      opened() { return sound.opened; },
      soundClock() { return { latency: sound.latency, resyncs: sound.resyncs }; },
      async decodePicture(bytes) { return decode(new Uint8Array(bytes).buffer); },
      cueTakes(bytes) { const t = cuePoints(new Uint8Array(bytes).buffer); return { frames: [...t], rate: t.rate }; },
      async ownPicture(bytes) { ownTheme(await decode(new Uint8Array(bytes).buffer)); },
      audio() { return sound.context ? sound.context.state : 'none'; },
      check(n) { program._tumblor_test_check(n); },
      log() { return Module.UTF8ToString(program._tumblor_test_log()); },
      keep() { program._tumblor_keep_now(); },
      stopKeeping() { keepOnHide = false; },
      store() { return localStorage.getItem(STORE); },
      canvasPixels() { return Array.from(ctx2d.getImageData(0, 0, W, H).data); },
      canvasRect() { const r = canvas.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; },
    };
  }
})();
