// The web player's engine against the desktop's: random game files (with
// the odd line ends, number forms and broken bytes that files can hold),
// random saved-state files, and random walks over them, played once by the
// C++ engine driver and once by web/player/engine.js. Both print one line per
// step (what is shown and offered, each move, restart, every saved file's
// bytes, every load's result, and all visited flags); the outputs must be
// equal line for line.
//
// usage: node differential_test.js ENGINE_DRIVER ENGINE_JS
// Environment: DIFF_SEED (first seed, 1), DIFF_CASES (stories, 400).
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawnSync } = require("child_process");

const [driver, engineFile] = process.argv.slice(2);
const engine = require(path.resolve(engineFile));
const firstSeed = Number(process.env.DIFF_SEED || 1);
const cases = Number(process.env.DIFF_CASES || 400);

// A small, seeded generator, so that a failing case can be made again.
function randomSource(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state;
  };
  const int = (lo, hi) => lo + (next() % (hi - lo + 1));
  return {
    next,
    int,
    chance: (p) => next() / 4294967296 < p,
    pick: (items) => items[next() % items.length],
  };
}

const CR = 0x0d;
const CTRL_Z = 0x1a;
const bytesOf = (text) => Buffer.from(text, "latin1");
const hex = (bytes) => Buffer.from(bytes).toString("hex");

// Plain text bytes; unless hostile, none whose shifted form ends a line or the data.
function plainText(rng, maxLength, hostile) {
  const out = [];
  const length = rng.int(0, maxLength);
  for (let i = 0; i < length; i += 1) {
    let b = rng.chance(0.5) ? rng.int(0x20, 0x7e) : rng.int(0, 255);
    if (!hostile && (b === 0x00 || b === 0x0d)) b = 0x41;
    out.push(b);
  }
  return out;
}

const shifted = (plain) => plain.map((b) => (b + 13) & 0xff);

const SPECIAL_EVENTS = [-1, -999, 0, 10000, 10001, 99999, 2147483647, -2147483648];

function numberText(rng, value) {
  if (!rng.chance(0.15)) return String(value);
  const magnitude = (value >>> 0).toString(16);
  return rng.pick([
    () => (value >= 0 ? `+${value}` : String(value)),
    () => `$${magnitude}`,
    () => `0x${magnitude.toUpperCase()}`,
    () => `x${magnitude}`,
    () => `X${magnitude}`,
    () => `$${"0".repeat(rng.int(1, 4))}${magnitude}`,
    // Now and then no number at all: too wide, out of range, letters after the digits.
    () => (rng.chance(0.02) ? `$1${magnitude.padStart(8, "0")}` : String(value)),
    () => (rng.chance(0.02) ? (value < 0 ? "-2147483649" : "2147483648") : String(value)),
    () => (rng.chance(0.01) ? `${value}x` : String(value)),
    () => ` \t ${value}`,
    () => `${value} i reszta wiersza`,
    () => `${value}\ttab`,
    () => "0".repeat(rng.int(25, 40)) + String(Math.abs(value)),
    () => `\r\n${value}`, // a blank line before the number
  ])();
}

function eventNumber(rng, n, kind) {
  const roll = rng.next() % 100;
  if (kind === "target") {
    if (roll < 80) return rng.int(1, n + 2);
    if (roll < 88) return 0;
    return rng.pick(SPECIAL_EVENTS);
  }
  const unconditioned = kind === "true" ? 75 : 65;
  if (roll < unconditioned) return 0;
  if (roll < 95) return rng.int(1, n + 1);
  return rng.pick(SPECIAL_EVENTS);
}

// The lines of a game file, each with its own line end; then now and then
// broken: cut short or with a Ctrl+Z inside.
function gameFile(rng) {
  const hostile = rng.chance(0.1);
  const n = rng.chance(0.05) ? rng.pick([0, -3]) : rng.int(1, 30);
  const lines = [rng.pick([".", ".", "", "cokolwiek"])];
  lines.push(rng.chance(0.02) ? "10001" : numberText(rng, n));
  const events = Math.max(n, 0);
  for (let e = 1; e <= events; e += 1) {
    lines.push(shifted(plainText(rng, 24, hostile)));
    for (let k = 1; k <= 8; k += 1) {
      const roll = rng.next() % 10;
      const caption = roll < 7 ? plainText(rng, 12, hostile).concat([0x41]) : roll < 8 ? [0x20, 0x20] : [];
      lines.push(shifted(caption));
    }
  }
  for (let e = 1; e <= events; e += 1) {
    for (let k = 1; k <= 8; k += 1) {
      for (const kind of ["true", "true", "true", "false", "target"]) {
        lines.push(numberText(rng, eventNumber(rng, n, kind)));
      }
    }
  }
  lines.push(shifted(plainText(rng, 10, hostile)), shifted(plainText(rng, 10, hostile)));
  lines.push(rng.pick(["  ", "  ", "  ", " ", "   ", ""]));
  const end = rng.pick(["\r\n", "\r\n", "\r\n", "\r", "mixed"]);
  const parts = lines.map((line) => {
    const body = typeof line === "string" ? bytesOf(line) : Buffer.from(line);
    const lineEnd = end === "mixed" ? rng.pick(["\r\n", "\r", "\r\n\n"]) : end;
    return Buffer.concat([body, bytesOf(lineEnd)]);
  });
  let bytes = Buffer.concat(parts);
  if (rng.chance(0.04)) bytes = bytes.subarray(0, rng.int(0, bytes.length));
  if (rng.chance(0.03)) bytes[rng.int(0, bytes.length - 1)] = CTRL_Z;
  return { bytes, n };
}

