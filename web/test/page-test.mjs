// Drives the browser build in headless Chromium (Debian's chromium, through puppeteer-core):
//
//   node web/test/page-test.mjs [build/web] [--screenshots DIR] [--keep]
//
// The page loads with no page error; its sound is held until the first tap and runs after
// it; the main menu's log line appears; the name field takes the focus within the tap and
// text typed through the page's soft-keyboard input; the daily reward's coins survive a
// reload (IndexedDB); rewarded videos pay coins that buy a tractor in the garage and a
// product in the store, and those and the chosen graphics quality survive a reload; no
// Quit button is shown; taps reach the level selection and load level 1, whose canvas is
// not blank and shows no key hints; a link opens a tab; two fingers down at once are two
// touches; a browser without WebGL 2 or without storage is told so; the headless autoplay
// of the address plays all 30 levels, and an address it cannot take is refused. It prints
// the start-up figures (first frame, main menu, frame rate, the autoplay's wall time) and
// ends with "N passed, N failed".
//
// --levels LIST plays those levels in the autoplay check instead of 0-29 (the check then
// expects all of them completed).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const flag = (name) => { const i = args.indexOf(name); return i >= 0 ? args.splice(i, 2)[1] : null; };
const screenshots = flag('--screenshots');
const autoplayLevels = flag('--levels') || '0-29';
const buildDir = path.resolve(args[0] || path.join(here, '..', '..', 'build', 'web'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch {
  console.error('test-web: puppeteer-core is missing: run scripts/setup-web');
  process.exit(1);
}
if (!fs.existsSync(path.join(buildDir, 'cropline.wasm'))) {
  console.error(`test-web: ${buildDir} holds no build: run make web`);
  process.exit(1);
}

const results = [];
const check = (name, ok, detail = '') => {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await startServer(buildDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cropline-web-test-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,  // one profile for the whole run: IndexedDB outlives a reload
  // No name resolves but the loopback: whatever the game's links and ads ask for, the test
  // sends nothing beyond this machine.
  // Audio as a phone's browser has it: held until the page's first gesture (the policy that
  // covers Web Audio; "user-gesture-required" leaves an AudioContext running from the start).
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--ignore-gpu-blocklist', '--no-first-run', '--mute-audio',
    '--autoplay-policy=document-user-activation-required',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
});

let page;
const pageErrors = [];
let log = [];

async function openPage(viewport) {
  page = await browser.newPage();
  await page.setViewport(viewport);
  // Where the focus is at the end of each touch's own event (after the page's handlers):
  // iOS Safari raises its keyboard only for a focus given there.
  await page.evaluateOnNewDocument(() => {
    window.addEventListener('touchend', () => {
      window.croplineTestFocusAtTouchEnd = document.activeElement ? document.activeElement.id : '';
    });
  });
  page.on('pageerror', (e) => pageErrors.push(e.message));
  page.on('console', (m) => log.push({ t: Date.now(), text: m.text() }));
}

async function waitFor(what, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}
const waitLog = (text, timeoutMs, since = 0) =>
  waitFor(`the log line "${text}"`, () => log.find((l) => l.t >= since && l.text.includes(text)), timeoutMs);

// The game's read-only test hooks (engine/platform/web/PageTestHooks.h).
const hook = (name, type, arg) => page.evaluate((n, t, a) =>
  Module.ccall(n, t, a === undefined ? [] : ['string'], a === undefined ? [] : [a]), name, type, arg);
const scene = () => hook('cropline_scene', 'string');
const storeInt = (key) => hook('cropline_store_int', 'number', key);

// The object's screen rectangle in CSS pixels, when it is visible.
async function locate(objectPath) {
  const answer = await hook('cropline_locate', 'string', objectPath);
  if (!answer) return null;
  const [x, y, w, h, visible] = answer.split(' ').map(Number);
  if (!visible || w <= 0 || h <= 0) return null;
  const ratio = await page.evaluate(() => window.devicePixelRatio || 1);
  return { x: (x + w / 2) / ratio, y: (y + h / 2) / ratio };
}

// A finger's tap on the object's centre (touch events, as on a phone).
async function tap(objectPath, timeoutMs = 15000) {
  const at = await waitFor(objectPath, () => locate(objectPath), timeoutMs);
  await page.touchscreen.tap(at.x, at.y);
  await sleep(250);
}

const shown = async (objectPath) => !!(await locate(objectPath));

// A tap on an object, with the full-screen ads that come up on the way closed first.
async function tapPast(objectPath, timeoutMs = 20000) {
  const at = await waitFor(objectPath, async () => {
    const ad = await locate('/AdOverlay/FullScreenAd/Close');
    if (ad) { await page.touchscreen.tap(ad.x, ad.y); await sleep(300); return null; }
    return locate(objectPath);
  }, timeoutMs);
  await page.touchscreen.tap(at.x, at.y);
  await sleep(300);
}

// Waits for the saved number to change from `from`; the new value (or `from` on time-out).
const storeChange = (key, from, timeoutMs = 5000) => waitFor(`${key} to change`, async () => {
  const v = await storeInt(key);
  return v !== from ? { v } : null;
}, timeoutMs).then((r) => r.v).catch(() => from);

// Start-up screens that stand in the way on a first start: the welcome ad, the privacy notice.
async function clearStartupScreens(ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    for (const p of ['/AdOverlay/FullScreenAd/Close', 'AcceptButton']) {
      const at = await locate(p);
      if (at) { await page.touchscreen.tap(at.x, at.y); await sleep(300); }
    }
    await sleep(200);
  }
}

async function loadGame(viewport) {
  log = [];
  const start = Date.now();
  await openPage(viewport);
  await page.goto(url);
  const frame = await waitLog('cropline: first frame', 20000);
  const firstFrame = await page.evaluate(() => Module.croplineFirstFrameMs);
  const menu = await waitLog('Loading screen: "MainMenu" is loaded', 30000);
  // The start-up scene's first line, as on the desktop: the interval from it to the main
  // menu is the designed waits (the ad network's simulated loads, the loading screen's
  // delay and fade) plus whatever the page adds.
  const boot = log.find((l) => l.text.includes('Initializing Frame Rate')) || frame;
  return { firstFrame, menu: menu.t - start, startupToMenu: menu.t - boot.t };
}

// The canvas as drawn, decoded by the page itself: how many distinct colours it shows.
async function distinctColours() {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4 * 97) seen.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | px[i + 2] >> 3);
    return seen.size;
  }, png);
}

