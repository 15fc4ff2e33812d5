// The page around the drill: it fits the window to the viewport, starts the program with the
// address's query, holds the copy of the window's controls for assistive technologies and the
// live region that speaks, and shows the end screen and the message for a refused address. The
// program calls it as kvadreliPage (desktop/page/ in the program's source).
"use strict";

window.kvadreliPage = (() => {
  const stage = document.getElementById("stage");
  const screen = document.getElementById("screen");
  const copy = document.getElementById("copy");
  const spoken = document.getElementById("spoken");
  const width = Number(stage.dataset.width);
  const height = Number(stage.dataset.height);
  let instance = null;

  // The window is drawn at the device's own pixels: Qt is told a device-pixel ratio of the
  // device's times the scale that fits the window to the viewport, and the stage, the window's
  // size in CSS pixels, is scaled by that much, so that each pixel Qt draws is one pixel of the
  // screen.
  const ratioProperty = Object.getOwnPropertyDescriptor(window, "devicePixelRatio") ??
      Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), "devicePixelRatio");
  const deviceRatio = () => ratioProperty.get.call(window);
  let scale = 1;
  Object.defineProperty(window, "devicePixelRatio", {
    configurable: true,
    get: () => deviceRatio() * scale,
  });

  // Qt measures its screen, #screen, by its bounding rectangle, which the stage's scale enlarges:
  // it is told the window's size, where the stage puts it.
  screen.getBoundingClientRect = () => {
    const shown = Element.prototype.getBoundingClientRect.call(screen);
    return new DOMRect(shown.left, shown.top, width, height);
  };

  function fit() {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const ratio = deviceRatio();
    scale = Math.min(viewWidth / width, viewHeight / height);
    // Qt's canvas has whole device pixels: the stage shows exactly that many, each way.
    const pixelsWide = Math.floor(width * scale * ratio);
    const pixelsHigh = Math.floor(height * scale * ratio);
    const left = Math.round((viewWidth * ratio - pixelsWide) / 2) / ratio;
    const top = Math.round((viewHeight * ratio - pixelsHigh) / 2) / ratio;
    stage.style.width = `${width}px`;
    stage.style.height = `${height}px`;
    stage.style.transform = `translate(${left}px, ${top}px) ` +
        `scale(${pixelsWide / (width * ratio)}, ${pixelsHigh / (height * ratio)})`;
  }

  // Still under the pupil's fingers: no long-press menu, no pinch, no double-tap zoom, no
  // scrolling, whatever the browser makes of the page's own style.
  for (const type of ["contextmenu", "gesturestart", "dblclick", "selectstart"])
    document.addEventListener(type, (event) => event.preventDefault());
  document.addEventListener("touchmove", (event) => event.preventDefault(), {passive: false});

  function show(part) {
    for (const id of ["loading", "refused", "ended"])
      document.getElementById(id).hidden = id !== part;
    stage.hidden = part !== "stage";
  }

  // The copy: one element for each accessible control, kept by the control's id.
  const elements = new Map();

  function elementFor(node) {
    const tag = node.kind === "button" ? "button" : "div";
    let element = elements.get(node.id);
    if (element && element.tagName.toLowerCase() === tag)
      return element;
    element?.remove();
    element = document.createElement(tag);
    element.dataset.id = node.id;
    element.dataset.kind = node.kind;
    if (tag === "button") {
      element.type = "button";
      element.addEventListener("click", () => instance?.kvadreliPress(node.id));
    }
    element.addEventListener("focus", () => instance?.kvadreliFocus(node.id));
    elements.set(node.id, element);
    return element;
  }

  function place(node, parent, index, seen) {
    seen.add(node.id);
    const element = elementFor(node);
    if (parent.children[index] !== element)
      parent.insertBefore(element, parent.children[index] ?? null);
    element.hidden = node.hidden;
    if (node.kind === "group") {
      element.setAttribute("role", "group");
      setAttribute(element, "aria-label", node.name);
    } else if (node.kind === "button" || node.kind === "text") {
      if (element.textContent !== node.name)
        element.textContent = node.name;
      Object.assign(element.style, {
        position: "absolute", left: `${node.x}px`, top: `${node.y}px`,
        width: `${node.width}px`, height: `${node.height}px`,
      });
    }
    setAttribute(element, "aria-description", node.description);
    if (node.kind === "button")
      setAttribute(element, "aria-pressed", node.selected ? "true" : "");
    else if (node.focused)
      element.tabIndex = -1;
    // A button or a text holds no elements: what belongs to it comes after it.
    let next = index + 1;
    if (node.kind === "button" || node.kind === "text") {
      for (const child of node.children)
        next = place(child, parent, next, seen);
    } else {
      let childIndex = 0;
      for (const child of node.children)
        childIndex = place(child, element, childIndex, seen);
    }
    return next;
  }

  function setAttribute(element, name, value) {
    if (!value)
      element.removeAttribute(name);
    else if (element.getAttribute(name) !== value)
      element.setAttribute(name, value);
  }

  function focusedIn(node) {
    if (node.focused && !node.hidden)
      return node;
    for (const child of node.children) {
      const found = focusedIn(child);
      if (found)
        return found;
    }
    return null;
  }

  // Qt puts a visually hidden button «Enable Screen Reader» in each window, for a screen reader
  // to find first; the copy stands in its place, so the button is taken out of the page's
  // accessibility tree (Qt removes it itself with its window).
  function hideQtScreenReaderButtons() {
    const shadow = screen.querySelector("#qt-shadow-container")?.shadowRoot;
    shadow?.querySelectorAll(".hidden-visually-read-by-screen-reader").forEach((button) => {
      button.hidden = true;
      button.setAttribute("aria-hidden", "true");
      button.tabIndex = -1;
    });
  }

  let lastSaid = "";

  return {
    async start(entryFunction) {
      fit();
      window.addEventListener("resize", fit);
      document.getElementById("start-again").addEventListener("click", () => {
        instance?.kvadreliStartAgain();
      });
      if ("serviceWorker" in navigator && window.isSecureContext)
        navigator.serviceWorker.register("service-worker.js").catch(() => {});
      try {
        instance = await qtLoad({
          qt: {
            entryFunction,
            containerElements: [screen],
            onLoaded: () => show("stage"),
          },
          arguments: [location.search],
        });
      } catch (error) {
        console.error(error);
      }
    },

    // The program's calls (desktop/page/page_web.cpp, accessible_page_web.cpp).
    mirror(tree) {
      const seen = new Set();
      copy.hidden = tree.hidden;
      place(tree, copy, 0, seen);
      for (const [id, element] of elements) {
        if (!seen.has(id)) {
          element.remove();
          elements.delete(id);
        }
      }
      hideQtScreenReaderButtons();
      // Where the screen reader is in the copy, it follows the window's focus.
      const focused = focusedIn(tree);
      if (focused && copy.contains(document.activeElement)) {
        const element = elements.get(focused.id);
        if (element && element !== document.activeElement)
          element.focus();
      }
    },
    say(text) {
      // The same words again are spoken again: the region is emptied first.
      spoken.textContent = "";
      lastSaid = text;
      setTimeout(() => {
        if (lastSaid === text)
          spoken.textContent = text;
      }, 30);
    },
    refused(message) {
      document.getElementById("refusal").textContent = message;
      show("refused");
    },
    lessonEnded() {
      show("ended");
      document.getElementById("start-again").focus();
    },
    lessonStarted() {
      show("stage");
    },
  };
})();
