// The published page of the full playable story in headless Chromium: how
// soon its first event is on screen after the page starts loading, against a
// plain page that shows the same event in the same markup with no script and
// no data, by turns in the same browser; and how long a choice takes from the
// click to its frame ready to paint.
//
// usage: node web_bench.js STORY_FILES_TOOL TALEVORN_CLI
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawnSync } = require("child_process");
const { Browser, findChromium } = require("../tests/web/chromium");

const RUNS = 11;
const CHOICES = 41;

const [storyTool, cli] = process.argv.slice(2);

function run(program, args) {
  const result = spawnSync(program, args, { timeout: 120000 });
  if (result.error) throw result.error;
  if (result.status !== 0) throw new Error(`${program} ${args.join(" ")}: ${result.stderr}`);
  return String(result.stdout);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the navigation's start to the first frame that shows the
// event's text (the element timing of the element marked "first-event").
const FIRST_EVENT_SHOWN = `new Promise((resolve) => {
  new PerformanceObserver((list, observer) => {
    const entry = list.getEntries().find((e) => e.identifier === "first-event");
    if (!entry) return;
    observer.disconnect();
    resolve(entry.renderTime || entry.loadTime);
  }).observe({ type: "element", buffered: true });
})`;

// The same event as the page shows it, in the same markup and style, without
// a script or the story's data.
const PLAIN_PAGE = `(() => {
  const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
  const text = document.getElementById("event-text").textContent;
  const options = [...document.querySelectorAll("#options button")].map((b) => b.textContent);
  const style = document.querySelector("style").textContent;
  return \`<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><style>\${style}</style></head><body>
<main id="player"><section id="playing"><div id="event-text" elementtiming="first-event">\${escape(text)}</div>
<ol id="options">\${options.map((o) => \`<li><button type="button" class="option">\${escape(o)}</button></li>\`).join("")}</ol>
</section></main></body></html>\`;
})()`;

// A click on the first option (or "Restart" where none is offered) and all
// the work its frame needs before painting (the handler, style and layout),
// in the page's own clock. The frame itself follows at the next vertical
// blank, which no page can move.
const ONE_CHOICE = `(() => {
  const button = document.querySelector("#options button") || document.getElementById("restart");
  const start = performance.now();
  button.click();
  void document.body.offsetHeight;
  return performance.now() - start;
})()`;

async function main() {
  if (!findChromium()) {
    console.log("web figures: Chromium is not installed; skipped");
    return;
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talevorn-web-bench-"));
  let browser;
  try {
    run(storyTool, [folder]);
    const published = path.join(folder, "story.html");
    run(cli, ["publish", "--html", path.join(folder, "story.gra"), published]);
    // The element timing is asked for in the markup, outside what the
    // page's policy hashes; the page itself carries no such attribute.
    const pageFile = path.join(folder, "timed.html");
    const marked = fs.readFileSync(published, "latin1").replace('<div id="event-text"', '<div id="event-text" elementtiming="first-event"');
    fs.writeFileSync(pageFile, marked, "latin1");
    browser = await Browser.launch(folder);
    const page = await browser.newPage();
    const pageUrl = `file://${pageFile}`;
    await page.open(pageUrl);
    await page.evaluate(FIRST_EVENT_SHOWN);
    const plainFile = path.join(folder, "plain.html");
    fs.writeFileSync(plainFile, await page.evaluate(PLAIN_PAGE));
    const plainUrl = `file://${plainFile}`;

    const times = { page: [], plain: [] };
    for (let i = 0; i < RUNS; i += 1) {
      for (const [kind, url] of [["plain", plainUrl], ["page", pageUrl]]) {
        await page.open(url);
        times[kind].push(await page.evaluate(FIRST_EVENT_SHOWN));
      }
    }
    // The first event stands in the markup; a click waits until the page
    // has read its game, which is not the choice's own work.
    await page.waitUntil(`!document.getElementById("player").hasAttribute("aria-busy")`, "the page's game read");
    const choices = [];
    for (let i = 0; i < CHOICES; i += 1) choices.push(await page.evaluate(ONE_CHOICE));

    const pageBytes = fs.statSync(pageFile).size;
    const shown = median(times.page);
    const plain = median(times.plain);
    console.log(`\nthe web page of the full story (${pageBytes} bytes), median of ${RUNS} loads each (ms to the first event shown)`);
    console.log(`  ${"plain page, the same event".padEnd(34)} ${plain.toFixed(2).padStart(8)} ms`);
    console.log(`  ${"published page".padEnd(34)} ${shown.toFixed(2).padStart(8)} ms   ratio ${(shown / plain).toFixed(2)}`);
    console.log(`  a choice, click to its frame laid out: median ${median(choices).toFixed(2)} ms, at most ${Math.max(...choices).toFixed(2)} ms of ${CHOICES}\n`);
    console.log(`figure web_first_event_10k_vs_plain ${(shown / plain).toFixed(2)} aim 3`);
    console.log(`figure web_choice_10k_ms ${median(choices).toFixed(2)} aim 16`);
  } finally {
    if (browser) await browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((failure) => {
  console.error(`web figures: ${failure.stack}`);
  process.exit(1);
});
