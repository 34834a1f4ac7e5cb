// bench-web: what the web game costs, measured from outside, in one run.
//
//   - the site's size as a web server sends it: every part compressed with gzip -9;
//   - from navigation to the machine's first frame in headless Chromium on 127.0.0.1, against a
//     bare page that draws one 320 x 256 canvas (tools/web/bare.html), served the same way;
//   - the processor time of Chromium's renderer process (all its threads, from
//     /proc/PID/task/*/schedstat) over a stretch inside the roll of a Speed 50 spin at scale 3, the
//     coins dropped and the lever pulled with the mouse; beside it the desktop game's at the same
//     scale in the same run (bench-window's own measure, under Xvfb at 1280 x 1024).
//
//   node tools/web/bench_web.js [--site build/web/site] [--runs N] [--desktop PATH]
//                               [--bench-window PATH]
//
// Prints min, median and max of every figure. Needs headless Chromium (Debian's chromium) and,
// for the desktop's figure, Xvfb and xdotool.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const root = path.resolve(__dirname, '..', '..');
const { launch } = require(path.join(root, 'tests', 'web', 'chromium.js'));
const { serve } = require(path.join(root, 'tests', 'web', 'serve.js'));

const args = process.argv.slice(2);
const opt = (name, fallback) => { const i = args.indexOf('--' + name); return i >= 0 ? args[i + 1] : fallback; };
const site = path.resolve(opt('site', path.join(root, 'build', 'web', 'site')));
const runs = Number(opt('runs', 5));
const firstExisting = (...p) => p.find((f) => fs.existsSync(f)) || p[0];
const desktop = opt('desktop', firstExisting(path.join(root, 'build', 'release', 'bin', 'tumblor'),
  path.join(root, 'build', 'debug', 'bin', 'tumblor')));
const benchWindow = opt('bench-window', path.join(path.dirname(desktop), 'bench-window'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const stats = (xs) => { const s = [...xs].sort((a, b) => a - b); return { min: s[0], median: s[Math.floor(s.length / 2)], max: s[s.length - 1] }; };
const show = (name, xs, unit, digits = 1) => {
  const { min, median, max } = stats(xs);
  console.log(name.padEnd(46) + [min, median, max].map((v) => v.toFixed(digits).padStart(9)).join('') + ' ' + unit);
};

function sizes() {
  const parts = {
    'tumblor.wasm (the game)': ['tumblor.wasm'],
    'the page (its script, style, loader; limiter)': ['index.html', 'tumblor-limiter.js', 'tumblor-limiter.wasm'],
    'pictures (Gfx themes\' pixels, pointers, icons)': ['Gfx', 'pictures'],
    'cues (Sfx, FLAC)': ['Sfx'],
    'manual.txt': ['manual.txt'],
  };
  const files = (p) => (fs.statSync(p).isDirectory() ? fs.readdirSync(p).flatMap((f) => files(path.join(p, f))) : [p]);
  let total = 0, raw = 0;
  console.log('The site, each part gzip -9 (bytes; as sent, and as stored):');
  for (const [name, list] of Object.entries(parts)) {
    let z = 0, r = 0;
    for (const f of list.flatMap((l) => files(path.join(site, l)))) {
      const bytes = fs.readFileSync(f);
      r += bytes.length;
      z += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    total += z; raw += r;
    console.log('  ' + name.padEnd(44) + String(z).padStart(10) + String(r).padStart(10));
  }
  console.log('  ' + 'all of it'.padEnd(44) + String(total).padStart(10) + String(raw).padStart(10) +
    '   (' + (total / 1048576).toFixed(2) + ' MiB; at most 2 MB)');
}

// CPU nanoseconds of a process, all its threads.
function cpuNs(pid) {
  let total = 0;
  for (const tid of fs.readdirSync('/proc/' + pid + '/task')) {
    try { total += Number(fs.readFileSync('/proc/' + pid + '/task/' + tid + '/schedstat', 'utf8').split(' ')[0]); } catch (e) { /* ended */ }
  }
  return total;
}
// The renderer processes of this browser: its descendants started as renderers.
function renderers(browserPid) {
  const parent = new Map(), renderer = new Set();
  for (const p of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(p)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + p + '/stat', 'utf8');
      parent.set(Number(p), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
      if (fs.readFileSync('/proc/' + p + '/cmdline', 'utf8').includes('--type=renderer')) renderer.add(Number(p));
    } catch (e) { /* gone */ }
  }
  const mine = (pid) => { for (let p = pid; p > 1; p = parent.get(p) || 0) if (p === browserPid) return true; return false; };
  return [...renderer].filter(mine);
}

async function firstFrames(port) {
  const game = [], bare = [], pixels = [];
  for (let i = 0; i < runs; ++i) {
    for (const [url, into] of [['/bare.html', bare], ['/', game]]) {
      const browser = await launch();
      const page = await browser.newPage();
      await page.setViewport({ width: 1280, height: 1024 });
      await page.goto('http://127.0.0.1:' + port + url);
      const end = Date.now() + 30000;
      let t = null;
      while (!(t = await page.evaluate(() => window.tumblorFirstFrame)) && Date.now() < end) await sleep(5);
      into.push(t);
      if (url === '/') pixels.push(await page.evaluate(() => window.tumblorFirstPixels || 0));
      await browser.close();
    }
  }
  console.log('\nFrom navigation to the first frame (ms, min / median / max of ' + runs + '):');
  show('  the bare 320 x 256 canvas page', bare, 'ms');
  show('  the game\'s machine on its canvas', game, 'ms');
  show('  ratio game / bare', game.map((g, i) => g / bare[i]), '(at most 1.5)', 2);
  show('  the game\'s own first pixels on the canvas', pixels, 'ms');
}

async function webSpins(port) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 1024 });
  await page.evaluateOnNewDocument(() => {
    if (!localStorage.getItem('Tumblor.conf'))
      localStorage.setItem('Tumblor.conf', '[GameCfg]\nName=Bench\nSound=1\nSpeed=50\nTheme=1\nThmNr=4\n');
  });
  await page.goto('http://127.0.0.1:' + port + '/');
  const wait = async (fn) => { for (let i = 0; i < 3000 && !(await page.evaluate(fn)); ++i) await sleep(10); };
  await wait(() => window.tumblorFirstPixels);
  await sleep(2500);
  const scale = await page.evaluate(() => Math.round(document.getElementById('screen').getBoundingClientRect().width / 320 * devicePixelRatio));
  const r = await page.evaluate(() => { const b = document.getElementById('screen').getBoundingClientRect(); return [b.left, b.top, b.width / 320]; });
  const at = (x, y) => [r[0] + (x + 0.5) * r[2], r[1] + (y + 0.5) * r[2]];
  await page.mouse.move(...at(306, 184));
  await page.mouse.down({ button: 'right' });
  await page.mouse.move(...at(236, 84), { steps: 8 });
  await page.mouse.up({ button: 'right' });
  await sleep(2500);
  const pids = renderers(browser.process().pid);
  const cpu = () => pids.reduce((s, p) => { try { return s + cpuNs(p); } catch (e) { return s; } }, 0);
  const results = [], idle = [];
  {
    const c0 = cpu(), t0 = process.hrtime.bigint();
    await sleep(3000);
    idle.push((cpu() - c0) / Number(process.hrtime.bigint() - t0));
  }
  for (let i = 0; i < Math.min(runs, 5); ++i) {
    await page.mouse.click(...at(274, 44));
    await sleep(950);  // the lever goes down and up: 870 ms
    const c0 = cpu(), t0 = process.hrtime.bigint();
    await sleep(1000);
    results.push((cpu() - c0) / Number(process.hrtime.bigint() - t0));
    await sleep(9000);  // the rest of the spin, the win show and the count-in
  }
  await browser.close();
  console.log('\nProcessor time during a Speed 50 spin at scale ' + scale + ' (share of one core):');
  show('  Chromium\'s renderer, the web game', results.map((x) => 100 * x), '%');
  show('  Chromium\'s renderer, idle', idle.map((x) => 100 * x), '%');
  return stats(results).median;
}

