// Injected into every promotion page: `mraid` is what a creative calls, `mraidbridge` what the game calls.
(() => {
  if (window.mraidbridge) return;

  const STATES = {LOADING: "loading", DEFAULT: "default", EXPANDED: "expanded", RESIZED: "resized", HIDDEN: "hidden"};
  const listeners = new Map();
  const ad = {
    state: STATES.LOADING,
    placementType: "unknown",
    viewable: false,
    maxSize: {width: 0, height: 0},
    screenSize: {width: 0, height: 0},
  };

  function raise(event, ...values) {
    for (const listener of [...(listeners.get(event) ?? [])]) {
      try {
        listener(...values);
      } catch (error) {
        console.error(error);
      }
    }
  }

  // Each message gets a frame of its own: of several assignments to `location`, only the last would arrive.
  function send(address) {
    const frame = document.createElement("iframe");
    frame.hidden = true;
    frame.src = address;
    document.documentElement.append(frame);
    setTimeout(() => frame.remove(), 1000);
  }

  window.app ??= {};

  window.mraidbridge = {
    send,
    setMaxSize: (width, height) => { ad.maxSize = {width, height}; },
    setScreenSize: (width, height) => { ad.screenSize = {width, height}; },
    setState: (state) => { ad.state = state; },
    setPlacementType: (type) => { ad.placementType = type; },
    setIsViewable: (viewable) => { ad.viewable = viewable; },
    notifyStateChangeEvent: () => raise("stateChange", ad.state),
    notifyViewableChangeEvent: () => raise("viewableChange", ad.viewable),
    fireReadyEvent: () => raise("ready"),
  };

  window.mraid = {
    STATES,
    INTERSTITIAL: "interstitial",
    getState: () => ad.state,
    getPlacementType: () => ad.placementType,
    isViewable: () => ad.viewable,
    getMaxSize: () => ({...ad.maxSize}),
    getScreenSize: () => ({...ad.screenSize}),
    addEventListener: (event, listener) => { listeners.set(event, (listeners.get(event) ?? new Set()).add(listener)); },
    removeEventListener: (event, listener) => { listener ? listeners.get(event)?.delete(listener) : listeners.delete(event); },
    open: (url) => send(`mraid://open?url=${encodeURIComponent(url ?? "")}`),
  };
})();
