// The published page in headless Chromium, used as a player uses it: by
// clicks and keys on the real page. Each group of cases runs in a browser
// of its own and a folder of its own, removed at the end.
//
// usage: node browser_test.js GROUP TALEVORN_CLI EXAMPLES_DIR
// Exit status 77 (skipped) only where Chromium is not installed.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawnSync } = require("child_process");
const { Browser, findChromium } = require("./chromium");

const [group, cli, examples] = process.argv.slice(2);

// ---- stories and files ----

const decoder = new TextDecoder("windows-1250");
const fromAnsi = (bytes) => decoder.decode(Uint8Array.from(bytes));
const ansiOf = new Map();
for (let b = 0; b < 256; b += 1) ansiOf.set(fromAnsi([b]), b);
const ansi = (text) => Buffer.from(Array.from(text, (c) => ansiOf.get(c)));

// A project file as the editor writes it. Texts are strings or byte arrays.
function projectFile({ events, title = "", author = "", saving = false }) {
  const lines = [];
  const text = (t) => lines.push(typeof t === "string" ? ansi(t) : Buffer.from(t));
  const count = Math.max(0, ...events.map((e) => e.number));
  lines.push(Buffer.from(String(count)));
  for (let e = 1; e <= count; e += 1) {
    const event = events.find((candidate) => candidate.number === e) || { text: "", options: [] };
    text(event.text);
    for (let k = 0; k < 8; k += 1) {
      const option = event.options[k] || { caption: "" };
      text(option.caption);
      for (const n of [option.true1, option.true2, option.true3, option.falseEvent, option.target]) {
        lines.push(Buffer.from(String(n || 0)));
      }
    }
  }
  text(title);
  text(author);
  text(saving ? "  " : " ");
  return Buffer.concat(lines.flatMap((line) => [line, Buffer.from("\r\n")]));
}

// The sample project's texts, read by the lines of its file.
function sampleStory() {
  const lines = fromAnsi(fs.readFileSync(path.join(examples, "las.prj"))).split("\r\n");
  const block = (e) => 1 + (e - 1) * 49;
  return {
    text: (e) => lines[block(e)],
    caption: (e, k) => lines[block(e) + 1 + (k - 1) * 6],
  };
}

function run(program, args, input = "") {
  const result = spawnSync(program, args, { input, timeout: 60000, env: { ...process.env, LC_ALL: "C.UTF-8", COLUMNS: "100000" } });
  if (result.error) throw result.error;
  return result;
}

function publish(folder, story, page) {
  const result = run(cli, ["publish", "--html", story, path.join(folder, page)]);
  assert.equal(result.status, 0, `publish --html ${story}: ${result.stderr}`);
  return `file://${path.join(folder, page)}`;
}

// ---- the page as a player sees it ----

const SCREEN = `(() => {
  const $ = (id) => document.getElementById(id);
  const shown = (element) => element.offsetParent !== null;
  return {
    text: $("event-text").textContent,
    options: [...document.querySelectorAll("#options button")].map((b) => b.textContent),
    commands: [...document.querySelectorAll("#commands button")].filter(shown).map((b) => b.textContent),
    ended: shown($("ended")),
    message: $("message-dialog").open ? $("message").textContent : null,
  };
})()`;

const screenOf = (page) => page.evaluate(SCREEN);
const optionButton = (caption) => `[...document.querySelectorAll("#options button")].find((b) => b.textContent === ${JSON.stringify(caption)})`;
const byId = (id) => `document.getElementById(${JSON.stringify(id)})`;

async function choose(page, caption) {
  await page.clickOn(optionButton(caption), `the option "${caption}"`);
  return screenOf(page);
}

// "Otwórz", "Z pliku .sav" and a file picked in the file chooser; done when
// the page has shown an event or a message.
async function loadFile(page, file) {
  await page.evaluate(`window.rendered = false;
    new MutationObserver(() => { window.rendered = true; }).observe(${byId("event-text")}, { childList: true }); true`);
  await page.clickOn(byId("load"), "Otwórz");
  const opened = page.waitForEvent("Page.fileChooserOpened", () => true, "the file chooser opening");
  await page.clickOn(byId("load-file"), "Z pliku .sav");
  const { backendNodeId } = await opened;
  await page.send("DOM.setFileInputFiles", { files: [file], backendNodeId });
  await page.waitUntil(`window.rendered || ${byId("message-dialog")}.open`, `${file} loaded`);
}

