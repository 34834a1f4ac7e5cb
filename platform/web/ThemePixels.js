// The theme pictures for the page, as their pixels: each PNG file of the folder IN (8-bit RGB or
// RGBA, not interlaced, as the generators write them) is written to OUT as <name>.pixels: its
// width and height as two little-endian 32-bit words, then one little-endian 0x00RRGGBB word a
// pixel, rows top to bottom, the form the game takes them in. The page then has them without
// waiting for the browser to decode a picture; a web server's compression makes them no larger
// to send than the PNG files.
//
//   node ThemePixels.js <in folder> <out folder> <extension, e.g. .Thm>
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

function pixelsOf(file) {
  const b = fs.readFileSync(file);
  if (b.toString('latin1', 1, 4) !== 'PNG') throw new Error(file + ' is no PNG file');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at + 8 <= b.length;) {
    const size = b.readUInt32BE(at), type = b.toString('latin1', at + 4, at + 8);
    const body = b.subarray(at + 8, at + 8 + size);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error(file + ': not an 8-bit RGB or RGBA PNG without interlace');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + size;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(8 + 4 * width * height);
  out.writeUInt32LE(width, 0);
  out.writeUInt32LE(height, 4);
  let prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, up = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let p = line[i];
      if (filter === 1) p += a;
      else if (filter === 2) p += up;
      else if (filter === 3) p += (a + up) >> 1;
      else if (filter === 4) {
        const e = a + up - c, pa = Math.abs(e - a), pb = Math.abs(e - up), pc = Math.abs(e - c);
        p += pa <= pb && pa <= pc ? a : pb <= pc ? up : c;
      } else if (filter !== 0) throw new Error(file + ': unknown filter ' + filter);
      row[i] = p & 255;
    }
    for (let x = 0; x < width; ++x) {
      const o = x * channels;
      out.writeUInt32LE(((row[o] << 16) | (row[o + 1] << 8) | row[o + 2]) >>> 0, 8 + 4 * (y * width + x));
    }
    [prev, row] = [row, prev];
  }
  return out;
}

const [from, to, extension] = process.argv.slice(2);
fs.mkdirSync(to, { recursive: true });
for (const name of fs.readdirSync(from).filter((f) => f.endsWith(extension))) {
  fs.writeFileSync(path.join(to, name.slice(0, -extension.length) + '.pixels'), pixelsOf(path.join(from, name)));
}
