// The page's side of the browser build: it reads the address (?scene=NAME, ?seed=N,
// ?script=URL, ?data=kept), keeps the user's folder in IndexedDB, wakes the sound on the first touch, tells
// the game when the page is hidden, and prints a scripted run's report as one console line.
'use strict';

var Module = (function () {
  const params = new URLSearchParams(window.location.search);
  const note = document.getElementById('note');
  const turn = document.getElementById('turn');
  const canvas = document.getElementById('canvas');
  // The user's folder, kept in IndexedDB; a scripted run plays on a fresh folder of its own.
  const userFolder = '/data';
  const scriptFile = '/tmp/silkline-script.json';
  const reportFile = '/tmp/silkline-report.json';

  function show(text) {
    note.textContent = text;
    note.style.display = text ? 'flex' : 'none';
  }
  function fail(text) {
    console.error('silkline: ' + text);
    show(text);
    window.silklineFailed = text;
  }

  // Each value from the address becomes one argument of its own; nothing is read as an option.
  const args = [];
  let problem = null;
  const scene = params.get('scene');
  if (scene !== null) {
    if (scene === '' || scene.length > 200 || scene.startsWith('-')) problem = '?scene names no scene';
    else args.push('--scene', scene);
  }
  const seed = params.get('seed');
  if (seed !== null) {
    if (!/^[0-9]{1,19}$/.test(seed)) problem = '?seed wants a whole number';
    else args.push('--seed', seed);
  }
  // A script is fetched only from beside the page: another site's address is refused.
  let scriptUrl = null;
  const script = params.get('script');
  if (script !== null) {
    let url = null;
    try {
      url = new URL(script, window.location.href);
    } catch (e) {
      url = null;
    }
    if (url === null || url.origin !== window.location.origin) {
      problem = '?script must name a script served beside the page';
    } else {
      scriptUrl = url.href;
    }
  }

  // ?data=kept plays a script on the saved game kept in this browser instead of a fresh one;
  // ?data=new empties that saved game first, so the run starts as a first visit (no lesson seen,
  // no progress) and what it saves is kept for the next visit.
  const data = params.get('data');
  if (data !== null && data !== 'kept' && data !== 'new') problem = '?data takes only "kept" or "new"';
  const keptData = data === 'kept' || data === 'new';
  const newData = data === 'new';

  // One copy to IndexedDB at a time; a write during a copy asks for one more after it, so the
  // last write is always kept.
  let copying = false;
  let again = false;
  window.silklineKept = 0;
  function persist() {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.error('silkline: the save could not be kept in this browser: ' + err);
      else window.silklineKept += 1;
      if (again) {
        again = false;
        persist();
      }
    });
  }
  window.silklineKeeping = function () {
    return copying || again;
  };

  // Browsers keep sound off until the player touches the page.
  function wakeSound() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  for (const type of ['touchstart', 'touchend', 'pointerdown', 'pointerup', 'keydown', 'mousedown']) {
    window.addEventListener(type, wakeSound, {capture: true, passive: true});
  }

  // Switching apps, locking the phone or leaving the page pauses the game.
  function pause(paused) {
    if (Module._SilklinePagePause) Module._SilklinePagePause(paused ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () {
    pause(document.visibilityState === 'hidden');
  });
  window.addEventListener('pagehide', function () {
    pause(true);
  });
  window.addEventListener('pageshow', function (e) {
    if (e.persisted && document.visibilityState !== 'hidden') pause(false);
  });
  // The hint to turn the phone goes away at a tap for whoever wants to play upright.
  turn.addEventListener('click', function () {
    turn.classList.remove('wanted');
  });
  canvas.addEventListener('contextmenu', function (e) {
    e.preventDefault();
  });
  window.addEventListener('error', function (e) {
    fail('the game stopped: ' + e.message);
  });

  // The run is drawn on the canvas as it plays; the game says when it is over.
  // Removes everything in a folder of the page's file system, the folder itself kept.
  function emptyFolder(path) {
    for (const name of FS.readdir(path)) {
      if (name === '.' || name === '..') continue;
      const entry = path + '/' + name;
      if (FS.isDir(FS.stat(entry).mode)) {
        emptyFolder(entry);
        FS.rmdir(entry);
      } else {
        FS.unlink(entry);
      }
    }
  }

  function runScript() {
    if (newData) emptyFolder(userFolder);
    const run = ['--headless', '--script', scriptFile, '--report', reportFile];
    if (keptData) run.push('--data-dir', userFolder);
    show('');
    Module.callMain(run.concat(args));
  }
  function scriptEnded(status) {
    let report = null;
    try {
      report = JSON.parse(FS.readFile(reportFile, {encoding: 'utf8'}));
    } catch (e) {
      console.error('silkline: the run wrote no report (status ' + status + ')');
    }
    window.silklineStatus = status;
    console.log('SILKLINE-REPORT ' + JSON.stringify(report));
    // The run's last frame stays on the canvas; only a run that failed covers it with a note.
    document.title = 'Silkline - script ended (' + status + ')';
    if (status !== 0) show('The script did not finish (status ' + status + ').');
  }

  function start() {
    if (problem !== null) return fail(problem);
    if (window.silklineFailed) return;
    if (scriptUrl !== null) return runScript();
    const status = Module.callMain(['--data-dir', userFolder].concat(args));
    if (status !== 0) return fail('the game did not start (status ' + status + ')');
    show('');
    // The game's first frame runs in the next animation frame, before this page's own.
    window.requestAnimationFrame(function () {
      window.requestAnimationFrame(function () {
        window.silklineFirstFrame = performance.now();
      });
    });
  }

  return {
    canvas: canvas,
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.error(text);
    },
    silklinePersist: persist,
    // The milliseconds each of the last frames took inside the game.
    silklineFrameCosts: [],
    silklineFrameCost: function (ms) {
      const costs = Module.silklineFrameCosts;
      costs.push(ms);
      if (costs.length > 600) costs.splice(0, costs.length - 600);
    },
    silklineScriptEnded: scriptEnded,
    silklineQuit: function () {
      show('Silkline has stopped. Reload the page to play again.');
    },
    preRun: [
      function () {
        FS.mkdir(userFolder);
        FS.mount(IDBFS, {}, userFolder);
        addRunDependency('silkline-save');
        FS.syncfs(true, function (err) {
          if (err) console.error('silkline: the saved game could not be read from this browser: ' + err);
          removeRunDependency('silkline-save');
        });
        if (scriptUrl !== null) {
          addRunDependency('silkline-script');
          fetch(scriptUrl, {cache: 'no-store'})
            .then(function (r) {
              if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
              return r.text();
            })
            .then(function (text) {
              FS.writeFile(scriptFile, text);
              removeRunDependency('silkline-script');
            })
            .catch(function (e) {
              fail('cannot fetch the script ' + scriptUrl + ': ' + e.message);
              removeRunDependency('silkline-script');
            });
        }
      },
    ],
    postRun: [start],
    setStatus: function (text) {
      if (text) show(text.replace(/\(.*\)/, '').trim() || 'Loading Silkline…');
    },
  };
})();