async function download(page, folder, button, name = "las.sav") {
  const done = page.browser.waitForEvent("Browser.downloadProgress", (p) => p.state === "completed", "the download ending");
  await page.clickOn(byId(button), "Do pliku .sav");
  await done;
  return fs.readFileSync(path.join(folder, "downloads", name));
}

// early: a script run as each document begins, before the page's own.
async function openPage(browser, url, folder, early = "") {
  const page = await browser.newPage();
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `window.violations = [];
      document.addEventListener("securitypolicyviolation", (e) => violations.push(e.violatedDirective + " " + e.blockedURI));
      ${early}`,
  });
  page.dialogs = page.record("Page.javascriptDialogOpening");
  page.requests = page.record("Network.requestWillBeSent");
  await page.send("Network.enable");
  await page.send("Page.setInterceptFileChooserDialog", { enabled: true });
  await browser.send("Browser.setDownloadBehavior", {
    behavior: "allow",
    downloadPath: path.join(folder, "downloads"),
    eventsEnabled: true,
  });
  await page.open(url);
  // The first event stands in the markup; the page is busy until its script
  // has read the whole game, the caption and the saving commands last.
  await page.waitUntil(`!${byId("player")}.hasAttribute("aria-busy")`, "the page's game read");
  return page;
}

// The first screen's markup as the browser reads it from the page, before
// any script of the page runs.
const FIRST_SCREEN_MARKUP = `({ text: ${byId("event-text")}.innerHTML, options: ${byId("options")}.innerHTML })`;
async function markupScreen(browser, url) {
  const page = await browser.newPage();
  await page.send("Emulation.setScriptExecutionDisabled", { value: true });
  await page.open(url);
  return page.evaluate(FIRST_SCREEN_MARKUP);
}

// The walk of the sample story from waking up to its end, by captions.
const WAY_OUT = [
  "Podnieś błyszczący przedmiot", // 2: the key
  "Wróć pod dąb",
  "Idź ścieżką na północ", // 3
  "Skręć w lewo, do chaty", // 5
  "Zapytaj o imię lasu", // 9: the name
  "Podziękuj i wyjdź na rozwidlenie",
  "Skręć w prawo, w zarośla", // 8
  "Weź latarnię po cichu", // 13: the lantern
  "Wróć na rozwidlenie",
  "Wróć pod dąb",
  "Idź w stronę strumienia", // 4
  "Poszukaj brodu w dole strumienia", // 7
  "Otwórz kłódkę mosiężnym kluczem", // 11
  "Oświetl schody latarnią", // 15
  "Wypowiedz imię lasu", // 17: the end
];
const WAY_OUT_EVENTS = [2, 1, 3, 5, 9, 3, 8, 13, 3, 1, 4, 7, 11, 15, 17];

// ---- the cases ----

