// The page around a program: the program words from the address, the start panel, the canvas,
// the sound, full screen, the keys of its touch bar, swipes and remote mode, and the closing
// page. It loads the program's own script (its .js, and its .wasm where that stands beside it),
// which calls `Module.tarvoPage`.
'use strict';
(function () {
  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d', { alpha: false });
  const startPanel = document.getElementById('start');
  const startState = document.getElementById('start-state');
  const startProgress = document.getElementById('start-progress');
  const bar = document.getElementById('bar');
  const program = document.body.dataset.program;
  const moduleInside = document.body.dataset.module === 'inside';

  // What the page's tests read: which build runs ('simd' or 'plain'), whether the module is
  // ready and the program started, whether the program waits for a key with its picture
  // painted, the echoed text lines, the speaker's frequencies (0: off) and the audio device's
  // state (and whether it ever ran), the keys the page typed itself, whether the touch bar
  // shows, whether the program left its picture on the screen, the exit code once it has ended.
  const status = { build: null, ready: false, readyMillis: null, started: false,
                   waitingForKey: false, painted: false, keyWaits: 0, paints: 0, echo: [],
                   errors: [], speaker: [], audio: 'none', audioRan: false, pageKeys: [],
                   barShown: false,
                   pictureLeft: false, exitCode: null, ended: false };
  window.tarvoStatus = status;

  // `svga.html?4+5+6+7` and the index's form (`svga.html?words=4+5+6+7`) give the words 4 5 6 7;
  // `&size=1920x1080` (or `?size=` alone) the size of the free-format modes, `&fit=integer`
  // scaling by whole numbers only, `&remote` the remote mode. Nothing else comes from an
  // address: words beginning with -- (host options) are dropped.
  function addressRequest() {
    const request = { words: [], size: null, fitInteger: false, remote: false };
    for (const part of location.search.replace(/^\?/, '').split('&')) {
      let text = part.replace(/\+/g, ' ');
      try {
        text = decodeURIComponent(text);
      } catch (e) {
        // A malformed escape: the text as it stands.
      }
      if (text.startsWith('size=')) {
        const size = text.slice('size='.length).trim();
        request.size = size.length > 0 ? size : null;
        continue;
      }
      if (text === 'fit=integer') {
        request.fitInteger = true;
        continue;
      }
      if (text === 'remote') {
        request.remote = true;
        continue;
      }
      text = text.replace(/^words=/, '');
      request.words = request.words.concat(
        text.split(/\s+/).filter(word => word.length > 0 && !word.startsWith('--')));
    }
    return request;
  }
  const request = addressRequest();

  // ---- The picture on the canvas

  // A centred area of `areaWidth` x `areaHeight` on a page of `width` x `height`.
  function centred(width, height, areaWidth, areaHeight) {
    areaWidth = Math.max(areaWidth, 1);
    areaHeight = Math.max(areaHeight, 1);
    return { x: Math.floor((width - areaWidth) / 2), y: Math.floor((height - areaHeight) / 2),
             width: areaWidth, height: areaHeight };
  }

  // The largest 4:3 area of `width` x `height`, centred: as on the SDL host.
  function fourByThreeArea(width, height) {
    if (width * 3 <= height * 4) return centred(width, height, width, Math.floor(width * 3 / 4));
    return centred(width, height, Math.floor(height * 4 / 3), height);
  }

  // The page's size in device pixels.
  function deviceSize() {
    const ratio = window.devicePixelRatio || 1;
    return { width: Math.max(1, Math.round(window.innerWidth * ratio)),
             height: Math.max(1, Math.round(window.innerHeight * ratio)) };
  }

  // The picture, kept as painted (RGBA words), and what it is.
  const picture = { words: new Uint32Array(0), width: 0, height: 0, freeFormat: false,
                    shown: false };
  // The page's size when a free-format mode last opened; null when the address gave the size.
  let freeFormatOpenedAt = null;

  // Where the picture lies on a page of `width` x `height`. A picture of exactly the page's size
  // fills it one to one, as full screen shows it natively on a display of that mode. Otherwise
  // the 4:3 area, or for a free-format picture one to one, centred, where it fits, else (and
  // when the page changed size since the mode opened) the largest area of its own shape. With
  // `fit=integer` each side is the largest whole multiple of the picture that fits there.
  function pictureArea(width, height) {
    const w = picture.width;
    const h = picture.height;
    if (w === width && h === height) return centred(width, height, w, h);
    let area;
    if (picture.freeFormat) {
      const scale = freeFormatOpenedAt !== null &&
                    (freeFormatOpenedAt.width !== width || freeFormatOpenedAt.height !== height);
      if (!scale && w <= width && h <= height) return centred(width, height, w, h);
      if (width * h <= height * w) {
        area = centred(width, height, width, Math.floor(h * width / w));
      } else {
        area = centred(width, height, Math.floor(w * height / h), height);
      }
      if (request.fitInteger) {
        const k = Math.floor(Math.min(width / w, height / h));
        if (k >= 1) area = centred(width, height, w * k, h * k);
      }
      return area;
    }
    area = fourByThreeArea(width, height);
    if (request.fitInteger) {
      const kx = Math.floor(area.width / w);
      const ky = Math.floor(area.height / h);
      if (kx >= 1 && ky >= 1) area = centred(width, height, w * kx, h * ky);
    }
    return area;
  }

  // The canvas's own pixels, spread from the picture by the page itself: output pixel d of an
  // area of n shows source pixel floor((d + 0.5) x source / n), the rule of the SDL host, which
  // the browser's own scaling does not keep at ties.
  const kBlack = 0xff000000;  // opaque black as a little-endian RGBA word
  const canvasPixels = { image: null, words: null, area: null, columns: new Int32Array(0),
                         columnsFor: '' };

  function spread(area) {
    const words = canvasPixels.words;
    const pageWidth = canvasPixels.image.width;
    const w = picture.width;
    const h = picture.height;
    const key = w + ':' + area.width;
    if (canvasPixels.columnsFor !== key) {
      if (canvasPixels.columns.length < area.width) canvasPixels.columns = new Int32Array(area.width);
      for (let x = 0; x < area.width; ++x) {
        canvasPixels.columns[x] = Math.floor((2 * x + 1) * w / (2 * area.width));
      }
      canvasPixels.columnsFor = key;
    }
    const columns = canvasPixels.columns;
    const source = picture.words;
    let lastRow = -1;
    for (let y = 0; y < area.height; ++y) {
      const row = Math.floor((2 * y + 1) * h / (2 * area.height));
      const out = (area.y + y) * pageWidth + area.x;
      if (row === lastRow) {
        words.copyWithin(out, out - pageWidth, out - pageWidth + area.width);
        continue;
      }
      lastRow = row;
      const from = row * w;
      for (let x = 0; x < area.width; ++x) words[out + x] = source[from + columns[x]];
    }
  }

  function sameArea(a, b) {
    return a !== null && b !== null && a.x === b.x && a.y === b.y && a.width === b.width &&
           a.height === b.height;
  }

  function draw() {
    const { width, height } = deviceSize();
    let whole = false;
    if (canvas.width !== width || canvas.height !== height || canvasPixels.image === null) {
      canvas.width = width;
      canvas.height = height;
      canvasPixels.image = screen.createImageData(width, height);
      canvasPixels.words = new Uint32Array(canvasPixels.image.data.buffer);
      canvasPixels.area = null;
      whole = true;
    }
    if (!picture.shown || picture.width === 0) {
      canvasPixels.words.fill(kBlack);
      canvasPixels.area = null;
      screen.putImageData(canvasPixels.image, 0, 0);
      return;
    }
    const area = pictureArea(width, height);
    if (!sameArea(area, canvasPixels.area)) {
      canvasPixels.words.fill(kBlack);
      canvasPixels.area = area;
      whole = true;
    }
    spread(area);
    if (whole) {
      screen.putImageData(canvasPixels.image, 0, 0);
    } else {
      screen.putImageData(canvasPixels.image, 0, 0, area.x, area.y, area.width, area.height);
    }
  }
  window.addEventListener('resize', draw);

  // ---- The speaker

  // A square wave that swells and fades over 4 ms, as on the SDL host. The audio device starts
  // with the start panel's key or tap (browsers allow no sound before a user's action); the
  // oscillator runs only while a tone sounds and a second after, and the device rests (the
  // context is suspended) while the speaker is silent.
  const speaker = { context: null, oscillator: null, gain: null, hz: 0, restTimer: null };
  const kSpeakerLevel = 0.2;
  const kSpeakerRampSeconds = 0.004;
  const kSpeakerRestMillis = 1000;
  function openAudio() {
    if (speaker.context !== null) return;
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) return;
    speaker.context = new AudioContextType();
    speaker.gain = speaker.context.createGain();
    speaker.gain.gain.value = 0;
    speaker.gain.connect(speaker.context.destination);
    const noteState = () => {
      status.audio = speaker.context.state;
      if (status.audio === 'running') status.audioRan = true;
    };
    speaker.context.onstatechange = noteState;
    noteState();
    // Silent until the program sounds.
    speaker.context.suspend().catch(() => {});
  }
  function restAudio() {
    speaker.restTimer = null;
    if (speaker.oscillator !== null) {
      speaker.oscillator.stop();
      speaker.oscillator.disconnect();
      speaker.oscillator = null;
    }
    if (speaker.context !== null && speaker.context.state === 'running') {
      speaker.context.suspend().catch(() => {});
    }
  }
  function sound(hz) {
    if (hz === speaker.hz) return;
    speaker.hz = hz;
    status.speaker.push(hz);
    const context = speaker.context;
    if (context === null) return;
    const now = context.currentTime;
    const gain = speaker.gain.gain;
    gain.cancelScheduledValues(now);
    if (hz > 0) {
      if (speaker.restTimer !== null) clearTimeout(speaker.restTimer);
      speaker.restTimer = null;
      if (context.state === 'suspended') context.resume().catch(() => {});
      if (speaker.oscillator === null) {
        speaker.oscillator = context.createOscillator();
        speaker.oscillator.type = 'square';
        speaker.oscillator.connect(speaker.gain);
        speaker.oscillator.start();
      }
      speaker.oscillator.frequency.setValueAtTime(hz, now);
      gain.setTargetAtTime(kSpeakerLevel, now, kSpeakerRampSeconds / 3);
    } else {
      gain.setTargetAtTime(0, now, kSpeakerRampSeconds / 3);
      if (speaker.restTimer === null) speaker.restTimer = setTimeout(restAudio, kSpeakerRestMillis);
    }
  }

  // ---- Full screen

  // Full screen and the keyboard held by the page (Esc then reaches the program), asked for by
  // the start panel's key or tap and by a tap or click while not full screen.
  const kFullscreenWaitMillis = 1000;
  // Settles once the page is full screen, or the browser said no; null when none is asked.
  let fullscreenGoing = null;
  function enterFullscreen() {
    const root = document.documentElement;
    if (status.ended || document.fullscreenElement || !root.requestFullscreen) return;
    const going = root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(() => {});
    }).catch(() => {}).then(() => new Promise(resolve => requestAnimationFrame(resolve)));
    fullscreenGoing = going;
    going.then(() => {
      if (fullscreenGoing === going) fullscreenGoing = null;
    });
  }

  // ---- The keys the page types: only keys of the program's own table

  const table = (window.tarvoKeys || {})[program] || { way: 'none', start: '', keys: [] };
  const rowByKey = key => table.keys.find(row => row.key === key) || null;
  const rowByCode = code => table.keys.find(row => row.code === code) || null;
  const rowLeading = leads => table.keys.find(row => row.leads === leads && row.key !== 'Esc') ||
                              null;

  // Where the program stands, as far as the page needs it: vgatest's picture in its table,
  // huepix's menu or screen and the slot of its last chart.
  const steps = table.keys.filter(row => row.leads === 'picture');
  const allCharts = table.keys.filter(row => row.slot).sort((a, b) => a.slot - b.slot);
  // huepix's charts the page steps through: the slots the address gives a mode for (one number
  // fills all seven), as an empty slot ends the program when its chart opens.
  const givenSlots = request.words.length === 1 ? allCharts.length : request.words.length;
  const charts = allCharts.slice(0, Math.max(1, givenSlots));
  const follow = { position: Math.max(0, steps.findIndex(row => row.key === table.start)),
                   state: 'menu', slot: 0 };

  // A key the program takes, from the keyboard or from the page, by the byte it compares.
  function noteKey(code) {
    const row = rowByCode(code);
    if (table.way === 'table') {
      const at = row === null ? -1 : steps.indexOf(row);
      if (at >= 0) follow.position = at;
    } else if (table.way === 'menu') {
      if (follow.state === 'menu') {
        if (row === null) return;
        follow.state = row.leads;
        if (row.slot) follow.slot = row.slot;
        if (row.leads === 'cycle') follow.slot = 1;
      } else if (follow.state === 'picture') {
        follow.state = 'menu';  // any key goes back to the menu
      } else if (code === 27) {
        follow.state = 'menu';
      } else if (follow.state === 'cycle' && row !== null && row.leads === 'cycle') {
        const up = row.key === 'Up';
        follow.slot = (follow.slot + (up ? 0 : allCharts.length - 2)) % allCharts.length + 1;
      }
    }
  }

  function typeRow(row) {
    if (row === null || !status.started || status.ended) return;
    Module._tarvo_type_key(row.bytes[0], row.bytes.length > 1 ? row.bytes[1] : -1);
    status.pageKeys.push(row.key);
    noteKey(row.code);
  }

  // huepix: back to the menu from wherever it stands (Esc leaves every screen there).
  function backToMenu() {
    if (follow.state !== 'menu') typeRow(rowByKey('Esc'));
  }

  // The next (+1) or the previous (-1) picture.
  function step(direction) {
    if (table.way === 'table') {
      if (steps.length === 0) return;
      typeRow(steps[(follow.position + direction + steps.length) % steps.length]);
    } else if (table.way === 'arrows') {
      typeRow(rowLeading(direction > 0 ? 'next' : 'previous'));
    } else if (table.way === 'menu') {
      if (follow.state === 'cycle') {
        typeRow(table.keys.find(row => row.leads === 'cycle' &&
                                       row.key === (direction > 0 ? 'Up' : 'Down')) || null);
        return;
      }
      if (charts.length === 0) return;
      const slot = follow.slot === 0 ? (direction > 0 ? 1 : charts.length)
                                     : (Math.min(follow.slot, charts.length) - 1 + direction +
                                        charts.length) % charts.length + 1;
      backToMenu();
      typeRow(charts[slot - 1]);
    }
  }

  const actions = {
    next: () => step(1),
    previous: () => step(-1),
    up: () => typeRow(rowLeading('up')),
    down: () => typeRow(rowLeading('down')),
    esc: () => typeRow(rowByKey('Esc')),
    menu: () => (table.way === 'menu' ? backToMenu() : typeRow(rowLeading('menu'))),
    help: () => {
      if (table.way === 'menu') backToMenu();
      typeRow(rowByKey('F1'));
    },
  };

  // The touch bar: shown by a tap, hidden again a few seconds after the last use.
  const kBarSeconds = 4;
  let barTimer = null;
  function showBar() {
    if (status.ended || !status.started) return;
    bar.hidden = false;
    status.barShown = true;
    if (barTimer !== null) clearTimeout(barTimer);
    barTimer = setTimeout(() => {
      bar.hidden = true;
      status.barShown = false;
      barTimer = null;
    }, kBarSeconds * 1000);
  }
  for (const button of bar.querySelectorAll('button')) {
    const action = button.dataset.step;
    if (action === 'up' || action === 'down') button.hidden = table.way !== 'arrows';
    if (action === 'menu' && table.way === 'menu') button.textContent = 'Menu';
    button.addEventListener('click', () => {
      actions[action]();
      button.blur();
      showBar();
    });
  }

  // A swipe to the left is the next picture, to the right the previous one; a tap or a click
  // shows the bar and asks for full screen where the page is not. A finger's tap is taken as
  // it lifts (a browser may give no click after a swipe), a mouse's at its click.
  const kSwipePixels = 40;
  const kTapClickMillis = 800;
  let swipeStart = null;
  let lastTapMillis = -Infinity;
  function tapped() {
    showBar();
    enterFullscreen();
  }
  canvas.addEventListener('pointerdown', event => {
    swipeStart = { x: event.clientX, y: event.clientY, id: event.pointerId };
  });
  canvas.addEventListener('pointerup', event => {
    if (swipeStart === null || swipeStart.id !== event.pointerId) return;
    const dx = event.clientX - swipeStart.x;
    const dy = event.clientY - swipeStart.y;
    swipeStart = null;
    lastTapMillis = performance.now();
    if (Math.abs(dx) >= kSwipePixels && Math.abs(dx) > 2 * Math.abs(dy)) {
      step(dx < 0 ? 1 : -1);
    } else if (event.pointerType !== 'mouse') {
      tapped();
    } else {
      lastTapMillis = -Infinity;
    }
  });
  canvas.addEventListener('click', () => {
    if (performance.now() - lastTapMillis < kTapClickMillis) return;
    tapped();
  });

  // The remote mode: a remote's arrows and OK act as the page's previous, next and menu, before
  // the program sees them (svga's arrows are its own keys for that).
  const remoteActions = { ArrowLeft: 'previous', ArrowRight: 'next', ArrowUp: 'previous',
                          ArrowDown: 'next', Enter: 'menu' };
  if (table.way === 'arrows') Object.assign(remoteActions, { ArrowUp: 'up', ArrowDown: 'down' });

  // ---- The start panel

  // The first key (Esc aside, which browsers keep for themselves there), click or tap after
  // the panel shows starts full screen, the sound and the program together; it is not typed
  // into the program.
  let startAsked = false;
  function askStart(event) {
    if (startAsked || status.ended) return;
    startAsked = true;
    event.preventDefault();
    event.stopImmediatePropagation();
    openAudio();
    enterFullscreen();
    startPanel.hidden = true;
    if (status.ready) startProgram();
    else startState.textContent = 'Starting once the program is loaded …';
  }
  window.addEventListener('keydown', event => {
    if (!startAsked) {
      if (event.key !== 'Escape' && !event.repeat) askStart(event);
      return;
    }
    if (request.remote && status.started && !status.ended && event.key in remoteActions) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat) actions[remoteActions[event.key]]();
    }
  }, true);
  startPanel.addEventListener('click', event => {
    if (event.target.closest('a')) return;
    askStart(event);
  });

  function showLoaded(loaded, total) {
    if (total > 0) {
      startProgress.value = Math.min(loaded / total, 1);
      startState.textContent = 'Loading the program … ' + Math.floor(100 * loaded / total) + ' %';
    }
  }

  // ---- Yielding, the end, the closing page

  // Lets the browser handle what came and resumes at once: a message comes back without the
  // few milliseconds that a timer may take.
  const yieldChannel = new MessageChannel();
  const yielded = [];
  yieldChannel.port1.onmessage = () => yielded.shift()();

  function end(code, problem) {
    status.exitCode = code;
    status.ended = true;
    sound(0);
    restAudio();
    bar.hidden = true;
    startPanel.hidden = true;
    if (navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    // A program that ends at once (svga's and huepix's Alt+X) leaves its picture on the screen,
    // as on a PC: the picture stays, with the closing page as a note over its foot.
    status.pictureLeft = problem === undefined && code !== 0 && picture.shown &&
                         status.echo.length === 0;
    if (status.pictureLeft) {
      document.body.classList.add('picture-left');
    } else {
      document.body.classList.add('ended');
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    }
    document.getElementById('closing-text').textContent = status.echo.join('\n');
    let line = '';
    if (problem !== undefined) {
      line = 'The program stopped: ' + problem;
    } else if (status.pictureLeft) {
      line = program + ' ended at once with exit code ' + code +
             ' and left its picture on the screen, as it does on a PC.';
    } else if (code === 0 && status.echo.length === 0 && picture.shown) {
      line = program + ' ended at once: a key that is none of its keys came while another key ' +
             'was already waiting (exit code 0).';
    } else if (code !== 0) {
      line = 'Exit code ' + code + '.';
    }
    document.getElementById('closing-code').textContent = line;
    document.getElementById('closing-errors').textContent = status.errors.join('\n');
    document.getElementById('closing').hidden = false;
    document.getElementById('again').focus();
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  const page = {
    paint(pixels, width, height, freeFormat) {
      picture.freeFormat = freeFormat;
      if (picture.width !== width || picture.height !== height) {
        picture.words = new Uint32Array(width * height);
        picture.width = width;
        picture.height = height;
      }
      new Uint8Array(picture.words.buffer).set(pixels);
      picture.shown = true;
      status.paints += 1;
      draw();
    },
    // A mode opened while the page is on its way to full screen takes the full screen's size:
    // it waits for the page to get there (at most a second).
    async sizeForFreeFormat() {
      if (fullscreenGoing !== null) {
        await Promise.race([fullscreenGoing,
                            new Promise(resolve => setTimeout(resolve, kFullscreenWaitMillis))]);
      }
      freeFormatOpenedAt = deviceSize();
      return freeFormatOpenedAt;
    },
    blank() {
      picture.shown = false;
      draw();
    },
    sound,
    echo(line) {
      status.echo.push(line);
    },
    noteWaiting(waiting, painted) {
      if (waiting && !status.waitingForKey) status.keyWaits += 1;
      status.waitingForKey = waiting;
      status.painted = painted;
    },
    noteKey,
    yieldOnce(resolve) {
      yielded.push(resolve);
      yieldChannel.port2.postMessage(0);
    },
    keyWaiter: null,
  };

  // Runs the program's main on `words` and ends on the closing page with its exit code. Main
  // is started by hand: its waits yield to the browser, and only this way does its end come back.
  function runMain(words) {
    const argv = Module._malloc((words.length + 2) * 4);
    const pointers = [program].concat(words).map(word => {
      const size = Module.lengthBytesUTF8(word) + 1;
      const pointer = Module._malloc(size);
      Module.stringToUTF8(word, pointer, size);
      return pointer;
    });
    pointers.push(0);
    Module.HEAPU32.set(pointers, argv / 4);
    Module.ccall('main', 'number', ['number', 'number'], [words.length + 1, argv], { async: true })
      .then(code => end(code), problem => end(null, String(problem)));
  }

  function startProgram() {
    if (status.started || status.ended) return;
    status.started = true;
    if (request.size !== null) {
      // The text goes over the program's stack: no more of it than a size can be.
      const code = Module.ccall('tarvo_take_address_size', 'number', ['string', 'string'],
                                [program, request.size.slice(0, 64)]);
      if (code !== 0) {
        end(code);
        return;
      }
    }
    runMain(request.words);
  }

  // A page opened from a folder (file://) may fetch no .wasm: the zip's pages have theirs in
  // their scripts.
  function moduleMissing(problem) {
    if (location.protocol === 'file:') {
      end(null, 'this page was opened from a folder, where a browser loads no separate .wasm. ' +
                'Open the pages of the zip archive (tarvo-testpictures-web-*.zip), whose ' +
                'programs are built into their scripts, or put this folder on a web server ' +
                '(scripts/serve-web.sh serves it on this computer).');
    } else {
      end(null, 'could not load the program (' + problem + ')');
    }
  }

  // The separate .wasm, compiled while it downloads, with its progress on the start panel.
  function instantiateWithProgress(imports, receive) {
    const file = program + (status.build === 'plain' ? '-plain' : '') + '.wasm';
    fetch(file, { credentials: 'same-origin' }).then(response => {
      if (!response.ok) throw new Error('HTTP ' + response.status + ' for ' + file);
      const total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !WebAssembly.instantiateStreaming) {
        return response.arrayBuffer().then(bytes => WebAssembly.instantiate(bytes, imports));
      }
      const reader = response.body.getReader();
      let loaded = 0;
      const counted = new ReadableStream({
        pull(controller) {
          return reader.read().then(({ done, value }) => {
            if (done) {
              controller.close();
              return;
            }
            loaded += value.byteLength;
            showLoaded(loaded, total);
            controller.enqueue(value);
          });
        },
      });
      return WebAssembly.instantiateStreaming(
        new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
    }).then(result => receive(result.instance, result.module), moduleMissing);
    return {};
  }

  draw();
  window.Module = {
    noInitialRun: true,
    onRuntimeInitialized: () => {
      status.ready = true;
      status.readyMillis = performance.now();
      startProgress.value = 1;
      startState.textContent = 'Press a key or tap to start.';
      if (startAsked) startProgram();
    },
    tarvoPage: page,
    print: line => console.log(line),
    printErr: line => {
      console.warn(line);
      status.errors.push(line);
    },
    onAbort: what => end(null, String(what)),
  };
  if (!moduleInside) window.Module.instantiateWasm = instantiateWithProgress;

  // A function that returns i8x16.popcnt(i8x16.splat(0)): it validates only where the browser
  // has WebAssembly SIMD.
  const kSimdProbe = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,        // module, version 1
    0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b,              // type: () -> v128
    0x03, 0x02, 0x01, 0x00,                                // one function of that type
    0x0a, 0x0a, 0x01, 0x08, 0x00,                          // its code, no locals:
    0x41, 0x00, 0xfd, 0x0f, 0xfd, 0x62, 0x0b,              // i32.const 0, splat, popcnt, end
  ]);
  if (typeof WebAssembly !== 'object') {
    end(null, 'this browser has no WebAssembly');
    return;
  }
  // The program with SIMD where the browser runs it, else its plain build: one of them only.
  status.build = WebAssembly.validate(kSimdProbe) ? 'simd' : 'plain';
  const script = document.createElement('script');
  script.src = program + (status.build === 'plain' ? '-plain' : '') + '.js';
  script.onerror = () => moduleMissing('could not load ' + script.src);
  document.body.appendChild(script);
}());