function desktopSpins() {
  if (!fs.existsSync(desktop) || !fs.existsSync(benchWindow)) {
    console.log('  (no desktop program at ' + desktop + ': its figure is left out)');
    return null;
  }
  const py = [
    'import importlib.machinery, json, sys',
    'bw = importlib.machinery.SourceFileLoader("bench_window", sys.argv[1]).load_module()',
    'screen = bw.Screen(1280, 1024)',
    'results = {}',
    'try:',
    '    bw.spins(screen, sys.argv[2], 50, ' + Math.min(runs, 5) + ', 1.0, results)',
    'finally:',
    '    screen.close()',
    'print(json.dumps(results))'].join('\n');
  const out = execFileSync('python3', ['-c', py, benchWindow, desktop], { encoding: 'utf8' });
  const results = JSON.parse(out.trim().split('\n').pop());
  show('  the desktop game at scale ' + results.scale + ', all its threads', results['speed 50'].map((x) => 100 * x), '%');
  return stats(results['speed 50']).median;
}

(async () => {
  sizes();
  // The site and the bare page, served from 127.0.0.1 as a static host serves them.
  const folder = fs.mkdtempSync(path.join(require('os').tmpdir(), 'tumblor-bench-site-'));
  fs.cpSync(site, folder, { recursive: true });
  fs.copyFileSync(path.join(__dirname, 'bare.html'), path.join(folder, 'bare.html'));
  const server = await serve(folder);
  try {
    await firstFrames(server.port);
    const web = await webSpins(server.port);
    const desk = desktopSpins();
    if (desk) console.log('  ratio web / desktop'.padEnd(46) + (web / desk).toFixed(2).padStart(27) + ' (aim: at most 2)');
  } finally {
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
})().catch((e) => { console.error(e); process.exit(1); });
