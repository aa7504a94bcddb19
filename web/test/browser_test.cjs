// The page in headless Chromium on a phone-sized touch screen (844 x 390, landscape):
// the main menu draws, Play reaches the level select, level 1 loads, a held finger on the
// gas pedal moves the truck, two fingers at once reach the game, and after a restart of
// the browser the save is still there.
// Prints the sizes, the time to the first frame and the frame rates, and one line per
// check; exits 1 when a check fails.
//   node web/test/browser_test.cjs SITE_DIR [OUT_DIR]
// playwright-core comes from HP_WEB_NODE_MODULES (scripts/web.sh installs it there).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('./serve.cjs');
const { countColours } = require('./png_colours.cjs');

const modules = process.env.HP_WEB_NODE_MODULES || 'node_modules';
const { chromium } = require(path.resolve(modules, 'playwright-core'));

const site = path.resolve(process.argv[2]);
const outDir = path.resolve(process.argv[3] || path.join(site, '..', 'test-output'));
fs.mkdirSync(outDir, { recursive: true });

let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) failures++;
  return ok;
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
}
const mb = bytes => (bytes / 1024 / 1024).toFixed(2) + ' MB';

// The game's own answer to a question (BrowserGame::probe), '' when it does not run yet.
const probe = (page, what, arg = '') => page.evaluate(([w, a]) =>
  (window.Module && Module.ccall && Module.calledRun)
    ? Module.ccall('hp_web_probe', 'string', ['string', 'string'], [w, a]) : '', [what, arg]);

async function until(page, what, arg, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const answer = await probe(page, what, arg).catch(() => '');
    if (test(answer)) return answer;
    if (Date.now() > end) return null;
    await page.waitForTimeout(100);
  }
}
const shown = answer => answer !== '' && answer !== null;
const point = answer => answer.split(',').map(Number);

// Frames the page drew in `seconds` of real time (the game draws one per animation frame).
const framesPerSecond = (page, seconds) => page.evaluate(s => new Promise(done => {
  let n = 0;
  const start = performance.now();
  const tick = now => (now - start < s * 1000 ? (n++, requestAnimationFrame(tick)) : done(n / s));
  requestAnimationFrame(tick);
}), seconds);

// What the page shows and how far the module got, for a failure's message.
const pageState = page => page.evaluate(() => [
  `status "${document.getElementById('status').textContent}"`,
  `module ${window.Module ? (Module.calledRun ? 'running' : 'loading') : 'absent'}`,
].join(', ')).catch(e => e.message);

async function openBrowser(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.HP_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: 844, height: 390 },
    hasTouch: true,
    isMobile: true,
  });
  const page = context.pages()[0] || await context.newPage();
  const log = [];
  page.on('console', m => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', e => log.push(`pageerror: ${e.message}`));
  return { context, page, log };
}

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'haulpark-web-'));
  const sizes = {
    module: gzipSize('haulpark_web.wasm') + gzipSize('haulpark_web.js'),
    content: gzipSize('haulpark_web.data'),
  };
  console.log(`size: module ${mb(sizes.module)}, content ${mb(sizes.content)} (gzip -9)`);

  let { context, page, log } = await openBrowser(profile);
  try {
    // A load that misses the 20 s (a machine busy with other builds) is told and tried once more.
    let start = Date.now();
    await page.goto(url);
    let menu = await until(page, 'caption', 'Play', shown, 20);
    if (menu === null) {
      console.log(`note: no main menu after 20 s (${await pageState(page)}); loading again`);
      start = Date.now();
      await page.reload();
      menu = await until(page, 'caption', 'Play', shown, 20);
    }
    const firstFrame = (Date.now() - start) / 1000;
    check(menu !== null, 'the main menu shows within 20 s', `${firstFrame.toFixed(1)} s`);
    if (menu === null) throw new Error(`no main menu: ${await pageState(page)}`);
    await page.waitForTimeout(1500);
    const shot = await page.screenshot({ path: path.join(outDir, 'main-menu.png') });
    const colours = countColours(shot);
    check(colours >= 500, 'the main menu has at least 500 colours', `${colours}`);
    const menuFps = await framesPerSecond(page, 3);
    console.log(`frames: first frame after ${firstFrame.toFixed(1)} s, main menu ${menuFps.toFixed(1)} fps`);

    await page.touchscreen.tap(...point(menu));
    check(await until(page, 'caption', 'Choose a level', shown, 10) !== null,
      'a tap on Play opens the level select');
    const tile = await until(page, 'caption', '1', shown, 5);
    if (tile) await page.touchscreen.tap(...point(tile));
    const play = await until(page, 'caption', 'Play this level?', shown, 5) &&
      await until(page, 'caption', 'Play', shown, 1);
    if (play) await page.touchscreen.tap(...point(play));
    const gas = await until(page, 'object', 'Gas', shown, 60);
    check(gas !== null, 'a tap on level 1 and Play loads the level',
      await probe(page, 'scene'));
    if (gas) {
      await page.waitForTimeout(1500);
      const before = point(await probe(page, 'player'));
      const levelFps = await framesPerSecond(page, 3);
      console.log(`frames: level 1 ${levelFps.toFixed(1)} fps`);
      // A held finger: the DevTools protocol's touch events, as a phone sends them.
      const cdp = await context.newCDPSession(page);
      const [x, y] = point(gas);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
      await page.waitForTimeout(3000);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      const after = point(await probe(page, 'player'));
      const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
      check(moved > 1, 'a held touch on the gas pedal moves the truck', `${moved.toFixed(1)} m`);
      // Two fingers at once: the gas pedal and the steering wheel.
      const wheel = await probe(page, 'object', 'SteeringWheel');
      if (wheel) {
        const [wx, wy] = point(wheel);
        await cdp.send('Input.dispatchTouchEvent', {
          type: 'touchStart', touchPoints: [{ x, y, id: 1 }, { x: wx + 30, y: wy, id: 2 }] });
        const both = await until(page, 'touches', '', a => a === '2', 3);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        check(both !== null, 'two fingers at once reach the game (gas and steering)');
      }
      await page.screenshot({ path: path.join(outDir, 'level.png') });
    }
    // Progress that the game saved, then the browser closed and opened again.
    const coins = await probe(page, 'int', 'Coins');
    check(await probe(page, 'set-int', 'TruckLevelNum=4') === 'saved', 'the game saves');
    await page.waitForTimeout(1000);
    await context.close();
    ({ context, page, log } = await openBrowser(profile));
    await page.goto(url);
    const back = await until(page, 'int', 'TruckLevelNum', a => a === '4', 20);
    check(back !== null, 'the progress is still there after the browser restarts');
    check(await probe(page, 'int', 'Coins') === coins, 'the coins are still there', coins);
    const broken = log.filter(l => /^(error|pageerror)/.test(l) && !/favicon/.test(l));
    check(broken.length === 0, 'nothing broken in the log', broken.slice(0, 3).join(' | '));
  } catch (e) {
    check(false, 'the browser run', e.message);
    console.log(log.slice(-20).join('\n'));
  } finally {
    await context.close().catch(() => {});
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  process.exit(failures ? 1 : 0);
}

main();
