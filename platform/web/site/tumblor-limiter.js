// The last stage of the page's mix, in the audio rendering thread: the desktop's MixBus (the
// player's volume, then the look-ahead limiter under -1 dBFS) compiled on its own
// (tumblor-limiter.wasm), run on every block of the mono mix.
class TumblorLimiter extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const module = new WebAssembly.Module(options.processorOptions.wasm);
    this.lib = new WebAssembly.Instance(module, { wasi_snapshot_preview1: { proc_exit() {} } }).exports;
    this.lib._initialize();
    this.lib.limiter_open(sampleRate);
    this.lib.limiter_volume(options.processorOptions.volume);
    this.block = new Float32Array(this.lib.memory.buffer, this.lib.limiter_block(), 256);
    this.port.onmessage = (e) => this.lib.limiter_volume(e.data.volume);
  }

  process(inputs, outputs) {
    const output = outputs[0][0];
    const input = inputs[0] && inputs[0][0];
    const n = output.length;
    if (input) this.block.set(input.subarray(0, n)); else this.block.fill(0, 0, n);
    this.lib.limiter_process(n);
    output.set(this.block.subarray(0, n));
    return true;
  }
}
registerProcessor('tumblor-limiter', TumblorLimiter);
