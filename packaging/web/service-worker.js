// Keeps the site for use offline: every file of it is kept on the first visit, and served from
// there from then on, the network or not. A new version of the site is a new list (its digest
// names the store): the browser finds this file changed, keeps the new files and drops the old.
"use strict";

const STORE = "kvadreli-@DIGEST@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("kvadreli-") &&
                                                           name !== STORE)
                                       .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The address's query chooses the mode, not the file: any query is the same page.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.open(STORE)
      .then((store) => store.match(event.request, {ignoreSearch: true}))
      .then((kept) => kept ?? fetch(event.request)));
});