// A page in a browser context of its own (its own storage, no gesture yet), its console
// lines collected and its page errors counted with the rest.
async function freshPage(viewport) {
  const context = await browser.createBrowserContext();
  const fresh = await context.newPage();
  if (viewport) await fresh.setViewport(viewport);
  const lines = [];
  fresh.on('console', (m) => lines.push(m.text()));
  fresh.on('pageerror', (e) => pageErrors.push(e.message));
  return { context, fresh, lines };
}

// The sound of a page no one has touched: held; after the first tap: running. Read through
// the DevTools protocol without a gesture (puppeteer's own evaluate counts as one).
async function soundCheck(viewport) {
  const { context, fresh, lines } = await freshPage(viewport);
  const cdp = await fresh.createCDPSession();
  const state = async () => (await cdp.send('Runtime.evaluate', {
    expression: "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'no audio'",
    returnByValue: true })).result.value;
  await fresh.goto(url);
  await waitFor('the main menu', () => lines.some((l) => l.includes('Loading screen: "MainMenu" is loaded')), 30000);
  const before = await state();
  await fresh.touchscreen.tap(8, viewport.height / 2);
  const after = await waitFor('the sound to run', async () => ((await state()) === 'running' ? 'running' : null), 3000)
    .catch(() => state());
  check('the sound waits for the first tap and runs after it', before === 'suspended' && after === 'running',
    `${before} before any gesture, ${after} after the first tap`);
  await context.close();
}

