// Injected into every promotion page, after mraid.js: draws the stage's controls where the other stages have theirs.
// A creative that defines one of the functions at the end keeps its own.
(() => {
  const TICK_SECONDS = 0.1;
  const icon = (shapes) =>
    `<svg viewBox="0 0 56 56" fill="none" stroke="white" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">${shapes}</svg>`;

  // A shadow root keeps the creative's styles off the controls. --unit is one unit of the game's canvas.
  const host = document.createElement("div");
  const controls = host.attachShadow({mode: "closed"});
  controls.innerHTML = `<style>
    :host { all: initial !important; }
    div { position: fixed; z-index: 2147483647; font: 800 16px Dosis, sans-serif; -webkit-user-select: none; }
    .disc { --unit: min(100vw / 540, 100vh / 960); width: calc(56 * var(--unit)); height: calc(56 * var(--unit));
            margin: calc(8 * var(--unit)); border: calc(10 * var(--unit)) solid transparent; border-radius: 50%;
            background: #14172ec0 padding-box; }
    .cta { left: 50%; bottom: 8vh; transform: translateX(-50%); padding: .5em 1.6em; border-radius: .7em;
           background: #2fc273; color: white; font-size: 3.75vh; }
    svg { display: block; pointer-events: none; }
  </style>`;

  // The creative may rewrite its document at any time.
  function attach() {
    if (!host.isConnected) document.documentElement?.append(host);
  }
  setInterval(attach, 500);

  // Touches, not clicks: a creative that cancels its touches gets no clicks, and nor would we.
  function addControl(className, place, onTap) {
    const control = controls.appendChild(document.createElement("div"));
    control.className = className;
    control.style.cssText = place;
    control.addEventListener("touchstart", (event) => event.stopPropagation());
    control.addEventListener("touchend", (event) => {
      event.stopPropagation();
      event.preventDefault();
      onTap();
    });
    attach();
    return control;
  }

  const send = (path) => window.mraidbridge.send(`orlinde://${path}`);

  class Countdown {
    constructor(place, shapes, message) {
      Object.assign(this, {place, shapes, message, initial: 0, remaining: 0});
    }

    show() {
      this.control ??= addControl("disc", this.place, () => this.remaining <= 0 && send(this.message));
      this.draw();
    }

    start() {
      this.stop();
      let last = performance.now();
      this.ticker = setInterval(() => {
        const now = performance.now();
        this.remaining -= (now - last) / 1000;
        last = now;
        if (this.remaining <= 0) this.stop();
        this.draw();
      }, TICK_SECONDS * 1000);
    }

    stop() {
      clearInterval(this.ticker);
    }

    draw() {
      if (!this.control) return;
      this.control.innerHTML = icon(this.remaining <= 0 ? this.shapes : `
        <circle cx="28" cy="28" r="25.5" stroke-width="3.5" stroke-linecap="butt" transform="rotate(-90 28 28)"
                stroke-dasharray="${160.2 * this.remaining / this.initial} 161"/>
        <text x="28" y="38" font-size="28" text-anchor="middle" fill="white" stroke="none">${Math.ceil(this.remaining)}</text>`);
    }
  }

  const close = new Countdown("top: 0; right: 0", `<path d="M19 19L37 37M37 19L19 37"/>`, "close_ad");
  const skip = new Countdown("bottom: 0; right: 0", `<path d="M19 20L31 28L19 36Z" fill="white"/><path d="M38 20V36"/>`, "skip_ad");
  let info, cta;

  const functions = {
    setTimeInitial: (seconds) => { close.initial = seconds; },
    setCloseTimeRemaining: (seconds) => { close.remaining = seconds; },
    startCloseTimer: () => close.start(),
    stopTimer: () => close.stop(),
    initCloseTimer: () => close.show(),
    setSkipTimeInitial: (seconds) => { skip.initial = seconds; },
    setSkipTimeRemaining: (seconds) => { skip.remaining = seconds; },
    startSkipTimer: () => skip.start(),
    stopSkipTimer: () => skip.stop(),
    initSkipTimer: () => skip.show(),
    initCTAButton: () => {
      cta ??= addControl("cta", "", () => send("cta_clicked"));
      cta.textContent = "PLAY NOW";
    },
    initInfoButton: () => {
      info ??= addControl("disc", "bottom: 0; left: 0", () => send("open_info"));
      info.innerHTML = icon(`<circle cx="28" cy="28" r="13" stroke-width="3"/><path d="M28 22v0M28 28v6" stroke-width="4"/>`);
    },
  };
  for (const [name, implementation] of Object.entries(functions)) window[name] ??= implementation;
})();
