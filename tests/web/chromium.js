// Headless Chromium for the web tests and benchmarks, started as this closed network needs it:
// no background connections, a fresh profile, and no sandbox only when running as root (Chromium
// refuses to start as root with one). The browser is the system's (CHROMIUM, or chromium on
// PATH); puppeteer-core never downloads one.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
    } catch (e) { /* not this one */ }
  }
  throw new Error('No Chromium found: install Debian\'s chromium or set CHROMIUM');
}

async function launch(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tumblor-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile, '--window-size=1280,1024',
    // As a browser on a desktop: a page sounds only after the player's first press.
    '--autoplay-policy=user-gesture-required', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
    ignoreDefaultArgs: ['--enable-automation'], userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

module.exports = { launch, findChromium };
