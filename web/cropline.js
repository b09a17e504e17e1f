// The page's side of the browser build, joined to the game's script ahead of it (--pre-js):
// the canvas and loading screen, the IndexedDB-backed data folder, the soft keyboard's
// text entry, picture downloads through fetch(), links, notifications and messages.
// The engine reaches these through Module.croplinePage, Module.croplineStorage,
// Module.croplineText and Module.croplinePictures (engine/platform/web).

(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var canvas = byId('canvas');

  // --- loading screen -------------------------------------------------------------------
  var started = false;
  var loadStart = performance.now();
  var setStatus = function (text) {
    if (started) return;
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) {
      var bar = byId('bar').firstElementChild;
      bar.style.width = Math.min(100, 100 * Number(m[1]) / Math.max(1, Number(m[2]))) + '%';
      byId('status').textContent = 'Loading… ' +
        (Number(m[1]) / 1048576).toFixed(1) + ' of ' + (Number(m[2]) / 1048576).toFixed(1) + ' MB';
    } else if (text) {
      byId('status').textContent = text.replace(/\.\.\./g, '…');
    }
  };

  // The first frame takes the loading screen away.
  var firstFrame = function () {
    if (started) return;
    started = true;
    byId('loading').style.display = 'none';
    byId('rotate').classList.add('active');
    Module.croplineFirstFrameMs = performance.now();  // since the navigation began
    console.log('cropline: first frame ' + Module.croplineFirstFrameMs.toFixed(0) +
      ' ms after the page was asked for (' + (performance.now() - loadStart).toFixed(0) +
      ' ms after its script started)');
  };

  var showMessage = function (text) {
    byId('loading').style.display = 'none';
    byId('message-text').textContent = text;
    byId('message').style.display = 'flex';
  };

  var noticesShown = {};
  var showNotice = function (text) {
    if (noticesShown[text]) return;  // each notice once a page load
    noticesShown[text] = true;
    byId('notice-text').textContent = text;
    byId('notice').style.display = 'block';
  };

  // --- the canvas -----------------------------------------------------------------------
  // Context menus, long-press callouts, pinch zoom and scrolling are not the page's to do.
  ['contextmenu', 'gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) {
    if (e.target === canvas) e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showMessage('The graphics context was lost (the browser or the device reset its GPU). ' +
      'Reload the page to play on: your progress is saved.');
  }, false);
  // Keys go to the canvas (the game listens there), so a click gives it focus.
  canvas.addEventListener('pointerdown', function () {
    if (document.activeElement !== textEntry) canvas.focus({ preventScroll: true });
  });

  // --- sound after the first gesture ---------------------------------------------------
  // Browsers start a page's audio suspended and let it run only from within a gesture's
  // event (a touch's end, a click, a key). SDL's own resume listens to touchstart, which
  // is no such event, and only once: on a phone the game would stay silent. The page
  // resumes the game's audio on every gesture until it runs (the audio may also open
  // after the first gesture, when the sticky activation lets it start by itself).
  var soundGestures = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'click', 'keydown'];
  var resumeSound = function () {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (audio.state === 'running') {
      soundGestures.forEach(function (type) {
        window.removeEventListener(type, resumeSound, true);
      });
      return;
    }
    if (audio.state === 'suspended') {
      var resumed = audio.resume();
      if (resumed && resumed.catch) resumed.catch(function () { /* the next gesture tries again */ });
    }
  };
  soundGestures.forEach(function (type) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  });

  // --- the data folder in IndexedDB -----------------------------------------------------
  var storage = {
    ok: false, done: 0, failed: 0, busy: false, again: false,
    writeBack: function () {
      if (!storage.ok) return;
      if (storage.busy) { storage.again = true; return; }
      storage.busy = true;
      FS.syncfs(false, function (err) {
        storage.busy = false;
        storage.done++;
        if (err) {
          storage.failed++;
          storage.ok = false;
          console.error('cropline: the save could not be written to the browser storage: ' + err);
          showNotice('This browser does not keep Cropline\u2019s saves right now (storage is ' +
            'full or turned off). You can play on, but progress ends with this page.');
          return;
        }
        if (storage.again) { storage.again = false; storage.writeBack(); }
      });
    }
  };

  var mountData = function () {
    FS.mkdir('/data');
    var usable = typeof indexedDB !== 'undefined';
    if (usable) {
      try { FS.mount(IDBFS, {}, '/data'); } catch (e) { usable = false; }
    }
    if (!usable) {
      storage.problem = 'no IndexedDB';
      showNotice('This browser keeps no saves for Cropline (private mode or storage turned ' +
        'off). You can play, but progress ends with this page.');
      return;
    }
    addRunDependency('cropline-data');
    FS.syncfs(true, function (err) {
      if (err) {
        console.error('cropline: the browser storage cannot be read: ' + err);
        showNotice('This browser keeps no saves for Cropline (private mode or storage turned ' +
          'off). You can play, but progress ends with this page.');
      } else {
        storage.ok = true;
      }
      removeRunDependency('cropline-data');
    });
  };

  // Hidden or closed: what was written since the last commit goes to IndexedDB too.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') storage.writeBack();
  });
  window.addEventListener('pagehide', function () { storage.writeBack(); });

  // --- the soft keyboard ----------------------------------------------------------------
  // While a game field is being edited, the hidden input holds the field's text and has the
  // focus, so phones raise their keyboard. Each change of its value reaches the game as the
  // edit that makes it: removed characters as backspaces, added ones as typed text (this
  // also covers autocorrect and keyboards that send no key events). Enter/Done submits.
  var textEntry = byId('textentry');
  var mirrored = '';
  var text = {
    active: false,
    queue: [],  // {backspaces, insert} or {key}, taken by the engine each frame
    start: function (current, keyboard, x, y, w, h) {
      text.active = true;
      text.queue = [];
      mirrored = current;
      textEntry.value = current;
      textEntry.inputMode = keyboard || 'text';
      var ratio = window.devicePixelRatio || 1;
      // Beside the field, so the browser scrolls nothing to show the caret.
      textEntry.style.left = Math.max(0, x / ratio) + 'px';
      textEntry.style.top = Math.max(0, y / ratio) + 'px';
      textEntry.focus({ preventScroll: true });
      try { textEntry.setSelectionRange(current.length, current.length); } catch (e) { /* */ }
    },
    stop: function () {
      text.active = false;
      if (document.activeElement === textEntry) {
        textEntry.blur();
        canvas.focus({ preventScroll: true });
      }
    },
    // One frame's edits, in the order the field applies them: its keys (the backspaces,
    // then Enter, Escape, Tab or the keyboard closing), then the typed text. An edit that
    // would apply out of that order waits for the next frame.
    take: function () {
      var batch = { backspaces: 0, insert: '', key: 0 };
      while (text.queue.length) {
        var item = text.queue[0];
        if (item.key) {
          if (batch.insert) break;
          batch.key = keyCodes[item.key] || 0;
          text.queue.shift();
          break;
        }
        if (item.backspaces > 0 && batch.insert) break;
        batch.backspaces += item.backspaces;
        batch.insert += item.insert;
        text.queue.shift();
      }
      return batch;
    },
    batch: { backspaces: 0, insert: '', key: 0 }
  };
  var keyCodes = { Enter: 1, Escape: 2, Tab: 3, Blur: 4 };
  var codePoints = function (s) { return Array.from(s); };
  textEntry.addEventListener('input', function () {
    var before = codePoints(mirrored), after = codePoints(textEntry.value);
    var same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) same++;
    var backspaces = before.length - same;
    var insert = after.slice(same).join('');
    mirrored = textEntry.value;
    if (backspaces > 0 || insert) text.queue.push({ backspaces: backspaces, insert: insert });
  });
  textEntry.addEventListener('keydown', function (e) {
    if (e.key === 'Enter') { e.preventDefault(); text.queue.push({ key: 'Enter' }); }
    else if (e.key === 'Escape') { e.preventDefault(); text.queue.push({ key: 'Escape' }); }
    else if (e.key === 'Tab') { e.preventDefault(); text.queue.push({ key: 'Tab' }); }
  });
  // iOS Safari raises its keyboard only for a focus given within the touch's own event, not
  // from the game's next frame. So when a touch ends on an input field (the game says which
  // point is one), the input takes the focus right here; the game starts the edit in its
  // next frame (text.start). Should it not (the tap became a drag), the focus goes back.
  var earlyFocus = 0;
  canvas.addEventListener('touchend', function (e) {
    if (text.active || typeof Module._cropline_text_field_at !== 'function') return;
    var box = canvas.getBoundingClientRect();
    var sx = canvas.width / Math.max(1, box.width), sy = canvas.height / Math.max(1, box.height);
    for (var i = 0; i < e.changedTouches.length; i++) {
      var t = e.changedTouches[i];
      if (Module._cropline_text_field_at((t.clientX - box.left) * sx, (t.clientY - box.top) * sy)) {
        textEntry.value = '';
        mirrored = '';
        textEntry.focus({ preventScroll: true });
        clearTimeout(earlyFocus);
        earlyFocus = setTimeout(function () {
          if (!text.active && document.activeElement === textEntry) {
            textEntry.blur();
            canvas.focus({ preventScroll: true });
          }
        }, 700);
        return;
      }
    }
  }, { passive: true });
  // Leaving the hidden input (the keyboard closed by its own button) ends the edit.
  textEntry.addEventListener('blur', function () {
    if (text.active) text.queue.push({ key: 'Blur' });
  });

  // --- pictures through fetch() ---------------------------------------------------------
  var pictures = {
    next: 1, jobs: {},
    start: function (url, maxBytes, timeoutMs, maxPixels) {
      var id = pictures.next++;
      var job = { state: 0, error: '', width: 0, height: 0, pixels: null, timedOut: false };
      pictures.jobs[id] = job;
      var control = typeof AbortController !== 'undefined' ? new AbortController() : null;
      job.abort = function () { if (control) control.abort(); };
      var timer = setTimeout(function () { job.timedOut = true; job.abort(); }, timeoutMs);
      var fail = function (why) { throw new Error(why); };
      (async function () {
        var response = await fetch(url, { signal: control ? control.signal : undefined,
          credentials: 'omit', redirect: 'follow', cache: 'no-store' });
        if (!/^https?:/i.test(response.url || url)) fail('redirected to an address that is not http or https');
        if (!response.ok) fail('the server answered ' + response.status);
        var declared = Number(response.headers.get('Content-Length') || 0);
        if (declared > maxBytes) fail('the picture is larger than ' + maxBytes + ' bytes');
        var chunks = [], total = 0;
        if (response.body && response.body.getReader) {
          var reader = response.body.getReader();
          for (;;) {
            var part = await reader.read();
            if (part.done) break;
            total += part.value.length;
            if (total > maxBytes) { job.abort(); fail('the picture is larger than ' + maxBytes + ' bytes'); }
            chunks.push(part.value);
          }
        } else {
          var all = new Uint8Array(await response.arrayBuffer());
          if (all.length > maxBytes) fail('the picture is larger than ' + maxBytes + ' bytes');
          chunks.push(all);
          total = all.length;
        }
        if (total === 0) fail('the picture is empty');
        var bitmap;
        try {
          bitmap = await createImageBitmap(new Blob(chunks),
            { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
        } catch (e) {
          fail('not a PNG, JPEG or GIF picture');
        }
        if (bitmap.width * bitmap.height > maxPixels) {
          fail('the picture is ' + bitmap.width + ' x ' + bitmap.height + ' pixels, more than ' + maxPixels);
        }
        var c = document.createElement('canvas');
        c.width = bitmap.width;
        c.height = bitmap.height;
        var g = c.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        job.pixels = g.getImageData(0, 0, c.width, c.height).data;
        job.width = c.width;
        job.height = c.height;
        job.state = 1;
      })().catch(function (e) {
        job.state = 2;
        job.error = job.timedOut ? 'no answer within ' + (timeoutMs / 1000) + ' s'
          : (e && e.message && !/fetch|network/i.test(e.message)) ? e.message
          : 'the download failed (network error, or the server allows no pages of other sites)';
      }).finally(function () { clearTimeout(timer); });
      return id;
    },
    state: function (id) { var j = pictures.jobs[id]; return j ? j.state : 2; },
    width: function (id) { return pictures.jobs[id].width; },
    height: function (id) { return pictures.jobs[id].height; },
    error: function (id) { var j = pictures.jobs[id]; return j ? j.error : 'the download was lost'; },
    copyPixels: function (id, to) { HEAPU8.set(pictures.jobs[id].pixels, to); },
    forget: function (id) {
      var j = pictures.jobs[id];
      if (j && j.state === 0) j.abort();
      delete pictures.jobs[id];
    }
  };

  // --- what the engine asks of the page -------------------------------------------------
  var page = {
    showError: showMessage,
    showNotice: showNotice,
    gameEnded: function () {
      showMessage('Cropline has ended. Reload the page to play again.');
      storage.writeBack();
    },
    // The headless autoplay's end: its summary line stays on the page.
    stepsEnded: function (exitCode) {
      showMessage('The autoplay run has ended' + (exitCode ? ' with failures' : '') + ': ' +
        (autoplayPanel.summary || 'no summary line') + '. Reload the page to run it again.');
    },
    openInNewTab: function (url) {
      var w = window.open(url, '_blank', 'noopener,noreferrer');
      // With noopener the browser returns null even when it opened the tab.
      return w !== undefined;
    },
    notify: function (title, body) {
      if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return false;
      try { new Notification(title, { body: body, icon: 'icon.png' }); return true; }
      catch (e) { return false; }
    },
    requestNotificationPermission: function () {
      if (typeof Notification !== 'undefined' && Notification.permission === 'default') {
        Notification.requestPermission();
      }
    }
  };

  // The page takes no command line, with one exception for checking the build:
  // ?autoplay=LEVELS[,FLAG...] lets the autoplay pilot play those levels, repeatably (seed
  // 1), on a saved game of its own (a temporary folder in memory, never the player's).
  // LEVELS are numbers and ranges ("0", "0-29", "3,5-7"); the flags are those of the
  // desktop's autoplay that make sense in a page: "headless" (the simulation alone, at
  // fixed 1/60 s steps, as fast as it runs, nothing drawn) and "offline" (no network, as
  // if the device had none). Anything else is refused with a message and nothing starts.
  // Nothing else of the address reaches the game.
  var autoplayArguments = function (value) {
    if (value.length > 120) return 'it is longer than 120 characters';
    if (value === '') return 'it names no level';
    var levels = [], flags = [];
    var tokens = value.split(',');
    for (var i = 0; i < tokens.length; i++) {
      var t = tokens[i];
      if (/^[0-9]{1,3}(-[0-9]{1,3})?$/.test(t)) levels.push(t);
      else if (t === 'headless' || t === 'offline') {
        if (flags.indexOf('--' + t) < 0) flags.push('--' + t);
      } else {
        return '"' + t + '" is neither a level number, a range of levels (such as 0-29) ' +
          'nor one of the flags headless and offline';
      }
    }
    if (!levels.length) return 'it names no level';
    return ['--autoplay', levels.join(','), '--seed', '1'].concat(flags);
  };
  var query = new URLSearchParams(location.search);
  var autoplay = query.get('autoplay');
  var autoplayHeadless = false;
  Module.arguments = [];
  if (autoplay !== null) {
    var made = autoplayArguments(autoplay);
    if (typeof made === 'string') {
      var refusal = 'The address asks for ?autoplay=' + autoplay + ', which the page refuses: ' +
        made + '. Nothing was started. Example: ?autoplay=0-29,headless';
      console.error('cropline: ' + refusal);
      Module.noInitialRun = true;
      Module.croplineRefused = refusal;
      showMessage(refusal);
    } else {
      Module.arguments = made;
      autoplayHeadless = made.indexOf('--headless') >= 0;
    }
  }

  Module.canvas = canvas;
  Module.croplinePage = page;
  Module.croplineStorage = storage;
  Module.croplineText = text;
  Module.croplinePictures = pictures;
  Module.setStatus = setStatus;
  Module.croplineFrame = firstFrame;
  Module.preRun = (Module.preRun || []).concat([mountData]);
  // A headless autoplay draws nothing: the page shows the pilot's lines instead.
  var autoplayPanel = {
    element: null, lines: [], summary: '',
    add: function (line) {
      if (!autoplayHeadless) return;
      if (/^autoplay: /.test(line)) autoplayPanel.summary = line;
      if (!autoplayPanel.element) {
        byId('loading').style.display = 'none';
        var e = document.createElement('pre');
        e.id = 'autoplay';
        document.body.appendChild(e);
        autoplayPanel.element = e;
      }
      autoplayPanel.lines.push(line);
      if (autoplayPanel.lines.length > 40) autoplayPanel.lines.shift();
      autoplayPanel.element.textContent = autoplayPanel.lines.join('\n');
    }
  };
  Module.print = function (line) { console.log(line); autoplayPanel.add(line); };
  Module.printErr = function (line) { console.warn(line); autoplayPanel.add(line); };
  Module.onAbort = function (what) {
    showMessage('Cropline stopped with an error (' + what + '). Reload the page to play on: ' +
      'your progress up to the last level end is saved.');
  };
})();
