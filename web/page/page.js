// The page around the game: one tab at a time on the save, the save folder on the
// browser's storage, the loading bar, sound, full screen and landscape on the first
// touch, the motion sensor as tilt, and the service worker for playing offline.
'use strict';

const cover = document.getElementById('cover');
const bar = document.getElementById('bar');
const statusLine = document.getElementById('status');
const say = text => { statusLine.textContent = text; };

// Browsers start audio suspended until the player touches the page: every audio context
// made (OpenAL's, over Web Audio) is kept so that the first touch can resume it.
const audioContexts = [];
const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
if (NativeAudioContext) {
  const Tracked = function (...args) {
    const context = new NativeAudioContext(...args);
    audioContexts.push(context);
    return context;
  };
  Tracked.prototype = NativeAudioContext.prototype;
  window.AudioContext = window.webkitAudioContext = Tracked;
}

function firstTouch() {
  audioContexts.forEach(c => c.resume && c.resume());
  const root = document.documentElement;
  if (root.requestFullscreen && !document.fullscreenElement) {
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  }
  // Motion events need the player's leave on some phones.
  if (window.DeviceMotionEvent && DeviceMotionEvent.requestPermission) {
    DeviceMotionEvent.requestPermission().catch(() => {});
  }
}
['pointerdown', 'touchstart', 'keydown'].forEach(kind =>
  window.addEventListener(kind, () => firstTouch(), { capture: true, passive: true }));

// The motion sensor as the engine's tilt input: in g, turned with the screen.
window.addEventListener('devicemotion', event => {
  const g = event.accelerationIncludingGravity;
  if (!g || g.x === null) return;
  const angle = ((screen.orientation && screen.orientation.angle) || window.orientation || 0) * Math.PI / 180;
  const c = Math.cos(angle), s = Math.sin(angle);
  const x = -g.x / 9.81, y = -g.y / 9.81, z = -g.z / 9.81;
  if (window.Module) Module.hpTilt = [x * c + y * s, -x * s + y * c, z];
});

// Writes of the save folder to IndexedDB, one at a time; one asked for meanwhile follows.
let syncing = false, syncAgain = false;
function syncSave() {
  if (!window.Module || !Module.FS || !Module.hpMounted) return;
  if (syncing) { syncAgain = true; return; }
  syncing = true;
  Module.FS.syncfs(false, err => {
    syncing = false;
    if (err) console.error('save: cannot write to the browser storage', err);
    if (syncAgain) { syncAgain = false; syncSave(); }
  });
}
window.addEventListener('pagehide', syncSave);
document.addEventListener('visibilitychange', () => { if (document.hidden) syncSave(); });

function startGame() {
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  window.Module = {
    canvas: document.getElementById('canvas'),
    print: text => console.log(text),
    printErr: text => console.error(text),
    // The save folder from IndexedDB before main runs.
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir('/save');
      FS.mount(FS.filesystems.IDBFS, {}, '/save');
      Module.addRunDependency('save');
      FS.syncfs(true, err => {
        if (err) console.error('save: cannot read the browser storage', err);
        Module.hpMounted = true;
        Module.removeRunDependency('save');
      });
    }],
    setStatus: text => {
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) say(text.replace(/\(.*\)/, '').trim() || 'Loading…');
    },
    hpReady: () => { bar.style.width = '100%'; cover.style.display = 'none'; },
    hpSyncSave: syncSave,
    onAbort: what => { cover.style.display = ''; say('The game stopped: ' + what); },
  };
  const script = document.createElement('script');
  script.src = 'haulpark_web.js';
  script.onerror = () => say('The game could not be loaded.');
  document.body.appendChild(script);
}

// One tab holds the save at a time.
if (navigator.locks && navigator.locks.request) {
  navigator.locks.request('haulpark-save', { ifAvailable: true }, lock => {
    if (!lock) {
      bar.parentElement.style.display = 'none';
      say('haulpark is open in another tab. Close it there to play here.');
      return undefined;
    }
    startGame();
    return new Promise(() => {});  // held while the page lives
  });
} else {
  startGame();
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(err => console.warn('no offline copy:', err));
}
