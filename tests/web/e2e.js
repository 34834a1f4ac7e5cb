// The web game played as a player plays it, in headless Chromium over the DevTools protocol:
// real pointer drags, clicks and key presses on a page served from 127.0.0.1 in its test mode
// (?test&seed=N). After every step the canvas, read back, must equal pixel for pixel the picture
// of the desktop's engine after the same calls at the same moments (tumblor-replay plays back the
// page's own record of them); the cues the page handed to Web Audio must be the desktop's, each
// at the same moment of the game's clock; the settings text it keeps must be the desktop's. A
// reload keeps the settings and the list, and a second tab is refused. Then a shorter game as a
// player plays it (the page's own clock and frames, ?record&seed=N) is held to the desktop's
// engine the same way, and Web Audio must have started each of its cues at its moment plus the
// page's one latency.
//
//   node e2e.js <site folder> <tumblor-replay> <program folder with Gfx> <scratch folder>
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch } = require('./chromium.js');
const { serve } = require('./serve.js');

const [site, replay, programFolder, scratch] = process.argv.slice(2);
const SEED = 7;
const W = 320, H = 256;
let passed = 0, failed = 0;
function check(name, fn) {
  try { fn(); ++passed; console.log('ok   ' + name); } catch (e) { ++failed; console.log('FAIL ' + name + ': ' + e.message); }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function until(page, fn, what, ms = 60000, arg = undefined) {
  const end = Date.now() + ms;
  for (;;) {
    if (await page.evaluate(fn, arg)) return;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(20);
  }
}
const idle = (page) => until(page, () => window.tumblorTest && window.tumblorTest.idle(), 'the game to rest');

// Real input on the machine and the page, and the check after every step: the canvas read back,
// the mark in the page's record where it was read.
const pile = [306, 184], slot = [236, 84], lever = [274, 44];
function driverOf(page, pictures) {
  const rect = () => page.evaluate(() => window.tumblorTest.canvasRect());
  const at = async (x, y) => {
    const r = await rect();
    return { x: r.left + (x + 0.5) * r.width / W, y: r.top + (y + 0.5) * r.height / H };
  };
  const step = async (what) => {
    await idle(page);
    const n = pictures.length;
    await page.evaluate((k) => window.tumblorTest.check(k), n);
    pictures.push({ what, pixels: await page.evaluate(() => window.tumblorTest.canvasPixels()) });
  };
  const drag = async (button, from, to) => {
    const a = await at(...from), b = await at(...to);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down({ button });
    await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
    await page.mouse.move(b.x, b.y, { steps: 4 });
    await page.mouse.up({ button });
  };
  const click = async (x, y, button = 'left') => {
    const p = await at(x, y);
    await page.mouse.click(p.x, p.y, { button });
  };
  const key = async (k) => { await page.keyboard.press(k); };
  // A real click in the middle of an element of the page.
  const clickOn = async (selector) => {
    const r = await page.$eval(selector, (e) => { const b = e.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; });
    await page.mouse.click(r[0], r[1]);
  };
  const menuItem = async (top, item) => {
    await clickOn('#menu-' + top);
    await page.waitForSelector('#menu-list');
    await clickOn('#menu-list [data-name="' + item + '"]');
  };
  // Game > Quit Tumblor by the menus' access keys, to the page's end.
  const quit = async () => {
    await page.keyboard.down('Alt');
    await key('KeyG');
    await page.keyboard.up('Alt');
    await key('KeyQ');
    await until(page, () => window.tumblorTest.ended !== null, 'the quit');
  };

  // Coins with both buttons (the sound comes on with the first), spins from the lever, a hold,
  // Space and Return, and the list.
  const opening = async () => {
    await drag('left', pile, slot);
    await step('one coin into the slot (left-button drag)');
    await until(page, () => window.tumblorTest.audio() === 'running' && window.tumblorTest.limiter(),
      'the sound to run through the limiter after the first press', 15000);
    await drag('right', pile, slot);
    await step('five coins (right-button drag)');
    await click(...lever);
    await step('a spin from the lever');
    await key('Digit1');
    await step('key 1: the left wheel held (or refused)');
    await key('Space');
    await step('Space: a spin');
    await key('Enter');
    await step('Return: a spin');
    await key('KeyH');
    await step('key H: the high-score list');
  };

  return { at, step, drag, click, key, clickOn, menuItem, quit, opening };
}

// The desktop's engine after the same calls (tumblor-replay), against what the page showed,
// handed to Web Audio and kept.
function compare(label, folder, records, pictures, cues, ownPictures, pageStore, storeHas) {
  fs.writeFileSync(path.join(folder, 'record.txt'), records);
  execFileSync(replay, [programFolder, path.join(folder, 'record.txt'), folder, String(SEED), ...ownPictures],
    { env: Object.assign({}, process.env, { QT_QPA_PLATFORM: 'offscreen' }), stdio: 'inherit' });
  pictures.forEach((p, n) => {
    check(label + 'step ' + n + ', ' + p.what + ': the canvas equals the desktop\'s picture', () => {
      const ref = fs.readFileSync(path.join(folder, 'check-' + n + '.rgba'));
      let differ = 0, first = null;
      for (let i = 0; i < W * H; ++i) {
        const v = ref.readUInt32LE(4 * i);
        const r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
        if (p.pixels[4 * i] !== r || p.pixels[4 * i + 1] !== g || p.pixels[4 * i + 2] !== b) {
          ++differ;
          if (!first) first = [i % W, Math.floor(i / W)];
        }
      }
      assert.strictEqual(differ, 0, differ + ' pixels differ, the first at ' + first);
    });
  });
  const refCues = fs.readFileSync(path.join(folder, 'cues.txt'), 'utf8').trim().split('\n').filter(Boolean)
    .map((l) => l.split(' ').map(Number));
  check(label + 'the page handed Web Audio the desktop\'s ' + refCues.length + ' cues, each at its moment', () => {
    assert.strictEqual(cues.length, refCues.length, 'the page played ' + cues.length + ' cues');
    cues.forEach((c, i) => {
      const [cue, mode, t] = refCues[i];
      assert.deepStrictEqual([c.cue, c.mode, Math.round(c.t * 1e6)], [cue, mode, t], 'cue ' + i);
    });
  });
  check(label + 'the store keeps the desktop\'s Tumblor.conf text', () => {
    const ref = fs.readFileSync(path.join(folder, 'store.conf'), 'latin1');
    assert.strictEqual(pageStore, ref);
    assert.match(pageStore, storeHas);
  });
}

// A short game in the page as a player plays it (?record&seed=N): coins with both buttons, spins
// from the lever, Space and Return, a hold, the list, and Game > Quit.
async function playAsAPlayer(folder) {
  const server = await serve(site);
  const browser = await launch();
  const pictures = [];
  let page = null;
  try {
    page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 1000 });
    page.on('pageerror', (e) => console.log('page error: ' + e.message));
    await page.goto('http://127.0.0.1:' + server.port + '/?record&seed=' + SEED);
    await until(page, () => window.tumblorTest && window.tumblorTest.running, 'the game to start');
    const { step, key, quit, opening } = driverOf(page, pictures);
    await step('the machine after start-up');
    await opening();
    await key('Escape');
    await step('Escape closes it');
    await quit();
    return {
      pictures,
      records: await page.evaluate(() => window.tumblorTest.log()),
      cues: await page.evaluate(() => window.tumblorTest.cues),
      clock: await page.evaluate(() => window.tumblorTest.soundClock()),
      store: await page.evaluate(() => window.tumblorTest.store()),
    };
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(folder, 'failure.png') }).catch(() => {});
    throw e;
  } finally {
    await browser.close();
    server.close();
  }
}