const groups = {
  play: {
    async "the sample story is played to its end by clicking, and restarts"({ browser, folder }) {
      const las = sampleStory();
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      const html = fs.readFileSync(path.join(folder, "las.html"), "utf8");
      assert.equal(html.includes(las.text(1)), true, "the first event stands in the markup");
      for (const e of [2, 17]) assert.equal(html.includes(las.text(e).slice(0, 20)), false, `event ${e}'s text stands in plain`);
      assert.equal(await page.evaluate("document.title"), "Las Szeptów");
      assert.equal(await page.evaluate(`${byId("caption")}.textContent`), "Las Szeptów     Autor: Zespół Talevorn");
      let screen = await screenOf(page);
      assert.deepEqual(screen, {
        text: las.text(1),
        options: [las.caption(1, 1), las.caption(1, 2), las.caption(1, 3)],
        commands: ["Restart", "Otwórz", "Zapisz", "Koniec"],
        ended: false,
        message: null,
      });
      for (const [i, caption] of WAY_OUT.entries()) {
        screen = await choose(page, caption);
        assert.equal(screen.text, las.text(WAY_OUT_EVENTS[i]), `after "${caption}"`);
      }
      // Back under the oak with the key taken, its option is offered no more.
      assert.deepEqual(screen.options, [], "the end offers nothing");
      await page.clickOn(byId("restart"), "Restart");
      screen = await screenOf(page);
      assert.equal(screen.text, las.text(1));
      assert.deepEqual(screen.options, [las.caption(1, 1), las.caption(1, 2), las.caption(1, 3)], "nothing has happened after Restart");
      await choose(page, "Podnieś błyszczący przedmiot");
      screen = await choose(page, "Wróć pod dąb");
      assert.deepEqual(screen.options, [las.caption(1, 2), las.caption(1, 3)], "the key is taken once");
    },

    async "Tab reaches the options and Enter chooses"({ browser, folder }) {
      const las = sampleStory();
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await page.press("Tab");
      assert.equal(await page.evaluate("document.activeElement.textContent"), las.caption(1, 1));
      await page.press("Tab");
      await page.press("Enter");
      assert.equal((await screenOf(page)).text, las.text(3), "Enter on the second option");
      await page.press("Tab");
      assert.equal(await page.evaluate("document.activeElement.textContent"), las.caption(3, 1), "the next Tab after a move");
      await page.press("Enter");
      assert.equal((await screenOf(page)).text, las.text(5));
    },

    async "Koniec ends the game and playing again starts at event 1"({ browser, folder }) {
      const las = sampleStory();
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await choose(page, "Podnieś błyszczący przedmiot");
      await page.clickOn(byId("quit"), "Koniec");
      assert.equal((await screenOf(page)).ended, true);
      assert.equal(await page.evaluate("document.activeElement.id"), "play");
      await page.clickOn(byId("play"), "Graj od początku");
      const screen = await screenOf(page);
      assert.equal(screen.ended, false);
      assert.equal(screen.text, las.text(1));
      assert.equal(screen.options.length, 3, "the key can be taken again");
    },

    async "options that lead nowhere do nothing; without state saving only Restart and Koniec"({ browser, folder }) {
      const story = path.join(folder, "cele.prj");
      fs.writeFileSync(story, projectFile({
        events: [
          {
            number: 1,
            text: "Start",
            options: [
              { caption: "Stój", target: 0 },
              { caption: "Za daleko", target: 10001 },
              { caption: "Wstecz", target: -5 },
              { caption: "   ", target: 1 },
              { caption: "Na koniec tablic", target: 10000 },
              { caption: "Bez warunku spełnionego", true1: 2, target: 2 },
              { caption: "Wykluczona", falseEvent: 1, target: 2 },
              { caption: "Dalej", true1: 1, falseEvent: 2, target: 2 },
            ],
          },
          { number: 2, text: "Meta", options: [] },
        ],
        author: "Ala",
      }));
      const page = await openPage(browser, publish(folder, story, "cele.html"), folder);
      assert.equal(await page.evaluate("document.title"), "Autor: Ala");
      const start = await screenOf(page);
      assert.deepEqual(start.options, ["Stój", "Za daleko", "Wstecz", "   ", "Na koniec tablic", "Dalej"]);
      assert.deepEqual(start.commands, ["Restart", "Koniec"]);
      for (const caption of ["Stój", "Za daleko", "Wstecz"]) {
        assert.deepEqual(await choose(page, caption), start, `"${caption}" changes nothing`);
      }
      assert.equal(await page.evaluate(`${optionButton("   ")}.getAttribute("aria-label")`), "Opcja 4");
      assert.deepEqual(await choose(page, "   "), start, "a caption of blanks is an option like any other");
      const far = await choose(page, "Na koniec tablic");
      assert.equal(far.text, "");
      assert.deepEqual(far.options, []);
      await page.clickOn(byId("restart"), "Restart");
      assert.equal((await choose(page, "Dalej")).text, "Meta");
    },

    async "the first screen stands in the markup as the script shows it"({ browser, folder }) {
      // Every byte but those a browser reads as control characters, which
      // HTML does not carry.
      const carried = [];
      for (let b = 0x20; b < 256; b += 1) if (![0x7f, 0x81, 0x83, 0x88, 0x90, 0x98].includes(b)) carried.push(b);
      const lines = `Pierwsza <b>linia</b> & "żółć" ąęś €\nDruga linia\n\tTrzecia, z tabulatorem `;
      const text = lines + fromAnsi(carried);
      const story = path.join(folder, "start.prj");
      fs.writeFileSync(story, projectFile({
        events: [
          {
            number: 1,
            text: [...ansi(lines), ...carried],
            options: [
              { caption: "Ukryta, póki 2 się nie zdarzy", true1: 2, target: 2 },
              { caption: "   ", target: 2 },
              { caption: `<i>kursywa</i> & "cudzysłów" 'apostrof' &amp;`, target: 2 },
              { caption: "", target: 2 },
              { caption: "Zażółć gęślą jaźń — «ŚĆŃ»", target: 2 },
              { caption: [0xa0, 0x20], target: 2 },
              { caption: "Wykluczona przez 1", falseEvent: 1, target: 2 },
              { caption: "Dalej", true1: 1, target: 2 },
            ],
          },
          { number: 2, text: "Meta", options: [] },
        ],
      }));
      const url = publish(folder, story, "start.html");
      // A caption of blanks is an option like any other, not an empty element to drop.
      const tidy = spawnSync("tidy", ["-q", "-e", "--show-warnings", "yes", "--drop-empty-elements", "no", path.join(folder, "start.html")], { encoding: "utf8" });
      assert.equal(tidy.status, 0, `tidy: ${tidy.stderr}`);
      const markup = await markupScreen(browser, url);
      const page = await openPage(browser, url, folder);
      const captions = ["   ", `<i>kursywa</i> & "cudzysłów" 'apostrof' &amp;`, "Zażółć gęślą jaźń — «ŚĆŃ»", "\u00a0 ", "Dalej"];
      assert.deepEqual(await screenOf(page), { text, options: captions, commands: ["Restart", "Koniec"], ended: false, message: null });
      assert.deepEqual(await page.evaluate(FIRST_SCREEN_MARKUP), markup, "the script keeps the markup's screen");
      const labels = `[...document.querySelectorAll("#options button")].map((b) => b.getAttribute("aria-label"))`;
      assert.deepEqual(await page.evaluate(labels), ["Opcja 1", null, null, "Opcja 4", null]);
      await page.clickOn(byId("restart"), "Restart");
      assert.deepEqual(await page.evaluate(FIRST_SCREEN_MARKUP), markup, "the script renders the start as the markup stands");
      assert.equal((await choose(page, "Dalej")).text, "Meta");
    },

    async "what is done before the game is read is done once it is, in order"({ browser, folder }) {
      const las = sampleStory();
      const url = publish(folder, path.join(examples, "las.prj"), "las.html");
      // Once the page's markup is parsed, before its script has read the
      // game: a key on the first option, then a click on the second.
      const early = `document.addEventListener("DOMContentLoaded", () => {
        const [first, second] = document.querySelectorAll("#options button");
        first.focus();
        second.click();
        window.earlyScreen = document.getElementById("event-text").textContent;
      });`;
      const page = await openPage(browser, url, folder, early);
      assert.equal(await page.evaluate("window.earlyScreen"), las.text(1), "the click waited for the game");
      const screen = await screenOf(page);
      assert.equal(screen.text, las.text(3), "the second option was chosen");
      assert.equal(await page.evaluate("document.activeElement.id"), "event-text", "the focus moved as a choice moves it");

      // Focus put on a shown option before the game is read stays there.
      const focused = await openPage(browser, url, folder, `document.addEventListener("DOMContentLoaded", () => document.querySelector("#options button").focus());`);
      assert.equal(await focused.evaluate("document.activeElement.textContent"), las.caption(1, 1));
      await focused.press("Enter");
      assert.equal((await screenOf(focused)).text, las.text(2));
    },
  },

  saving: {
    async "a state saved in the browser loads back, after a reload too"({ browser, folder }) {
      const las = sampleStory();
      const url = publish(folder, path.join(examples, "las.prj"), "las.html");
      let page = await openPage(browser, url, folder);
      await choose(page, "Podnieś błyszczący przedmiot");
      await choose(page, "Wróć pod dąb");
      await page.clickOn(byId("save"), "Zapisz");
      await page.clickOn(byId("save-storage"), "W przeglądarce");
      assert.equal(await page.evaluate(`${byId("status")}.textContent`), "Stan gry zapisany w przeglądarce.");
      await choose(page, "Idź ścieżką na północ");
      await page.clickOn(byId("load"), "Otwórz");
      await page.clickOn(byId("load-storage"), "Z przeglądarki");
      let screen = await screenOf(page);
      assert.equal(screen.text, las.text(1));
      assert.deepEqual(screen.options, [las.caption(1, 2), las.caption(1, 3)], "the key stays taken");

      page = await openPage(browser, url, folder);
      assert.equal((await screenOf(page)).options.length, 3, "a new visit starts afresh");
      await page.clickOn(byId("load"), "Otwórz");
      await page.clickOn(byId("load-storage"), "Z przeglądarki");
      screen = await screenOf(page);
      assert.deepEqual(screen.options, [las.caption(1, 2), las.caption(1, 3)], "the saved state outlives the visit");
    },

    async "a downloaded .sav holds the desktop's bytes and uploads back"({ browser, folder }) {
      const las = sampleStory();
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await choose(page, "Idź w stronę strumienia");
      await page.clickOn(byId("save"), "Zapisz");
      const saved = await download(page, folder, "save-file");
      // The game's 21 events: 1 and 4 have happened, 4 is on screen.
      const flags = Array.from({ length: 21 }, (_, i) => ([1, 4].includes(i + 1) ? "1" : "0"));
      assert.equal(saved.toString("latin1"), ["las", "4", ...flags, ""].join("\r\n"));
      await choose(page, "Poszukaj brodu w dole strumienia");
      await loadFile(page, path.join(folder, "downloads", "las.sav"));
      const screen = await screenOf(page);
      assert.equal(screen.text, las.text(4));
      assert.deepEqual(screen.options, [las.caption(4, 1), las.caption(4, 2), las.caption(4, 3)]);
    },

    async "a .sav of this game that fails at any line changes nothing"({ browser, folder }) {
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await choose(page, "Idź w stronę strumienia");
      const before = await screenOf(page);
      await page.clickOn(byId("save"), "Zapisz");
      const saved = await download(page, folder, "save-file");
      fs.unlinkSync(path.join(folder, "downloads", "las.sav"));
      // Another event and other flags, then a bad number: at the first flag, in the middle, at the last.
      const flags = Array.from({ length: 21 }, () => "1");
      for (const bad of [0, 10, 20]) {
        const broken = [...flags];
        broken[bad] = "1x";
        fs.writeFileSync(path.join(folder, "zly.sav"), ["las", "7", ...broken, ""].join("\r\n"));
        await loadFile(page, path.join(folder, "zly.sav"));
        assert.equal((await screenOf(page)).message, "Invalid numeric input.", `a bad flag ${bad + 1}`);
        await page.press("Escape");
        assert.deepEqual(await screenOf(page), before, `a bad flag ${bad + 1}: the screen as it was`);
      }
      await page.clickOn(byId("save"), "Zapisz");
      assert.deepEqual(await download(page, folder, "save-file"), saved, "the event and every flag as they were");
    },

    async "a page's saved state is named after the page, whose name may be any"({ browser, folder }) {
      const story = path.join(folder, "gra.prj");
      fs.writeFileSync(story, projectFile({ events: [{ number: 1, text: "Start", options: [] }], saving: true }));
      const page = await openPage(browser, publish(folder, story, "Gra Leśna.html"), folder);
      await page.clickOn(byId("save"), "Zapisz");
      const saved = await download(page, folder, "save-file", "Gra Leśna.sav");
      assert.deepEqual(saved, Buffer.from("Gra Leśna\r\n1\r\n1\r\n"), "the name's own bytes, as the desktop saves them");
    },

    async "a .sav of another game, or of no event, is refused with Błąd w pliku"({ browser, folder }) {
      const las = sampleStory();
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await choose(page, "Idź ścieżką na północ");
      const before = await screenOf(page);
      const files = { "obcy.sav": "inna\r\n4\r\n1\r\n", "LAS.sav": "LAS\r\n4\r\n", "zero.sav": "las\r\n", "daleko.sav": "las\r\n10001\r\n" };
      for (const [name, bytes] of Object.entries(files)) {
        fs.writeFileSync(path.join(folder, name), bytes);
        await loadFile(page, path.join(folder, name));
        assert.deepEqual(await screenOf(page), { ...before, message: "Błąd w pliku" }, name);
        await page.clickOn(`${byId("message-dialog")}.querySelector("button")`, "OK");
        assert.deepEqual(await screenOf(page), before, `${name}: nothing changed`);
      }
      assert.equal(before.text, las.text(3));
    },

    async "a bad number or a huge file shows the error display's message; cancelling does nothing"({ browser, folder }) {
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      const before = await screenOf(page);
      fs.writeFileSync(path.join(folder, "zly.sav"), "las\r\n1x\r\n");
      await loadFile(page, path.join(folder, "zly.sav"));
      assert.equal((await screenOf(page)).message, "Invalid numeric input.");
      await page.press("Escape");
      // Refused by its size before a byte of it is read.
      fs.writeFileSync(path.join(folder, "duzy.sav"), "");
      fs.truncateSync(path.join(folder, "duzy.sav"), 256 * 1024 * 1024 + 1);
      await loadFile(page, path.join(folder, "duzy.sav"));
      assert.equal((await screenOf(page)).message, "Za duży plik: 268435457 bajtów (najwyżej 268435456)");
      await page.press("Escape");
      await page.clickOn(byId("save"), "Zapisz");
      await page.clickOn(`${byId("save-dialog")}.querySelector(".cancel")`, "Anuluj");
      await page.clickOn(byId("load"), "Otwórz");
      await page.press("Escape");
      assert.deepEqual(await screenOf(page), before);
      assert.equal(await page.evaluate(`document.querySelector("dialog[open]")`), null, "no dialog stays open");
      assert.equal(fs.existsSync(path.join(folder, "downloads", "las.sav")), false, "nothing downloaded");
    },
  },

  hostile: {
    async "hostile texts are shown verbatim and run nothing; no request leaves the page"({ browser, folder }) {
      const attack = `<script>window.pwned = 1</script><img src="http://127.0.0.1:9/x.png" onerror="window.pwned = 2">`;
      // Every byte a game file can carry: all but CR and Ctrl+Z, which end a
      // line or the data, and NUL, which the game file saves as a blank.
      const everyByte = [];
      for (let b = 1; b < 256; b += 1) if (b !== 0x0d && b !== 0x1a) everyByte.push(b);
      const story = path.join(folder, "wrogi.prj");
      fs.writeFileSync(story, projectFile({
        events: [
          { number: 1, text: [...ansi(`${attack} "cudzysłów" 'apostrof' &amp; `), ...everyByte], options: [{ caption: attack, target: 2 }, { caption: everyByte, target: 1 }] },
          { number: 2, text: `</script><script>window.pwned = 3</script>`, options: [] },
        ],
        title: `${attack} &lt;`,
        author: `"Autor" & '<b>'`,
      }));
      const url = publish(folder, story, "wrogi.html");
      const html = fs.readFileSync(path.join(folder, "wrogi.html"), "utf8");
      assert.equal(html.replace(/<title>.*<\/title>/, "").includes("pwned"), false, "only the title stands in plain text");
      const tidy = spawnSync("tidy", ["-q", "-e", "--show-warnings", "yes", path.join(folder, "wrogi.html")], { encoding: "utf8" });
      assert.equal(tidy.status, 0, `tidy: ${tidy.stderr}`);
      const page = await openPage(browser, url, folder);
      const shownBytes = fromAnsi(everyByte);
      const screen = await screenOf(page);
      assert.equal(screen.text, `${attack} "cudzysłów" 'apostrof' &amp; ${shownBytes}`);
      assert.deepEqual(screen.options, [attack, shownBytes]);
      assert.equal(await page.evaluate("document.title"), `<script>window.pwned = 1</script><img src="http://127.0.0.1:9/x.png" onerror="window.pwned = 2"> &lt;`);
      assert.equal(await page.evaluate(`${byId("caption")}.textContent`), `${attack} &lt;     Autor: "Autor" & '<b>'`);
      assert.equal((await choose(page, attack)).text, `</script><script>window.pwned = 3</script>`);
      assert.equal(await page.evaluate("typeof window.pwned"), "undefined");
      assert.equal(await page.evaluate(`document.querySelectorAll("script").length + document.querySelectorAll("img, b").length`), 2);
      assert.deepEqual(page.dialogs, []);
      assert.deepEqual(await page.evaluate("window.violations"), [], "the page's own style and script are allowed by their hashes");

      // The page's policy stops every request that a script could make.
      const loaded = page.requests.length;
      const attempt = await page.evaluate(`fetch("http://127.0.0.1:9/").then(() => "fetched", () => "refused")`);
      assert.equal(attempt, "refused");
      await page.evaluate(`new Image().src = "http://127.0.0.1:9/y.png"; true`);
      await page.waitUntil("window.violations.length >= 2", "both requests refused by the policy");
      const violations = await page.evaluate("window.violations");
      assert.deepEqual(violations.map((v) => v.split(" ")[0]).sort(), ["connect-src", "img-src"]);
      assert.deepEqual([...new Set(page.requests.slice(0, loaded).map((r) => r.request.url))], [url], "the page is the only thing loaded");
    },
  },

  look: {
    async "at phone width nothing is wider than the screen and every button is easy to hit"({ browser, folder }) {
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await page.send("Emulation.setDeviceMetricsOverride", { width: 360, height: 740, deviceScaleFactor: 2, mobile: true });
      await page.waitUntil("window.innerWidth === 360", "the phone's width");
      const layout = await page.evaluate(`(() => {
        const buttons = [...document.querySelectorAll("button")].filter((b) => b.offsetParent !== null);
        return {
          scrollWidth: document.documentElement.scrollWidth,
          smallest: Math.min(...buttons.map((b) => b.getBoundingClientRect().height)),
          widest: Math.max(...buttons.map((b) => b.getBoundingClientRect().right)),
          textSize: parseFloat(getComputedStyle(document.getElementById("event-text")).fontSize),
        };
      })()`);
      assert.ok(layout.scrollWidth <= 360, `page width ${layout.scrollWidth}`);
      assert.ok(layout.widest <= 360, `a button reaches ${layout.widest}`);
      assert.ok(layout.smallest >= 44, `a button only ${layout.smallest} px high`);
      assert.ok(layout.textSize >= 16, `text of ${layout.textSize} px`);
      await page.send("Page.captureScreenshot").then(({ data }) => fs.writeFileSync(path.join(folder, "phone.png"), data, "base64"));
    },

    async "light and dark schemes both keep the text readable"({ browser, folder }) {
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      const colours = `(() => {
        const rgb = (text) => text.match(/[0-9.]+/g).slice(0, 3).map(Number);
        const style = (element) => getComputedStyle(element);
        const option = document.querySelector("#options button");
        return {
          page: rgb(style(document.documentElement).backgroundColor),
          text: rgb(style(document.getElementById("event-text")).color),
          button: rgb(style(option).backgroundColor),
          caption: rgb(style(option).color),
        };
      })()`;
      const luminance = (rgb) => {
        const [r, g, b] = rgb.map((c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4));
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const contrast = (a, b) => {
        const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
        return (hi + 0.05) / (lo + 0.05);
      };
      for (const scheme of ["light", "dark"]) {
        await page.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-color-scheme", value: scheme }] });
        await page.waitUntil(`matchMedia("(prefers-color-scheme: ${scheme})").matches`, `the ${scheme} scheme`);
        const c = await page.evaluate(colours);
        assert.equal(luminance(c.page) > 0.5, scheme === "light", `${scheme} page background ${c.page}`);
        assert.ok(contrast(c.page, c.text) >= 7, `${scheme}: text contrast ${contrast(c.page, c.text)}`);
        assert.ok(contrast(c.button, c.caption) >= 7, `${scheme}: option contrast ${contrast(c.button, c.caption)}`);
      }
    },

    async "every control has an accessible name and the page is valid HTML"({ browser, folder }) {
      const page = await openPage(browser, publish(folder, path.join(examples, "las.prj"), "las.html"), folder);
      await page.send("Accessibility.enable");
      const { nodes } = await page.send("Accessibility.getFullAXTree");
      const buttons = nodes.filter((n) => n.role?.value === "button" && !n.ignored);
      const las = sampleStory();
      assert.deepEqual(
        buttons.map((n) => n.name?.value).sort(),
        [las.caption(1, 1), las.caption(1, 2), las.caption(1, 3), "Restart", "Otwórz", "Zapisz", "Koniec"].sort(),
      );
      assert.ok(nodes.some((n) => n.role?.value === "list" && n.name?.value === "Opcje"), "the options form a named list");
      const tidy = spawnSync("tidy", ["-q", "-e", "--show-warnings", "yes", path.join(folder, "las.html")], { encoding: "utf8" });
      assert.equal(tidy.status, 0, `tidy: ${tidy.stderr}`);
    },
  },

  "same-walk": {
    async "one walk through talevorn-cli play and through the page shows the same events"({ browser, folder }) {
      const game = path.join(folder, "las.gra");
      assert.equal(run(cli, ["publish", path.join(examples, "las.prj"), game]).status, 0);
      const page = await openPage(browser, publish(folder, game, "las.html"), folder);
      // The page's walk: to the end, restart, then seeded choices with a
      // save, more moves and a load of that save; the terminal gets the same
      // choices by their numbers.
      const screens = [await screenOf(page)];
      const commands = [];
      const pick = async (number) => {
        const caption = screens.at(-1).options[number - 1];
        commands.push(String(number));
        screens.push(await choose(page, caption));
      };
      for (const caption of WAY_OUT) await pick(screens.at(-1).options.indexOf(caption) + 1);
      await page.clickOn(byId("restart"), "Restart");
      commands.push("r");
      screens.push(await screenOf(page));
      let seed = 17;
      let saved;
      for (let step = 0; step < 40; step += 1) {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        if (step === 20) {
          await page.clickOn(byId("save"), "Zapisz");
          await download(page, folder, "save-file");
          commands.push(`s ${path.join(folder, "terminal.sav")}`);
          saved = screens.at(-1);
        } else if (step === 30) {
          await loadFile(page, path.join(folder, "downloads", "las.sav"));
          commands.push(`o ${path.join(folder, "terminal.sav")}`);
          screens.push(await screenOf(page));
          assert.deepEqual(screens.at(-1), saved, "the saved screen back");
        } else if (screens.at(-1).options.length > 0) {
          await pick(1 + (seed % screens.at(-1).options.length));
        }
      }
      const terminal = run(cli, ["play", game], commands.join("\n") + "\n");
      assert.equal(terminal.status, 0, terminal.stderr.toString());
      assert.deepEqual(terminalScreens(terminal.stdout.toString("utf8")), screens.map(({ text, options }) => ({ text, options })));
      assert.deepEqual(fs.readFileSync(path.join(folder, "terminal.sav")), fs.readFileSync(path.join(folder, "downloads", "las.sav")), "the same saved state");
    },
  },
};

// The screens of a terminal transcript: after each, the command line.
function terminalScreens(transcript) {
  const screens = [];
  let lines = [];
  for (const line of transcript.split("\n")) {
    if (!line.startsWith("[r] Restart")) {
      lines.push(line);
      continue;
    }
    const body = lines.slice(lines.indexOf("")).filter((l) => l !== "");
    const options = body.filter((l) => /^ {2}\d+\. /.test(l)).map((l) => l.replace(/^ {2}\d+\. /, ""));
    screens.push({ text: body.filter((l) => !/^ {2}\d+\. /.test(l)).join("\n"), options });
    lines = [];
  }
  return screens;
}

async function main() {
  const cases = groups[group];
  if (!cases) throw new Error(`no group ${group}`);
  if (!findChromium()) {
    console.log("skipped: Chromium is not installed (scripts/install-deps.sh test installs it)");
    process.exit(77);
  }
  let failed = 0;
  for (const [name, test] of Object.entries(cases)) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talevorn-browser-"));
    let browser;
    try {
      browser = await Browser.launch(folder);
      await test({ browser, folder });
      console.log(`ok - ${name}`);
    } catch (failure) {
      failed += 1;
      console.log(`not ok - ${name}\n${failure.stack}`);
      if (browser) console.log(`Chromium's last words:\n${browser.log}`);
    } finally {
      if (browser) await browser.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  }
  const count = Object.keys(cases).length;
  console.log(`${count - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
