// The player's rules, and the line-file, game-file and saved-state formats
// they stand on, as plain functions over bytes: no page and no DOM, so that
// the same file runs in the page and under Node beside the desktop engine.
// Texts stay Windows-1250 bytes (Uint8Array) until the page shows them.
"use strict";

const TalevornEngine = (() => {
  const EVENTS_STORED = 10000;
  const OPTIONS = 8;
  const SLOTS = 9; // slot 0 = the event's text, 1..8 = option captions
  const FIELDS = 5; // TrueEvent1..3, FalseEvent, TargetEvent
  const NUMBERS_PER_EVENT = OPTIONS * FIELDS;
  const FALSE_EVENT = 4;
  const TARGET_EVENT = 5;
  const START_EVENT = 1;
  const SHIFT = 13; // the game file's shift, as the desktop writes it
  const CR = 0x0d;
  const LF = 0x0a;
  const CTRL_Z = 0x1a;
  const BLANK = 0x20; // number reads skip 0x00..0x20 and stop at them
  const MAX_NUMBER_CHARS = 32;
  const MAX_FILE_BYTES = 256 * 1024 * 1024;
  const STATE_SAVING_ON = Uint8Array.of(BLANK, BLANK);
  const EMPTY = new Uint8Array(0);

  // A failed read, with the message the desktop's error display shows.
  class FileError extends Error {}

  const ascii = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
  const concat = (parts) => {
    const out = new Uint8Array(parts.reduce((n, part) => n + part.length, 0));
    let at = 0;
    for (const part of parts) {
      out.set(part, at);
      at += part.length;
    }
    return out;
  };
  const equalBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

  // "Za duży plik: N bajtów (najwyżej 268435456)": a file is refused before
  // it is read, as the desktop refuses a file it will not read.
  function checkFileSize(size) {
    if (size <= MAX_FILE_BYTES) return;
    const units = size % 10;
    const tens = Math.floor(size / 10) % 10;
    const word = units >= 2 && units <= 4 && tens !== 1 ? "bajty" : "bajtów";
    throw new FileError(`Za duży plik: ${size} ${word} (najwyżej ${MAX_FILE_BYTES})`);
  }

  // ---- line files ----

  function hexValue(chars) {
    if (chars.length === 0) return null;
    let value = 0;
    for (const c of chars) {
      let digit = -1;
      if (c >= 0x30 && c <= 0x39) digit = c - 0x30;
      else if (c >= 0x61 && c <= 0x66) digit = c - 0x61 + 10;
      else if (c >= 0x41 && c <= 0x46) digit = c - 0x41 + 10;
      if (digit < 0) return null;
      value = value * 16 + digit;
      if (value > 0xffffffff) return null;
    }
    return value | 0;
  }

  function decimalValue(chars) {
    const negative = chars[0] === 0x2d;
    if (negative || chars[0] === 0x2b) chars = chars.subarray(1);
    if (chars.length === 0) return null;
    const limit = negative ? 2147483648 : 2147483647;
    let value = 0;
    for (const c of chars) {
      if (c < 0x30 || c > 0x39) return null;
      value = value * 10 + (c - 0x30);
      if (value > limit) return null;
    }
    return negative ? -value : value;
  }

  // "12", "+12", "-12" within 32 bits; or "$1F", "x1F", "X1F", "0x1F",
  // "0X1F" of at most 32 bits, taken as two's complement. null: no number.
  function numberValue(chars) {
    const c = chars[0];
    if (c === 0x24 || c === 0x78 || c === 0x58) return hexValue(chars.subarray(1));
    if (c === 0x30 && (chars[1] === 0x78 || chars[1] === 0x58)) return hexValue(chars.subarray(2));
    return decimalValue(chars);
  }

  // Reads lines as the story files are read: the data end at the first
  // Ctrl+Z; a CR ends a line and an LF right after it belongs to that end;
  // past the end every text is empty and every number 0.
  class LineReader {
    constructor(bytes) {
      const ctrlZ = bytes.indexOf(CTRL_Z);
      this.data = ctrlZ < 0 ? bytes : bytes.subarray(0, ctrlZ);
      this.pos = 0;
    }

    skipLineEnd(cr) {
      if (cr < 0) {
        this.pos = this.data.length;
        return;
      }
      this.pos = cr + 1;
      if (this.data[this.pos] === LF) this.pos += 1;
    }

    text() {
      const cr = this.data.indexOf(CR, this.pos);
      const text = this.data.subarray(this.pos, cr < 0 ? this.data.length : cr);
      this.skipLineEnd(cr);
      return text;
    }

    number() {
      const data = this.data;
      let p = this.pos;
      while (p < data.length && data[p] <= BLANK) p += 1;
      if (p === data.length) {
        this.pos = p;
        return 0;
      }
      const start = p;
      while (p < data.length && p - start < MAX_NUMBER_CHARS && data[p] > BLANK) p += 1;
      const value = numberValue(data.subarray(start, p));
      if (value === null) throw new FileError("Invalid numeric input");
      this.skipLineEnd(data.indexOf(CR, p));
      return value;
    }
  }

  // Appends text so that it cannot end its line or the data early: a CR LF
  // pair, a lone CR and a Ctrl+Z each become one blank.
  function oneLine(text) {
    const out = [];
    for (let i = 0; i < text.length; i += 1) {
      const c = text[i];
      if (c === CR || c === CTRL_Z) {
        out.push(BLANK);
        if (c === CR && text[i + 1] === LF) i += 1;
      } else {
        out.push(c);
      }
    }
    return Uint8Array.from(out);
  }

  const textLine = (text) => concat([oneLine(text), Uint8Array.of(CR, LF)]);
  const numberLine = (number) => ascii(`${number}\r\n`);

  // ---- the game file ----

  const unshift = (text) => text.map((b) => (b - SHIFT) & 0xff);

  // The story of a game file: EventCount, the nine texts of each event
  // unshifted, the forty option numbers, title, author and state-saving flag.
  function readGameFile(bytes) {
    const lines = new LineReader(bytes);
    lines.text(); // line 1 may hold anything
    const eventCount = lines.number();
    if (eventCount > EVENTS_STORED) {
      throw new FileError(`Za dużo zdarzeń w pliku: ${eventCount} (najwyżej ${EVENTS_STORED})`);
    }
    const events = Math.max(eventCount, 0);
    const texts = new Array(events * SLOTS);
    for (let i = 0; i < texts.length; i += 1) texts[i] = unshift(lines.text());
    const numbers = new Int32Array(events * NUMBERS_PER_EVENT);
    for (let i = 0; i < numbers.length; i += 1) numbers[i] = lines.number();
    const title = unshift(lines.text());
    const author = unshift(lines.text());
    const stateSavingFlag = lines.text();
    return { eventCount, texts, numbers, title, author, stateSavingFlag };
  }

  // ---- the player ----

  const isStoredEvent = (e) => e >= 1 && e <= EVENTS_STORED;
  const isVisitedIndex = (e) => e >= 0 && e <= EVENTS_STORED;
  // Events the file does not hold are empty, as the tables are after ClearStory.
  const holds = (story, e) => e >= 1 && e <= story.eventCount;
  const eventText = (story, e, slot) => (holds(story, e) ? story.texts[(e - 1) * SLOTS + slot] : EMPTY);
  const optionNumber = (story, e, k, field) =>
    holds(story, e) ? story.numbers[(e - 1) * NUMBERS_PER_EVENT + (k - 1) * FIELDS + (field - 1)] : 0;

  // Whether option k (1..8) of event e is offered with these visited flags:
  // a caption, TrueEvent1..3 each exactly 1, FalseEvent 0 or exactly 0. A
  // condition naming no event of the tables: a TrueEvent never holds, a
  // FalseEvent always does (an event that does not exist has not happened).
  function isOffered(story, e, k, visited) {
    if (eventText(story, e, k).length === 0) return false;
    for (let field = 1; field <= 3; field += 1) {
      const required = optionNumber(story, e, k, field);
      if (!isVisitedIndex(required) || visited[required] !== 1) return false;
    }
    const excluded = optionNumber(story, e, k, FALSE_EVENT);
    return excluded === 0 || !isVisitedIndex(excluded) || visited[excluded] === 0;
  }

  // The window caption: title, "     Autor: ", author; either alone as it is,
  // the author with "Autor: " before it.
  function caption(story) {
    const { title, author } = story;
    if (title.length === 0) return author.length === 0 ? EMPTY : concat([ascii("Autor: "), author]);
    return author.length === 0 ? title : concat([title, ascii("     Autor: "), author]);
  }

  // The state-saving commands are shown for a flag of exactly two blanks.
  const stateSaving = (story) => equalBytes(story.stateSavingFlag, STATE_SAVING_ON);

  // One game in play: CurrentEvent and Visited, changed only by whole
  // operations. Each operation that shows an event returns what is shown:
  // the event, its text and the offered options in slot order.
  class Game {
    constructor(story, gameId) {
      this.story = story;
      this.gameId = gameId;
      this.currentEvent = START_EVENT;
      this.visited = new Uint8Array(EVENTS_STORED + 1);
    }

    resetVisited() {
      this.currentEvent = START_EVENT;
      this.visited.fill(0);
      this.visited[0] = 1;
    }

    // Marks the current event as happened, then tests the options.
    show() {
      const e = this.currentEvent;
      this.visited[e] = 1;
      const options = [];
      for (let k = 1; k <= OPTIONS; k += 1) {
        if (isOffered(this.story, e, k, this.visited)) options.push({ slot: k, caption: eventText(this.story, e, k) });
      }
      return { event: e, text: eventText(this.story, e, 0), options };
    }

    startPlay() {
      this.resetVisited();
      return this.show();
    }

    restart() {
      return this.startPlay();
    }

    // Option k of CurrentEvent, read now: to its target when that is an
    // event of the tables; null (nothing happens) otherwise.
    choose(k) {
      const target = optionNumber(this.story, this.currentEvent, k, TARGET_EVENT);
      if (!isStoredEvent(target)) return null;
      this.currentEvent = target;
      return this.show();
    }

    // The saved-state file: GameId, CurrentEvent, Visited(1..EventCount).
    saveState() {
      const lines = [textLine(this.gameId), numberLine(this.currentEvent)];
      for (let e = 1; e <= this.story.eventCount; e += 1) lines.push(numberLine(this.visited[e]));
      return concat(lines);
    }

    // "accepted": CurrentEvent and Visited(1..EventCount) hold the file's
    // values, and show() gives the saved event. "refused": another game's
    // file, or an event outside the tables; nothing changed. A bad number
    // throws FileError with nothing changed either: the whole file is read
    // into a copy first, as on the desktop.
    loadState(bytes) {
      const lines = new LineReader(bytes);
      if (!equalBytes(lines.text(), this.gameId)) return "refused";
      const event = lines.number();
      if (!isStoredEvent(event)) return "refused";
      const visited = this.visited.slice();
      for (let e = 1; e <= this.story.eventCount; e += 1) visited[e] = lines.number() & 0xff;
      this.currentEvent = event;
      this.visited = visited;
      return "accepted";
    }
  }

  return { FileError, checkFileSize, readGameFile, isOffered, caption, stateSaving, Game };
})();

if (typeof module !== "undefined") module.exports = TalevornEngine;
