// The page's limiter (tumblor-limiter.wasm, the desktop's MixBus compiled for the AudioWorklet)
// under node: below the ceiling the mix comes out exactly as it went in, a look-ahead later; a mix
// far over it comes out at or under -1 dBFS; the volume follows the desktop's square law.
//   node limiter.js <tumblor-limiter.wasm>
'use strict';
const assert = require('assert');
const fs = require('fs');

const CEILING = 0.89125093813374556;
const RATE = 48000;
function open(volume = 100) {
  const module = new WebAssembly.Module(fs.readFileSync(process.argv[2]));
  const lib = new WebAssembly.Instance(module, { wasi_snapshot_preview1: { proc_exit() {} } }).exports;
  lib._initialize();
  lib.limiter_open(RATE);
  lib.limiter_volume(volume);
  const block = new Float32Array(lib.memory.buffer, lib.limiter_block(), 256);
  return (input) => {
    const out = new Float32Array(input.length);
    for (let at = 0; at < input.length; at += 128) {
      const n = Math.min(128, input.length - at);
      block.set(input.subarray(at, at + n));
      lib.limiter_process(n);
      out.set(block.subarray(0, n), at);
    }
    return out;
  };
}
const tone = (amplitude, frames) => Float32Array.from({ length: frames }, (_, i) => amplitude * Math.sin(2 * Math.PI * 440 * i / RATE));
let passed = 0, failed = 0;
function check(name, fn) {
  try { fn(); ++passed; console.log('ok   ' + name); } catch (e) { ++failed; console.log('FAIL ' + name + ': ' + e.message); }
}

check('a mix under the ceiling comes out unchanged, 1.5 ms later', () => {
  const input = tone(0.5, RATE);
  const out = open()(input);
  const delay = Math.round(0.0015 * RATE);
  for (let i = delay; i < input.length; ++i) assert.strictEqual(out[i], input[i - delay], 'frame ' + i);
});
check('a mix four times over the ceiling stays at or under -1 dBFS', () => {
  const out = open()(tone(3.5, RATE));
  const peak = out.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
  assert.ok(peak <= CEILING + 1e-6, 'peak ' + peak);
  assert.ok(peak > 0.8 * CEILING, 'peak ' + peak + ' is held down too far');
});
check('volume 50 is a quarter of the amplitude (the square law)', () => {
  const out = open(50)(tone(0.5, RATE));
  const peak = out.subarray(RATE / 2).reduce((m, v) => Math.max(m, Math.abs(v)), 0);
  assert.ok(Math.abs(peak - 0.125) < 1e-3, 'peak ' + peak);
});
console.log(passed + ' passed, ' + failed + ' failed');
process.exit(failed ? 1 : 0);