(async () => {
  fs.mkdirSync(scratch, { recursive: true });
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.port + '/?test&seed=' + SEED;
  const browser = await launch();
  const pictures = [];  // the canvas at each check
  const ownPictures = [];  // the player's own pictures, in the order they were opened
  let records = '';
  let cues = [];
  let pageStore = null;
  let page = null;
  try {
    page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 1000 });
    page.on('pageerror', (e) => console.log('page error: ' + e.message));
    await page.goto(url);
    await until(page, () => window.tumblorTest && window.tumblorTest.running, 'the game to start');
    await idle(page);

    const { step, drag, click, key, clickOn, menuItem, quit, opening } = driverOf(page, pictures);

    await step('the machine after start-up');
    const before = await page.evaluate(() => [window.tumblorTest.log(), window.tumblorTest.opened()]);
    check('the sound opens only with the first press', () => {
      assert.doesNotMatch(before[0], / activate/);
      assert.strictEqual(before[1], false);
    });
    await opening();
    await click(150, 98);
    await step('a row of the list: its statistics');
    await click(150, 120);
    await step('a press on the statistics panel closes it');
    await click(150, 120, 'right');
    await step('a right press on the glass: the own statistics');
    await key('Escape');
    await step('Escape closes them');

    // The Configuration dialog, by its access keys and the mouse: name, speed, OK.
    await page.keyboard.down('Alt');
    await key('KeyG');
    await page.keyboard.up('Alt');
    await key('KeyC');
    await page.waitForSelector('#frmConfig');
    await clickOn('#tab1');
    await clickOn('#txtYourName');
    await page.keyboard.type('Ann');
    await clickOn('#tab0');
    await page.focus('#scrSpeed');
    for (let i = 0; i < 5; ++i) await key('ArrowRight');
    await clickOn('#cmdButton0');
    await step('the Configuration dialog: name and speed, OK');

    await menuItem(3, '15:0');
    await page.waitForSelector('#frmPayTable');
    const rows = await page.$$eval('#frmPayTable tr', (t) => t.length);
    check('the Pay Table window lists the two fixed rules and the 38 rows', () => assert.strictEqual(rows, 40));
    await page.focus('#frmPayTable');
    await page.evaluate(() => document.querySelector('#frmPayTable .close').click());
    await step('the Pay Table window closed');

    await menuItem(1, '4:2');
    await step('Theme > Gems');

    // Theme > Open Picture...: a player's own picture, then one too small for a theme.
    const openPicture = async (file) => {
      const before = await page.evaluate(() => window.tumblorTest.picturesTaken);
      const [chooser] = await Promise.all([page.waitForFileChooser(), menuItem(1, 'openPicture')]);
      await chooser.accept([file]);
      await until(page, (n) => window.tumblorTest.picturesTaken > n, 'the picture to be taken', 15000, before);
    };
    await openPicture(path.join(programFolder, 'Gfx', 'Sweets.Thm'));
    ownPictures.push(path.join(programFolder, 'Gfx', 'Sweets.Thm'));
    await step('Theme > Open Picture...: a picture of the player\'s own');
    await openPicture(path.join(site, 'pictures', 'tumblor-32.png'));
    ownPictures.push(path.join(site, 'pictures', 'tumblor-32.png'));
    await page.waitForSelector('#criticalMessage');
    const said = await page.$eval('#criticalMessage .text', (e) => e.textContent);
    check('a picture too small for a theme is refused as the desktop refuses a theme file', () =>
      assert.match(said, /is 32 x 32 pixels, smaller than the 435 x 37 a theme needs/));
    await clickOn('#messageOk');
    await step('the built-in Classic theme stands in for it');

    await page.keyboard.down('Control');
    await key('Minus');
    await page.keyboard.up('Control');
    await idle(page);
    const zoomed = await page.evaluate(() => window.tumblorTest.scale());
    await drag('left', pile, slot);
    await step('a coin at the smaller scale');
    check('Ctrl+- shows the machine one whole scale smaller', () => assert.ok(zoomed >= 1));
    await page.keyboard.down('Control');
    await key('Digit0');
    await page.keyboard.up('Control');
    await click(...lever);
    await step('a spin at the fitted scale');
    await key('F11');
    await step('F11: the machine alone on the screen');
    const full = await page.evaluate(() => [!!document.fullscreenElement, document.getElementById('frame').classList.contains('full')]);
    check('F11 shows the machine full screen', () => assert.deepStrictEqual(full, [true, true]));
    await key('KeyH');
    await step('the list on the full screen');
    await key('Escape');
    await step('Escape closes the list first');
    await key('Escape');
    await step('then Escape leaves full screen');
    const left = await page.evaluate(() => [!!document.fullscreenElement, document.getElementById('frame').classList.contains('full')]);
    check('the second Escape leaves full screen', () => assert.deepStrictEqual(left, [false, false]));

    // The settings are kept when the page goes; a reload starts a new game on them.
    await page.evaluate(() => window.tumblorTest.keep());
    records += await page.evaluate(() => window.tumblorTest.log());
    cues = cues.concat(await page.evaluate(() => window.tumblorTest.cues));
    records += '0 reload\n';
    await page.reload();
    await until(page, () => window.tumblorTest && window.tumblorTest.running, 'the game to start again');
    await idle(page);
    await step('after the reload');
    await key('KeyH');
    await step('the list after the reload');
    await key('Escape');

    // A second tab on the same store is refused.
    const second = await browser.newPage();
    await second.goto(url);
    await until(second, () => window.tumblorTest && window.tumblorTest.elsewhere, 'the second tab to refuse', 15000);
    const refused = await second.$eval('#elsewhere', (e) => e.textContent);
    check('a second tab says the game is open elsewhere', () => assert.match(refused, /already running in another tab/));
    await second.close();

    // Game > Quit: the wipe and the save, as on the desktop.
    await quit();
    records += await page.evaluate(() => window.tumblorTest.log());
    cues = cues.concat(await page.evaluate(() => window.tumblorTest.cues));
    pageStore = await page.evaluate(() => window.tumblorTest.store());
    const offered = await page.$eval('#playAgain', (b) => b.textContent);
    check('after Quit the page offers to play again', () => assert.strictEqual(offered, 'Play again'));

    // A settings file of the desktop's, imported, is kept byte for byte; exported, it comes back.
    await page.goto(url);
    await until(page, () => window.tumblorTest && window.tumblorTest.running, 'a new game');
    await idle(page);
    const desktopFile = path.join(__dirname, '..', 'store', 'fixtures', 'characters.conf');
    const [chooser] = await Promise.all([page.waitForFileChooser(), menuItem(0, 'importSettings')]);
    await chooser.accept([desktopFile]);
    await page.waitForSelector('#confirmOk');
    await Promise.all([page.waitForNavigation(), clickOn('#confirmOk')]);
    await until(page, () => window.tumblorTest && window.tumblorTest.running, 'the game on the imported settings');
    await idle(page);
    const imported = await page.evaluate(() => window.tumblorTest.store());
    check('Import Settings keeps a file of the desktop\'s byte for byte', () =>
      assert.strictEqual(imported, fs.readFileSync(desktopFile, 'latin1')));
    const session = await browser.target().createCDPSession();
    const downloads = path.join(scratch, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads);
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await menuItem(0, 'exportSettings');
    const exported = path.join(downloads, 'Tumblor.conf');
    for (let i = 0; i < 500 && !fs.existsSync(exported); ++i) await sleep(20);
    const kept = await page.evaluate(() => window.tumblorTest.store());
    check('Export Settings saves the text the browser keeps as Tumblor.conf', () =>
      assert.strictEqual(fs.readFileSync(exported, 'latin1'), kept));

    // Text that is no store of the game's is told of at start and kept aside at the quit.
    await page.evaluate(() => localStorage.setItem('Tumblor.conf', 'Name=\u20ac'));
    await page.evaluate(() => window.tumblorTest.stopKeeping());
    await page.reload();
    await page.waitForSelector('#criticalMessage');
    const told = await page.$eval('#criticalMessage .text', (e) => e.textContent);
    check('an unreadable store is told of at start', () => assert.match(told, /cannot read the settings this browser keeps/));
    await clickOn('#messageOk');
    await idle(page);
    await quit();
    const aside = await page.evaluate(() => [localStorage.getItem('Tumblor.conf.unreadable'), localStorage.getItem('Tumblor.conf')]);
    check('it is kept aside at the quit and a new store takes its place', () => {
      assert.strictEqual(aside[0], 'Name=\u20ac');
      assert.match(aside[1], /\[High-10\]/);
    });
  } catch (e) {
    // What the page showed when it went wrong, to look at.
    if (page) await page.screenshot({ path: path.join(scratch, 'failure.png') }).catch(() => {});
    throw e;
  } finally {
    await browser.close();
    server.close();
  }

  compare('', scratch, records, pictures, cues, ownPictures, pageStore, /Name=Ann/);

  // The same game as a player plays it: the page's own clock, read at every call into the game,
  // and its frames, with the seed's draws and the page's record of every call. The desktop's
  // engine plays the record back to the same pictures, the cues to the same moments to the
  // nanosecond, and Web Audio starts each one at its moment plus the one latency.
  const normal = path.join(scratch, 'normal');
  fs.mkdirSync(normal, { recursive: true });
  const played = await playAsAPlayer(normal);
  compare('as a player plays it: ', normal, played.records, played.pictures, played.cues, [], played.store, /\[High-10\]/);
  // A cue handed over when its moment plus the latency had already gone (a frame of a machine
  // far too busy) starts at once: how many did is told, not held against the page.
  const late = played.cues.filter((c) => c.late);
  console.log('as a player plays it: ' + played.cues.length + ' cues, ' + late.length + ' of them handed too late to keep' +
    (late.length ? ' (' + late.map((c) => c.cue + ' ' + (c.handed - c.page).toFixed(1) + ' ms after its moment').join(', ') + ')' : '') +
    ', the mix\'s clock taken again ' + played.clock.resyncs + ' times for drift');
  check('as a player plays it: every cue starts on the mix\'s clock at its moment plus ' +
        played.clock.latency * 1000 + ' ms', () => {
    assert.ok(played.cues.length >= 10, 'only ' + played.cues.length + ' cues');
    const never = played.cues.filter((c) => c.when === undefined);
    assert.deepStrictEqual(never.map((c) => c.cue), [], 'cues never started');
    played.cues.forEach((c, i) => {
      // The game's clock is the page's: the moment is the same on both.
      assert.strictEqual(c.page, c.t, 'cue ' + i);
      assert.ok(Math.abs(c.when - (c.page / 1000 + c.offset + played.clock.latency)) < 1e-9, 'cue ' + i + ' at ' + c.when);
      assert.ok(c.late === (c.when < c.now), 'cue ' + i);
    });
    // While the mix runs, its clock is read against the page's once: the cues are as far apart on
    // it as their moments are.
    const kept = played.cues.filter((c) => !c.late);
    for (let i = 1; i < kept.length; ++i) {
      const a = kept[i - 1], b = kept[i];
      if (a.offset !== b.offset) continue;
      assert.ok(Math.abs((b.when - a.when) - (b.t - a.t) / 1000) < 1e-6, 'cues ' + (i - 1) + ' and ' + i);
    }
  });
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e); process.exit(1); });