function gameId(rng) {
  const letters = bytesOf("lasLASgra .-_0123456789\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5");
  const out = [];
  const length = rng.int(0, 10);
  for (let i = 0; i < length; i += 1) {
    if (rng.chance(0.03)) out.push(...rng.pick([[CR], [0x0a], [CTRL_Z], [CR, 0x0a]]));
    else out.push(rng.pick(letters));
  }
  return Buffer.from(out);
}

// A saved-state file: mostly of this game, with events and flags of every kind.
function stateFile(rng, id, n) {
  const roll = rng.next() % 10;
  let identity = id;
  if (roll === 0) identity = bytesOf("inna gra");
  if (roll === 1) identity = Buffer.concat([id, bytesOf(" ")]);
  if (roll === 2) identity = bytesOf(id.toString("latin1").toUpperCase());
  const end = rng.pick(["\r\n", "\r\n", "\r", "\n"]);
  const event = rng.chance(0.8) ? rng.int(1, Math.max(n, 1) + 1) : rng.pick(SPECIAL_EVENTS);
  const lines = [identity, bytesOf(numberText(rng, event))];
  const flags = Math.max(n + rng.int(-3, 3), 0);
  for (let e = 1; e <= flags; e += 1) {
    const flag = rng.chance(0.9) ? rng.pick([0, 1, 1]) : rng.pick([2, 255, 256, 257, -1, 65537]);
    lines.push(bytesOf(rng.chance(0.01) ? `${flag}!` : numberText(rng, flag)));
  }
  let bytes = Buffer.concat(lines.map((line) => Buffer.concat([line, bytesOf(end)])));
  if (rng.chance(0.05)) bytes = bytes.subarray(0, rng.int(0, bytes.length));
  if (rng.chance(0.03)) bytes[rng.int(0, bytes.length - 1)] = CTRL_Z;
  return bytes;
}

function walkScript(rng, folder, index) {
  const { bytes, n } = gameFile(rng);
  const game = path.join(folder, `${index}.gra`);
  fs.writeFileSync(game, bytes);
  const id = gameId(rng);
  const script = [`case ${game} ${id.length ? hex(id) : "-"}`, "start"];
  let saves = 0;
  let states = 0;
  const steps = rng.int(20, 80);
  for (let i = 0; i < steps; i += 1) {
    const roll = rng.next() % 100;
    if (roll < 70) script.push(`choose ${rng.next()}`);
    else if (roll < 75) script.push("restart");
    else if (roll < 77) script.push("start");
    else if (roll < 85) {
      script.push("save");
      saves += 1;
    } else if (roll < 90 && saves > 0) script.push(`load-saved ${rng.int(0, saves - 1)}`);
    else {
      const state = path.join(folder, `${index}-${states++}.state`);
      fs.writeFileSync(state, stateFile(rng, id, n));
      script.push(`load ${state}`);
    }
  }
  return script;
}

// ---- the JavaScript engine over the same script ----

