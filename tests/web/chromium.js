// Headless Chromium driven through the DevTools protocol over
// --remote-debugging-pipe: JSON messages ended by NUL, commands on fd 3,
// answers and events on fd 4. Every wait is for a condition, with a limit
// and a message that says what did not happen.
"use strict";

const fs = require("fs");
const path = require("path");
const { spawn } = require("child_process");

const DEFAULT_LIMIT_MS = 20000;

// The browser the tests use, or null where it is not installed.
function findChromium() {
  const candidates = [process.env.CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"];
  return candidates.find((file) => file && fs.existsSync(file)) || null;
}

function withLimit(promise, ms, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`not within ${ms} ms: ${what}`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

class Browser {
  // A fresh profile in folder; --no-sandbox only for root, whom Chromium's
  // sandbox refuses.
  static async launch(folder) {
    const binary = findChromium();
    const args = [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-extensions",
      "--disable-dev-shm-usage",
      "--mute-audio",
      "--remote-debugging-pipe",
      `--user-data-dir=${path.join(folder, "profile")}`,
    ];
    if (process.getuid() === 0) args.push("--no-sandbox");
    const child = spawn(binary, [...args, "about:blank"], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Browser(child);
    await withLimit(browser.send("Browser.getVersion"), 60000, `${binary} answering on its pipe`);
    return browser;
  }

  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.log = "";
    this.exited = new Promise((resolve) => child.on("exit", resolve));
    // Its complaints about the missing desktop bus say nothing of the page.
    child.stderr.on("data", (data) => {
      const lines = String(data).split("\n").filter((line) => line !== "" && !line.includes("dbus"));
      this.log = [...this.log.split("\n"), ...lines].slice(-40).join("\n");
    });
    let buffered = Buffer.alloc(0);
    child.stdio[4].on("data", (data) => {
      buffered = Buffer.concat([buffered, data]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        this.receive(JSON.parse(buffered.subarray(0, end).toString("utf8")));
        buffered = buffered.subarray(end + 1);
      }
    });
    child.on("exit", (code) => {
      for (const { reject } of this.pending.values()) reject(new Error(`Chromium ended (${code}):\n${this.log}`));
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners]) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) });
    const answer = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
    this.child.stdio[3].write(message + "\0");
    return withLimit(answer, DEFAULT_LIMIT_MS, `an answer to ${method}`);
  }

  // Resolves with the first event of that name (and session) for which test
  // holds; the events seen from the call on count.
  waitForEvent(method, test, what, sessionId = undefined, ms = DEFAULT_LIMIT_MS) {
    let listener;
    const seen = new Promise((resolve) => {
      listener = (message) => {
        if (message.method === method && message.sessionId === sessionId && test(message.params)) resolve(message.params);
      };
      this.listeners.add(listener);
    });
    return withLimit(seen, ms, what).finally(() => this.listeners.delete(listener));
  }

  // Every event of that name (and session) from now on.
  record(method, sessionId = undefined) {
    const events = [];
    this.listeners.add((message) => {
      if (message.method === method && message.sessionId === sessionId) events.push(message.params);
    });
    return events;
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    return page;
  }

  async close() {
    try {
      await withLimit(this.send("Browser.close"), 10000, "Chromium closing");
    } catch {
      this.child.kill("SIGKILL");
    }
    await withLimit(this.exited, 20000, "Chromium ending");
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  waitForEvent(method, test, what, ms) {
    return this.browser.waitForEvent(method, test, what, this.sessionId, ms);
  }

  record(method) {
    return this.browser.record(method, this.sessionId);
  }

  async open(url) {
    const loaded = this.waitForEvent("Page.loadEventFired", () => true, `${url} loading`);
    const { errorText } = await this.send("Page.navigate", { url });
    if (errorText) throw new Error(`${url}: ${errorText}`);
    await loaded;
  }

  // The value of a JavaScript expression in the page (awaited when a promise).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Polls the expression until it is truthy.
  async waitUntil(expression, what, ms = DEFAULT_LIMIT_MS) {
    const deadline = Date.now() + ms;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`not within ${ms} ms: ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  // A real mouse click in the middle of the element that the expression
  // names, scrolled into view first.
  async clickOn(elementExpression, what) {
    const box = await this.evaluate(`(() => {
      const element = ${elementExpression};
      if (!element) return null;
      element.scrollIntoView({ block: "center" });
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.height > 0 ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
    })()`);
    if (!box) throw new Error(`nothing visible to click: ${what}`);
    for (const type of ["mouseMoved", "mousePressed", "mouseReleased"]) {
      await this.send("Input.dispatchMouseEvent", { type, x: box.x, y: box.y, button: "left", clickCount: 1 });
    }
  }

  async press(key) {
    const codes = { Tab: 9, Enter: 13, Escape: 27 };
    const common = { key, code: key, windowsVirtualKeyCode: codes[key], nativeVirtualKeyCode: codes[key] };
    await this.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common, ...(key === "Enter" ? { text: "\r" } : {}) });
    if (key === "Enter") await this.send("Input.dispatchKeyEvent", { type: "char", ...common, text: "\r" });
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
  }
}

module.exports = { Browser, findChromium, withLimit };
