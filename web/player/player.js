// The page around the engine: shows what the engine decides, turns clicks
// and keys into its operations, and keeps saved states in the browser's
// storage or in .sav files. Story texts go into the page as text only.
"use strict";

(async () => {
  const { FileError, checkFileSize, openGameFile, finishGameFile, caption, stateSaving, Game } = TalevornEngine;
  const $ = (id) => document.getElementById(id);
  const decoder = new TextDecoder("windows-1250");
  const decode = (bytes) => decoder.decode(bytes);

  // Plain loops: a story runs to megabytes, and a function called per byte
  // (as Uint8Array.from's) takes a second on them.
  function bytesOf(binary) {
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }
  // Uint8Array.fromBase64 decodes megabytes natively; atob and a loop elsewhere.
  const base64Bytes = (text) => (Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : bytesOf(atob(text)));
  const binaryString = (bytes) => Array.from(bytes, (b) => String.fromCharCode(b)).join("");

  // The game comes compressed (raw DEFLATE): a fifth of the bytes for the
  // browser to load and parse.
  async function inflated(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // The page's markup shows the first event while the browser still reads
  // the game below this script: until the game is read, what the player
  // does waits for it, and is done then in the order it was done.
  let gameBytes = null;
  let gameId = null;
  let story = null;
  let game = null;
  const waiting = [];
  const whenRead = (action) => (game ? action() : waiting.push(action));

  // Saved states of this story, and of no other story of the same name;
  // hashed over the whole game when first asked for, not before the first
  // event is shown.
  let storageKeyOnce = null;
  function storageKey() {
    if (storageKeyOnce !== null) return storageKeyOnce;
    let hash = 0x811c9dc5;
    for (let i = 0; i < gameBytes.length; i += 1) hash = Math.imul(hash ^ gameBytes[i], 0x01000193);
    hash >>>= 0;
    storageKeyOnce = `talevorn:${binaryString(gameId)}:${hash.toString(16)}`;
    return storageKeyOnce;
  }

  // A caption of blanks is offered too, and still needs a name.
  const blankCaptionLabel = (shown, index) => (shown.trim() === "" ? `Opcja ${index + 1}` : null);

  // The slots of the options on screen, in their order there.
  let shownSlots = [];
  const slotsOf = (screen) => screen.options.map((option) => option.slot);

  function render(screen, moveFocus) {
    $("status").textContent = "";
    const text = $("event-text");
    text.textContent = decode(screen.text);
    const list = $("options");
    list.replaceChildren();
    screen.options.forEach((option, index) => {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "option";
      button.textContent = decode(option.caption);
      const label = blankCaptionLabel(button.textContent, index);
      if (label !== null) button.setAttribute("aria-label", label);
      const item = document.createElement("li");
      item.append(button);
      list.append(item);
    });
    shownSlots = slotsOf(screen);
    if (moveFocus) text.focus();
  }

  // Whether the page shows this screen already, as render would.
  function isShown(screen) {
    const buttons = [...$("options").querySelectorAll("button")];
    return (
      $("event-text").textContent === decode(screen.text) &&
      buttons.length === screen.options.length &&
      screen.options.every((option, index) => {
        const shown = decode(option.caption);
        return buttons[index].textContent === shown && buttons[index].getAttribute("aria-label") === blankCaptionLabel(shown, index);
      })
    );
  }

  function choose(k) {
    const screen = game.choose(k);
    if (screen) render(screen, true);
  }

  function startPlay(moveFocus) {
    $("ended").hidden = true;
    $("playing").hidden = false;
    render(game.startPlay(), moveFocus);
  }

  // "Koniec" leaves the game; playing again starts it from event 1.
  function quit() {
    $("playing").hidden = true;
    $("ended").hidden = false;
    $("play").focus();
  }

  function showMessage(text) {
    $("message").textContent = text;
    $("message-dialog").showModal();
  }

  // As the error display shows a failure: with "." added after a last
  // character above ".".
  const displayText = (message) => (message !== "" && message.charCodeAt(message.length - 1) > 0x2e ? `${message}.` : message);

  // Runs a step that may fail as a file does; false, with the failure shown, when it did.
  function asFileStep(step) {
    try {
      step();
      return true;
    } catch (failure) {
      if (!(failure instanceof FileError)) throw failure;
      showMessage(displayText(failure.message));
      return false;
    }
  }

  function load(bytes) {
    let result;
    if (!asFileStep(() => (result = game.loadState(bytes)))) return;
    if (result === "accepted") {
      render(game.show(), true);
    } else {
      showMessage("Błąd w pliku");
    }
  }

  function storage() {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  }

  function saveToStorage() {
    const store = storage();
    try {
      if (!store) throw new Error("no storage");
      store.setItem(storageKey(), binaryString(game.saveState()));
    } catch {
      showMessage("Ta przeglądarka nie pozwala tu zapisać stanu gry. Zapisz go do pliku .sav.");
      return;
    }
    $("status").textContent = "Stan gry zapisany w przeglądarce.";
  }

  function loadFromStorage() {
    const saved = storage()?.getItem(storageKey());
    if (saved === null || saved === undefined) {
      showMessage("W tej przeglądarce nie ma zapisanego stanu tej gry.");
      return;
    }
    load(bytesOf(saved));
  }

  // The game's name comes from a file name, which is UTF-8 where the page
  // was published, as a rule.
  function fileName() {
    let name;
    try {
      name = new TextDecoder("utf-8", { fatal: true }).decode(gameId);
    } catch {
      name = decode(gameId);
    }
    return `${name.replace(/[\\/:*?"<>|\x00-\x1f]/g, "_") || "stan"}.sav`;
  }

  function saveToFile() {
    const url = URL.createObjectURL(new Blob([game.saveState()], { type: "application/x-talevorn-state" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName();
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    $("status").textContent = `Stan gry zapisany do pliku ${link.download}.`;
  }

  async function loadFromFile(file) {
    if (asFileStep(() => checkFileSize(file.size))) load(new Uint8Array(await file.arrayBuffer()));
  }

  // Each choice of a dialog closes it first; Escape and "Anuluj" close it
  // with nothing done, as a cancelled file dialog.
  function wireDialog(dialog, actions) {
    for (const [id, action] of Object.entries(actions)) {
      $(id).addEventListener("click", () => {
        dialog.close();
        action();
      });
    }
    dialog.querySelector(".cancel").addEventListener("click", () => dialog.close());
  }

  wireDialog($("save-dialog"), { "save-storage": saveToStorage, "save-file": saveToFile });
  wireDialog($("load-dialog"), { "load-storage": loadFromStorage, "load-file": () => $("state-file").click() });
  wireDialog($("message-dialog"), {});
  $("state-file").addEventListener("change", (event) => {
    const [file] = event.target.files;
    event.target.value = "";
    if (file) loadFromFile(file);
  });

  // The title and the state-saving flag stand after all the numbers: read
  // once the first event is on screen (a task queued from the next frame's
  // start runs after that frame), with the caption and the saving commands.
  function finishReading() {
    finishGameFile(story);
    const shownCaption = decode(caption(story));
    $("caption").textContent = shownCaption;
    $("caption").hidden = shownCaption === "";
    const saving = stateSaving(story);
    $("save").hidden = !saving;
    $("load").hidden = !saving;
    $("player").removeAttribute("aria-busy");
  }

  $("options").addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (!button) return;
    const index = [...$("options").querySelectorAll("button")].indexOf(button);
    whenRead(() => choose(shownSlots[index]));
  });
  $("restart").addEventListener("click", () => whenRead(() => render(game.restart(), true)));
  $("quit").addEventListener("click", () => whenRead(quit));
  $("play").addEventListener("click", () => whenRead(() => startPlay(true)));
  $("save").addEventListener("click", () => $("save-dialog").showModal());
  $("load").addEventListener("click", () => $("load-dialog").showModal());

  if (document.readyState === "loading") {
    await new Promise((done) => document.addEventListener("DOMContentLoaded", done, { once: true }));
  }
  const data = $("game");
  gameBytes = await inflated(base64Bytes(data.textContent));
  gameId = base64Bytes(data.dataset.id);
  story = openGameFile(gameBytes);
  game = new Game(story, gameId);
  // The screen the markup shows stays as it is, with any focus or selection
  // the player has put in it.
  const first = game.startPlay();
  if (isShown(first)) shownSlots = slotsOf(first);
  else render(first, false);
  for (const action of waiting.splice(0)) action();
  requestAnimationFrame(() => setTimeout(finishReading, 0));
})();
