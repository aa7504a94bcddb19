// Keeps the game's files so that it starts offline after the first visit. The version is
// written in by the build (web/stamp_worker.py) from the files' contents: a new build
// fills a new cache and the old one is dropped.
const VERSION = '__VERSION__';
const FILES = ['./', 'index.html', 'page.js', 'manifest.webmanifest', 'icon-192.png',
               'icon-512.png', 'haulpark_web.js', 'haulpark_web.wasm', 'haulpark_web.data'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(VERSION).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k !== VERSION).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cached file first, the network for anything else.
self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then(hit => hit || fetch(event.request)));
});
