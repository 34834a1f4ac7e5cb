// The cues and themes the site sends are the desktop's: each FLAC file of the site decodes in
// Chromium's Web Audio to exactly the samples of the WAV file it was made from, at the cues' own
// rate and at the 48 kHz of many sound cards (the browser's resampling then takes the same samples
// to the same result), and the page reads the same takes (cue points) from both; each theme's
// pixels in the site are the picture the browser decodes from the desktop's theme file.
//
//   node data.js <site folder> <the desktop's program folder, with Gfx and Sfx>
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch } = require('./chromium.js');
const { serve } = require('./serve.js');

const [site, program] = process.argv.slice(2);
const sfx = path.join(program, 'Sfx'), gfx = path.join(program, 'Gfx');
let passed = 0, failed = 0;
function check(name, fn) {
  try { fn(); ++passed; console.log('ok   ' + name); } catch (e) { ++failed; console.log('FAIL ' + name + ': ' + e.message); }
}

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tumblor-site-data-'));
  fs.cpSync(site, folder, { recursive: true });
  fs.cpSync(sfx, path.join(folder, 'wav'), { recursive: true });
  fs.cpSync(gfx, path.join(folder, 'thm'), { recursive: true });
  const names = fs.readdirSync(sfx).filter((f) => f.endsWith('.wav')).map((f) => f.slice(0, -4)).sort();
  const server = await serve(folder);
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto('http://127.0.0.1:' + server.port + '/?test&seed=1');
    for (;;) {
      if (await page.evaluate(() => window.tumblorTest && window.tumblorTest.running)) break;
      await new Promise((r) => setTimeout(r, 20));
    }
    check('every cue of the desktop has its FLAC file in the site, and no WAV file is left there', () => {
      const flacs = fs.readdirSync(path.join(site, 'Sfx')).sort();
      assert.deepStrictEqual(flacs, names.map((n) => n + '.flac'));
      assert.strictEqual(names.length, 22);
    });
    for (const name of names) {
      const r = await page.evaluate(async (n) => {
        const bytes = async (url) => (await fetch(url)).arrayBuffer();
        const [wav, flac] = await Promise.all([bytes('wav/' + n + '.wav'), bytes('Sfx/' + n + '.flac')]);
        const out = { takes: [window.tumblorTest.cueTakes(wav), window.tumblorTest.cueTakes(flac)], rates: [] };
        for (const rate of [44100, 48000]) {
          const c = new OfflineAudioContext(1, 1, rate);
          const [a, b] = await Promise.all([c.decodeAudioData(wav.slice(0)), c.decodeAudioData(flac.slice(0))]);
          const res = { rate, lengths: [a.length, b.length], channels: [a.numberOfChannels, b.numberOfChannels], differ: 0, first: -1 };
          for (let ch = 0; ch < Math.min(a.numberOfChannels, b.numberOfChannels); ++ch) {
            const x = a.getChannelData(ch), y = b.getChannelData(ch);
            for (let i = 0; i < Math.min(x.length, y.length); ++i) {
              if (x[i] !== y[i]) { ++res.differ; if (res.first < 0) res.first = i; }
            }
          }
          out.rates.push(res);
        }
        return out;
      }, name);
      check(name + ': the FLAC file decodes to the WAV file\'s samples and takes', () => {
        assert.deepStrictEqual(r.takes[1], r.takes[0]);
        for (const res of r.rates) {
          assert.deepStrictEqual(res.lengths[1], res.lengths[0], 'at ' + res.rate + ' Hz');
          assert.deepStrictEqual(res.channels[1], res.channels[0], 'at ' + res.rate + ' Hz');
          assert.strictEqual(res.differ, 0, res.differ + ' samples differ at ' + res.rate + ' Hz, the first at ' + res.first);
          assert.ok(res.lengths[0] > 0);
        }
      });
      if (name === 'Pay') check('Pay: its several takes are read from the FLAC file', () => assert.ok(r.takes[1].frames.length > 1));
    }
    const themes = fs.readdirSync(gfx).filter((f) => f.endsWith('.Thm')).map((f) => f.slice(0, -4)).sort();
    check('every theme of the desktop has its pixels in the site', () => {
      assert.deepStrictEqual(fs.readdirSync(path.join(site, 'Gfx')).sort(), themes.map((t) => t + '.pixels'));
      assert.strictEqual(themes.length, 4);
    });
    for (const theme of themes) {
      const r = await page.evaluate(async (t) => {
        const bytes = async (url) => (await fetch(url)).arrayBuffer();
        const [thm, px] = await Promise.all([bytes('thm/' + t + '.Thm'), bytes('Gfx/' + t + '.pixels')]);
        const decoded = await window.tumblorTest.decodePicture(thm);
        const head = new Uint32Array(px, 0, 2), pixels = new Uint32Array(px, 8);
        let differ = 0;
        for (let i = 0; i < Math.min(pixels.length, decoded.pixels.length); ++i) differ += pixels[i] !== decoded.pixels[i];
        return { sizes: [[decoded.width, decoded.height], [head[0], head[1]]], counts: [decoded.pixels.length, pixels.length], differ };
      }, theme);
      check(theme + ': the site\'s pixels are the browser\'s picture of the theme file', () => {
        assert.deepStrictEqual(r.sizes[1], r.sizes[0]);
        assert.deepStrictEqual(r.counts[1], r.counts[0]);
        assert.strictEqual(r.differ, 0, r.differ + ' pixels differ');
      });
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e); process.exit(1); });