function playInJavaScript(script) {
  const out = [];
  let game = null;
  let shownOptions = [];
  let saves = [];
  let caseNumber = 0;
  const visitedList = () => {
    let list = "";
    game.visited.forEach((v, e) => {
      if (v !== 0) list += `${e}:${v},`;
    });
    return list;
  };
  const show = (screen) => {
    shownOptions = screen.options.map((option) => option.slot);
    const options = screen.options.map((option) => `${option.slot}:${hex(option.caption)},`).join("");
    out.push(`shown ${screen.event} text=${hex(screen.text)} options=${options}`);
  };
  const load = (bytes) => {
    try {
      const result = game.loadState(bytes);
      out.push(`load ${result}`);
      if (result === "accepted") show(game.show());
    } catch (failure) {
      if (!(failure instanceof engine.FileError)) throw failure;
      out.push(`load error ${failure.message}`);
    }
  };
  for (const line of script) {
    const blank = line.indexOf(" ");
    const command = blank < 0 ? line : line.slice(0, blank);
    const argument = blank < 0 ? "" : line.slice(blank + 1);
    if (command === "case") {
      caseNumber += 1;
      out.push(`case ${caseNumber}`);
      const split = argument.lastIndexOf(" ");
      const id = argument.slice(split + 1);
      game = null;
      saves = [];
      const bytes = new Uint8Array(fs.readFileSync(argument.slice(0, split)));
      let story;
      try {
        story = engine.readGameFile(bytes);
      } catch (failure) {
        if (!(failure instanceof engine.FileError)) throw failure;
        out.push(`read error ${failure.message}`);
        continue;
      }
      // The walk plays the game as the page does, its numbers read only as
      // far as the events asked about.
      const played = engine.openGameFile(bytes);
      game = new engine.Game(played, id === "-" ? new Uint8Array(0) : new Uint8Array(Buffer.from(id, "hex")));
      out.push(`read count=${story.eventCount} caption=${hex(engine.caption(story))} saving=${engine.stateSaving(story) ? 1 : 0}`);
      continue;
    }
    if (!game) continue;
    if (command === "start" || command === "restart") {
      out.push(command);
      show(command === "start" ? game.startPlay() : game.restart());
    } else if (command === "choose") {
      if (shownOptions.length === 0) {
        out.push("choose none");
      } else {
        const k = shownOptions[Number(argument) % shownOptions.length];
        const screen = game.choose(k);
        out.push(`choose ${k}${screen ? "" : " nothing"}`);
        if (screen) show(screen);
      }
    } else if (command === "save") {
      const bytes = game.saveState();
      saves.push(bytes);
      out.push(`save ${hex(bytes)}`);
    } else if (command === "load-saved") {
      load(saves[Number(argument)]);
    } else if (command === "load") {
      load(new Uint8Array(fs.readFileSync(argument)));
    }
    out.push(`state ${game.currentEvent} visited=${visitedList()}`);
  }
  return out;
}

// ---- the comparison ----

function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talevorn-web-differential-"));
  try {
    const scripts = [];
    for (let i = 0; i < cases; i += 1) scripts.push(walkScript(randomSource(firstSeed + i), folder, i));
    const script = scripts.flat();
    const scriptPath = path.join(folder, "walks.txt");
    fs.writeFileSync(scriptPath, script.join("\n") + "\n");
    const desktop = spawnSync(driver, [scriptPath, folder], { maxBuffer: 1 << 30, timeout: 120000 });
    if (desktop.error) throw desktop.error;
    if (desktop.status !== 0) throw new Error(`engine_driver ended with ${desktop.status}: ${desktop.stderr}`);
    const expected = new TextDecoder("windows-1250").decode(desktop.stdout).split("\n");
    expected.pop();
    const actual = playInJavaScript(script);

    const stats = { stories: 0, shown: 0, choose: 0, save: 0, accepted: 0, refused: 0, error: 0 };
    let caseNumber = 0;
    for (let i = 0; i < Math.max(expected.length, actual.length); i += 1) {
      if (expected[i] !== actual[i]) {
        const from = expected.lastIndexOf(`case ${caseNumber}`, i);
        console.error(`not ok: story ${caseNumber} (DIFF_SEED=${firstSeed + caseNumber - 1} DIFF_CASES=1)`);
        console.error(`  line ${i - from}:\n  desktop: ${expected[i]}\n  web:     ${actual[i]}`);
        console.error(`  its walk:\n    ${scripts[caseNumber - 1].join("\n    ")}`);
        process.exitCode = 1;
        return;
      }
      const [word, second] = expected[i].split(" ");
      if (word === "case") caseNumber += 1;
      if (word === "read" && second.startsWith("count=")) stats.stories += 1;
      if (word in stats) stats[word] += 1;
      if (word === "load") stats[second] += 1;
    }
    // A walk set that never reached the interesting outcomes would prove little.
    const lacking = Object.entries(stats).filter(([, count]) => count < 10);
    if (lacking.length > 0) {
      console.error(`not ok: too few of ${lacking.map(([word]) => word).join(", ")} in ${cases} walks`);
      process.exitCode = 1;
      return;
    }
    console.log(
      `ok: ${cases} stories (${stats.stories} readable), ${expected.length} lines equal: ${stats.shown} shown, ` +
        `${stats.choose} choices, ${stats.save} saves, loads ${stats.accepted} accepted, ` +
        `${stats.refused} refused, ${stats.error} failed`,
    );
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main();
