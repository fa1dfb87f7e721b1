// The page around a program: the program words from the address, the canvas, the sound, full
// screen on the first key or click, and the closing page. It loads the program's own script (its
// .js and .wasm beside this file), which calls `Module.tarvoPage`.
'use strict';
(function () {
  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d', { alpha: false });
  const picture = document.createElement('canvas');
  const pictureContext = picture.getContext('2d');
  const hint = document.getElementById('hint');
  let pictureShown = false;

  // What the page's tests read: which build runs ('simd' or 'plain'), whether the program waits
  // for a key with its picture painted, the echoed text lines, the speaker's frequencies (0:
  // off), the exit code once it has ended.
  const status = { build: null, waitingForKey: false, painted: false, keyWaits: 0, paints: 0,
                   echo: [], errors: [], speaker: [], exitCode: null, ended: false };
  window.tarvoStatus = status;

  // `svga.html?4+5+6+7` and the index's form (`svga.html?words=4+5+6+7`) give the words 4 5 6 7;
  // `&size=1920x1080` (or `?size=` alone) the size of the free-format modes. Nothing else comes
  // from an address: words beginning with -- (host options) are dropped.
  function addressRequest() {
    const request = { words: [], size: null };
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
      text = text.replace(/^words=/, '');
      request.words = request.words.concat(
        text.split(/\s+/).filter(word => word.length > 0 && !word.startsWith('--')));
    }
    return request;
  }

  // The largest 4:3 area of `width` x `height`, centred: as on the SDL host.
  function fourByThreeArea(width, height) {
    let areaWidth;
    let areaHeight;
    if (width * 3 <= height * 4) {
      areaWidth = width;
      areaHeight = Math.floor(width * 3 / 4);
    } else {
      areaHeight = height;
      areaWidth = Math.floor(height * 4 / 3);
    }
    areaWidth = Math.max(areaWidth, 1);
    areaHeight = Math.max(areaHeight, 1);
    return { x: Math.floor((width - areaWidth) / 2), y: Math.floor((height - areaHeight) / 2),
             width: areaWidth, height: areaHeight };
  }

  // The page's size in device pixels.
  function deviceSize() {
    const ratio = window.devicePixelRatio || 1;
    return { width: Math.max(1, Math.round(window.innerWidth * ratio)),
             height: Math.max(1, Math.round(window.innerHeight * ratio)) };
  }

  // Where a free-format picture of `picture` lies on a page of `width` x `height`: one to one,
  // centred, where it fits; else, or when `scale` (the page changed size since the mode
  // opened), the largest area of the picture's own shape, centred: as on the SDL host.
  function freeFormatArea(width, height, pictureWidth, pictureHeight, scale) {
    let areaWidth = pictureWidth;
    let areaHeight = pictureHeight;
    if (scale || pictureWidth > width || pictureHeight > height) {
      if (width * pictureHeight <= height * pictureWidth) {
        areaWidth = width;
        areaHeight = Math.floor(pictureHeight * width / pictureWidth);
      } else {
        areaHeight = height;
        areaWidth = Math.floor(pictureWidth * height / pictureHeight);
      }
      areaWidth = Math.max(areaWidth, 1);
      areaHeight = Math.max(areaHeight, 1);
    }
    return { x: Math.floor((width - areaWidth) / 2), y: Math.floor((height - areaHeight) / 2),
             width: areaWidth, height: areaHeight };
  }

  // The page's size when a free-format mode last opened; null when the address gave the size.
  let freeFormatOpenedAt = null;
  let pictureFreeFormat = false;

  function draw() {
    const { width, height } = deviceSize();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    screen.fillStyle = '#000';
    screen.fillRect(0, 0, width, height);
    if (!pictureShown) return;
    const scale = freeFormatOpenedAt !== null &&
                  (freeFormatOpenedAt.width !== width || freeFormatOpenedAt.height !== height);
    const area = pictureFreeFormat
      ? freeFormatArea(width, height, picture.width, picture.height, scale)
      : fourByThreeArea(width, height);
    screen.imageSmoothingEnabled = false;
    screen.drawImage(picture, area.x, area.y, area.width, area.height);
  }
  window.addEventListener('resize', draw);

  // The speaker: a square wave that swells and fades over 4 ms, as on the SDL host.
  const speaker = { context: null, oscillator: null, gain: null, hz: 0 };
  const kSpeakerLevel = 0.2;
  const kSpeakerRampSeconds = 0.004;
  function startAudio() {
    if (speaker.context === null) {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      speaker.context = new AudioContextType();
      speaker.oscillator = speaker.context.createOscillator();
      speaker.oscillator.type = 'square';
      speaker.gain = speaker.context.createGain();
      speaker.gain.gain.value = 0;
      speaker.oscillator.connect(speaker.gain).connect(speaker.context.destination);
      speaker.oscillator.start();
    }
    if (speaker.context.state === 'suspended') speaker.context.resume().catch(() => {});
  }
  function sound(hz) {
    if (hz === speaker.hz) return;
    speaker.hz = hz;
    status.speaker.push(hz);
    if (speaker.context === null) {
      if (hz === 0) return;
      startAudio();
      if (speaker.context === null) return;
    }
    const now = speaker.context.currentTime;
    const gain = speaker.gain.gain;
    gain.cancelScheduledValues(now);
    if (hz > 0) {
      speaker.oscillator.frequency.setValueAtTime(hz, now);
      gain.setTargetAtTime(kSpeakerLevel, now, kSpeakerRampSeconds / 3);
    } else {
      gain.setTargetAtTime(0, now, kSpeakerRampSeconds / 3);
    }
  }

  // Full screen and the keyboard held by the page, on the first key or on a click.
  let fullscreenAsked = false;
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
  // The hint lies over the picture's bottom rows: it fades out after a few seconds, and goes at
  // the first key or click.
  const kHintSeconds = 6;
  setTimeout(() => hint.classList.add('faded'), kHintSeconds * 1000);
  hint.addEventListener('transitionend', () => {
    hint.hidden = true;
  });
  window.addEventListener('keydown', () => {
    hint.hidden = true;
    startAudio();
    if (!fullscreenAsked) {
      fullscreenAsked = true;
      enterFullscreen();
    }
  }, true);
  canvas.addEventListener('mousedown', () => {
    hint.hidden = true;
    startAudio();
    enterFullscreen();
  });

  // Lets the browser handle what came and resumes at once: a message comes back without the
  // few milliseconds that a timer may take.
  const yieldChannel = new MessageChannel();
  const yielded = [];
  yieldChannel.port1.onmessage = () => yielded.shift()();

  function end(code, problem) {
    status.exitCode = code;
    status.ended = true;
    sound(0);
    document.body.classList.add('ended');
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    document.getElementById('closing-text').textContent = status.echo.join('\n');
    let line = '';
    if (problem !== undefined) {
      line = 'The program stopped: ' + problem;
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
      pictureFreeFormat = freeFormat;
      if (picture.width !== width || picture.height !== height) {
        picture.width = width;
        picture.height = height;
      }
      pictureContext.putImageData(new ImageData(pixels, width, height), 0, 0);
      pictureShown = true;
      status.paints += 1;
      draw();
    },
    // A mode opened by the key that asked for full screen takes the full screen's size: it
    // waits for the page to get there (at most a second).
    async sizeForFreeFormat() {
      if (fullscreenGoing !== null) {
        await Promise.race([fullscreenGoing,
                            new Promise(resolve => setTimeout(resolve, kFullscreenWaitMillis))]);
      }
      freeFormatOpenedAt = deviceSize();
      return freeFormatOpenedAt;
    },
    blank() {
      pictureShown = false;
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
    const pointers = [document.body.dataset.program].concat(words).map(word => {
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

  draw();
  window.Module = {
    noInitialRun: true,
    onRuntimeInitialized: () => {
      const request = addressRequest();
      if (request.size !== null) {
        // The text goes over the program's stack: no more of it than a size can be.
        const code = Module.ccall('tarvo_take_address_size', 'number', ['string', 'string'],
                                  [document.body.dataset.program, request.size.slice(0, 64)]);
        if (code !== 0) {
          end(code);
          return;
        }
      }
      runMain(request.words);
    },
    tarvoPage: page,
    print: line => console.log(line),
    printErr: line => {
      console.warn(line);
      status.errors.push(line);
    },
    onAbort: what => end(null, String(what)),
  };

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
  script.src = document.body.dataset.program + (status.build === 'plain' ? '-plain' : '') + '.js';
  script.onerror = () => end(null, 'could not load ' + script.src);
  document.body.appendChild(script);
}());