// A page of its own at ?autoplay=VALUE: its console lines, until `done` holds for them or
// the page shows its message.
async function autoplayPage(value, done, timeoutMs) {
  const { context, fresh: p, lines } = await freshPage();
  const start = Date.now();
  await p.goto(`${url}?autoplay=${encodeURIComponent(value)}`);
  const message = () => p.evaluate(() => document.getElementById('message').style.display === 'flex' &&
    document.getElementById('message-text').textContent);
  let said = '';
  await waitFor(`the autoplay page ${value}`, async () => done(lines) || (said = await message()), timeoutMs)
    .catch(() => {});
  const wall = (Date.now() - start) / 1000;
  if (!said) said = await waitFor('the message', message, 5000).catch(() => '');
  await context.close();
  return { lines, said, wall };
}

// The number of levels of a list like "0-29" or "0,2,8-10".
const levelCount = (list) => list.split(',').reduce((n, item) => {
  const [a, b] = item.split('-').map(Number);
  return n + (b === undefined ? 1 : b - a + 1);
}, 0);

const figures = {};
try {
  const desktop = { width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true };
  // 0. Sound after the first touch (a page of its own: no gesture may come before).
  await soundCheck(desktop);

  // 1. Start-up: first frame, the main menu, no page error.
  const first = await loadGame(desktop);
  figures.firstFrameMs = Math.round(first.firstFrame);
  figures.mainMenuMs = first.menu;
  figures.startupToMenuMs = first.startupToMenu;
  check('the page loads and draws', first.firstFrame > 0, `first frame after ${Math.round(first.firstFrame)} ms`);
  check('the main menu comes up', true, `its log line after ${first.menu} ms`);
  if (screenshots) {
    await sleep(1500);
    await page.screenshot({ path: path.join(screenshots, 'web-1280x720-start.png') });
  }
  await clearStartupScreens(9000);

  // 2. The name field through the soft keyboard's input.
  await tap('/Canvas/EnterName/Card/Input');
  const focusInTouch = await page.evaluate(() => window.croplineTestFocusAtTouchEnd);
  const focused = await waitFor('the text entry to take the focus',
    () => page.evaluate(() => document.activeElement && document.activeElement.id === 'textentry'), 5000)
    .catch(() => false);
  check('a tap on the name field focuses the soft-keyboard input within the touch', !!focused &&
    focusInTouch === 'textentry', `focus at the touch's end: "${focusInTouch}"`);
  await page.keyboard.type('Mirax', { delay: 30 });
  await page.keyboard.press('Backspace');
  await sleep(300);
  const typed = await hook('cropline_field_text', 'string', '/Canvas/EnterName/Card/Input');
  check('typed text reaches the name field', typed === 'Mira', `the field holds "${typed}"`);
  await page.keyboard.press('Enter');
  await sleep(300);
  await tap('/Canvas/EnterName/Card/Done');
  check('the name is taken', !(await locate('/Canvas/EnterName/Card/Done')));

  // 3. Coins that outlive a reload.
  const before = await storeInt('TotalCoins');
  await tap('/Canvas/DailyRewards/DailyRewardDialogue/Card/Claim');
  const coins = await waitFor('the reward coins', async () => {
    const c = await storeInt('TotalCoins');
    return c > before ? c : 0;
  }, 5000).catch(() => 0);
  check('the daily reward pays coins', coins > before, `${before} -> ${coins}`);
  await waitFor('the write-back to IndexedDB', () => hook('cropline_write_backs', 'number'), 5000)
    .catch(() => 0);
  await page.reload();
  log = [];
  await waitLog('Loading screen: "MainMenu" is loaded', 30000);
  const after = await storeInt('TotalCoins');
  check('a reload keeps the coins', coins > 0 && after === coins, `${after} after the reload`);
  await clearStartupScreens(7000);
  if (screenshots) {
    await page.screenshot({ path: path.join(screenshots, 'web-1280x720.png') });
  }
  check('the main menu shows no Quit button', await shown('/Canvas/MainMenu/Play') &&
    !(await shown('/Canvas/MainMenu/Quit')));

  // 3b. Coins from the main menu's rewarded videos, as a player earns them, spent in the
  //     garage and the store; the graphics quality chosen in the settings.
  let balance = await storeInt('TotalCoins');
  const paid = [];
  for (let i = 0; i < 2; i++) {
    // The reward comes when the video has run its length; then the ad is closed.
    await tapPast('/Canvas/MainMenu/VideoOffer/Button', 40000);
    const now = await storeChange('TotalCoins', balance, 60000);
    await tap('/AdOverlay/FullScreenAd/Close', 10000);
    paid.push(now - balance);
    balance = now;
  }
  check('two rewarded videos pay their coins', paid.every((c) => c === 1000), `paid ${paid.join(' and ')}`);
  await tapPast('/Canvas/MainMenu/Garage');
  await tap('/Canvas/Garage/Next');
  await tap('/Canvas/Garage/LockInfo/Buy');
  await tap('/Canvas/Garage/PurchaseDialog/Box/Yes');
  const afterTractor = await storeChange('TotalCoins', balance);
  const tractor = await storeInt('Tractor1');
  check('the garage sells the green tractor', balance - afterTractor === 1500 && tractor === 1,
    `${balance} -> ${afterTractor} coins, Tractor1 ${tractor}`);
  balance = afterTractor;
  await tap('/Canvas/Garage/Back');
  await tapPast('/Canvas/MainMenu/Settings');
  await tap('/Canvas/Settings/Card/QualityRow/Dropdown');
  await tap('/Canvas/Settings/Card/QualityRow/Dropdown/Dropdown List/Viewport/Content/Item 2: Beautiful');
  const quality = [await storeInt('QualityLevel'), await hook('cropline_quality', 'number')];
  check('the settings switch the graphics quality', quality[0] === 2 && quality[1] === 2,
    `stored ${quality[0]}, in effect ${quality[1]}`);
  await tap('/Canvas/Settings/Card/Back');
  const sacks = await storeInt('Product0');
  await tapPast('/Canvas/MainMenu/Store');
  await waitFor('the store', async () => (await scene()) === 'Store', 20000);
  await tapPast('/Canvas/Shelf/Cell/CoinButton');
  const afterSack = await storeChange('TotalCoins', balance);
  const sacksNow = await storeInt('Product0');
  check('the store sells a product for coins', balance - afterSack === 150 && sacksNow > sacks,
    `${balance} -> ${afterSack} coins, Product0 ${sacks} -> ${sacksNow}`);
  balance = afterSack;
  await tapPast('/Canvas/Back');
  await waitFor('the main menu', async () => (await scene()) === 'MainMenu', 20000);
  await waitFor('the write-back of the purchases', async () => (await hook('cropline_write_backs', 'number')) > 0, 5000)
    .catch(() => 0);
  await page.reload();
  log = [];
  await waitLog('Loading screen: "MainMenu" is loaded', 30000);
  // The main menu's first frame applies the stored quality.
  await waitFor('the stored quality', async () => (await hook('cropline_quality', 'number')) === 2, 5000)
    .catch(() => 0);
  const kept = { coins: await storeInt('TotalCoins'), tractor: await storeInt('Tractor1'),
    sacks: await storeInt('Product0'), stored: await storeInt('QualityLevel'),
    quality: await hook('cropline_quality', 'number') };
  check('a reload keeps the purchases, the coins and the quality', kept.coins === balance &&
    kept.tractor === 1 && kept.sacks === sacksNow && kept.stored === 2 && kept.quality === 2,
    JSON.stringify(kept));
  await clearStartupScreens(7000);

  // 4. A link opens in a new tab (its site resolves to nothing here).
  const tab = browser.waitForTarget((t) => t.type() === 'page' && /^https?:/.test(t.url()) &&
    !t.url().startsWith(url), { timeout: 8000 }).catch(() => null);
  await tap('/Canvas/MainMenu/Links/Privacy');
  const opened = await tab;
  check('a link opens in a new tab', !!opened, opened ? opened.url() : 'no tab');
  if (opened) {
    const other = await opened.page();
    if (other) await other.close();
  }
  await page.bringToFront();

  // 5. The picture download's browser side: a picture, a body that is none, the size cap.
  const pictures = await page.evaluate(async (base) => {
    const P = Module.croplinePictures;
    const run = async (file, maxBytes) => {
      const id = P.start(base + file, maxBytes, 15000, 4096 * 4096);
      while (P.state(id) === 0) await new Promise((r) => setTimeout(r, 20));
      const out = P.state(id) === 1 ? `${P.width(id)}x${P.height(id)}` : P.error(id);
      P.forget(id);
      return out;
    };
    return [await run('icon.png', 2 << 20), await run('index.html', 2 << 20), await run('icon.png', 1000)];
  }, url);
  check('pictures download through fetch within the caps', /^\d+x\d+$/.test(pictures[0]) &&
    /not a PNG/.test(pictures[1]) && /larger than 1000 bytes/.test(pictures[2]), pictures.join('; '));

  // 6. Level selection and level 1, drawn.
  await tap('/Canvas/MainMenu/Play');
  await waitFor('the level selection', async () => (await scene()) === 'LevelSelection', 15000);
  check('a tap reaches the level selection', true);
  await tap('/Canvas/Next');
  await waitFor('level 1', async () => (await scene()) === 'GamePlay', 20000);
  await sleep(3000);
  check('level 1 loads', (await scene()) === 'GamePlay');
  const colours = await distinctColours();
  check('the canvas is not blank', colours > 40, `${colours} distinct colours`);
  const hints = [];
  for (const h of ['GetIn', 'GetOut', 'Pause', 'DriveControls/Accelerate', 'DriveControls/Brake']) {
    if (await shown(`/Canvas/Hud/${h}/KeyHint`)) hints.push(h);
  }
  check('a level played by touch shows no key hints', hints.length === 0, hints.join(', '));
  const syncsBefore = await hook('cropline_write_backs', 'number');
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const t0 = performance.now();
    const step = () => { n++; if (performance.now() - t0 < 3000) requestAnimationFrame(step); else resolve(n / ((performance.now() - t0) / 1000)); };
    requestAnimationFrame(step);
  }));
  figures.fps = Math.round(fps * 10) / 10;
  figures.syncsInPlay = (await hook('cropline_write_backs', 'number')) - syncsBefore;

  // 7. Two fingers at once: both reach the game as touches.
  const cdp = await page.createCDPSession();
  const pts = [{ x: 200, y: 560, id: 1 }, { x: 1100, y: 560, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: pts });
  await sleep(200);
  const touches = await hook('cropline_touch_count', 'number');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  check('two fingers down are two touches', touches === 2, `${touches} touches`);

  // 8. A browser without WebGL 2 is told so: one without the API before any download, one
  //    whose WebGL 2 is turned off once the game tries its context.
  for (const [what, setUp, downloads] of [
    ['without WebGL 2 the page says so and loads no game',
      () => { Object.defineProperty(window, 'WebGL2RenderingContext', { value: undefined, configurable: true }); }, false],
    ['with WebGL 2 turned off the page says so',
      () => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
          return type === 'webgl2' ? null : original.call(this, type, ...rest);
        };
      }, true]]) {
    const { context: noGl, fresh: plain } = await freshPage();
    await plain.evaluateOnNewDocument(setUp);
    const fetched = [];
    plain.on('request', (r) => fetched.push(r.url()));
    await plain.goto(url);
    const said = await waitFor('the message', () => plain.evaluate(() =>
      document.getElementById('message').style.display === 'flex' &&
      /WebGL 2/.test(document.getElementById('message-text').textContent)), 15000).catch(() => false);
    const loaded = fetched.some((u) => /cropline\.(wasm|data)$/.test(u));
    check(what, said && (downloads || !loaded));
    await noGl.close();
  }

  // 9. No browser storage (private mode): the player is told, the game plays on.
  const { context: noStore, fresh: bare, lines: bareLog } = await freshPage();
  await bare.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
  });
  await bare.goto(url);
  await waitFor('the main menu without storage',
    () => bareLog.some((l) => l.includes('Loading screen: "MainMenu" is loaded')), 30000)
    .catch(() => false);
  const told = await bare.evaluate(() => document.getElementById('notice').style.display === 'block' &&
    /progress ends with this page/.test(document.getElementById('notice-text').textContent));
  check('without browser storage the player is told and the game plays on', told &&
    bareLog.some((l) => l.includes('Loading screen: "MainMenu" is loaded')));
  await noStore.close();

  // 10. The address's autoplay: headless, every level; an address it cannot take is refused
  //     and starts nothing.
  const want = levelCount(autoplayLevels);
  const run = await autoplayPage(`${autoplayLevels},headless,offline`,
    (lines) => lines.some((l) => l.startsWith('autoplay frames:')), 1200000);
  const summary = run.lines.find((l) => l.startsWith('autoplay: ')) || 'no summary line';
  const framesLine = run.lines.find((l) => l.startsWith('autoplay frames:')) || '';
  figures.autoplay = `${summary.replace(/^autoplay: /, '')} (${run.wall.toFixed(1)} s from navigation); ${framesLine.replace(/^autoplay frames: /, 'frames ')}`;
  check(`the headless autoplay in the page completes ${want} of ${want} levels`,
    summary.startsWith(`autoplay: ${want} of ${want} levels completed`) && run.said.includes(summary),
    `${summary} (${run.wall.toFixed(1)} s)`);
  for (const [value, said] of [
    ['0-29,fast', /refuses: "fast" is neither a level number/],
    ['headless', /refuses: it names no level/],
    ['5-3,headless', /refused: --autoplay: the range "5-3" runs backwards/]]) {
    const refused = await autoplayPage(value, () => false, 15000);
    const started = refused.lines.some((l) => l.includes('Loading screen'));
    check(`the address ?autoplay=${value} is refused and starts nothing`, said.test(refused.said) && !started,
      refused.said);
  }

  check('no page error', pageErrors.length === 0, pageErrors.join(' | '));
} catch (e) {
  check('the run went through', false, e.message);
  if (page) {
    await page.screenshot({ path: path.join(os.tmpdir(), 'cropline-web-failure.png') }).catch(() => {});
    console.log(`(a screenshot of the failure: ${path.join(os.tmpdir(), 'cropline-web-failure.png')})`);
    console.log('last log lines:\n  ' + log.slice(-15).map((l) => l.text).join('\n  '));
  }
} finally {
  // A phone in landscape for the README: 844 x 390 points at ratio 2.
  if (screenshots && results.every((r) => r.ok)) {
    try {
      await page.close();
      await loadGame({ width: 844, height: 390, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
      await clearStartupScreens(9000);
      await page.screenshot({ path: path.join(screenshots, 'web-844x390.png') });
      // The other screens a phone shows most, to check their layout by eye.
      await tap('/Canvas/EnterName/Card/Cross', 3000).catch(() => {});
      await tap('/Canvas/DailyRewards/DailyRewardDialogue/Card/Close', 3000).catch(() => {});
      await tap('/Canvas/MainMenu/Play');
      await waitFor('the level selection', async () => (await scene()) === 'LevelSelection', 15000);
      await sleep(1500);
      await page.screenshot({ path: path.join(screenshots, 'web-844x390-levels.png') });
      await tap('/Canvas/Next');
      await waitFor('level 1', async () => (await scene()) === 'GamePlay', 20000);
      await sleep(4000);
      await page.screenshot({ path: path.join(screenshots, 'web-844x390-level1.png') });
    } catch (e) {
      console.log('the phone screenshot failed: ' + e.message);
    }
  }
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

console.log(`figures: first frame ${figures.firstFrameMs} ms after navigation; main menu log line ` +
  `${figures.mainMenuMs} ms after navigation, ${figures.startupToMenuMs} ms after the start-up scene's first line; ` +
  `${figures.fps} frames/s in level 1, ${figures.syncsInPlay} write-backs in its 3 s; ` +
  `headless autoplay: ${figures.autoplay}`);
const failed = results.filter((r) => !r.ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
